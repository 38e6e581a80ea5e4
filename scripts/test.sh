#!/usr/bin/env bash
# Builds Caldera (installing what is missing) and runs every test, then the
# sanitizer and fuzzing run of scripts/sanitize.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${CALDERA_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=offscreen
cd "$build"
ctest --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
# The sanitizer build and the fuzzing run; CALDERA_SKIP_SANITIZE=1 leaves them out.
if [ "${CALDERA_SKIP_SANITIZE:-0}" != 1 ]; then
  "$root/scripts/sanitize.sh"
fi

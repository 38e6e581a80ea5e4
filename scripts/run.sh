#!/usr/bin/env bash
# Builds Caldera (installing what is missing) and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
build=${CALDERA_BUILD_DIR:-$root/build}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  cat >&2 <<MSG
Caldera is built ($build/bin/caldera), but there is no display to show its window on.
Run it on a virtual screen:   xvfb-run -a $build/bin/caldera
or without any screen:        QT_QPA_PLATFORM=offscreen $build/bin/caldera
MSG
  exit 1
fi
exec "$build/bin/caldera" "$@"

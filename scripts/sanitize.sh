#!/usr/bin/env bash
# Builds the core, caldera-tools and caldera-fuzz with AddressSanitizer and
# UndefinedBehaviorSanitizer in build-asan/, then
#  - runs caldera-tools analyse, check, order, view and transcheck over every
#    sample file and every kept fuzz input,
#  - replays the kept inputs of fuzz/corpus/<target>/ and
#  - fuzzes each target from the samples for CALDERA_FUZZ_SECONDS (default 15).
# Any sanitizer report fails the run. Expects the packages of setup.sh.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
asan=${CALDERA_ASAN_BUILD_DIR:-$root/build-asan}
exfor=$(cd "$root/../shared/exfor" && pwd)
seconds=${CALDERA_FUZZ_SECONDS:-15}

if [ ! -f "$asan/CMakeCache.txt" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  cmake -S "$root" -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCALDERA_BUILD_APP=OFF -DCALDERA_BUILD_TESTS=OFF -DCALDERA_BUILD_BENCH=OFF \
    -DCALDERA_BUILD_FUZZ=ON -DCALDERA_SANITIZE=ON "${launcher[@]}"
fi
cmake --build "$asan" --parallel "$(nproc 2>/dev/null || echo 2)" --target caldera-tools caldera-fuzz dictionary_store

export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tools=$asan/bin/caldera-tools
fuzz=$asan/bin/caldera-fuzz
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0

# Every sample and kept input, copied so the tools' outputs land in $work.
mkdir -p "$work/in"
n=0
for f in "$exfor"/entries/*.x4 "$exfor"/trans/* "$exfor"/large/* "$root"/fuzz/corpus/{analyse,check,order,view}/*; do
  [ -f "$f" ] || continue
  n=$((n + 1))
  cp "$f" "$work/in/$n-$(basename "$f")"
done
for f in "$work"/in/*; do
  for cmd in "analyse $f" "check $f" "order $f" "view $f $f.htm" "transcheck $f $f.check"; do
    # Exit 1/2 is a refusal the tool reports; a sanitizer abort or signal is not.
    set +e
    $tools $cmd >"$work/out" 2>&1
    rc=$?
    set -e
    if [ $rc -gt 2 ] || grep -q "Sanitizer\|runtime error" "$work/out"; then
      echo "FAIL: caldera-tools $cmd (exit $rc)"
      tail -40 "$work/out"
      fail=1
    fi
  done
done
[ $fail -eq 0 ] && echo "caldera-tools: $n files clean under the sanitizers"

for target in $("$fuzz" --list | cut -f1); do
  corpus=$root/fuzz/corpus/$target
  if [ -d "$corpus" ] && [ -n "$(ls -A "$corpus")" ]; then
    "$fuzz" "$target" --replay "$corpus" >"$work/out" 2>&1 || { echo "FAIL: replay of $corpus"; tail -40 "$work/out"; fail=1; }
  fi
  seeds=("$exfor"/entries)
  [ "$target" = dictimport ] && seeds=("$exfor"/dan_back_new.*)
  [ "$target" = analyse ] || [ "$target" = check ] && seeds+=("$exfor"/trans)
  if ! "$fuzz" "$target" --seconds "$seconds" --keep "$work/keep" "${seeds[@]}" >"$work/out" 2>&1; then
    echo "FAIL: fuzzing $target; the input is kept as $asan/fuzz-failures/$target-*"
    mkdir -p "$asan/fuzz-failures"
    cp "$work/keep/$target-current" "$asan/fuzz-failures/$target-$(date +%s)" 2>/dev/null || true
    tail -40 "$work/out"
    fail=1
  else
    tail -1 "$work/out"
  fi
done
exit $fail

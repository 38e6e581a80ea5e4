#!/usr/bin/env bash
# --help and --version of caldera-tools, of each of its commands and of the
# program: usage on stdout and exit 0; an unknown option or command is refused
# with the usage on stderr and exit 2, and nothing is read or written.
set -u
tools=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
bin=$(cd "$(dirname "$tools")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }

"$tools" --help >"$tmp/out" 2>"$tmp/err" || no "--help exit $?"
grep -q "^usage: caldera-tools COMMAND" "$tmp/out" || no "--help printed no usage"
[ -s "$tmp/err" ] && no "--help wrote to stderr"
"$tools" --version >"$tmp/out" 2>&1 || no "--version exit $?"
grep -Eq "^caldera-tools [0-9]+\.[0-9]+\.[0-9]+$" "$tmp/out" || no "--version: $(cat "$tmp/out")"

"$tools" --help | sed -n '/^commands:/,$p' | sed -n 's/^  \([a-z]*\) .*/\1/p' >"$tmp/commands"
[ "$(wc -l <"$tmp/commands")" -ge 9 ] || no "commands missing from --help: $(tr '\n' ' ' <"$tmp/commands")"
cd "$tmp"
while read -r c; do
  "$tools" "$c" --help >out 2>err
  rc=$?
  [ $rc -eq 0 ] || no "$c --help exit $rc"
  grep -q "^usage: caldera-tools $c" out || no "$c --help printed no usage"
  [ -s err ] && no "$c --help wrote to stderr: $(head -1 err)"
  # An unknown option is refused before anything is read: the operand exists.
  echo x >in.x4
  "$tools" "$c" --no-such-option in.x4 >out 2>err
  rc=$?
  [ $rc -eq 2 ] || no "$c --no-such-option exit $rc"
  grep -q "unknown option '--no-such-option'" err && grep -q "^usage: caldera-tools $c" err \
    || no "$c: unknown option not refused with the usage"
  ls in.x4.* >/dev/null 2>&1 && no "$c wrote a result despite the refusal"
  rm -f in.x4*
done <"$tmp/commands"

# "--" ends the options: a file may be called --help.
cp /dev/null ./--help
"$tools" analyse -- --help >out 2>&1 || no "analyse -- --help exit $?"
grep -q "^== --help" out || no "analyse -- --help did not read the file"

for words in "--frobnicate" "frobnicate" ""; do
  # shellcheck disable=SC2086
  "$tools" $words >out 2>err
  rc=$?
  [ $rc -eq 2 ] || no "'$words' exit $rc"
  grep -q "^usage: caldera-tools" err || no "'$words' gave no usage on stderr"
done
"$tools" check --jobs >out 2>err
[ $? -eq 2 ] && grep -q "needs N" err || no "check --jobs without a value"

# The program itself answers without a display.
if [ -x "$bin/caldera" ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$bin/caldera" --help >out 2>err \
    || no "caldera --help exit $? $(head -3 err)"
  grep -qi "usage: .*caldera" out || no "caldera --help printed no usage"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$bin/caldera" --version >out 2>err \
    || no "caldera --version exit $?"
  grep -Eq "[0-9]+\.[0-9]+\.[0-9]+" out || no "caldera --version: $(cat out)"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 60 "$bin/caldera" --no-such-option >out 2>err
  [ $? -ne 0 ] || no "caldera accepted an unknown option"
fi
exit $fail

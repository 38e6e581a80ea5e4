#!/usr/bin/env bash
# caldera FILE FILE on a virtual screen opens both files in tabs; SIGTERM (the
# session ending) closes it cleanly: the settings list both open documents and
# no autosave copy stays behind.
set -u
tools=$1
exfor=$2
bin=$(cd "$(dirname "$tools")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export CALDERA_CONFIG_DIR=$tmp/config CALDERA_DATA_DIR=$tmp/data
unset QT_QPA_PLATFORM
cp "$exfor/entries/10319.x4" "$exfor/entries/22399.x4" "$tmp/"
cd "$tmp" || exit 1

# The program is started by a small shell inside xvfb-run so its own pid is known.
timeout 120 xvfb-run -a -s "-screen 0 1280x1024x24" \
  sh -c '"$0" 10319.x4 22399.x4 & echo $! > pid; wait $!' "$bin/caldera" >"$tmp/log" 2>&1 &
runner=$!
# The autosave marker appears once the window runs (and SIGTERM is handled).
for _ in $(seq 1 600); do
  ls "$tmp/data/autosave"/session.* >/dev/null 2>&1 && [ -s pid ] && break
  sleep 0.1
done
if ! [ -s pid ] || ! ls "$tmp/data/autosave"/session.* >/dev/null 2>&1; then
  echo "FAIL: caldera did not start"; cat "$tmp/log"; exit 1
fi
sleep 1
kill -TERM "$(cat pid)"
wait $runner
rc=$?
fail=0
[ $rc -eq 0 ] || { echo "FAIL: exit code $rc"; cat "$tmp/log"; fail=1; }
ini=$tmp/config/Exfor.Ini
grep -q "^Open file quantaty=2" "$ini" || { echo "FAIL: not two documents open"; fail=1; }
grep -q "^Open File Name 1=$tmp/10319.x4" "$ini" || { echo "FAIL: 10319.x4 not in the first tab"; fail=1; }
grep -q "^Open File Name 2=$tmp/22399.x4" "$ini" || { echo "FAIL: 22399.x4 not in the second tab"; fail=1; }
left=$(ls -A "$tmp/data/autosave" 2>/dev/null)
[ -z "$left" ] || { echo "FAIL: autosave files left: $left"; fail=1; }
[ $fail -eq 0 ] || cat "$ini"
exit $fail

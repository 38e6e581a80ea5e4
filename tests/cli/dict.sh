#!/usr/bin/env bash
# caldera-tools dict: import the real backup, list and search it, refuse bad input.
set -u
tools=$1
exfor=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export CALDERA_CONFIG_DIR=$tmp/config
fail=0

"$tools" dict import "$exfor/dan_back_new.9129" "$tmp/d.sqlite" >"$tmp/out" 2>&1 \
  || { echo "FAIL: import exit $?"; cat "$tmp/out"; fail=1; }
grep -q "41 dictionaries, 10348 codes" "$tmp/out" || { echo "FAIL: import summary"; cat "$tmp/out"; fail=1; }

# Default options show TRA, EXT and OBS codes.
expected=$(grep -c '^227 \(TRA\|EXT\|OBS\)' "$exfor/dan_back_new.9129")
got=$("$tools" dict list 227 "$tmp/d.sqlite" | wc -l)
[ "$got" -eq "$expected" ] || { echo "FAIL: list 227 gave $got lines, expected $expected"; fail=1; }
"$tools" dict list 3 "$tmp/d.sqlite" | grep -qx "1USALAS - Los Alamos National Laboratory, NM" \
  || { echo "FAIL: list 3"; fail=1; }

# With both options off, only transmitted codes.
mkdir -p "$CALDERA_CONFIG_DIR"
printf '[Options]\nExtinct Use=0\nObsolete Use=0\n' >"$CALDERA_CONFIG_DIR/Exfor.Ini"
expected=$(grep -c '^227 TRA' "$exfor/dan_back_new.9129")
got=$("$tools" dict list 227 "$tmp/d.sqlite" | wc -l)
[ "$got" -eq "$expected" ] || { echo "FAIL: list 227 with options off gave $got, expected $expected"; fail=1; }
rm "$CALDERA_CONFIG_DIR/Exfor.Ini"

out=$("$tools" dict find 3 "los alamos" "$tmp/d.sqlite")
echo "$out" | grep -q "^1USALAS - " || { echo "FAIL: find 3"; fail=1; }
"$tools" dict find 3 "no such institute at all" "$tmp/d.sqlite" >/dev/null 2>&1
[ $? -eq 1 ] || { echo "FAIL: find without match must exit 1"; fail=1; }

# Bad input: non-zero exit, the line named, the old store untouched.
cp "$tmp/d.sqlite" "$tmp/before.sqlite"
head -c 400000 "$exfor/dan_back_new.9129" >"$tmp/truncated"
"$tools" dict import "$tmp/truncated" "$tmp/d.sqlite" 2>"$tmp/err"
[ $? -ne 0 ] || { echo "FAIL: truncated backup accepted"; fail=1; }
grep -q "line [0-9]*:" "$tmp/err" || { echo "FAIL: no line number"; cat "$tmp/err"; fail=1; }
cmp -s "$tmp/d.sqlite" "$tmp/before.sqlite" || { echo "FAIL: store changed by a failed import"; fail=1; }
"$tools" dict import /nonexistent/backup "$tmp/x.sqlite" 2>/dev/null
[ $? -ne 0 ] && [ ! -e "$tmp/x.sqlite" ] || { echo "FAIL: missing source"; fail=1; }
"$tools" dict list 3 "$tmp/none.sqlite" 2>"$tmp/err"
[ $? -eq 1 ] && grep -q "none.sqlite" "$tmp/err" || { echo "FAIL: missing store"; fail=1; }
"$tools" dict list abc "$tmp/d.sqlite" 2>/dev/null
[ $? -eq 2 ] || { echo "FAIL: bad dictionary number"; fail=1; }
exit $fail

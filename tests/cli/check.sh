#!/usr/bin/env bash
# caldera-tools check over folders: with --jobs 2 --output-dir --summary every
# entry and TRANS file below the folder is checked once, its result written at
# its relative path under the output folder (the same result as a check of the
# file alone) and nothing beside the inputs; the summary counts agree with the
# results; exit 0 without errors, 1 with errors, 2 for bad usage or an
# unreadable input, which is named while the others are still checked.
set -u
tools=$1
exfor=$2
tmp=$(mktemp -d)
trap 'chmod -R u+rwX "$tmp"; rm -rf "$tmp"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }
export CALDERA_TODAY=20261213
dict=(--dictionary "$exfor/dan_back_new.9129")

lib=$tmp/lib
mkdir -p "$lib/a/b" "$lib/c"
cp "$exfor/entries/22399.x4" "$lib/a/22399.x4"
cp "$exfor/entries/10319.x4" "$lib/a/b/10319.exf"
cp "$exfor/entries/13735.x4" "$lib/c/13735.EXF"
cp "$exfor/trans/prelim.1470" "$lib/c/PRELIM.1470"
echo "not an entry" >"$lib/c/notes.txt"
inputs="a/22399.x4 a/b/10319.exf c/13735.EXF c/PRELIM.1470"

out=$tmp/out
"$tools" check "${dict[@]}" --jobs 2 --output-dir "$out" --summary "$tmp/summary.tsv" "$lib" >"$tmp/stdout" 2>"$tmp/stderr"
rc=$?
[ $rc -eq 1 ] || no "exit $rc for files with errors (want 1): $(cat "$tmp/stderr")"
for f in $inputs; do
  [ -s "$out/$f.err" ] || no "no $f.err under the output folder"
done
[ "$(find "$out" -type f | wc -l)" -eq 4 ] || no "output folder: $(find "$out" -type f)"
[ -z "$(find "$lib" -name '*.err')" ] || no "results written beside the inputs"
ls -a "$out"/a | grep -q '^\.22399' && no "a temporary file was left"

# Each result is what a check of the file alone writes beside it.
mkdir "$tmp/single"
for f in $inputs; do
  cp "$lib/$f" "$tmp/single/"
  name=$(basename "$f")
  "$tools" check "${dict[@]}" "$tmp/single/$name" >/dev/null 2>&1
  cmp -s "$tmp/single/$name.err" "$out/$f.err" || no "$f.err differs from the single-file result"
done

# The summary: its heading, rows by falling count, totals equal to the
# results' statistics, the ten most frequent rows on stdout.
sum=$tmp/summary.tsv
[ "$(head -1 "$sum")" = "$(printf 'message\tseverity\tfindings\tentries\tfirst entry\trecord')" ] || no "summary heading: $(head -1 "$sum")"
errors=$(cat "$out"/*/*.err "$out"/a/b/*.err | sed -n 's/^ *# of errors-*> *//p' | paste -sd+ | bc)
warnings=$(cat "$out"/*/*.err "$out"/a/b/*.err | sed -n 's/^ *# of warnings-*> *//p' | paste -sd+ | bc)
sumErrors=$(awk -F'\t' 'NR > 1 && $2 == "error" { n += $3 } END { print n + 0 }' "$sum")
sumWarnings=$(awk -F'\t' 'NR > 1 && $2 == "warning" { n += $3 } END { print n + 0 }' "$sum")
[ "$errors" -gt 0 ] || no "the samples gave no errors"
[ "$sumErrors" = "$errors" ] || no "summary counts $sumErrors errors, the results $errors"
[ "$sumWarnings" = "$warnings" ] || no "summary counts $sumWarnings warnings, the results $warnings"
awk -F'\t' 'NR > 2 && $3 > last { bad = 1 } NR > 1 { last = $3 } END { exit bad }' "$sum" || no "rows not by falling count"
awk -F'\t' 'NR > 1 && ($4 < 1 || $4 > $3 || NF != 6) { bad = 1 } END { exit bad }' "$sum" || no "a row with bad entry count or fields"
# Every entry file lacks its TRANS label: one finding per file, first in a/22399.x4 at record 1.
row=$(awk -F'\t' '$1 == "Label invalid or missing: TRANS"' "$sum")
[ "$(echo "$row" | cut -f2-6)" = "$(printf 'error\t3\t3\t22399\t%s' "$lib/a/22399.x4:1")" ] || no "TRANS label row: $row"
rows=$(($(wc -l <"$sum") - 1))
want=$((rows < 10 ? rows + 1 : 11))
[ "$(wc -l <"$tmp/stdout")" -eq "$want" ] || no "stdout has $(wc -l <"$tmp/stdout") lines, want $want"
head -"$want" "$sum" | cmp -s - "$tmp/stdout" || no "stdout is not the top of the summary"

# No errors: exit 0. The first entry of the TRANS sample, closed, checks
# clean; its result goes beside it.
mkdir "$tmp/clean"
{ sed -n '1,/^ENDENTRY/p' "$exfor/trans/prelim.1470"; echo "ENDTRANS             1          0"; } >"$tmp/clean/TRANS.1470"
"$tools" check "${dict[@]}" "$tmp/clean" >"$tmp/stdout" 2>"$tmp/stderr"
rc=$?
grep -q "^ *# of errors-*> *0$" "$tmp/clean/TRANS.1470.err" || no "the clean TRANS file has errors now"
[ $rc -eq 0 ] || no "exit $rc without errors (want 0): $(cat "$tmp/stderr")"

# An unreadable input is named, the others are still checked: exit 2.
rm -rf "$out"
"$tools" check "${dict[@]}" --jobs 2 --output-dir "$out" "$lib" "$tmp/missing.x4" >"$tmp/stdout" 2>"$tmp/stderr"
rc=$?
[ $rc -eq 2 ] || no "exit $rc with a missing input (want 2)"
grep -q "missing.x4" "$tmp/stderr" || no "the missing input is not named"
for f in $inputs; do
  [ -s "$out/$f.err" ] || no "$f not checked beside a missing input"
done
if [ "$(id -u)" -ne 0 ]; then
  chmod 000 "$lib/a/22399.x4"
  "$tools" check "${dict[@]}" --output-dir "$tmp/out2" "$lib" >/dev/null 2>"$tmp/stderr"
  rc=$?
  chmod 644 "$lib/a/22399.x4"
  [ $rc -eq 2 ] && grep -q "22399.x4" "$tmp/stderr" || no "unreadable file: exit $rc, $(cat "$tmp/stderr")"
  [ -s "$tmp/out2/c/13735.EXF.err" ] || no "others not checked beside an unreadable file"
fi

# Bad usage: exit 2, the usage shown, nothing written.
for opts in "--jobs 0" "--jobs two" "--frobnicate" "--summary="; do
  rm -rf "$tmp/out3"
  # shellcheck disable=SC2086
  "$tools" check $opts --output-dir "$tmp/out3" "$lib" >/dev/null 2>"$tmp/stderr"
  rc=$?
  [ $rc -eq 2 ] || no "'check $opts' exit $rc (want 2)"
  grep -q "^usage: caldera-tools check" "$tmp/stderr" || no "'check $opts' without the usage"
  [ -e "$tmp/out3" ] && no "'check $opts' wrote results"
done
"$tools" check --output-dir "$tmp/out3" >/dev/null 2>"$tmp/stderr"
[ $? -eq 2 ] && grep -q "^usage: caldera-tools check" "$tmp/stderr" || no "check without a path"
# Two inputs that would share one result file are refused before anything is checked.
mkdir -p "$tmp/twin1" "$tmp/twin2"
cp "$exfor/entries/22399.x4" "$tmp/twin1/"
cp "$exfor/entries/22399.x4" "$tmp/twin2/"
"$tools" check "${dict[@]}" --output-dir "$tmp/out4" "$tmp/twin1" "$tmp/twin2" >/dev/null 2>"$tmp/stderr"
[ $? -eq 2 ] && grep -q "would both write" "$tmp/stderr" || no "clashing results not refused"
[ -e "$tmp/out4" ] && no "clashing inputs were checked"
exit $fail

#!/usr/bin/env bash
# caldera-tools analyse: every sample file exits 0; bad input never crashes it.
set -u
tools=$1
exfor=$2
fail=0
for f in "$exfor"/entries/*.x4 "$exfor"/trans/* "$exfor"/large/*; do
  out=$("$tools" analyse "$f" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then echo "FAIL: exit $rc on $f"; fail=1; fi
  if echo "$out" | grep -q "is missed"; then echo "FAIL: diagnostics on $f"; fail=1; fi
done
"$tools" analyse /bin/ls >/dev/null 2>&1
rc=$?
if [ $rc -ge 128 ]; then echo "FAIL: crashed on /bin/ls ($rc)"; fail=1; fi
"$tools" analyse /nonexistent/file.x4 >/dev/null 2>/tmp/caldera-analyse-err.$$
rc=$?
if [ $rc -ne 2 ] || ! grep -q "nonexistent" /tmp/caldera-analyse-err.$$; then echo "FAIL: missing file gave $rc"; fail=1; fi
"$tools" analyse / >/dev/null 2>&1
if [ $? -ne 2 ]; then echo "FAIL: a folder must be refused"; fail=1; fi
rm -f /tmp/caldera-analyse-err.$$
out=$("$tools" analyse "$exfor"/entries/10319.x4)
echo "$out" | grep -q "^  SUBENT        10319001  \[2\]$" || { echo "FAIL: tree text"; fail=1; }
exit $fail

#!/bin/sh
# rchex.sh FILE: checks an EXFOR file and leaves the findings in FILE.err.
# Runs the NRDC checker when it has been put into this folder (the executable
# zchex with its DICT_ZVV.* files), otherwise Caldera's own checker.
set -u
if [ $# -ne 1 ]; then
  echo "usage: rchex.sh FILE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
file=$1
case $file in
  /*) abs=$file ;;
  *) abs=$(pwd)/$file ;;
esac
if [ ! -f "$abs" ]; then
  echo "rchex.sh: no such file: $abs" >&2
  exit 1
fi

if [ -x "$here/zchex" ]; then
  # The NRDC checker runs inside its folder, where it finds its dictionaries,
  # and takes file names of at most 65 characters: it checks a short-named copy.
  work=$(mktemp "$here/chk.XXXXXX") || exit 1
  trap 'rm -f "$work" "$work.err"' EXIT
  cp "$abs" "$work" || exit 1
  name=$(basename "$work")
  (cd "$here" && ./zchex "$name" D N) >/dev/null 2>&1
  if [ -f "$work.err" ]; then
    mv -f "$work.err" "$abs.err"
  fi
  exit 0
fi

# caldera-tools says 1 when the file has errors; for the program a check that
# ran and left its findings in FILE.err has succeeded, as with the NRDC checker.
"$here/../caldera-tools" check "$abs"
rc=$?
[ $rc -eq 1 ] && exit 0
exit $rc

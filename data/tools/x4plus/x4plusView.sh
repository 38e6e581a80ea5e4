#!/bin/sh
# x4plusView.sh PAGE: shows an HTML page written by x4tox4plus.sh.
# Uses the X4PLUS viewer when it has been put into this folder (the executable
# x4plusview), otherwise the desktop's browser.
set -u
if [ $# -ne 1 ]; then
  echo "usage: x4plusView.sh PAGE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ -x "$here/x4plusview" ]; then
  exec "$here/x4plusview" "$1"
fi
for opener in xdg-open sensible-browser; do
  if command -v "$opener" >/dev/null 2>&1; then
    "$opener" "$1" >/dev/null 2>&1 &
    exit 0
  fi
done
echo "x4plusView.sh: no browser found; the page is $1" >&2
exit 0

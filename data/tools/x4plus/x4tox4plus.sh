#!/bin/sh
# x4tox4plus.sh FILE OUT: writes a readable HTML page of an EXFOR file to OUT.
# Runs the X4PLUS converter when it has been put into this folder (the
# executable x4tox4plus), otherwise Caldera's own page writer.
set -u
if [ $# -ne 2 ]; then
  echo "usage: x4tox4plus.sh FILE OUT" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ -x "$here/x4tox4plus" ]; then
  exec "$here/x4tox4plus" "$1" "$2"
fi
exec "$here/../caldera-tools" view "$1" "$2"

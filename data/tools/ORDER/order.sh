#!/bin/sh
# order.sh FILE: numbers the records of an EXFOR file into FILE.ord.
# Runs the NRDC ordering program when it has been put into this folder (the
# executable zorder), otherwise Caldera's own.
set -u
if [ $# -ne 1 ]; then
  echo "usage: order.sh FILE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
file=$1
if [ -x "$here/zorder" ]; then
  exec "$here/zorder" "$file"
fi
exec "$here/../caldera-tools" order "$file"

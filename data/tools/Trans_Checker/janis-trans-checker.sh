#!/bin/sh
# janis-trans-checker.sh FILE BASE: checks an EXFOR or TRANS file and writes the
# findings as XML to BASE.xml. Runs the JANIS Trans Checker when it has been put
# into this folder (an executable janis-trans-checker, or janis-trans-checker.jar
# with java on the path), otherwise Caldera's own checker.
set -u
if [ $# -ne 2 ]; then
  echo "usage: janis-trans-checker.sh FILE BASE" >&2
  exit 2
fi
here=$(cd "$(dirname "$0")" && pwd)
if [ -x "$here/janis-trans-checker" ]; then
  exec "$here/janis-trans-checker" "$1" "$2"
fi
if [ -f "$here/janis-trans-checker.jar" ] && command -v java >/dev/null 2>&1; then
  exec java -jar "$here/janis-trans-checker.jar" "$1" "$2"
fi
exec "$here/../caldera-tools" transcheck "$1" "$2"

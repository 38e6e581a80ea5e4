#!/usr/bin/env bash
# cpack -G DEB makes caldera_<version>_amd64.deb with its library dependencies
# found automatically; unpacked into a temporary root (dpkg -x) it holds the
# program, caldera-tools, the store, code lists, help, word list, desktop
# file, icon, MIME types, manual pages and a valid AppStream file, and the
# unpacked caldera-tools checks files with the packaged store. lintian, when
# installed, reports no error.
set -u
tools=$1
exfor=$2
bin=$(cd "$(dirname "$tools")" && pwd)
build=$(dirname "$bin")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }

# Without the program (CALDERA_BUILD_APP=OFF) the package holds the rest.
app=0
[ -x "$bin/caldera" ] && app=1
(cd "$build" && cpack -G DEB -B "$tmp/pkg") >"$tmp/cpack.log" 2>&1 || { cat "$tmp/cpack.log"; no "cpack"; exit 1; }
version=$(sed -n 's/^project(Caldera VERSION \([0-9.]*\).*/\1/p' "$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")/CMakeLists.txt")
deb=$tmp/pkg/caldera_${version}_amd64.deb
[ -f "$deb" ] || { ls "$tmp/pkg"; no "no caldera_${version}_amd64.deb"; exit 1; }

depends=$(dpkg-deb -f "$deb" Depends)
libs="libc6 libsqlite3 libhunspell"
[ $app = 1 ] && libs="$libs libqt6widgets6"
for lib in $libs; do
  echo "$depends" | grep -q "$lib" || no "Depends lacks $lib: $depends"
done

root=$tmp/root
dpkg -x "$deb" "$root" || no "dpkg -x"
dir=$root/usr/lib/caldera
programs="caldera-tools ZCHEX/rchex.sh"
[ $app = 1 ] && programs="$programs caldera"
for f in $programs; do
  [ -x "$dir/$f" ] || no "$f is not in the package as a program"
done
for f in lib/caldera/d4acc1.sqlite lib/caldera/help/program/index.html lib/caldera/spell/exfor-words.txt \
         lib/caldera/allSF3.txt share/applications/caldera.desktop share/icons/hicolor/scalable/apps/caldera.svg \
         share/mime/packages/caldera-exfor.xml share/metainfo/org.calderaeditor.Caldera.metainfo.xml \
         share/man/man1/caldera.1.gz share/man/man1/caldera-tools.1.gz share/doc/caldera/copyright; do
  [ -s "$root/usr/$f" ] || no "$f is not in the package"
done
zcat "$root/usr/share/man/man1/caldera-tools.1.gz" | grep -q "output\\\\-dir" || no "caldera-tools man page lacks check's options"
desktop-file-validate "$root/usr/share/applications/caldera.desktop" || no "desktop-file-validate"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/org.calderaeditor.Caldera.metainfo.xml" >"$tmp/as.log" 2>&1 \
    || { cat "$tmp/as.log"; no "appstreamcli validate"; }
fi

# The unpacked tools find the packaged store through their own folder.
unset CALDERA_DICTIONARY_SOURCE
mkdir "$tmp/lib"
cp "$exfor/entries/22399.x4" "$exfor/entries/10319.x4" "$tmp/lib/"
"$root/usr/bin/caldera-tools" check --jobs 2 --output-dir "$tmp/out" "$tmp/lib" >"$tmp/check.log" 2>&1
rc=$?
[ $rc -eq 1 ] || { cat "$tmp/check.log"; no "packaged check exit $rc (the samples have errors: want 1)"; }
grep -qi "skipped" "$tmp/check.log" && no "packaged check ran without the dictionary"
[ -s "$tmp/out/22399.x4.err" ] && [ -s "$tmp/out/10319.x4.err" ] || no "packaged check wrote no results"
"$root/usr/bin/caldera-tools" --version | grep -q "$version" || no "packaged caldera-tools --version"

if command -v lintian >/dev/null; then
  lintian --fail-on error "$deb" >"$tmp/lintian.log" 2>&1 || { cat "$tmp/lintian.log"; no "lintian reports errors"; }
  grep "^E:" "$tmp/lintian.log" && no "lintian errors"
fi
exit $fail

#!/usr/bin/env bash
# cmake --install into a temporary prefix gives a working program: the program
# folder with the store, code lists, help pages, word list and tool scripts,
# bin/ links, a valid .desktop file and MIME types; the installed tools read
# the installed store, Check runs through the installed script, and the
# installed program starts and closes cleanly.
set -u
tools=$1
exfor=$2
bin=$(cd "$(dirname "$tools")" && pwd)
build=$(dirname "$bin")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
fail=0
no() { echo "FAIL: $*"; fail=1; }

cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1 || { cat "$tmp/install.log"; no "cmake --install"; exit 1; }
dir=$prefix/lib/caldera
for f in caldera caldera-tools ZCHEX/rchex.sh ORDER/order.sh x4plus/x4tox4plus.sh x4plus/x4plusView.sh \
         Trans_Checker/janis-trans-checker.sh; do
  [ -x "$dir/$f" ] || no "$f is not installed as a program"
done
for f in d4acc1.sqlite help/program/index.html help/program/Spell_check.html help/exfor/index.html \
         help/exfor/Reaction_subfields.html spell/exfor-words.txt; do
  [ -s "$dir/$f" ] || no "$f is not installed"
done
# The code lists go wherever the build makes them.
for f in "$bin"/allSF*.txt "$bin"/allSf*.txt; do
  [ -e "$f" ] || continue
  [ -s "$dir/$(basename "$f")" ] || no "code list $(basename "$f") is not installed"
done
for p in caldera caldera-tools; do
  [ "$(readlink -f "$prefix/bin/$p")" = "$(readlink -f "$dir/$p")" ] || no "bin/$p does not lead to the program folder"
done

desktop=$prefix/share/applications/caldera.desktop
[ -f "$desktop" ] || no "no .desktop file"
desktop-file-validate "$desktop" || no "desktop-file-validate"
grep -q "^Exec=caldera %F$" "$desktop" || no "Exec line"
[ -f "$prefix/share/icons/hicolor/scalable/apps/caldera.svg" ] || no "icon"
mime=$prefix/share/mime
if command -v update-mime-database >/dev/null; then
  update-mime-database "$mime" >/dev/null 2>&1 || no "update-mime-database"
  grep -q '\*\.x4' "$mime/globs" 2>/dev/null || no "*.x4 is not an EXFOR type"
  grep -qi 'x-exfor-trans:trans' "$mime/globs" 2>/dev/null || no "TRANS files are not a type"
else
  [ -f "$mime/packages/caldera-exfor.xml" ] || no "MIME type file"
fi

# The installed tools find the installed store through their own folder.
unset CALDERA_DICTIONARY_SOURCE
codes=$("$prefix/bin/caldera-tools" dict list 3 2>"$tmp/dict.err" | wc -l)
[ "$codes" -gt 100 ] || { cat "$tmp/dict.err"; no "installed store not found ($codes institute codes)"; }

# Check runs as the program runs it: the installed ZCHEX script.
cp "$exfor/entries/22399.x4" "$tmp/22399.x4"
"$dir/ZCHEX/rchex.sh" "$tmp/22399.x4" >"$tmp/check.log" 2>&1 || no "rchex.sh failed"
[ -f "$tmp/22399.x4.err" ] || no "Check left no 22399.x4.err"
grep -qi "skipped" "$tmp/check.log" && no "Check ran without the dictionary"

# The installed program starts (its dictionary opens without a message, its
# autosave marker appears) and closes cleanly on SIGTERM.
export CALDERA_CONFIG_DIR=$tmp/config CALDERA_DATA_DIR=$tmp/data QT_QPA_PLATFORM=offscreen
timeout 120 "$prefix/bin/caldera" "$tmp/22399.x4" >"$tmp/gui.log" 2>&1 &
gui=$!
for _ in $(seq 1 600); do
  ls "$tmp/data/autosave"/session.* >/dev/null 2>&1 && break
  sleep 0.1
done
if ls "$tmp/data/autosave"/session.* >/dev/null 2>&1; then
  sleep 1
  kill -TERM $gui
  wait $gui || no "installed caldera exit code $?"
  grep -q "^Open File Name 1=$tmp/22399.x4" "$tmp/config/Exfor.Ini" || no "installed caldera did not open the file"
else
  kill -KILL $gui 2>/dev/null
  cat "$tmp/gui.log"
  no "installed caldera did not start"
fi
exit $fail

#!/usr/bin/env bash
# Fails when a file of the core includes a header of a higher layer, or when two
# subsystems of one layer include each other. The order, lowest first:
#   1 entry          records, documents, structure analysis, seams
#   2 config         settings
#   3 dict           dictionary store
#   4 keywords       record writer, compression, case tables, composer logic
#   5 edit           commands that change an entry through the record writer
#   6 workspace      open documents, find/replace, action enabling
#   7 office, help, desktop, reaction
#   8 spell (uses office), datatable (uses office)
#   9 chart (reads data tables), trans
#  10 create, tools (batch checks read TRANS files)
#  11 live (runs the checker of tools)
set -euo pipefail
core=${1:?usage: corelayers.sh SRC_CORE_DIR}
declare -A rank=([entry]=1 [config]=2 [dict]=3 [keywords]=4 [edit]=5 [workspace]=6
  [office]=7 [help]=7 [desktop]=7 [reaction]=7 [spell]=8 [datatable]=8 [chart]=9
  [create]=10 [trans]=9 [tools]=10 [live]=11)
bad=0
cd "$core"
for dir in */; do
  d=${dir%/}
  if [ -z "${rank[$d]:-}" ]; then echo "core folder without a layer: $d"; bad=1; continue; fi
  for f in "$d"/*; do
    while read -r t; do
      [ "$t" = "$d" ] && continue
      if [ -z "${rank[$t]:-}" ]; then echo "$f includes unknown folder $t"; bad=1
      elif [ "${rank[$t]}" -ge "${rank[$d]}" ]; then echo "$f (layer ${rank[$d]}) includes $t (layer ${rank[$t]})"; bad=1
      fi
    done < <(grep -oE '^#include "[a-z]+/' "$f" | sed 's/#include "//; s/\///' | sort -u)
  done
done
[ $bad = 0 ] && echo "core layers: every include points down"
exit $bad

#!/usr/bin/env bash
# caldera-tools export --json: valid JSON (python3 -m json.tool) for two
# samples, and for every sample file each COMMON and DATA number read back from
# the JSON equals the number in the 80-column records, blanks as null, in
# order; headings, units and REACTION subfields come through.
set -u
tools=$1
exfor=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
no() { echo "FAIL: $*"; fail=1; }

for f in "$exfor/entries/22399.x4" "$exfor/trans/prelim.1470"; do
  out=$tmp/$(basename "$f").json
  "$tools" export --json "$f" "$out" || no "export of $f exit $?"
  python3 -m json.tool "$out" >/dev/null || no "$out is not valid JSON"
done
# Without OUT the JSON goes to the standard output; the same text.
"$tools" export --json "$exfor/entries/22399.x4" >"$tmp/stdout.json" || no "export to stdout"
cmp -s "$tmp/stdout.json" "$tmp/22399.x4.json" || no "stdout and OUT differ"
"$tools" export "$exfor/entries/22399.x4" >/dev/null 2>&1
[ $? -eq 2 ] || no "export without a format must be refused"
"$tools" export --json "$tmp/missing.x4" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] && grep -q "missing.x4" "$tmp/err" || no "unreadable file not named"

for f in "$exfor"/entries/*.x4 "$exfor"/trans/* "$exfor"/large/*; do
  out=$tmp/all.json
  "$tools" export --json "$f" "$out" || { no "export of $f exit $?"; continue; }
  python3 - "$f" "$out" <<'PY' || no "numbers of $f"
import json, re, sys

path, out = sys.argv[1], sys.argv[2]
doc = json.load(open(out))
lines = open(path, encoding="latin-1").read().split("\n")

def number(field):
    """An 11-column EXFOR field as a float, None when blank."""
    t = field.strip()
    if not t:
        return None
    t = t.replace(" ", "")
    # Exponent without E: 1.5-3, 1.5+3.
    m = re.fullmatch(r"([+-]?(?:\d+\.?\d*|\.\d+))(?:[eEdD]([+-]?\d+)|([+-]\d+))?", t)
    if not m:
        return t
    mant, exp1, exp2 = m.groups()
    exp = exp1 or exp2
    return float(mant + ("e" + exp if exp else ""))

def fields(start, n):
    """n fields of 11 columns from the records starting at line index `start`."""
    vals = []
    for k in range(n):
        rec = lines[start + k // 6].ljust(66)
        c = (k % 6) * 11
        vals.append(rec[c:c + 11])
    return vals

# The tables in file order as the records hold them: ("COMMON"|"DATA", headings, units, rows).
tables = []
i = 0
while i < len(lines):
    key = lines[i][:10].strip()
    if key in ("COMMON", "DATA") and lines[i][11:22].strip().isdigit():
        n = int(lines[i][11:22])
        rows = int(lines[i][22:33]) if key == "DATA" else 1
        per = (n + 5) // 6
        head = [h[:10].strip() for h in fields(i + 1, n)]
        units = [u.strip() for u in fields(i + 1 + per, n)]
        data = [[number(v) for v in fields(i + 1 + 2 * per + r * per, n)] for r in range(rows)]
        tables.append((key, head, units, data))
        i += 1 + (2 + rows) * per
        continue
    i += 1

got = []
for e in doc["entries"]:
    for s in e["subentries"]:
        if s.get("common"):
            c = s["common"]
            got.append(("COMMON", [x["heading"] for x in c], [x["unit"] for x in c], [[x["value"] for x in c]]))
        if s.get("data"):
            d = s["data"]
            got.append(("DATA", d["headings"], d["units"], d["rows"]))

bad = 0
if len(got) != len(tables):
    print(f"{path}: {len(tables)} tables in the file, {len(got)} in the JSON")
    bad += 1
for (k1, h1, u1, r1), (k2, h2, u2, r2) in zip(tables, got):
    if (k1, h1, u1) != (k2, h2, u2):
        print(f"{path}: {k1} {h1} {u1} != {k2} {h2} {u2}")
        bad += 1
        continue
    if len(r1) != len(r2):
        print(f"{path}: {k1} {h1}: {len(r1)} rows, {len(r2)} in the JSON")
        bad += 1
        continue
    for a, b in zip(r1, r2):
        if a != b:
            print(f"{path}: {k1} row {a} != {b}")
            bad += 1
            break
if bad:
    sys.exit(1)

if path.endswith("22399.x4"):
    # The REACTION of the first data subentry split into its subfields.
    reactions = [it for s in doc["entries"][0]["subentries"] for kw in s.get("bib", [])
                 if kw["keyword"] == "REACTION" for it in kw["items"] if it.get("reaction")]
    if not reactions or reactions[0]["reaction"]["units"][0].get("SF1") != "7-N-14":
        print("no REACTION split into subfields")
        sys.exit(1)
    # Code and free text of one item, and free text on the keyword's own record.
    bib = {kw["keyword"]: kw["items"] for kw in doc["entries"][0]["subentries"][0]["bib"]}
    if bib["FACILITY"][0]["code"] != "REAC,2FR ILL" or bib["FACILITY"][0]["text"] != ["High-flux reactor"]:
        print("FACILITY item:", bib["FACILITY"])
        sys.exit(1)
    if not bib["TITLE"][0]["text"] or bib["TITLE"][0]["code"] is not None:
        print("TITLE item:", bib["TITLE"])
        sys.exit(1)
PY
done
exit $fail

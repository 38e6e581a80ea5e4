// REACTION codes held against the dictionaries and against their data tables.
#include "tools/checkcontext.h"
#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"

#include "backupdictionary.h"
#include "errfindings.h"
#include "samplefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

using namespace caldera;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

// Root of the EXFOR sample tree, set by the build through CALDERA_EXFOR_DIR; the tests read its
// entries, trans and reference subdirectories.
const fs::path kExfor(CALDERA_EXFOR_DIR);

// Every check in this file runs against the one dictionary returned by test::BackupDictionary, so
// expected messages such as "Target not in dictionary 227" depend on that dictionary's contents.
const MemoryCodeDictionary& dictionary()
{
    return test::BackupDictionary();
}

// Puts a newline after every record, the last one included, to rebuild file text that
// CheckExforText can take.
std::string joined(const std::vector<std::string>& ls)
{
    std::string out;
    for (const auto& l : ls)
        out += l + "\n";
    return out;
}

// Formats a finding as severity letter, message and "@line:first-last", e.g. "E Units incompatible
// with heading @39:1-2". All expected strings in this file use this form.
std::string describe(const CheckFinding& f)
{
    return std::string(f.severity == Severity::Error ? "E" : "W") + " " + f.message + " @" + std::to_string(f.line)
           + ":" + std::to_string(f.firstColumn) + "-" + std::to_string(f.lastColumn);
}

// The findings a changed copy of a file has and the file itself has not.
std::vector<std::string> added(const std::string& name, const std::map<int, std::string>& changes)
{
    // The unchanged file is checked first. Its findings go into a multiset so that identical
    // findings occurring more than once are each counted.
    const std::string text = readFile(kExfor / "entries" / name);
    std::multiset<std::string> before;
    for (const auto& f : CheckExforText(text, &dictionary()).findings)
        before.insert(describe(f));
    auto ls = lines(text);
    // Keys are 1-based record numbers; each change replaces exactly one record, so the records
    // after it keep their line numbers and unchanged findings still match.
    for (const auto& [line, record] : changes)
        ls[static_cast<size_t>(line - 1)] = record;
    std::vector<std::string> out;
    // Each finding of the changed text cancels one equal finding of the original, and only the
    // unmatched ones are returned. A finding the change removes is therefore not reported.
    for (const auto& f : CheckExforText(joined(ls), &dictionary()).findings) {
        const auto it = before.find(describe(f));
        if (it != before.end())
            before.erase(it);
        else
            out.push_back(describe(f));
    }
    return out;
}

// Pads `what` with blanks to 40 characters and appends `name`, as in the reference messages. For
// example, "Illegal code in" (15 characters) gets 25 blanks before "field  2"; a `what` longer
// than 40 characters would be cut.
std::string missing(std::string_view what, std::string_view name)
{
    std::string m(what);
    m.resize(40, ' ');
    return m + std::string(name);
}

// Findings of one REACTION code checked on its own.
std::vector<std::string> reactionFindings(const std::string& code)
{
    // Checks one code without an entry around it: the sink writes into this local report and looks
    // codes up in the shared dictionary.
    CheckReport report;
    CheckSink sink(report, &dictionary());
    PlacedText t;
    t.append(code, 1, 13);
    (void)CheckReactionCode(sink, t);
    std::vector<std::string> out;
    for (const auto& f : report.findings)
        out.push_back(describe(f));
    return out;
}

} // namespace

// One fault planted in a clean real entry: exactly the one finding, on its record.
TEST(ReactionTable, PlantedFaultsAreReportedOnTheirRecord)
{
    // `changes` replaces whole records of `file` in entries; `expected` is the one finding the
    // change must add.
    struct Case {
        const char* what;
        const char* file;
        std::map<int, std::string> changes; // line -> new record
        std::string expected;
    };
    // The faults cover headings, units, pointers, numeric fields, ordering and the REACTION
    // subfields. The 10319 cases also reach into the COMMON block of subentry 001, which supplies
    // the incident energy.
    const Case cases[] = {
        // A1224002: (2-HE-3(D,P)2-HE-4,,DA,,4PI), ANG in COMMON, EN DATA-CM DATA-ERR in MEV MB MB.
        {"angle missing", "A1224.x4", {{33, "MISC       EN-ERR-DIG"}},
         "E " + missing("Missing independent variable", "ANGLE") + " @37:0-0"},
        {"energy in a cross-section unit", "A1224.x4", {{39, "MB         MB         MB"}},
         "E Units incompatible with heading @39:1-2"},
        {"cross section in an energy unit", "A1224.x4", {{39, "MEV        MEV        MB"}},
         "E Units incompatible with heading @39:12-14"},
        {"DATA-ERR in an energy unit", "A1224.x4", {{39, "MEV        MB         KEV"}},
         "E Units incompatible with heading @39:23-25"},
        {"angle in an energy unit", "A1224.x4", {{34, "MEV        MEV"}}, "E Units incompatible with heading @34:1-3"},
        {"pointer without REACTION pointer", "A1224.x4", {{38, "EN         DATA-CM   1DATA-ERR"}},
         "E Pointer not defined under REACTION @38:22-22"},
        {"dependent variable missing", "A1224.x4", {{41, "      0.387                  83.3"}},
         "E Missing dependent variable @41:12-22"},

        {"heading not left-aligned", "A1224.x4", {{38, "EN          DATA-CM   DATA-ERR"}},
         "E Heading not left-adjusted @38:13-19"},
        {"blank inside a number", "A1224.x4", {{41, "     0.3 87      996.9       83.3"}},
         "E Blank within numeric field @41:6-11"},
        {"energies out of order", "A1224.x4", {{42, "      0.314      942.6       75.0"}},
         "E Independent variable not in order @42:1-11"},
        {"unit not left-aligned", "A1224.x4", {{39, "MEV         MB        MB"}}, "E Units not left-adjusted @39:13-14"},
        {"product missing", "A1224.x4", {{27, "REACTION   (2-HE-3(D,P),,DA,,4PI)"}},
         "E " + missing("Missing code in", "field  4") + " @27:24-24"},
        {"unknown incident particle", "A1224.x4", {{27, "REACTION   (2-HE-3(XX,P)2-HE-4,,DA,,4PI)"}},
         "E " + missing("Illegal code in", "field  2") + " @27:20-21"},
        {"unknown process", "A1224.x4", {{27, "REACTION   (2-HE-3(D,QQ)2-HE-4,,DA,,4PI)"}},
         "E " + missing("Illegal code in", "field  3") + " @27:22-23"},
        {"unknown product", "A1224.x4", {{27, "REACTION   (2-HE-3(D,P)HE4,,DA,,4PI)"}},
         "E " + missing("Illegal code in", "field  4") + " @27:24-26"},
        {"particle written as a nuclide", "A1224.x4", {{27, "REACTION   (2-HE-3(D,P)1-KP-0,,DA,,4PI)"}},
         "W Use of nuclide in field not in Dict.227 @27:24-29"},
        {"unknown data type", "A1224.x4", {{27, "REACTION   (2-HE-3(D,P)2-HE-4,,DA,,4PI,XYZ)"}},
         "E " + missing("Illegal code in", "field  9") + " @27:40-42"},
        {"generic modifier", "A1224.x4", {{27, "REACTION   (2-HE-3(D,P)2-HE-4,,DA,,4PI/FCT)"}},
         "W Nonspecific REACTION; units not checked @27:0-0"},
        // 10319002: (4-BE-9(N,EL)4-BE-9,,DA) with ANG-CM ANG-RSL DATA-CM DATA-ERR; EN in the COMMON of 001.
        {"angular distribution in a cross-section unit", "10319.x4", {{39, "ADEG       ADEG       B          PER-CENT"}},
         "E Units incompatible with heading @39:23-23"},
        {"only an angular resolution", "10319.x4", {{38, "MISC       ANG-RSL    DATA-CM    DATA-ERR"}},
         "E " + missing("Missing independent variable", "ANGLE") + " @37:0-0"},
        {"incident energy of subentry 001 in an angle unit", "10319.x4", {{28, "ADEG       KEV        KEV"}},
         "E Units incompatible with heading @28:1-4"},
    };
    // Comparing with a one-element vector fails on a missing finding and on any extra one;
    // `c.what` names the case in the failure.
    for (const auto& c : cases)
        EXPECT_EQ(added(c.file, c.changes), std::vector<std::string>{c.expected}) << c.what;
    // A blank unit is marked where it is missing and counted against the headings.
    EXPECT_EQ(added("A1224.x4", {{39, "MEV                   MB"}}),
              (std::vector<std::string>{"E Missing units @39:12-22", "E Unequal # of titles and units in DATA @37:0-0"}));
}

// Variants that are legal must add no finding compared with the unchanged A1224 entry.
TEST(ReactionTable, CleanVariantsStayClean)
{
    // The pointer case changes two records together: REACTION gets pointer 1 and the DATA-ERR
    // heading and unit carry pointer 1, so the pointer is defined.
    const std::pair<const char*, std::map<int, std::string>> cases[] = {
        {"DATA-ERR in per-cent", {{39, "MEV        MB         PER-CENT"}}},
        {"data in arbitrary units", {{39, "MEV        ARB-UNITS  ARB-UNITS"}}},
        {"blanks between mantissa and exponent", {{41, "   3.87  -1      996.9    8.33 E1"}}},
        {"pointer matching a REACTION pointer", {{27, "REACTION  1(2-HE-3(D,P)2-HE-4,,DA,,4PI)"}, {38, "EN         DATA-CM   1DATA-ERR  1"}}},
    };
    for (const auto& [what, changes] : cases) {
        EXPECT_EQ(added("A1224.x4", changes), std::vector<std::string>{}) << what;
    }
}

// Compound targets, isomer sums, the dictionary's wildcards ("*", "*F") and its
// parenthesised codes are no faults; near misses are.
TEST(ReactionTable, SubfieldsAgainstTheDictionaries)
{
    // Expected marks count from column 13. In "26-FE-56(N,G),,SIG" the text up to ")" fills
    // columns 13-25, so the empty product field is marked at column 26.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"6-C-CMP(N,TOT),,SIG", {}},
        {"14-SI-OXI(N,TOT),,SIG", {}},
        {"50-SN-116(N,P)49-IN-116-M1+M2,,SIG", {}},
        {"92-U-235(N,F)ELEM/MASS,(SEC),AKE,LF", {}},
        {"92-U-235(N,F)ELEM/MASS,,FY/DA/DE,N+LF/N", {}},
        {"92-U-235(N,F)55-CS-137,(CUM),FY", {}},
        {"92-U-235(N,F)ELEM/MASS,CUM/(M),SIG", {}},
        {"1-H-1(N,EL)1-H-1,,DA,N", {}},
        {"26-FE-0(N,X)0-NN-1,,DE,N", {}},
        {"92-U-235(N,F)ELEM/MASS,(SEC),AKE,N", {"E Quantity not in dictionary 236 @1:36-46"}},
        {"6-C-CMX(N,TOT),,SIG", {"E Target not in dictionary 227 @1:13-19"}},
        {"50-SN-116(N,P)49-IN-116-M1+M7,,SIG", {"E " + missing("Illegal code in", "field  4") + " @1:27-41"}},
        {"26-FE-56(N,G),,SIG", {"E " + missing("Missing code in", "field  4") + " @1:26-26"}},
    };
    // Each code is checked on its own; an empty expected vector means no finding at all.
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(reactionFindings(code), expected) << code;
}

// The REACTION and table findings of the NRDC checker on the reference files:
// the same severity, message, unit, record and marks, and no more.
TEST(ReactionTable, AgreesWithTheReferenceResultFiles)
{
    // Message prefixes of the findings this checker produces; only reference findings starting
    // with one of them are compared, so other kinds of finding in the reference files are ignored.
    const std::vector<std::string> ours = {"Missing independent variable", "Missing code in", "Illegal code in",
                                           "Nonspecific REACTION", "Use of nuclide", "Units", "Heading not",
                                           "Pointer not", "Missing dependent", "Missing units", "Quantity not",
                                           "Target not", "Blank within", "Independent variable"};
    // Collects the descriptions of the matching findings in a multiset, so order does not matter
    // but the number of each finding does.
    auto relevant = [&](const test::ErrFile& file) {
        std::multiset<std::string> out;
        for (const auto& f : file.findings)
            if (std::any_of(ours.begin(), ours.end(), [&](const std::string& o) { return f.message.starts_with(o); }))
                out.insert(f.describe());
        return out;
    };
    size_t compared = 0;
    // Every .err file in reference stands for one input file and holds its expected findings.
    for (const auto& e : fs::directory_iterator(kExfor / "reference")) {
        if (e.path().extension() != ".err")
            continue;
        const std::string name = e.path().stem().string();
        // Stems starting with "prelim" name inputs in trans; all others are looked up in entries.
        const fs::path input = name.starts_with("prelim") ? kExfor / "trans" / name : kExfor / "entries" / name;
        const std::string text = readFile(input);
        const auto expected = relevant(test::ParseErrFile(readFile(e.path())));
        // The report is formatted as an .err file and parsed back, so both sides go through
        // ParseErrFile and the same describe before comparison.
        EXPECT_EQ(relevant(test::ParseErrFile(FormatCheckReport(CheckExforText(text, &dictionary()), text, name))),
                  expected)
            << name;
        // Counts the reference findings compared; the lower bound below makes sure the loop did
        // not pass with nothing to compare, for example on an empty reference directory.
        compared += expected.size();
    }
    // The reference files do hold such findings (J1484, 21798, 30418).
    EXPECT_GE(compared, 15u);
}

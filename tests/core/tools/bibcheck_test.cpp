// Keywords a subentry needs, references, characters and flags, each planted
// as one fault in a clean real entry.
#include "tools/checkcontext.h"
#include "tools/exforchecker.h"

#include "backupdictionary.h"
#include "samplefiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace caldera;
using test::BackupDictionary;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

// Each finding is flattened to its severity letter, message and "@line:first-last", with no pass
// number. The list is sorted because std::set_difference below needs sorted input.
std::vector<std::string> described(const std::string& text)
{
    std::vector<std::string> out;
    for (const auto& f : CheckExforText(text, &BackupDictionary()).findings)
        out.push_back(std::string(f.severity == Severity::Error ? "E" : "W") + " " + f.message + " @"
                      + std::to_string(f.line) + ":" + std::to_string(f.firstColumn) + "-" + std::to_string(f.lastColumn));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

TEST(BibRules, FindsEachPlantedFault)
{
    struct Case {
        const char* what;
        // Edits only replace lines and never delete any, so the line numbers of the baseline
        // findings stay valid after editing.
        std::vector<std::pair<int, std::string>> edits; // 1-based lines of A1224.x4 replaced
        std::vector<std::string> expected;              // the findings the edits add
    };
    // "SAMPLE     3He gas targets" is 26 characters, so 53 blanks bring it to column 79. The
    // appended character then lands in column 80, the alteration-flag column.
    const std::string pad79(79 - 26, ' ');
    const Case cases[] = {
        {"TITLE missing from SUBENT 001", {{4, "COMMENT    Interaction between 2D and 3He"}},
         {"E Missing keyword                         TITLE @2:0-0"}},
        {"REACTION missing from a data subentry", {{27, "FLAG       (1.) Figure 1"}},
         {"E Missing keyword                         REACTION @25:0-0"}},
        {"keyword twice in a subentry", {{28, "REACTION   (2-HE-3(D,P)2-HE-4,,DA,,4PI)"}},
         {"E Keyword repeated in subentry @28:1-8"}},
        {"no ERR-ANALYS for the data errors", {{14, "COMMENT    No information about source of uncertainty"}},
         {"E Missing keyword                         ERR-ANALYS @25:0-0",
          "E Missing keyword                         ERR-ANALYS @55:0-0"}},
        {"no METHOD, DETECTOR, ANALYSIS or FACILITY",
         {{9, "COMMENT    (VDG,1USAMIN)"}, {11, "PART-DET   (P)"}, {12, "CRITIQUE   none"}},
         {"E Missing METHOD, DETECTOR, ANALYSIS or FACILITY @25:0-0",
          "E Missing METHOD, DETECTOR, ANALYSIS or FACILITY @55:0-0"}},
        {"two-digit year of a reference", {{7, "REFERENCE  (J,PR,93,825,54)"}}, {"E Illegal date @7:25-26"}},
        {"year and month of a reference", {{7, "REFERENCE  (J,PR,93,825,195402)"}}, {}},
        {"reference type unknown", {{7, "REFERENCE  (Q,PR,93,825,1954)"}}, {"E Code not in dictionary 4 @7:13-13"}},
        {"report series unknown", {{7, "REFERENCE  (R,ZZQ-12,1954)"}}, {"E Code not in dictionary 6 @7:15-20"}},
        {"report series extinct", {{7, "REFERENCE  (R,EANDC(E)-66,1966)"}}, {"W Extinct code found @7:15-23"}},
        {"conference unknown", {{7, "REFERENCE  (C,99NOWHERE,,12,1999)"}}, {"E Code not in dictionary 7 @7:15-23"}},
        {"book unknown", {{7, "REFERENCE  (B,NOBOOK,,12,1999)"}}, {"E Code not in dictionary 207 @7:15-20"}},
        {"blank for a comma in a reference", {{7, "REFERENCE  (J,PR,93 825,1954)"}}, {"E Illegal separator @7:20-20"}},
        {"semicolon in a reference", {{7, "REFERENCE  (J,PR,93;825,1954)"}}, {"E Illegal separator @7:20-20"}},
        {"reference run on into the next record",
         {{4, "REFERENCE  (J,PR,93,"}, {5, "           825,1954)"}, {7, "TITLE      Interaction between 2D and 3He"}},
         {"W Extinct code found @4:15-16"}},
        {"HISTORY date YYMMDD", {{15, "HISTORY    (870715C) Compilation produced by Arzamas RFNC-VNIIEF"}},
         {"E Illegal date @15:13-18"}},
        {"HISTORY date YYYYMM and a code", {{17, "           (202508A) SD: Corrections in all Subents."}}, {}},
        {"retired facility code", {{9, "FACILITY   (MESON,1USAMIN)"}}, {}},
        {"character outside the EXFOR set", {{10, "SAMPLE     3He gas targets $5"}}, {"E Illegal character @10:28-28"}},
        {"alteration flag", {{10, "SAMPLE     3He gas targets" + pad79 + "X"}}, {"E Illegal alteration flag @10:80-80"}},
        {"alteration flag allowed", {{10, "SAMPLE     3He gas targets" + pad79 + "*"}}, {}},
        {"blank BIB record", {{5, ""}}, {"E Blank record @5:0-0"}},
    };
    const std::string text = readFile(fs::path(CALDERA_EXFOR_DIR) / "entries" / "A1224.x4");
    // The clean file's own findings form the baseline. Only what an edit adds is checked.
    const auto before = described(text);
    for (const auto& c : cases) {
        auto ls = lines(text);
        for (const auto& [line, replacement] : c.edits)
            ls[static_cast<size_t>(line - 1)] = replacement;
        std::string edited;
        for (const auto& l : ls)
            edited += l + "\n";
        const auto after = described(edited);
        std::vector<std::string> added;
        // set_difference works on multisets here, so one more copy of a baseline finding counts as
        // added. Findings that an edit removes are ignored.
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::back_inserter(added));
        auto expected = c.expected;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(added, expected) << c.what;
    }
}

TEST(BibRules, DateForms)
{
    // With the second argument true, YYYY, YYYYMM and YYYYMMDD are accepted. Two-digit years,
    // month 13, 29 February of a non-leap year, years before 1900 and separators are refused.
    for (const char* good : {"1954", "195402", "20240229", "2099"})
        EXPECT_TRUE(IsDateForm(good, true)) << good;
    for (const char* bad : {"54", "8209", "760714", "195413", "19530229", "1899", "19540", "1954-02"})
        EXPECT_FALSE(IsDateForm(bad, true)) << bad;
    // With false, the six-digit form passes but the bare year does not.
    EXPECT_TRUE(IsDateForm("201605", false));
    EXPECT_FALSE(IsDateForm("2016", false));
}

/*
 * Drives the EXFOR checker over real sample entries and checks its results. Dictionary lookups
 * come from the backup. Whole result files are compared line by line with reference .err files,
 * and single faults injected into A1224.x4 must each add exactly one finding. Other tests cover
 * parenthesis pairing across records, the printed layout of one finding, structure-only checking
 * without a dictionary, robustness against damaged input, number and date parsing, and equal
 * results from the SQLite store and the backup. Most comparisons use describe() strings.
 */
#include "tools/checkcontext.h"
#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"
#include "tools/storedictionary.h"

#include "entry/clock.h"
#include "entry/textfile.h"

#include "backupdictionary.h"
#include "samplefiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <random>
#include <sstream>

using namespace caldera;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

const fs::path kExfor(CALDERA_EXFOR_DIR);

std::string joined(const std::vector<std::string>& ls)
{
    std::string out;
    for (const auto& l : ls)
        out += l + "\n";
    return out;
}

const MemoryCodeDictionary& dictionary()
{
    return test::BackupDictionary();
}

std::string describe(const CheckFinding& f)
{
    return std::string(f.severity == Severity::Error ? "E" : "W") + std::to_string(f.pass) + " " + f.message + " @"
           + std::to_string(f.line) + ":" + std::to_string(f.firstColumn) + "-" + std::to_string(f.lastColumn);
}

std::vector<std::string> describeAll(const CheckReport& r)
{
    std::vector<std::string> out;
    for (const auto& f : r.findings)
        out.push_back(describe(f));
    return out;
}

} // namespace

TEST(CodeDictionary, ReadsStatusAndExpansionFromTheBackup)
{
    const auto& d = dictionary();
    // Statuses and the expansion text come straight from the backup. An unknown code gives nullptr
    // rather than an empty entry.
    ASSERT_TRUE(d.has(Dict::Institutes));
    const CodeInfo* anl = d.find(Dict::Institutes, "1USAANL");
    ASSERT_NE(anl, nullptr);
    EXPECT_EQ(anl->status, CodeStatus::Current);
    const CodeInfo* pr = d.find(Dict::Journals, "PR");
    ASSERT_NE(pr, nullptr);
    EXPECT_EQ(pr->status, CodeStatus::Extinct);
    EXPECT_EQ(pr->expansion, "Physical Review");
    const CodeInfo* emsSec = d.find(Dict::Keywords, "EMS-SEC");
    ASSERT_NE(emsSec, nullptr);
    EXPECT_EQ(emsSec->status, CodeStatus::Obsolete);
    // Codes are trimmed: nuclides are right-justified in the backup.
    EXPECT_NE(d.find(Dict::Nuclides, "26-FE-0"), nullptr);
    EXPECT_NE(d.find(Dict::Quantities, ",SIG"), nullptr);
    EXPECT_EQ(d.find(Dict::Institutes, "9ZZZZZZ"), nullptr);
}

TEST(Checker, WritesTheReferenceResultFiles)
{
    ScopedClock clock({2026, 12, 12});
    for (const char* name : {"10333.x4", "22399.x4", "A1224.x4", "22505.x4", "30083.x4", "30950.x4"}) {
        const std::string text = readFile(kExfor / "entries" / name);
        const auto got = lines(FormatCheckReport(CheckExforText(text, &dictionary()), text, name));
        auto expected = lines(readFile(kExfor / "reference" / (std::string(name) + ".err")));
        // Line counts must match first, so the loop below never indexes past either list.
        ASSERT_EQ(got.size(), expected.size()) << name;
        // Line 2 names the program that wrote the file, line 3 underlines it.
        for (size_t i = 0; i < got.size(); ++i) {
            if (i == 1 || i == 2)
                continue;
            EXPECT_EQ(got[i], expected[i]) << name << " line " << i + 1;
        }
        EXPECT_NE(got[1].find("run on 12-Dec-2026"), std::string::npos);
    }
}

// A TRANS file: its label named, each entry read to its ENDENTRY closed by a
// blank line. The NRDC checker stops after this pass on the entry out of order.
TEST(Checker, WritesTheLabelsPassOfATransFileAsTheReference)
{
    const std::string text = readFile(kExfor / "trans" / "prelim.1470");
    const auto got = lines(FormatCheckReport(CheckExforText(text, &dictionary()), text, "prelim.1470"));
    const auto expected = lines(readFile(kExfor / "reference" / "prelim.1470.err"));
    // The reference stops at its "*** MAJOR ERRORS" line, so only the lines before it can be
    // compared. Ours goes on past that point.
    const auto stop = std::find_if(expected.begin(), expected.end(),
                                   [](const std::string& l) { return l.find("*** MAJOR ERRORS") != std::string::npos; });
    ASSERT_NE(stop, expected.end());
    const size_t n = static_cast<size_t>(stop - expected.begin());
    // This guards the got[i] reads. Indices 0 to 2 are skipped, so the three header lines are not
    // compared.
    ASSERT_GT(got.size(), n);
    for (size_t i = 3; i < n; ++i)
        EXPECT_EQ(got[i], expected[i]) << "line " << i + 1;
}

// The sample entries with a reference result are compared with it finding for
// finding (agreement_test.cpp); the others are clean apart from the TRANS label.
TEST(Checker, SampleFilesHoldOnlyTheMissingTransLabelErrors)
{
    // REACTION faults the NRDC checker reports too: a missing product, missing angles.
    const std::map<std::string, int> reactionErrors = {{"21798.x4", 1}, {"J1484.x4", 5}};
    // Files with a reference result are skipped here, since the agreement test covers them.
    for (const auto& e : fs::directory_iterator(kExfor / "entries")) {
        if (fs::exists(kExfor / "reference" / (e.path().filename().string() + ".err")))
            continue;
        const auto report = CheckExforText(readFile(e.path()), &dictionary());
        const auto all = describeAll(report);
        const auto extra = reactionErrors.find(e.path().filename().string());
        // Each remaining file has two errors, one of them the TRANS label, plus the REACTION
        // errors listed above for 21798 and J1484.
        ASSERT_EQ(report.errors(), 2 + (extra == reactionErrors.end() ? 0 : extra->second))
            << e.path().filename() << ": " << ::testing::PrintToString(all);
        // The message keeps the checker's trailing padding, so the blanks are part of the match.
        EXPECT_EQ(report.findings.front().message, "Label invalid or missing: TRANS     ");
    }
    for (const fs::path& p : {kExfor / "large" / "23327.x4"}) {
        const auto report = CheckExforText(readFile(p), &dictionary());
        // This file is held to zero errors, unlike the files in entries.
        EXPECT_EQ(report.errors(), 0) << p << ::testing::PrintToString(describeAll(report));
    }
}

// One fault injected into a real entry gives exactly one new finding.
TEST(Checker, FindsEachInjectedFault)
{
    struct Case {
        const char* what;
        int line;                 // 1-based line of A1224.x4 to replace (or delete)
        const char* replacement;  // nullptr deletes the line
        const char* expected;     // describe() of the one new finding
    };
    const Case cases[] = {
        {"unknown institute", 8, "INSTITUTE  (9ZZZZZZ)", "E2 Code not in dictionary 3 @8:13-19"},
        {"missing ENDBIB", 31, nullptr, "E1 Label invalid or missing: ENDBIB     @31:0-0"},
        {"wrong DATA N2", 37, "DATA                 3         12", "E1 N2 count should be 13 @37:32-33"},
        {"heading not in dictionary 24", 38, "ENX        DATA-CM    DATA-ERR", "E2 Heading not in dictionary 24 @38:1-3"},
        {"illegal date", 25, "SUBENT        A1224002   20251341   20251017   20251017       A123", "E2 Illegal date @25:26-33"},
        {"illegal HISTORY date", 29, "HISTORY    (20250231A) SD: SF9=EXP deleted from REACTION code.", "E2 Illegal date @29:13-20"},
        {"obsolete code", 12, "METHOD     (MASSP)", "E2 Obsolete code @12:13-17"},
        {"unknown quantity", 27, "REACTION   (2-HE-3(D,P)2-HE-4,,DAX,,4PI)", "E2 Quantity not in dictionary 236 @27:31-39"},
        {"unknown target", 57, "REACTION   (2-HE-99(D,EL)2-HE-3,,DA)", "E2 Target not in dictionary 227 @57:13-19"},
        {"unknown unit", 39, "MEV        MBX        MB", "E2 Code not in dictionary 25 @39:12-14"},
        {"text in a DATA field", 41, "      0.387      99x.9       83.3", "E2 Illegal numeric field @41:18-22"},
        {"wrong ENDSUBENT count", 54, "ENDSUBENT           27", "E1 N1 count should be 28 @54:21-22"},
        {"unknown keyword", 10, "SAMPLES    3He gas targets", "E2 Keyword not in dictionary 2 @10:1-7"},
        {"subentry out of order", 55, "SUBENT        A1224002   20250825   20251017   20251017       A123", "E1 Subentry out of sequence @55:15-22"},
        {"headings fewer than N1", 33, "ANG", "E2 Number of headings differs from N1 @32:22-22"},
        {"record too long", 5, "           the 18.6 MeV level of 5Li*                                           XYZ", "E2 Record longer than 80 columns @5:81-83"},
        {"illegal character", 5, "           the 18.6 MeV level of 5Li\x01", "E2 Illegal character @5:37-37"},
    };
    const std::string text = readFile(kExfor / "entries" / "A1224.x4");
    const auto baselineReport = CheckExforText(text, &dictionary());
    for (const auto& c : cases) {
        auto ls = lines(text);
        if (c.replacement)
            ls[static_cast<size_t>(c.line - 1)] = c.replacement;
        else
            ls.erase(ls.begin() + (c.line - 1));
        // A deleted line moves the findings below it up by one.
        auto before = baselineReport.findings;
        // Only a deletion shifts lines. A finding on the deleted line itself keeps its number,
        // because the test is strictly greater than.
        if (!c.replacement)
            for (auto& f : before)
                if (f.line > c.line)
                    --f.line;
        std::vector<std::string> known;
        for (const auto& f : before)
            known.push_back(describe(f));
        std::vector<std::string> added;
        // A finding counts as new only if no identical describe() string was in the adjusted
        // baseline. Exactly one such finding is expected.
        for (const auto& f : describeAll(CheckExforText(joined(ls), &dictionary())))
            if (std::find(known.begin(), known.end(), f) == known.end())
                added.push_back(f);
        EXPECT_EQ(added, std::vector<std::string>{c.expected}) << c.what;
    }
}

TEST(Checker, PairsParenthesesAcrossTheRecordsOfAKeyword)
{
    const std::string head = "ENTRY            12345   20261213\nSUBENT        12345001   20261213\n"
                             "BIB                  9         9\n";
    const std::string tail = "ENDBIB               9\nNOCOMMON             0          0\nNODATA               0          0\n"
                             "ENDSUBENT            0\nENDENTRY             1\n";
    const struct {
        const char* what;
        std::vector<std::string> keyword; // from line 4 on
        std::vector<int> unbalanced;      // lines reported
    } cases[] = {
        {"runs that never close", {"TITLE      (((", "           (((", "           ((("}, {4, 5, 6}},
        {"a code closed two records on", {"TITLE      (A", "           (B)", "           C)"}, {}},
        {"an outer code open, an inner one closed", {"TITLE      ((", "           (A))"}, {4}},
        {"closed before the next record opens", {"INSTITUTE  (1USABNL)", "           (2GERKFK"}, {5}},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE names the case in any failure message raised inside this loop.
        SCOPED_TRACE(c.what);
        std::vector<int> found;
        for (const auto& f : CheckExforText(head + joined(c.keyword) + tail, &dictionary()).findings) {
            if (f.message == "Unbalanced parentheses")
                found.push_back(f.line);
        }
        EXPECT_EQ(found, c.unbalanced);
    }
}

TEST(Checker, WritesAFindingAsMessageRecordAndMarks)
{
    ScopedClock clock({2026, 12, 12});
    auto ls = lines(readFile(kExfor / "entries" / "A1224.x4"));
    ls[7] = "INSTITUTE  (9ZZZZZZ)";
    const std::string text = joined(ls);
    const std::string err = FormatCheckReport(CheckExforText(text, &dictionary()), text, "A1224.x4");
    // The prefix "  **  " plus the 24-character message is 30 columns. With 43 blanks the subentry
    // number starts at column 74. The record is indented 7 and padded to 66. The code sits at
    // columns 13 to 19 of the record, so 7 + 12 = 19 blanks precede its 7 carets.
    const std::string block = "  **  Code not in dictionary 3" + std::string(43, ' ') + "A1224001\n"
                              + std::string(7, ' ') + ls[7] + std::string(66 - ls[7].size(), ' ') + "A1224001     \n"
                              + std::string(19, ' ') + std::string(7, '^') + std::string(61, ' ') + "\n";
    EXPECT_NE(err.find(block), std::string::npos) << err;
    EXPECT_NE(err.find("   # of errors-------------->        3\n"), std::string::npos);
}

TEST(Checker, WithoutDictionaryOnlyTheStructureIsChecked)
{
    auto ls = lines(readFile(kExfor / "entries" / "A1224.x4"));
    ls[7] = "INSTITUTE  (9ZZZZZZ)";
    ls[36] = "DATA                 3         12";
    const auto report = CheckExforText(joined(ls), nullptr);
    EXPECT_EQ(describeAll(report), (std::vector<std::string>{
                                       "E1 Label invalid or missing: TRANS      @1:0-0",
                                       "E1 N2 count should be 13 @37:32-33",
                                       "E1 End-of-file found while looking for:    ENTRY      @0:0-0",
                                   }));
}

TEST(Checker, NoInputBreaksIt)
{
    const std::string text = readFile(kExfor / "entries" / "22399.x4");
    const auto ls = lines(text);
    // Every prefix of a real entry, then random damage to it.
    for (size_t n = 0; n <= ls.size(); ++n) {
        const std::vector<std::string> part(ls.begin(), ls.begin() + static_cast<long>(n));
        const std::string t = joined(part);
        (void)FormatCheckReport(CheckExforText(t, &dictionary()), t, "x");
    }
    // A fixed seed makes the 300 rounds of 20 replaced bytes repeat exactly from run to run. The
    // alphabet includes tab, \x01, \xff and \r.
    std::mt19937 rng(12345);
    const std::string alphabet = "()(),,=/+-*. 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ\t\x01\xff\r";
    for (int round = 0; round < 300; ++round) {
        std::string t = text;
        for (int k = 0; k < 20; ++k) {
            const size_t at = rng() % t.size();
            t[at] = alphabet[rng() % alphabet.size()];
        }
        const auto report = CheckExforText(t, &dictionary());
        (void)FormatCheckReport(report, t, "x");
    }
    // Empty input, a lone newline and runs of unclosed parentheses must each give at least one
    // error, not an empty report.
    for (const std::string& t : {std::string(), std::string("\n"), std::string(5000, '('), std::string("REACTION   ((((((((")}) {
        const auto report = CheckExforText(t, &dictionary());
        EXPECT_GE(report.errors(), 1);
    }
}

TEST(Checker, NumbersAndDates)
{
    // A sign after the mantissa stands for an exponent, so "1.2-3" is a number. Blanks between
    // mantissa and exponent are allowed. A trailing sign or "E" with no digits is refused.
    for (const char* good : {"1", "-1.5", "+.5", "1.", "1.2E+03", "1.2e-3", "1.2-3", "1.2+3", "2.53   -08", "0.5   E+06"})
        EXPECT_TRUE(IsExforNumber(good)) << good;
    for (const char* bad : {"", ".", "-", "1.2E", "1.2-", "1..2", "1,5", "1.2.3", "x1", "1.2E+3x", "E5"})
        EXPECT_FALSE(IsExforNumber(bad)) << bad;
    // Dates are eight digits, YYYYMMDD. 1900 is not a leap year but 2024 is. Per these cases,
    // December 1899 and a letter O in place of a zero are refused.
    for (const char* good : {"20240229", "20001231", "19000101"})
        EXPECT_TRUE(IsValidDate(good)) << good;
    for (const char* bad : {"20230229", "19000229", "20241301", "20240100", "2024011", "2024O101", "18991231"})
        EXPECT_FALSE(IsValidDate(bad)) << bad;
}

TEST(Checker, DictionaryStoreAndBackupGiveTheSameFindings)
{
    MemoryCodeDictionary store;
    std::string error;
    ASSERT_TRUE(LoadDictionaryStore((fs::path(CALDERA_PROGRAM_DIR) / "d4acc1.sqlite").string(), store, error)) << error;
    // The failed load reuses `store`. The comparison below still expects it to give the backup's
    // findings.
    EXPECT_FALSE(LoadDictionaryStore((fs::path(CALDERA_PROGRAM_DIR) / "no-such.sqlite").string(), store, error));
    for (const auto& e : fs::directory_iterator(kExfor / "entries")) {
        const std::string text = readFile(e.path());
        EXPECT_EQ(describeAll(CheckExforText(text, &store)), describeAll(CheckExforText(text, &dictionary())))
            << e.path().filename();
    }
}

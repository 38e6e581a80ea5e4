/*
 * Tests the helpers that turn a checker's result into clickable lines and rows, and a click back
 * into a line of the entry. A plain-text report goes through CheckResultLines. ResultClickKey or
 * ResultClick then takes the record a finding quotes, and FindKeyLine or FindTargetLine finds that
 * record in a MemoryDocument. For XML, CheckExforText's report is written by FormatTransCheckXml
 * and read back by ParseCheckResultXml, whose findings are shown through XmlFindingCells and
 * XmlClickLine. TransCheckBase is tested on its own for the file path it derives.
 */
#include "tools/checkresult.h"
#include "tools/codedictionary.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"
#include "tools/transcheckxml.h"

#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"

#include "samplefiles.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace caldera;
using test::lines;
using test::readFile;
namespace fs = std::filesystem;

namespace {

// The sample directory comes from the CALDERA_EXFOR_DIR build definition; the reference result
// file and the entry files are both read below it.
const fs::path kExfor(CALDERA_EXFOR_DIR);

} // namespace

TEST(TextResult, ShowsTheFindingsWithoutHeaderAndLabelNoise)
{
    // Each line the filter keeps must be free of the label and end-of-file messages. The first
    // kept line must be the report's ENTRY line, and at least five lines must remain.
    const auto lines = CheckResultLines(readFile(kExfor / "reference" / "A1224.x4.err"));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[0], " ENTRY A1224 20250825");
    for (const auto& l : lines) {
        EXPECT_EQ(l.find("Label invalid or missing"), std::string::npos);
        EXPECT_EQ(l.find("End-of-file found"), std::string::npos);
        // A line holding only blanks must also have been dropped.
        EXPECT_FALSE(l.find_first_not_of(' ') == std::string::npos);
    }
    // Only the six header lines: nothing to show.
    EXPECT_TRUE(CheckResultLines("\n h\n --\n  \n Input file: x\n\n").empty());
}

TEST(TextResult, AClickOnAnErrorFindsTheRecordOnTheNextLine)
{
    const std::string entry = readFile(kExfor / "entries" / "A1224.x4");
    MemoryDocument doc(entry);
    const std::vector<std::string> lines = {
        "  **  Code not in dictionary 3               ",
        "       INSTITUTE  (9ZZZZZZ)                                              A1224001     ",
        "  ??  WARNING  Extinct code found                     ",
        "       REL-REF    (I,C0860001,R.J.S.Brown+,J,PR,88,253,1952)             A1224001     ",
        "  **  last line",
    };
    // Clicking the finding or the record under it gives the same key: the record text without its
    // indent, its trailing blanks and its accession field.
    EXPECT_EQ(ResultClickKey(lines, 0), "INSTITUTE  (9ZZZZZZ)");
    EXPECT_EQ(ResultClickKey(lines, 1), "INSTITUTE  (9ZZZZZZ)");
    EXPECT_EQ(ResultClickKey(lines, 2), "");  // 54 characters: no key
    EXPECT_EQ(ResultClickKey(lines, 3), "REL-REF    (I,C0860001,R.J.S.Brown+,J,PR,88,253,1952)");
    EXPECT_EQ(ResultClickKey(lines, 4), "");  // "**" on the last line stays there
    // An index past the end gives an empty key rather than failing.
    EXPECT_EQ(ResultClickKey(lines, 9), "");
    // FindKeyLine returns the 1-based number of the document line holding the key, and 0 when no
    // line holds it.
    EXPECT_EQ(FindKeyLine(doc, ResultClickKey(lines, 3)), 13);
    EXPECT_EQ(FindKeyLine(doc, "no such text"), 0);
}

TEST(TextResult, AClickSearchesTheSubentryTheFindingNames)
{
    MemoryDocument doc("ENTRY            12345\n"
                       "SUBENT        12345001\nENDSUBENT\n"
                       "SUBENT        12345002\nSTATUS     (TABLE)\nENDSUBENT\n"
                       "SUBENT        12345003\nSTATUS     (TABLE)\nENDSUBENT\n"
                       "ENDENTRY\n"
                       "ENTRY            67890\n"
                       "SUBENT        67890001\nSTATUS     (TABLE)\nENDSUBENT\nENDENTRY\n");
    // Builds a record line as the text report writes it: seven blanks, the record padded to 66
    // columns, then the accession and subentry field given in where.
    auto quoted = [](std::string_view where) {
        return std::vector<std::string>{"       " + LeftJustify("STATUS     (TABLE)", 66) + std::string(where)};
    };
    // The key is the same in every case, so only the accession field decides which of the three
    // lines is found.
    const struct {
        std::string_view where;
        int line;
    } cases[] = {
        {"12345002     ", 5},
        {"12345003     ", 8},
        {"67890001     ", 13},
        {"67890000     ", 13}, // no such subentry: within the entry
        {"99999001     ", 5},  // neither: the first in the file
        {"", 5},               // no accession at all
    };
    for (const auto& c : cases) {
        const ResultClickTarget t = ResultClick(quoted(c.where), 0);
        EXPECT_EQ(t.key, "STATUS     (TABLE)");
        EXPECT_EQ(FindTargetLine(doc, t), c.line) << c.where;
    }
    // Even without trailing blanks, the subentry is the last three characters of the
    // eight-character field.
    EXPECT_EQ(ResultClick(quoted("12345003"), 0).subentry, "003");
    // The target is braced as key first and subentry last. A key found nowhere gives 0, even
    // though subentry 002 exists.
    EXPECT_EQ(FindTargetLine(doc, {"no such text", "12345", "002"}), 0);
}

TEST(XmlResult, RoundTripsTheCheckersFindings)
{
    // The dictionary holds 1USAANL only, so the entry's INSTITUTE code 1USAXXX is reported as not
    // in the dictionary.
    MemoryCodeDictionary dict;
    dict.add(Dict::Institutes, "1USAANL", {});
    // The INSTITUTE record carries quotes, an ampersand and an angle bracket, and the file name
    // holds an ampersand. Parsing the written XML back therefore succeeds only if these characters
    // were written as well-formed XML.
    const std::string text = "ENTRY            12345   20200101\n"
                             "SUBENT        12345001   20200101\n"
                             "BIB                  4          4\n"
                             "INSTITUTE  (1USAXXX) \"quoted\" & <b>\n"
                             "TITLE      A title\n"
                             "AUTHOR     (A.Author)\n"
                             "REFERENCE  (W,A.Author,2020)\n"
                             "ENDBIB               4\n"
                             "NOCOMMON\n"
                             "ENDSUBENT            7\n"
                             "ENDENTRY             1\n";
    // The round trip: the checker's report, written with the entry text and file name, is read
    // back by the parser.
    const auto report = CheckExforText(text, &dict);
    const auto xml = ParseCheckResultXml(FormatTransCheckXml(report, text, "a&b.x4"));
    ASSERT_TRUE(xml.ok);
    // The exception count read from the XML must equal the report's error count, with no warnings.
    EXPECT_EQ(xml.exceptions, report.errors());
    EXPECT_EQ(xml.warnings, 0);
    ASSERT_EQ(xml.findings.size(), 3u);
    EXPECT_EQ(XmlFindingCells(xml.findings[0]),
              (std::vector<std::string>{"EXCEPTION", "12345000", "Label invalid or missing: TRANS", "", "2"}));
    EXPECT_EQ(XmlFindingCells(xml.findings[1]),
              (std::vector<std::string>{"EXCEPTION", "12345001", "Code not in dictionary 3", "1USAXXX", "5"}));
    // The table click selects line n - 1: the record itself.
    EXPECT_EQ(XmlClickLine(xml.findings[1].line), 4);
    // The third finding has no position, so its line cell is empty.
    EXPECT_EQ(xml.findings[2].line, "");
}

TEST(XmlResult, ReadsTheThirdTopLevelNode)
{
    // The report element is the third top-level node, after the declaration and the doctype. Among
    // its children, the unrelated other element must be skipped while the warning and the
    // exception are kept.
    const std::string janis = "<?xml version=\"1.0\"?>\n<!DOCTYPE trans>\n"
                              "<report><warning msg1=\"W1\" msg2=\"null\"><exforrefs accession_number=\"10333\""
                              " subaccession_number=\"2\"/><position line=\"40\"/></warning>"
                              "<other/><exception msg1=\"E1\" msg2=\"detail\"><exforrefs accession_number=\"10333\""
                              " subaccession_number=\"15\"/><position line=\"1\"/></exception></report>";
    const auto r = ParseCheckResultXml(janis);
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.findings.size(), 2u);
    // Accession 10333 and subaccession 2 join as 10333002, with the subentry padded to three
    // digits. A msg2 of "null" becomes an empty detail cell.
    EXPECT_EQ(XmlFindingCells(r.findings[0]), (std::vector<std::string>{"WARNING", "10333002", "W1", "", "40"}));
    EXPECT_EQ(XmlFindingCells(r.findings[1]), (std::vector<std::string>{"EXCEPTION", "10333015", "E1", "detail", "1"}));
    EXPECT_EQ(XmlClickLine("1"), 0); // line 1 only clears the selection
    EXPECT_EQ(XmlClickLine(""), 0);
    EXPECT_EQ(r.warnings, 1);
    EXPECT_EQ(r.exceptions, 1);

    // A comment in second place still leaves the report third. An empty report parses with ok set
    // and no findings.
    const auto empty = ParseCheckResultXml("<?xml version=\"1.0\"?>\n<!-- none -->\n<report/>");
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.findings.empty());
    // Empty input, a declaration alone and an unclosed element each give ok false.
    EXPECT_FALSE(ParseCheckResultXml("").ok);
    EXPECT_FALSE(ParseCheckResultXml("<?xml version=\"1.0\"?>").ok);
    EXPECT_FALSE(ParseCheckResultXml("<report><unclosed></report>").ok);
}

TEST(XmlResult, BaseIsCutAtTheFirstDotOfTheFileName)
{
    // Only the last extension of the file name is removed. A dot in a directory name such as a.b
    // is left alone, a name that starts with its only dot stays whole, and a name without a dot is
    // unchanged.
    EXPECT_EQ(TransCheckBase("/data/ENTRY.EXF"), "/data/ENTRY");
    EXPECT_EQ(TransCheckBase("/data/prelim.1470"), "/data/prelim");
    EXPECT_EQ(TransCheckBase("/data/a.b/ENTRY.x4.bak"), "/data/a.b/ENTRY.x4");
    EXPECT_EQ(TransCheckBase("/data/report.v2.x4"), "/data/report.v2");
    EXPECT_EQ(TransCheckBase("/data/.x4"), "/data/.x4");
    EXPECT_EQ(TransCheckBase("/data/a.b/NODOT"), "/data/a.b/NODOT");
    EXPECT_EQ(TransCheckBase("ENTRY.EXF"), "ENTRY");
}

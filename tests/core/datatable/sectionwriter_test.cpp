/*
 * Checks how data tables become DATA and COMMON section records, and how those records are read
 * back and placed in an entry. The helper field right-justifies text into an 11-column field and
 * title left-justifies it; the expected lines are built from these. kEntry is a three-subentry
 * entry that each document test analyses, then edits through WriteDataSection or
 * WriteCommonSection, while a ScriptedPrompter records every message. Each placement test builds a
 * fresh MemoryDocument from kEntry, so every asserted position refers to kEntry's own layout,
 * counted from 1 with a final empty line after ENDENTRY.
 */
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "datatable/sectionwriter.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "scriptedprompter.h"

#include "tablefixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace caldera;
using caldera::test::ScriptedPrompter;
using caldera::test::makeTable;

namespace {

// Pads on the left to an 11-column field, as numbers are written; callers pass at most 11
// characters.
std::string field(const std::string& s) { return std::string(11 - s.size(), ' ') + s; }
// Pads on the right to 11 columns, as headings, units and keywords are written.
std::string title(const std::string& s) { return s + std::string(11 - s.size(), ' '); }

const char* kEntry = R"(ENTRY            99999   20240101
SUBENT        99999001   20240101
BIB                  1          1
TITLE      Test
ENDBIB               1
NOCOMMON             0          0
NODATA               0          0
ENDSUBENT            4
SUBENT        99999002   20240101
BIB                  1          1
REACTION   (26-FE-56(N,G)26-FE-57,,SIG)
ENDBIB               1
COMMON               2          3
EN         EN-ERR
MEV        MEV
 1.5-3      0.1
ENDCOMMON            3
DATA                 3          2
EN         DATA       DATA-ERR
MEV        MB         MB
 1.23+5     120.       6.
 2.         135.       7.
ENDDATA              4
ENDSUBENT           12
SUBENT        99999003   20240101
BIB                  1          1
REACTION   (26-FE-56(N,P)25-MN-56,,SIG)
ENDBIB               1
NOCOMMON             0          0
ENDSUBENT            4
ENDENTRY             3
)";

// Uses the standard BIB keyword lookup; the tests index the resulting subents vector from 0.
EntryAnalysis analyse(const TextDocument& doc) { return AnalyseEntry(doc, BibKeywordLookup()); }

} // namespace

TEST(DataSectionLines, ExampleTable)
{
    // Three columns fit in one record, so each block below is a single line.
    const DataTable t = makeTable({{"EN", "MEV"}, {"DATA", "MB"}, {"DATA-ERR", "MB"}},
                                  {{"1.5", "120.", "6."}, {"2.", "135.", "7."}});
    // With titles on, the section is the DATA record, one heading and one unit record, one record
    // per row, and ENDDATA padded to the 11-column keyword field.
    const std::vector<std::string> expected = {
        DataRecord(3, 2),
        title("EN") + title("DATA") + title("DATA-ERR"),
        title("MEV") + title("MB") + title("MB"),
        field("1.5") + field("120.") + field("6."),
        field("2.") + field("135.") + field("7."),
        "ENDDATA    ",
    };
    EXPECT_EQ(DataSectionLines(t, true), expected);
    // The first value is right-justified: 1.5 gets eight leading blanks.
    EXPECT_EQ(DataSectionLines(t, true)[3].substr(0, 11), "        1.5");
}

TEST(DataSectionLines, WideRowsSpreadOverRecordsAndBlankRowsAreSkipped)
{
    // Seven columns need two records per block, at six fields a record.
    std::vector<std::pair<std::string, std::string>> titles;
    std::vector<std::string> row;
    for (int c = 1; c <= 7; ++c) {
        titles.push_back({"H" + std::to_string(c), "U" + std::to_string(c)});
        row.push_back(std::to_string(c));
    }
    // The middle row has no cells and must not reach the output.
    const DataTable t = makeTable(titles, {row, {}, row});
    int written = 0;
    // written receives the number of rows actually output, which also becomes N2 of the DATA
    // record.
    const auto lines = DataSectionLines(t, true, &written);
    EXPECT_EQ(written, 2);
    // One DATA record, 2 heading records, 2 unit records, 2 records for each of the 2 kept rows,
    // and ENDDATA: 10 lines.
    ASSERT_EQ(lines.size(), 1u + 2 + 2 + 2 * 2 + 1);
    EXPECT_EQ(lines[0], DataRecord(7, 2));
    EXPECT_EQ(lines[1], title("H1") + title("H2") + title("H3") + title("H4") + title("H5") + title("H6"));
    EXPECT_EQ(lines[2], title("H7"));
    EXPECT_EQ(lines[4], title("U7"));
    // Values without a point get one.
    EXPECT_EQ(lines[5], field("1.") + field("2.") + field("3.") + field("4.") + field("5.") + field("6."));
    EXPECT_EQ(lines[6], field("7."));

    // Six full fields make a record of exactly 66 columns.
    const DataTable six = makeTable({{"A", "U"}, {"B", "U"}, {"C", "U"}, {"D", "U"}, {"E", "U"}, {"F", "U"}},
                                    {{"-1.23456-10", "1.2345E-03", "12345.6789", "1E-3", "15", "-1.2345678"}});
    // Without titles, only the row records come back.
    const auto l = DataSectionLines(six, false);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0].size(), 66u);
    EXPECT_EQ(l[0], "-1.23456-10 1.2345E-03 12345.6789      1.E-3        15. -1.2345678");
}

TEST(CommonSectionLines, LayoutOfFieldsValuesAndCounts)
{
    // Eight fields; field 3 is given no value.
    std::vector<CommonField> fields;
    for (int k = 1; k <= 8; ++k)
        fields.push_back({"H" + std::to_string(k), "U", k == 3 ? "" : std::to_string(k)});
    const auto lines = CommonSectionLines(fields);
    // Two records each for headings, units and values, plus COMMON and ENDCOMMON.
    ASSERT_EQ(lines.size(), 1u + 3 * 2 + 1);
    EXPECT_EQ(lines[0], CommonRecord(8));
    // N2 counts the records, as the library's COMMON sections of more than
    // six fields do: two heading, two unit and two value records.
    EXPECT_EQ(lines[0].substr(22, 11), field("6"));
    // Six fields still fit in one record per block, so N2 is 3.
    EXPECT_EQ(CommonRecord(6).substr(22, 11), field("3"));
    // The empty third value stays a blank field of 11 spaces, and the other values gain a decimal
    // point.
    EXPECT_EQ(lines[5], field("1.") + field("2.") + std::string(11, ' ') + field("4.") + field("5.") + field("6."));
    EXPECT_EQ(lines[6], field("7.") + field("8."));
    EXPECT_EQ(lines[7], "ENDCOMMON  ");
}

TEST(LoadDataSection, ReadsExforNotationAndWritesItBackInENotation)
{
    // Subentry 2's section is read. cell takes the column first, then the grid row, where row 2 is
    // the first data row and values come back in E notation.
    MemoryDocument doc(kEntry);
    const auto a = analyse(doc);
    ScriptedPrompter p;
    DataTable t;
    ASSERT_TRUE(LoadDataSection(t, doc, a.subents[1], p));
    EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(t.columnCount(), 3);
    EXPECT_EQ(t.dataRowCount(), 2);
    EXPECT_EQ(t.heading(3), "DATA-ERR");
    EXPECT_EQ(t.unit(2), "MB");
    EXPECT_EQ(t.cell(1, 2), "1.23E+5");
    EXPECT_EQ(t.cell(1, 3), "2.");
    EXPECT_EQ(DataSectionLines(t, false)[0], field("1.23E+5") + field("120.") + field("6."));

    // A subentry without DATA shows an empty table.
    ASSERT_TRUE(LoadDataSection(t, doc, a.subents[0], p));
    EXPECT_TRUE(t.isEmpty());
    // The emptied table still keeps one column.
    EXPECT_EQ(t.columnCount(), 1);
}

TEST(LoadDataSection, RefusesMoreThanEighteenColumns)
{
    // N1 is 20. At six fields a record, each of the three blocks (headings, units, one row) takes
    // four records, which gives the twelve 66-column records below.
    std::string text = "SUBENT        99999002   20240101\nBIB\nENDBIB\nDATA                20          1\n";
    for (int rec = 0; rec < 4 * 3; ++rec)
        text += std::string(66, 'X').replace(0, 3, "1. ") + "\n";
    text += "ENDDATA\nENDSUBENT\n";
    MemoryDocument doc(text);
    const auto a = analyse(doc);
    ASSERT_EQ(a.subents.size(), 1u);
    ScriptedPrompter p;
    // A table that already holds data shows that a refused load leaves it untouched.
    DataTable t = makeTable({{"EN", "MEV"}}, {{"1."}});
    EXPECT_FALSE(LoadDataSection(t, doc, a.subents[0], p));
    // Exactly one message, the column limit, is shown.
    EXPECT_EQ(p.texts(), std::vector<std::string>{std::string(kTooManyColumnsText)});
    EXPECT_EQ(t.heading(1), "EN");
}

TEST(WriteDataSection, ReplaceNewAndAddModesInTheDocument)
{
    ScriptedPrompter p;
    const DataTable t = makeTable({{"EN", "MEV"}, {"DATA", "MB"}, {"DATA-ERR", "MB"}},
                                  {{"1.5", "120.", "6."}, {"2.", "135.", "7."}});
    // Every mode below is compared with the full section, titles included.
    const auto expected = DataSectionLines(t, true);

    {   // Replace: DATA..ENDDATA of subentry 2 become the new section, in one edit.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        // The replacement must be a single edit, so that one undo restores kEntry.
        const int before = doc.editCount();
        ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::Replace, {&a.subents[1], false}, p));
        EXPECT_EQ(doc.editCount(), before + 1);
        // The new six-line section takes the same lines the old DATA..ENDDATA did, so ENDSUBENT
        // keeps its place and its count of 12.
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(doc.line(18 + static_cast<int>(i)), expected[i]);
        EXPECT_EQ(doc.line(24), "ENDSUBENT           12");
        const auto b = analyse(doc);
        EXPECT_EQ(b.subents[1].dataRowCount, 2);
        ASSERT_TRUE(doc.undo());
        EXPECT_EQ(doc.text(), MemoryDocument(kEntry).text());
    }
    {   // New into a subentry with NODATA replaces that record.
        // The NODATA record is the first line overwritten. ENDSUBENT keeps its count of 4, and the
        // caret lands on the new DATA record.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::New, {&a.subents[0], false}, p));
        EXPECT_EQ(doc.line(7), expected[0]);
        EXPECT_EQ(doc.line(7 + static_cast<int>(expected.size())), "ENDSUBENT            4");
        EXPECT_EQ(doc.caretLine(), 7);
    }
    {   // New into a subentry without any DATA record goes in front of ENDSUBENT.
        // ENDSUBENT of subentry 3 is pushed down by the length of the section.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::New, {&a.subents[2], false}, p));
        EXPECT_EQ(doc.line(30), expected[0]);
        EXPECT_EQ(doc.line(30 + static_cast<int>(expected.size())), "ENDSUBENT            4");
    }
    {   // End of file: after the last record, before the empty last line.
        MemoryDocument doc(kEntry);
        // n is the final empty line; the section is inserted in front of it, so that line stays
        // last.
        const int n = doc.lineCount();
        ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::New, {nullptr, true}, p));
        EXPECT_EQ(doc.line(n), expected[0]);
        EXPECT_EQ(doc.line(doc.lineCount()), "");
    }
    {   // Add with titles: a complete section after the existing ENDDATA.
        // The old section stays intact, and the new DATA record follows its ENDDATA.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::AddWithTitles, {&a.subents[1], false}, p));
        EXPECT_EQ(doc.line(23), "ENDDATA              4");
        EXPECT_EQ(doc.line(24), expected[0]);
    }
    // None of the successful writes prompts.
    EXPECT_TRUE(p.texts().empty());
}

TEST(WriteDataSection, AddingRowsWithoutTitlesCountsThemAndNeedsTheSameColumns)
{
    MemoryDocument doc(kEntry);
    const auto a = analyse(doc);
    ScriptedPrompter p;
    // Headings and units are empty. The middle row is empty and skipped, and 4, 150 and 9 gain
    // points.
    const DataTable t = makeTable({{"", ""}, {"", ""}, {"", ""}}, {{"3.", "140.", "8."}, {}, {"4", "150", "9"}});
    const int before = doc.editCount();
    // N2 of the DATA record goes from 2 to 4, and the rows go in before ENDDATA, still in one
    // edit.
    ASSERT_TRUE(WriteDataSection(doc, t, DataWriteMode::AddWithoutTitles, {&a.subents[1], false}, p));
    EXPECT_EQ(doc.editCount(), before + 1);
    EXPECT_EQ(doc.line(18), DataRecord(3, 4));
    EXPECT_EQ(doc.line(23), field("3.") + field("140.") + field("8."));
    EXPECT_EQ(doc.line(24), field("4.") + field("150.") + field("9."));
    // ENDDATA keeps the count of 4 it was read with.
    EXPECT_EQ(doc.line(25), "ENDDATA              4");
    const auto b = analyse(doc);
    EXPECT_EQ(b.subents[1].dataRowCount, 4);

    // A table of another width is refused and nothing changes.
    const std::string text = doc.text();
    const DataTable two = makeTable({{"EN", "MEV"}, {"DATA", "MB"}}, {{"1.", "2."}});
    // The two-column table is refused against a three-column section, and subentry 1 is refused
    // for lacking a DATA section; each refusal gives its own message, in this order.
    EXPECT_FALSE(WriteDataSection(doc, two, DataWriteMode::AddWithoutTitles, {&b.subents[1], false}, p));
    EXPECT_FALSE(WriteDataSection(doc, t, DataWriteMode::AddWithoutTitles, {&b.subents[0], false}, p));
    EXPECT_EQ(p.texts(), (std::vector<std::string>{std::string(kColumnCountDiffersText), std::string(kNoDataSectionText)}));
    EXPECT_EQ(doc.text(), text);

    // A default table has no data, and New reports that instead of writing.
    DataTable empty;
    p.clear();
    EXPECT_FALSE(WriteDataSection(doc, empty, DataWriteMode::New, {&b.subents[0], false}, p));
    EXPECT_EQ(p.texts(), std::vector<std::string>{"There is no data to insert"});
}

TEST(WriteCommonSection, PlacementAndAddingColumnsUpToEighteen)
{
    ScriptedPrompter p;
    // Two fields whose value row is 14.5 and 90.
    const DataTable t = makeTable({{"EN", "MEV"}, {"ANG", "ADEG"}}, {{"14.5", "90"}});
    {   // NOCOMMON is replaced.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        // The five-line COMMON section replaces the single NOCOMMON record, pushing NODATA down by
        // four.
        ASSERT_TRUE(WriteCommonSection(doc, t, CommonWriteMode::New, {&a.subents[0], false}, p));
        EXPECT_EQ(doc.line(6), CommonRecord(2));
        EXPECT_EQ(doc.line(9), field("14.5") + field("90."));
        EXPECT_EQ(doc.line(10), "ENDCOMMON  ");
        EXPECT_EQ(doc.line(11), "NODATA               0          0");
    }
    {   // Adding columns keeps the existing fields first.
        MemoryDocument doc(kEntry);
        const auto a = analyse(doc);
        // Existing fields come first, then the table's. The duplicate heading EN is added as
        // another field rather than merged, and the old value 1.5-3 is rewritten as 1.5E-3.
        ASSERT_TRUE(WriteCommonSection(doc, t, CommonWriteMode::AddColumns, {&a.subents[1], false}, p));
        EXPECT_EQ(doc.line(13), CommonRecord(4));
        EXPECT_EQ(doc.line(14), title("EN") + title("EN-ERR") + title("EN") + title("ANG"));
        EXPECT_EQ(doc.line(16), field("1.5E-3") + field("0.1") + field("14.5") + field("90."));
        // Four fields still need only one record per block, so the section keeps its five lines
        // and DATA stays where it was.
        EXPECT_EQ(doc.line(18), "DATA                 3          2");
    }
    {   // 16 existing fields take only 2 of the table's 3 columns.
        // A COMMON section of 16 fields; AppendFieldRecords splits each block into records of six.
        std::vector<std::string> lines = {"SUBENT        99999002   20240101", "BIB", "ENDBIB", CommonRecord(16)};
        for (int block = 0; block < 3; ++block) {
            std::vector<std::string> fields;
            for (int k = 1; k <= 16; ++k)
                fields.push_back(block == 0 ? title("H" + std::to_string(k)) : block == 1 ? title("U") : field(std::to_string(k) + "."));
            AppendFieldRecords(lines, fields);
        }
        lines.push_back("ENDCOMMON");
        lines.push_back("ENDSUBENT");
        MemoryDocument big(joinLines(lines, LineEnding::Lf));
        const auto a = analyse(big);
        const DataTable three = makeTable({{"A", "U"}, {"B", "U"}, {"C", "U"}}, {{"1", "2", "3"}});
        // 16 plus 3 would go past 18, so column C is left out and the write still succeeds.
        ASSERT_TRUE(WriteCommonSection(big, three, CommonWriteMode::AddColumns, {&a.subents[0], false}, p));
        EXPECT_EQ(big.line(4), CommonRecord(18));
        const auto b = analyse(big);
        const auto fields = ReadCommonFields(big, b.subents[0]);
        ASSERT_EQ(fields.size(), 18u);
        EXPECT_EQ(fields[15].heading, "H16");
        EXPECT_EQ(fields[16].heading, "A");
        EXPECT_EQ(fields[17].heading, "B");
        // The value 2 is written with a point.
        EXPECT_EQ(fields[17].value, "2.");
    }
}

TEST(WriteCommonSection, AddingColumnsRefusesACountBeyondEighteenBeforeReading)
{
    ScriptedPrompter p;
    const DataTable t = makeTable({{"EN", "MEV"}}, {{"14.5"}});
    // 19 is one over the limit; 2000000000 is a count far beyond the two-field body below.
    for (const char* n1 : {"19", "2000000000"}) {
        SCOPED_TRACE(n1);
        std::string text = kEntry;
        const std::string record = "COMMON               2          3";
        // Only N1 of subentry 2's COMMON record changes; the body still has two fields.
        text.replace(text.find(record), record.size(), "COMMON     " + RightJustify(n1, 11) + "          3");
        MemoryDocument doc(text);
        const auto a = analyse(doc);
        p.clear();
        EXPECT_FALSE(WriteCommonSection(doc, t, CommonWriteMode::AddColumns, {&a.subents[1], false}, p));
        EXPECT_EQ(p.texts(), std::vector<std::string>{std::string(kTooManyColumnsText)});
        // The refusal comes with the column-limit message and leaves the text as it was.
        EXPECT_EQ(doc.text(), text);
    }
}

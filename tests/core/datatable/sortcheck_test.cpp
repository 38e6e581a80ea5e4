/*
 * Tests sorting a data table's rows by up to three key columns, writing the sorted rows back over
 * their DATA records, and finding rows whose key cells coincide. The local table helper builds a
 * DataTable whose grid row 0 holds headings, row 1 units (all NO-DIM) and rows from 2 on the data;
 * rowsOf reads the data rows back in order. A section loaded from an entry is changed in the table
 * first. Only WriteSortedRows or CoincidenceCheck::save, each of which asks before writing, puts
 * it back into the document as one edit. Real entries are read from the EXFOR directory given at
 * build time.
 */
#include "datatable/coincidence.h"
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "datatable/sectionwriter.h"
#include "datatable/sortrows.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>

using namespace caldera;
using caldera::test::ScriptedPrompter;

namespace {

using Strings = std::vector<std::string>;

// reset is given the column count and the data-row count, and setEmpty(false) marks the table as
// holding data. Cells are addressed column first, counted from 1, then by grid row.
DataTable table(const Strings& headings, const std::vector<Strings>& rows)
{
    DataTable t;
    t.reset(static_cast<int>(headings.size()), static_cast<int>(rows.size()));
    t.setEmpty(false);
    for (size_t c = 0; c < headings.size(); ++c) {
        t.setCell(static_cast<int>(c) + 1, 0, headings[c]);
        t.setCell(static_cast<int>(c) + 1, 1, "NO-DIM");
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            t.setCell(static_cast<int>(c) + 1, static_cast<int>(r) + 2, rows[r][c]);
    return t;
}

// Runs up to gridRowCount, so every grid row from 2 on is taken as a data row.
std::vector<Strings> rowsOf(const DataTable& t)
{
    std::vector<Strings> rows;
    for (int r = 2; r < t.gridRowCount(); ++r) {
        Strings row;
        for (int c = 1; c <= t.columnCount(); ++c)
            row.emplace_back(t.cell(c, r));
        rows.push_back(row);
    }
    return rows;
}

// The same 11-column padding the expected records use: values go to the right, titles to the left.
std::string field(const std::string& s) { return std::string(11 - s.size(), ' ') + s; }
std::string title(const std::string& s) { return s + std::string(11 - s.size(), ' '); }

// When the file cannot be read, fails the calling test with the reader's message and returns
// whatever text it has.
std::string readEntry(const std::string& name)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/entries/" + name, text, error)) << error;
    return text;
}

} // namespace

TEST(SortRows, KeysAndRunsOfIdenticalText)
{
    ScriptedPrompter p;
    // Keys are column numbers from 1, with 0 for an unused key; a single key sorts by numeric
    // value.
    DataTable t = table({"A"}, {{"3."}, {"1."}, {"2."}});
    ASSERT_TRUE(SortRows(t, 1, 0, 0, p));
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1."}, {"2."}, {"3."}}));

    // Rows with equal primary values are ordered by column 2.
    t = table({"A", "B"}, {{"1.", "5."}, {"1.", "2."}, {"2.", "1."}});
    ASSERT_TRUE(SortRows(t, 1, 2, 0, p));
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1.", "2."}, {"1.", "5."}, {"2.", "1."}}));

    // Secondary keys order runs of identical text only: 1.0 and 1.00 are two runs.
    t = table({"A", "B", "C"}, {{"1.0", "5.", "1."}, {"1.00", "3.", "1."}, {"1.0", "2.", "9."}, {"1.0", "2.", "3."},
                                {"0.5E+1", "1.", "1."}});
    // Traced: by value, the four rows worth 1 come first in their given order, and 0.5E+1, worth
    // 5, comes last. Column 2 then orders only the adjacent 1.0 rows holding 2. and 2.; these tie,
    // so column 3 puts 3. before 9.
    ASSERT_TRUE(SortRows(t, 1, 2, 3, p));
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1.0", "5.", "1."}, {"1.00", "3.", "1."}, {"1.0", "2.", "3."},
                                               {"1.0", "2.", "9."}, {"0.5E+1", "1.", "1."}}));

    // A last key without a secondary one is not used.
    t = table({"A", "B"}, {{"1.", "5."}, {"1.", "2."}});
    // Key 3 is ignored because key 2 is 0, so these rows stay as they were.
    ASSERT_TRUE(SortRows(t, 1, 0, 2, p));
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1.", "5."}, {"1.", "2."}}));
    // Successful sorts show no message.
    EXPECT_TRUE(p.texts().empty());
}

TEST(SortRows, EveryKeyCellIsCheckedBeforeAnythingMoves)
{
    ScriptedPrompter p;
    // The empty cell sits in the secondary key column of the last row.
    DataTable t = table({"A", "B"}, {{"3.", "1."}, {"1.", "2."}, {"2.", ""}});
    EXPECT_FALSE(SortRows(t, 1, 2, 0, p));
    // The message quotes the bad cell text.
    EXPECT_EQ(p.texts(), Strings{"'' is not a valid floating point value"});
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"3.", "1."}, {"1.", "2."}, {"2.", ""}}));
    // Nothing moved, and the table is not marked modified.
    EXPECT_FALSE(t.isModified());
}

TEST(WriteSortedRows, ReplacesTheRowsInPlace)
{
    // Eight columns need two records per block. The first data row also carries text after column
    // 66, and the second row starts with the short form 1.5-3.
    const char* text = "SUBENT        99999002   20240101\n"
                       "BIB\n"
                       "ENDBIB\n"
                       "DATA                 8          2\n"
                       "EN         A          B          C          D          E\n"
                       "F          G\n"
                       "MEV        U          U          U          U          U\n"
                       "U          U\n"
                       " 2.         1.         2.         3.         4.         5.          ID0000001\n"
                       " 6.         7.\n"
                       " 1.5-3      1.         2.         3.         4.         5.\n"
                       " 6.        -1.23456-10\n"
                       "ENDDATA\n"
                       "ENDSUBENT\n";
    MemoryDocument doc(text);
    const auto a = AnalyseEntry(doc, BibKeywordLookup());
    ScriptedPrompter p;
    DataTable t;
    // AsRead loading gives cells in E notation, as the two checks after it show.
    ASSERT_TRUE(LoadDataSection(t, doc, a.subents[0], p, CellReading::AsRead));
    EXPECT_EQ(t.cell(1, 3), "1.5E-3");
    EXPECT_EQ(t.cell(8, 3), "-1.23456E-10");
    // Sorting by column 1 puts 1.5E-3 before 2.
    ASSERT_TRUE(SortRows(t, 1, 0, 0, p));

    // Refusing the confirmation writes nothing.
    p.answer(Answer::No);
    EXPECT_FALSE(WriteSortedRows(doc, a.subents[0], t, p));
    EXPECT_EQ(doc.text(), MemoryDocument(text).text());

    p.answer(Answer::Yes);
    const int edits = doc.editCount();
    // When accepted, the rows are rewritten in sorted order as one edit.
    ASSERT_TRUE(WriteSortedRows(doc, a.subents[0], t, p));
    EXPECT_EQ(doc.editCount(), edits + 1);
    // The moved row is written from the table. 1.5E-3 stays in E notation, while -1.23456E-10
    // comes back as -1.23456-10, a full 11-column field.
    EXPECT_EQ(doc.line(9), field("1.5E-3") + field("1.") + field("2.") + field("3.") + field("4.") + field("5."));
    EXPECT_EQ(doc.line(10), field("6.") + "-1.23456-10");
    // The other row now ends at its six fields, without the text it had after column 66.
    EXPECT_EQ(doc.line(11), field("2.") + field("1.") + field("2.") + field("3.") + field("4.") + field("5."));
    EXPECT_EQ(doc.line(12), field("6.") + field("7."));
    EXPECT_EQ(doc.line(13), "ENDDATA");
    // Each call asked once.
    EXPECT_EQ(p.texts(), (Strings{"Replace source table?", "Replace source table?"}));
}

TEST(SortRows, RealSectionsSortedAndWrittenBackStayWhole)
{
    int sorted = 0;
    for (const char* name : {"10319.x4", "21798.x4", "13735.x4", "30418.x4", "22505.x4"}) {
        MemoryDocument doc(readEntry(name));
        const auto before = AnalyseEntry(doc, BibKeywordLookup());
        // Walks subentries from the last, so any shift caused by a write lies after the sections
        // still to come, whose positions come from the first analysis.
        for (auto it = before.subents.rbegin(); it != before.subents.rend(); ++it) {
            const SubentStructure& s = *it;
            // Only sections of 1 to 18 columns with at least two rows are tried.
            if (!s.hasData || s.columnCount < 1 || s.columnCount > 18 || s.dataRowCount < 2)
                continue;
            ScriptedPrompter p;
            DataTable t;
            ASSERT_TRUE(LoadDataSection(t, doc, s, p, CellReading::AsRead));
            // Column 1 must parse in every row, or the sort would refuse.
            bool sortable = true;
            for (int r = 2; r < t.gridRowCount(); ++r)
                sortable = sortable && ParseNumber(t.cell(1, r)).has_value();
            if (!sortable)
                continue;
            auto rows = rowsOf(t);
            // Descending first, so that the sort has work to do.
            std::reverse(rows.begin(), rows.end());
            for (size_t r = 0; r < rows.size(); ++r)
                for (size_t c = 0; c < rows[r].size(); ++c)
                    t.setCell(static_cast<int>(c) + 1, static_cast<int>(r) + 2, rows[r][c]);
            ASSERT_TRUE(SortRows(t, 1, 0, 0, p)) << name;
            p.answer(Answer::Yes);
            ASSERT_TRUE(WriteSortedRows(doc, s, t, p)) << name;
            DataTable back;
            const auto after = AnalyseEntry(doc, BibKeywordLookup());
            // it.base() points one past the reverse iterator's element, so the distance less one
            // is that subentry's index, which is the same in the new analysis.
            const SubentStructure& s1 = after.subents[static_cast<size_t>(std::distance(before.subents.begin(), it.base()) - 1)];
            ASSERT_EQ(s1.dataRowCount, s.dataRowCount) << name;
            ASSERT_TRUE(LoadDataSection(back, doc, s1, p, CellReading::AsRead));
            auto sortedRows = rowsOf(back);
            // Column 1 must ascend by value.
            for (size_t r = 1; r < sortedRows.size(); ++r)
                ASSERT_LE(*ParseNumber(sortedRows[r - 1][0]), *ParseNumber(sortedRows[r][0])) << name;
            // Both sides are sorted as text so they compare as multisets: the write neither loses
            // nor invents rows.
            auto expected = rows;
            std::sort(expected.begin(), expected.end());
            std::sort(sortedRows.begin(), sortedRows.end());
            EXPECT_EQ(sortedRows, expected) << name;
            ++sorted;
        }
        // After all sections of one file are done, each subentry keeps its row count.
        const auto after = AnalyseEntry(doc, BibKeywordLookup());
        ASSERT_EQ(after.subents.size(), before.subents.size());
        for (size_t i = 0; i < before.subents.size(); ++i)
            EXPECT_EQ(after.subents[i].dataRowCount, before.subents[i].dataRowCount) << name;
    }
    // Guards against the filters skipping nearly every section.
    EXPECT_GT(sorted, 10);
}

TEST(Coincidence, GroupsAndFlags)
{
    ScriptedPrompter p;
    // Rows 1 and 3 share 1., rows 2 and 5 share 2., and 3. is alone.
    DataTable t = table({"EN"}, {{"1."}, {"2."}, {"1."}, {"3."}, {"2."}});
    auto r = FindCoincidences(t, 1, 0, 0, p);
    // Groups are numbered in the order of their first row. A FLAG column with unit NO-DIM is
    // appended as column 2, and rows in no group get an empty flag.
    EXPECT_EQ(r.groups, 2);
    EXPECT_EQ(r.flagColumn, 2);
    EXPECT_EQ(t.heading(2), "FLAG");
    EXPECT_EQ(t.unit(2), "NO-DIM");
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1.", "1"}, {"2.", "2"}, {"1.", "1"}, {"3.", ""}, {"2.", "2"}}));

    // The third row's angle has a leading blank yet is grouped with 30., so that blank does not
    // count in the comparison.
    t = table({"EN", "ANG"}, {{"1.", "30."}, {"1.", "60."}, {"1.", " 30."}});
    r = FindCoincidences(t, 1, 2, 0, p);
    EXPECT_EQ(r.groups, 1);
    EXPECT_EQ(rowsOf(t), (std::vector<Strings>{{"1.", "30.", "1"}, {"1.", "60.", ""}, {"1.", " 30.", "1"}}));

    // Parameter 2 alone; texts compare, so 1.0 and 1.00 differ.
    t = table({"EN", "X", "ANG"}, {{"1.0", "a", "30."}, {"1.00", "b", "30."}, {"1.0", "c", "30."}, {"1.0", "d", "60."}});
    // Keys are columns 1 and 3, with the second key slot at 0. Rows 1 and 3 match as 1.0 and 30.;
    // row 2's 1.00 differs as text, and row 4's angle differs.
    r = FindCoincidences(t, 1, 0, 3, p);
    EXPECT_EQ(r.groups, 1);
    EXPECT_EQ(t.cell(4, 2), "1");
    EXPECT_EQ(t.cell(4, 3), "");
    EXPECT_EQ(t.cell(4, 4), "1");

    // With no repeats, no column is added.
    t = table({"EN"}, {{"1."}, {"2."}});
    r = FindCoincidences(t, 1, 0, 0, p);
    EXPECT_EQ(r.groups, 0);
    EXPECT_EQ(t.columnCount(), 1);
    EXPECT_TRUE(p.texts().empty());
}

TEST(Coincidence, HashingAgreesWithThePairwiseScan)
{
    // The pairwise scan of the check, written out, against the hashed grouping.
    std::mt19937 rng(5);
    std::uniform_int_distribution<int> value(0, 6);
    for (int round = 0; round < 50; ++round) {
        std::vector<Strings> rows;
        // Seven energies and three angles over 40 rows make repeats likely.
        for (int r = 0; r < 40; ++r)
            rows.push_back({std::to_string(value(rng)) + ".", std::to_string(value(rng) % 3) + "."});
        DataTable t = table({"EN", "ANG"}, rows);
        ScriptedPrompter p;
        const auto result = FindCoincidences(t, 1, 2, 0, p);

        // Reference flags: a row already in a group is skipped. Otherwise its first later match
        // opens a new group number, which goes to that row and to every later equal row.
        std::vector<int> flag(rows.size(), 0);
        int groups = 0;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (flag[r])
                continue;
            bool first = true;
            for (size_t s = r + 1; s < rows.size(); ++s) {
                if (rows[s] != rows[r])
                    continue;
                if (first) {
                    flag[r] = ++groups;
                    first = false;
                }
                flag[s] = groups;
            }
        }
        ASSERT_EQ(result.groups, groups);
        for (size_t r = 0; r < rows.size(); ++r)
            ASSERT_EQ(std::string(t.cell(3, static_cast<int>(r) + 2)), flag[r] ? std::to_string(flag[r]) : "");
    }
}

TEST(Coincidence, CheckStateAndWriteBackRecords)
{
    // Six columns fit in one record per block; rows 1 and 3 repeat energy 1. and angle 30.
    const char* text = "SUBENT        99999002   20240101\n"
                       "BIB\n"
                       "ENDBIB\n"
                       "DATA                 6          3\n"
                       "EN         ANG        DATA       ERR-S      ERR-T      MISC\n"
                       "MEV        ADEG       MB         MB         MB         NO-DIM\n"
                       " 1.         30.        5.         0.1        0.2        1.\n"
                       " 1.         60.        6.         0.1        0.2        2.\n"
                       " 1.         30.        7.         0.1        0.2        3.\n"
                       "ENDDATA              5\n"
                       "ENDSUBENT\n";
    MemoryDocument doc(text);
    const auto a = AnalyseEntry(doc, BibKeywordLookup());
    ScriptedPrompter p;
    DataTable t;
    ASSERT_TRUE(LoadDataSection(t, doc, a.subents[0], p, CellReading::AsRead));

    // select sets the keys. check, canSave, highlighted and save then use that selection and the
    // result that check found.
    CoincidenceCheck check;
    check.select(1, 2, 0);
    ASSERT_TRUE(check.canCheck());
    EXPECT_TRUE(check.check(t, p));
    EXPECT_EQ(p.texts(), Strings{"ATTENTION! Equal X-values were found."});
    EXPECT_TRUE(check.canSave());
    // highlighted takes a grid row: row 2, the first data row, is in the group, and row 3 is not.
    EXPECT_TRUE(check.highlighted(t, 2));
    EXPECT_FALSE(check.highlighted(t, 3));
    EXPECT_TRUE(check.check(t, p)); // repeats without recomputing
    // The FLAG column added by the first check is the seventh column and the only one added.
    EXPECT_EQ(t.columnCount(), 7);

    p.answer(Answer::Yes);
    const int edits = doc.editCount();
    // With true, the FLAG column goes into the document; after the save there is nothing left to
    // save.
    ASSERT_TRUE(check.save(doc, a.subents[0], t, true, p));
    EXPECT_EQ(doc.editCount(), edits + 1);
    EXPECT_FALSE(check.canSave());
    // Seven columns move FLAG onto a second record in each block. A row outside any group gets a
    // blank 11-column field, and ENDDATA keeps its count.
    const Strings expected = {
        "SUBENT        99999002   20240101",
        "BIB",
        "ENDBIB",
        DataRecord(7, 3),
        title("EN") + title("ANG") + title("DATA") + title("ERR-S") + title("ERR-T") + title("MISC"),
        title("FLAG"),
        title("MEV") + title("ADEG") + title("MB") + title("MB") + title("MB") + title("NO-DIM"),
        title("NO-DIM"),
        field("1.") + field("30.") + field("5.") + field("0.1") + field("0.2") + field("1."),
        field("1"),
        field("1.") + field("60.") + field("6.") + field("0.1") + field("0.2") + field("2."),
        std::string(11, ' '),
        field("1.") + field("30.") + field("7.") + field("0.1") + field("0.2") + field("3."),
        field("1"),
        "ENDDATA              5",
        "ENDSUBENT",
        "",
    };
    EXPECT_EQ(doc.lines(), expected);
    const auto b = AnalyseEntry(doc, BibKeywordLookup());
    EXPECT_EQ(b.subents[0].columnCount, 7);
    EXPECT_EQ(b.subents[0].dataRowCount, 3);
    EXPECT_EQ(b.subents[0].headings.back(), "FLAG");

    // Without the flag the headings stay as they are and the line count too.
    MemoryDocument plain(text);
    p.answer(Answer::Yes);
    check.select(1, 2, 0);
    DataTable u;
    ASSERT_TRUE(LoadDataSection(u, plain, a.subents[0], p, CellReading::AsRead));
    ASSERT_TRUE(check.check(u, p));
    // With false, only the data is written, still after a Yes.
    ASSERT_TRUE(check.save(plain, a.subents[0], u, false, p));
    EXPECT_EQ(plain.lineCount(), MemoryDocument(text).lineCount());
    // The DATA record is rewritten in the standard layout, while the heading record keeps its
    // original text.
    EXPECT_EQ(plain.line(4), DataRecord(6, 3));
    EXPECT_EQ(plain.line(5), "EN         ANG        DATA       ERR-S      ERR-T      MISC");
    // Value records are rewritten right-justified, unlike the left-aligned numbers that were read.
    EXPECT_EQ(plain.line(7), field("1.") + field("30.") + field("5.") + field("0.1") + field("0.2") + field("1."));

    // No groups: information, nothing to save, a second press repeats it.
    DataTable v = table({"EN"}, {{"1."}, {"2."}});
    p.clear();
    check.select(1, 0, 0);
    EXPECT_TRUE(check.check(v, p));
    // The second check on the same table returns false, though it shows the same message.
    EXPECT_FALSE(check.check(v, p));
    EXPECT_EQ(p.texts(), (Strings{"No equal X-values were found.", "No equal X-values were found."}));
    EXPECT_FALSE(check.canSave());
}

TEST(Coincidence, RealSectionWrittenBackWithFlags)
{
    int flagged = 0;
    for (const char* name : {"10319.x4", "21798.x4", "13735.x4", "20418.x4", "30418.x4"}) {
        MemoryDocument doc(readEntry(name));
        const auto before = AnalyseEntry(doc, BibKeywordLookup());
        // Reverse index order keeps earlier subentries where the first analysis found them, as in
        // the sort test.
        for (size_t i = before.subents.size(); i-- > 0;) {
            const SubentStructure& s = before.subents[i];
            // Fewer than 18 columns, so that adding FLAG stays within the limit.
            if (!s.hasData || s.columnCount < 1 || s.columnCount >= 18)
                continue;
            ScriptedPrompter p;
            DataTable t;
            ASSERT_TRUE(LoadDataSection(t, doc, s, p, CellReading::AsRead));
            CoincidenceCheck check;
            check.select(1, 0, 0);
            // Sections without coincidences leave canSave false and are skipped.
            check.check(t, p);
            if (!check.canSave())
                continue;
            p.answer(Answer::Yes);
            ASSERT_TRUE(check.save(doc, s, t, true, p));
            const auto after = AnalyseEntry(doc, BibKeywordLookup());
            ASSERT_EQ(after.subents.size(), before.subents.size());
            EXPECT_EQ(after.subents[i].dataRowCount, s.dataRowCount) << name;
            // The save adds exactly one column, FLAG, last, and keeps the row count.
            EXPECT_EQ(after.subents[i].columnCount, s.columnCount + 1) << name;
            EXPECT_EQ(after.subents[i].headings.back(), "FLAG") << name;
            ++flagged;
        }
    }
    EXPECT_GT(flagged, 0);
}

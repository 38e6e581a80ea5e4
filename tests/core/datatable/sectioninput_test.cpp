// Where a new DATA or COMMON table goes, the questions asked on the way, and
// the table an EDIT request opens, against real entries.
#include "datatable/datatable.h"
#include "datatable/sectioninput.h"
#include "datatable/sectionwriter.h"
#include "datatable/tableedit.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "samplefiles.h"
#include "scriptedprompter.h"
#include "tablefixture.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// This reads a sample entry by file name from the entries directory.
std::string entry(const char* name) { return test::readFile(std::string(CALDERA_EXFOR_DIR "/entries/") + name); }

// Returns the first line from `from` (lines count from 1) that starts with `head`, or -1.
int lineOf(const TextDocument& doc, std::string_view head, int from = 1)
{
    for (int L = from; L <= doc.lineCount(); ++L)
        if (doc.line(L).substr(0, head.size()) == head)
            return L;
    return -1;
}

// Returns the index in `a.subents` whose trimmed subaccession matches, or -1.
int subentIndex(const EntryAnalysis& a, std::string_view subaccession)
{
    for (size_t k = 0; k < a.subents.size(); ++k)
        if (Trim(a.subents[k].subaccession) == subaccession)
            return static_cast<int>(k);
    return -1;
}

} // namespace

TEST(DataSaveChoices, CurrentSelectedAndEndOfFile)
{
    MemoryDocument doc(entry("10319.x4"));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());

    // Caret in the BIB of subentry 002: "Current SUBENTRY" is offered and preset.
    DataSaveChoices c = DataSaveChoicesFor(a, 34);
    EXPECT_TRUE(c.currentEnabled);
    EXPECT_EQ(c.preset, DataSaveTo::CurrentSubent);
    EXPECT_EQ(c.currentLabel, "10319002");
    ASSERT_FALSE(c.selectable.empty());
    EXPECT_EQ(Trim(a.subents[static_cast<size_t>(c.selectable.front())].subaccession), "10319002");

    // In SUBENT 001 the current choice is off and "Selected SUBENT" is preset.
    c = DataSaveChoicesFor(a, 5);
    EXPECT_FALSE(c.currentEnabled);
    EXPECT_EQ(c.preset, DataSaveTo::SelectedSubent);

    // A selected subentry with NODATA gets its section there, without a question.
    {
        MemoryDocument copy(doc.text());
        const int k = subentIndex(a, "10319005");
        test::ScriptedPrompter quiet;
        const DataTable t = test::makeTable({{"EN", "MEV"}}, {{"2."}});
        ASSERT_TRUE(SaveDataTable(copy, a, t, c, DataSaveTo::SelectedSubent, k, quiet));
        EXPECT_TRUE(quiet.messages().empty());
        EXPECT_EQ(Trim(copy.line(87)), "DATA                 1          1");
    }

    // Only NOSUBENTs after the first: nothing to select, End of File preset;
    // a caret on a NOSUBENT is no current subentry.
    MemoryDocument nosub(entry("30739.x4"));
    const EntryAnalysis b = AnalyseEntry(nosub, BibKeywordLookup());
    c = DataSaveChoicesFor(b, 20);
    EXPECT_EQ(c.current, -1);
    EXPECT_FALSE(c.currentEnabled);
    EXPECT_TRUE(c.selectable.empty());
    EXPECT_EQ(c.preset, DataSaveTo::EndOfFile);

    // A selection the dialog cannot offer writes nothing (never the file's end).
    test::ScriptedPrompter p;
    const DataTable t = test::makeTable({{"EN", "MEV"}}, {{"1."}});
    const std::string before = nosub.text();
    // Index 1 is not in the empty `selectable` list, so the save is refused rather than sent to
    // the file's end.
    EXPECT_FALSE(SaveDataTable(nosub, b, t, c, DataSaveTo::SelectedSubent, 1, p));
    EXPECT_EQ(nosub.text(), before);
}

TEST(DataSaveChoices, ExistingDataAsksTheInputMode)
{
    const DataTable t = test::makeTable({{"EN", "MEV"}, {"ANG", "ADEG"}, {"DATA-CM", "B/SR"}, {"ERR-T", "B/SR"}},
                                        {{"9.", "40.", "0.5", "0.02"}});
    // -1 stands for cancelling the question; 2 and 0 are the mode choices.
    for (int answer : {-1, 2, 0}) {
        MemoryDocument doc(entry("10319.x4"));
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        const DataSaveChoices c = DataSaveChoicesFor(a, 34);
        const std::string before = doc.text();
        test::ScriptedPrompter p;
        if (answer < 0)
            p.answer(Answer::Cancel);
        else
            p.choice(answer);
        const bool written = SaveDataTable(doc, a, t, c, DataSaveTo::CurrentSubent, -1, p);
        ASSERT_EQ(p.messages().size(), 1u);
        // The message text is the title and the body joined by '|', and exactly one question is
        // asked.
        EXPECT_EQ(p.messages()[0].text, "DATA Input Mode|This SUBENTRY already contains DATA section! ");
        if (answer < 0) {
            EXPECT_FALSE(written);
            EXPECT_EQ(doc.text(), before);
            continue;
        }
        ASSERT_TRUE(written);
        const EntryAnalysis after = AnalyseEntry(doc, BibKeywordLookup());
        const SubentStructure& s = after.subents[static_cast<size_t>(subentIndex(after, "10319002"))];
        if (answer == 2) {
            // Without titles: one more row before ENDDATA, counted on the DATA record.
            EXPECT_EQ(FieldInt(doc.line(s.dataLine), 23, 33), 7);
            EXPECT_EQ(s.enddataLine, 47);
            EXPECT_EQ(Trim(doc.line(46)), "9.        40.        0.5       0.02");
        } else {
            // Choice 0 replaces the section, which leaves the single new row.
            EXPECT_EQ(FieldInt(doc.line(s.dataLine), 23, 33), 1);
            EXPECT_EQ(s.dataRowCount, 1);
        }
    }
}

TEST(DataSaveChoices, NodataBecomesASectionAndTheSubentryStaysSound)
{
    MemoryDocument doc(entry("10319.x4"));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    test::ScriptedPrompter p;
    // EDIT on NODATA opens an empty table...
    DataTable t;
    // An EDIT with no section lines yields an empty table rather than a failure.
    ASSERT_TRUE(TableFromSectionLines(t, "DATA", {}, p));
    EXPECT_TRUE(t.isEmpty());
    t = test::makeTable({{"ANG", "ADEG"}, {"DATA", "B/SR"}}, {{"10", "0.5"}});
    // With no original lines every record is new: three records before the row, the row itself,
    // then ENDDATA.
    const std::vector<std::string> records = EditedDataRecords(t, {});
    ASSERT_EQ(records.size(), 5u);
    EXPECT_EQ(records[3], "        10.        0.5");
    EXPECT_EQ(records[4], "ENDDATA    ");
    // Replacing the single NODATA line with five records adds four lines, which moves ENDSUBENT to
    // 92.
    doc.replaceLines(87, 1, records);
    const EntryAnalysis after = AnalyseEntry(doc, BibKeywordLookup());
    const SubentStructure& s = after.subents[static_cast<size_t>(subentIndex(after, "10319005"))];
    EXPECT_EQ(s.endsubentLine, 92);
    EXPECT_EQ(s.dataRowCount, 1);
    // `SubentProblem` must find nothing in any subentry after the insertion.
    for (const SubentStructure& x : after.subents)
        EXPECT_EQ(SubentProblem(x), "") << x.subaccession;
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(a.subents.size(), after.subents.size());
}

// EDIT of one value rewrites only its record: headings, units, empty
// continuation records and every other row keep their bytes, also after a
// row is added.
TEST(EditRequest, OnlyRecordsWhoseValuesChangedAreRewritten)
{
    test::ScriptedPrompter p;
    MemoryDocument doc(entry("30418.x4"));
    // The search for "DATA " starts at the SUBENT record of 30418002, so it finds that subentry's
    // section.
    const int data = lineOf(doc, "DATA ", lineOf(doc, "SUBENT        30418002"));
    std::vector<std::string> lines;
    for (int L = data; L <= lineOf(doc, "ENDDATA", data); ++L)
        lines.emplace_back(doc.line(L));
    DataTable t;
    ASSERT_TRUE(TableFromSectionLines(t, "DATA", lines, p));
    ASSERT_EQ(t.cell(4, 2), "0.2");
    t.setCell(4, 2, "0.25");
    const std::vector<std::string> records = EditedDataRecords(t, lines);
    ASSERT_EQ(records.size(), lines.size());
    std::vector<size_t> changed;
    for (size_t i = 0; i < lines.size(); ++i)
        if (records[i] != lines[i])
            changed.push_back(i);
    // Only record 5, the one holding the edited value, differs; `records.size()` also equals the
    // number of input lines.
    ASSERT_EQ(changed, std::vector<size_t>{5});
    EXPECT_EQ(records[5], "        40.        98.      1223.       0.25        0.3         1.");

    // A new last row: the records before it and the end record stay.
    t.setCell(4, 2, "0.2");
    ASSERT_TRUE(AddRows(t, 1));
    t.setCell(1, t.gridRowCount() - 1, "41.");
    const std::vector<std::string> grown = EditedDataRecords(t, lines);
    // The new row adds two records, and only the first record and ENDDATA differ from the
    // original.
    ASSERT_EQ(grown.size(), lines.size() + 2);
    EXPECT_TRUE(std::equal(lines.begin() + 1, lines.end() - 1, grown.begin() + 1));
    EXPECT_EQ(grown.back(), "ENDDATA             88");
}

TEST(EditRequest, TablesOfDataAndCommonSections)
{
    test::ScriptedPrompter p;
    MemoryDocument doc(entry("11345.x4"));
    const int data = lineOf(doc, "DATA ");
    std::vector<std::string> lines;
    for (int L = data; L <= lineOf(doc, "ENDDATA"); ++L)
        lines.emplace_back(doc.line(L));
    DataTable t;
    ASSERT_TRUE(TableFromSectionLines(t, "DATA", lines, p));
    EXPECT_EQ(t.columnHeadings(), (std::vector<std::string>{"EN-DUMMY", "DATA", "DATA-ERR"}));
    EXPECT_EQ(t.unit(1), "MEV");
    EXPECT_EQ(t.dataRowCount(), 1);
    EXPECT_EQ(t.cell(1, 2), "2.53E-08");
    // Loading a section does not mark the table as modified.
    EXPECT_FALSE(t.isModified());

    MemoryDocument common(entry("10319.x4"));
    lines.clear();
    for (int L = 26; L <= 30; ++L)
        lines.emplace_back(common.line(L));
    ASSERT_TRUE(TableFromSectionLines(t, "COMMON", lines, p));
    EXPECT_EQ(t.columnHeadings(), (std::vector<std::string>{"EN", "EN-RSL", "EN-ERR"}));
    EXPECT_EQ(t.cell(1, 2), "7.55");
    EXPECT_EQ(t.cell(2, 2), "260.");
    // Row 1 holds units, so this is column 3's unit.
    EXPECT_EQ(t.cell(3, 1), "KEV");
    const std::vector<std::string> records = EditedCommonRecords(t, lines, p);
    ASSERT_EQ(records.size(), 5u);
    // The rewritten COMMON record is the original cut to 33 characters.
    EXPECT_EQ(records[0], lines[0].substr(0, 33));
    // Unchanged values keep the record as the library wrote it.
    EXPECT_EQ(records[3], lines[3]);
    EXPECT_EQ(lines[3], " 7.55       260.       30.");
    // The library's "ENDCOMMON 3" keeps its record count.
    EXPECT_EQ(records[4], lines[4]);
    EXPECT_TRUE(p.messages().empty());
}

TEST(CommonPlacement, ChoicesModesAndTheFieldLimit)
{
    MemoryDocument doc(entry("10319.x4"));
    EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    PlacementChoices c = CommonPlacementChoices(a, 34);
    EXPECT_EQ(c.preset, Placement::CurrentSubent);
    EXPECT_FALSE(c.enabled[0]);
    EXPECT_TRUE(c.enabled[2]);
    // A document holding only an ENTRY record has no current subentry, so the preset falls to
    // subentry 001.
    MemoryDocument outside("ENTRY            99999   20240101\n");
    EXPECT_EQ(CommonPlacementChoices(AnalyseEntry(outside, BibKeywordLookup()), 1).preset, Placement::Subent001);

    // The current subentry's NOCOMMON is replaced without a question.
    test::ScriptedPrompter p;
    DataTable t = test::makeTable({{"EN", "MEV"}}, {{"14"}});
    ASSERT_TRUE(SaveCommonTable(doc, a, t, Placement::CurrentSubent, 34, p));
    EXPECT_TRUE(p.messages().empty());
    EXPECT_EQ(Trim(doc.line(36)), "COMMON               1          3");
    EXPECT_EQ(Trim(doc.line(39)), "14.");
    EXPECT_EQ(Trim(doc.line(40)), "ENDCOMMON");

    // SUBENTRY-001 holds COMMON: the question; 16 + 3 columns keep the first 2.
    a = AnalyseEntry(doc, BibKeywordLookup());
    std::vector<std::pair<std::string, std::string>> titles;
    for (int k = 0; k < 16; ++k)
        titles.emplace_back("C" + std::to_string(k), "NO-DIM");
    DataTable wide = test::makeTable(titles, {std::vector<std::string>(16, "1.")});
    p.choice(0);
    // Choice 0 replaces the existing three fields, so afterwards subentry 001 holds 16.
    ASSERT_TRUE(SaveCommonTable(doc, a, wide, Placement::Subent001, 34, p));
    a = AnalyseEntry(doc, BibKeywordLookup());
    EXPECT_EQ(a.subents.front().commonFieldCount, 16);
    DataTable three = test::makeTable({{"A", "B"}, {"C", "D"}, {"E", "F"}}, {{"1.", "2.", "3."}});
    p.clear();
    p.choice(1);
    // Choice 1 adds to the 16 fields; only 2 of the 3 new columns fit under 18, so "E" is dropped
    // and reported.
    ASSERT_TRUE(SaveCommonTable(doc, a, three, Placement::Subent001, 34, p));
    ASSERT_EQ(p.messages().size(), 2u);
    EXPECT_EQ(p.messages()[0].text, "COMMON Input Mode|This SUBENTRY already contains COMMON section! ");
    EXPECT_EQ(p.messages()[1].kind, test::ScriptedPrompter::Kind::Information);
    EXPECT_EQ(p.messages()[1].text, "COMMON holds at most 18 fields; columns left out: E");
    a = AnalyseEntry(doc, BibKeywordLookup());
    EXPECT_EQ(a.subents.front().commonFieldCount, 18);

    // Cancel abandons.
    const std::string before = doc.text();
    // Cancelling the mode question leaves the document byte for byte as it was.
    p.answer(Answer::Cancel);
    EXPECT_FALSE(SaveCommonTable(doc, a, three, Placement::Subent001, 34, p));
    EXPECT_EQ(doc.text(), before);
}

TEST(DataDialogQuestions, SaveCloseAndCounts)
{
    test::ScriptedPrompter p;
    DataTable empty;
    // An empty table is refused with a message and no question.
    EXPECT_FALSE(ConfirmDataSave(empty, p));
    EXPECT_EQ(p.texts().back(), "There is no data to insert");
    // The empty unit of "DATA" triggers the continue question, where No stops and Yes goes on.
    DataTable t = test::makeTable({{"EN", "MEV"}, {"DATA", ""}}, {{"1.", "2."}});
    p.answer(Answer::No);
    EXPECT_FALSE(ConfirmDataSave(t, p));
    EXPECT_EQ(p.texts().back(), "Table contains columns with no headers or units. Continue saving?");
    p.answer(Answer::Yes);
    EXPECT_TRUE(ConfirmDataSave(t, p));

    // An unmodified table closes without a question; after `setModified` the close is asked, and
    // No keeps it open.
    EXPECT_TRUE(ConfirmCloseTable(t, p));
    t.setModified();
    p.answer(Answer::No);
    EXPECT_FALSE(ConfirmCloseTable(t, p));
    EXPECT_EQ(p.texts().back(), "Close without Data Table Saving?");

    // `ParseCount` accepts a padded whole number and rejects a fraction or an empty text.
    EXPECT_EQ(ParseCount(" 12 "), 12);
    EXPECT_FALSE(ParseCount("1.5"));
    EXPECT_FALSE(ParseCount(""));
    // Every scripted answer must have been used up.
    EXPECT_TRUE(p.scriptDone());
}

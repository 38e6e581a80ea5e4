/*
 * Tests how new entry skeletons are built from keyword choices and where a new data subentry goes
 * into an existing document. startStates and defaults turn a keyword table into its
 * obligatory-only selection with no COMMON or DATA section. The skeleton builders return record
 * lists. These are checked by key, by exact text, and through AnalyseEntry, SubentProblem and the
 * checker via expectSound. The placement tests ask ProposeDataSubent for insertion lines and
 * subentry numbers, insert with InsertSkeleton, and expect one undo to restore the original text.
 */
#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "entry/analysis.h"
#include "entry/areatable.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "tools/exforchecker.h"

#include "../../support/samplefiles.h"

#include "createfixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace caldera;
using test::keys;
using test::expectSound;

namespace {

// Each row starts checked exactly when it is obligatory.
std::vector<bool> startStates(const std::vector<KeywordChoice>& table)
{
    std::vector<bool> v;
    for (const auto& c : table)
        v.push_back(c.obligatory);
    return v;
}

SubentChoice defaults(const std::vector<KeywordChoice>& table)
{
    // The two empty members leave the COMMON and DATA sections off, which gives NOCOMMON and
    // NODATA.
    return SubentChoice{CheckedKeywords(table, startStates(table)), {}, {}};
}

} // namespace

TEST(Skeleton, DefaultEntryHasThePatternRecords)
{
    // The fixed clock makes every date stamp 20261213.
    ScopedClock clock({2026, 12, 13});
    // Area '3' plus the four digits "0001" gives the five-character entry number 30001.
    const std::string number = ComposeIdentifier(AreaIndex('3'), "0001", kEntryIdentifierRule);
    ASSERT_EQ(number, "30001");
    const auto records =
        EntrySkeleton(number, defaults(FirstSubentChoices()), 2, defaults(DataSubentChoices()));
    const std::vector<std::string> expected = {
        "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "HISTORY", "ENDBIB", "NOCOMMON",
        "ENDSUBENT", "SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT",
        "ENDENTRY"};
    EXPECT_EQ(keys(records), expected);
    EXPECT_EQ(records[0], EntryRecord("30001", std::nullopt, false));
    // The subaccession is the entry number followed by a three-digit subentry number, 001 for the
    // first subentry, then the date.
    EXPECT_EQ(records[1], "SUBENT        30001001   20261213");
    EXPECT_EQ(records[3], "TITLE      ");
    EXPECT_EQ(records[7], "HISTORY    (20261213C) ");
    EXPECT_EQ(records[11], "SUBENT        30001002   20261213");
    test::expectSound(records);
}

TEST(Skeleton, SectionBlocksHaveTheirEmptyLines)
{
    const auto common = CommonSkeleton({true, 7, 1});
    // Each block is its header record, its body and its end record. The body grows with the field
    // count and the row count, so 18 fields over 50 rows give 156 lines.
    ASSERT_EQ(common.size(), 1u + 6u + 1u);
    EXPECT_EQ(common.front(), CommonRecord(7));
    EXPECT_EQ(common.back(), "ENDCOMMON");
    const auto data = DataSkeleton({true, 18, 50});
    ASSERT_EQ(data.size(), 1u + 156u + 1u);
    EXPECT_EQ(data.front(), DataRecord(18, 50));
    EXPECT_EQ(data.back(), "ENDDATA");
    // A default, unrequested section yields only its NO record.
    EXPECT_EQ(CommonSkeleton({}), std::vector<std::string>{"NOCOMMON"});
    EXPECT_EQ(DataSkeleton({}), std::vector<std::string>{"NODATA"});
}

TEST(Skeleton, EveryDataKeywordAndUncheckedObligatory)
{
    std::vector<bool> all(DataSubentChoices().size(), true);
    const auto full = DataSubentSkeleton("30001", 3, {CheckedKeywords(DataSubentChoices(), all), {}, {}});
    // All keywords checked gives SUBENT and BIB, twelve keyword records, then ENDBIB, NOCOMMON,
    // NODATA and ENDSUBENT.
    EXPECT_EQ(full.size(), 2u + 12u + 4u);
    auto noStatus = startStates(DataSubentChoices());
    // Unchecking row 5 drops STATUS even though it is obligatory, which leaves REACTION as the
    // only keyword.
    noStatus[5] = false;
    const auto rec = DataSubentSkeleton("30001", 3, {CheckedKeywords(DataSubentChoices(), noStatus), {}, {}});
    EXPECT_EQ(keys(rec), (std::vector<std::string>{"SUBENT", "BIB", "REACTION", "ENDBIB", "NOCOMMON", "NODATA",
                                                   "ENDSUBENT"}));
}

TEST(Skeleton, NumbersOutsideTheirFieldsAreRefused)
{
    struct Case {
        const char* text;
        bool entry, count, subent;
    };
    // Entry numbers accept 0 to 9999, subentry counts 2 to 999 and subentry numbers 1 to 999.
    // Signs, letters and empty text are refused everywhere.
    const Case cases[] = {
        {"1", true, false, true},      {"2", true, true, true},       {"999", true, true, true},
        {"1000", true, false, false},  {"9999", true, false, false},  {"12345", false, false, false},
        {"0", true, false, false},     {"-1", false, false, false},   {"1a", false, false, false},
        {"", false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(!ComposeIdentifier(0, c.text, kEntryIdentifierRule).empty(), c.entry) << c.text;
        EXPECT_EQ(SubentryCount(c.text).has_value(), c.count) << c.text;
        EXPECT_EQ(SubentNumberOf(c.text).has_value(), c.subent) << c.text;
    }
    // 999 subentries still give distinct three-digit subaccession numbers.
    const auto big = EntrySkeleton("30001", defaults(FirstSubentChoices()), 999, defaults(DataSubentChoices()));
    // A default data subentry has eight records and ENDENTRY follows it, so the last SUBENT sits
    // nine records from the end.
    EXPECT_EQ(big[big.size() - 9], "SUBENT        30001999   " + TodayStamp());
}

TEST(Skeleton, CreatedEntriesWithSectionsAreSound)
{
    SubentChoice first = defaults(FirstSubentChoices());
    first.common = {true, 7, 1};
    SubentChoice data = defaults(DataSubentChoices());
    data.common = {true, 2, 1};
    data.data = {true, 8, 3};
    const auto records = EntrySkeleton("30001", first, 3, data);
    // The records are joined into document text so that AnalyseEntry can read them the way it
    // reads a file.
    MemoryDocument doc(NewDocumentText(records));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    ASSERT_EQ(a.subents.size(), 3u);
    EXPECT_EQ(a.subents[0].commonFieldCount, 7);
    EXPECT_EQ(a.subents[2].columnCount, 8);
    EXPECT_EQ(a.subents[2].dataRowCount, 3);
    for (const auto& s : a.subents)
        EXPECT_EQ(SubentProblem(s), "");
}

// --- placement

namespace {

std::string entryText()
{
    MemoryDocument d;
    return NewDocumentText(EntrySkeleton("30001", defaults(FirstSubentChoices()), 3, defaults(DataSubentChoices())));
}

} // namespace

TEST(Placement, EndOfFileIgnoresTrailingBlanksAndMissingLineEnd)
{
    struct Case {
        std::string text;
        int expected;
    };
    const Case cases[] = {
        {"A\nENDSUBENT\nENDENTRY\n", 3},
        {"A\nENDSUBENT\nENDENTRY\n\n   \n\n", 3},
        {"A\nENDSUBENT", 3},         // no final line end: after the last record
        {"A\nENDSUBENT\n\n\n", 3},
        {"", 1},
    };
    for (const auto& c : cases) {
        MemoryDocument doc(c.text);
        EXPECT_EQ(EndOfFileLine(doc), c.expected) << c.text;
    }
}

TEST(Placement, DataSubentAtEndOfFileWithoutFinalLineEnd)
{
    ScopedClock clock({2026, 12, 13});
    std::string text = entryText();
    // Without ENDENTRY and without the last line end.
    text = text.substr(0, text.rfind("ENDENTRY"));
    // Cutting at ENDENTRY leaves the last ENDSUBENT line end, and dropping its two characters
    // leaves the last record unterminated.
    text.resize(text.size() - 2);
    MemoryDocument doc(text);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const DataSubentProposal p = ProposeDataSubent(doc, a, 1);
    // Three subentries already exist, so the next number is 4.
    EXPECT_EQ(p.endOfFileNumber, 4);
    InsertSkeleton(doc, p.endOfFileLine, 0, DataSubentSkeleton("30001", 4, defaults(DataSubentChoices())));
    const EntryAnalysis b = AnalyseEntry(doc, BibKeywordLookup());
    ASSERT_EQ(b.subents.size(), 4u);
    for (const auto& s : b.subents)
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
}

TEST(Placement, NewSubentOnRealEntryAndOneUndo)
{
    const std::string original = test::readFile(std::string(CALDERA_EXFOR_DIR) + "/entries/10319.x4");
    MemoryDocument doc(original);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const DataSubentProposal p = ProposeDataSubent(doc, a, 40); // inside SUBENT 002
    ASSERT_TRUE(p.afterCurrentEnabled);
    EXPECT_EQ(p.afterCurrentNumber, 3);
    EXPECT_EQ(p.afterCurrentLine, 48);
    EXPECT_EQ(p.endOfFileNumber, 9);
    EXPECT_EQ(p.endOfFileLine, 125);

    const auto records = DataSubentSkeleton(a.entryNumber, 9, defaults(DataSubentChoices()));
    InsertSkeleton(doc, p.endOfFileLine, 0, records);
    EXPECT_EQ(doc.line(125), records.front());
    const int endentry = 125 + static_cast<int>(records.size());
    // The ENDENTRY record moves down by the number of inserted records.
    EXPECT_EQ(RecordKey(doc.line(endentry)), "ENDENTRY");
    // The entry now holds nine subentries; the checker counts them on ENDENTRY.
    EXPECT_EQ(Trim(Columns(doc.line(endentry), 12, 22)), std::string_view("9"));
    // The rewrite keeps the record length the ENDENTRY line had in the original file.
    EXPECT_EQ(doc.line(endentry).size(), original.substr(original.rfind("ENDENTRY")).find('\n'));
    // One undo reverses both the insertion and the ENDENTRY edit.
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), original);

    InsertSkeleton(doc, p.afterCurrentLine, 0, DataSubentSkeleton(a.entryNumber, 3, defaults(DataSubentChoices())));
    EXPECT_EQ(Trim(SubaccessionOf(doc.line(48))), std::string_view("10319003"));
    EXPECT_EQ(RecordKey(doc.line(47)), "ENDSUBENT");
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), original);
}

TEST(Placement, EndEntryCountFollowsOnlyAWrittenCount)
{
    const auto skeleton = DataSubentSkeleton("30001", 2, defaults(DataSubentChoices()));
    struct Case {
        const char* endentry;
        const char* expected;
    } cases[] = {
        {"ENDENTRY             1", "ENDENTRY             2"},
        {"ENDENTRY             7          0", "ENDENTRY             2          0"},
        {"ENDENTRY", "ENDENTRY"}, // blank: the ordering fills it
    };
    for (const auto& c : cases) {
        MemoryDocument doc(std::string("ENTRY            30001   20261213\nSUBENT        30001001   20261213\n"
                                       "ENDSUBENT            0\n") +
                           c.endentry + "\n");
        InsertSkeleton(doc, 4, 0, skeleton);
        int endentry = doc.lineCount();
        // The search walks back from the last line to find where ENDENTRY ended up.
        while (endentry > 1 && RecordKey(doc.line(endentry)) != "ENDENTRY")
            --endentry;
        EXPECT_EQ(endentry, 4 + static_cast<int>(skeleton.size()));
        EXPECT_EQ(doc.line(endentry), std::string_view(c.expected)) << c.endentry;
        EXPECT_TRUE(doc.undo());
        EXPECT_EQ(doc.line(4), std::string_view(c.endentry));
    }
}

TEST(Placement, NoSubentryProposesTwoAtEndOnly)
{
    MemoryDocument doc("ENTRY            30001   20261213\nENDENTRY\n");
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const DataSubentProposal p = ProposeDataSubent(doc, a, 1);
    EXPECT_FALSE(p.afterCurrentEnabled);
    EXPECT_EQ(p.endOfFileNumber, 2);
    EXPECT_EQ(p.endOfFileLine, 2);
}

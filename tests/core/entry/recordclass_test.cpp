#include "entry/analysis.h"
#include "entry/completeend.h"
#include "entry/memorydocument.h"
#include "entry/recordclass.h"
#include "entry/structuretree.h"
#include "entry/textdocument.h"

#include "commondataheading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace caldera;

namespace {

using test::kCommonDataHeading;

struct ClassCase {
    const char* name;
    const char* text;
    // One letter per record: L label, T BIB text, H heading, U unit, V value, O other.
    const char* roles;
};

char roleLetter(RecordRole r)
{
    switch (r) {
    case RecordRole::Label: return 'L';
    case RecordRole::Text: return 'T';
    case RecordRole::Heading: return 'H';
    case RecordRole::Unit: return 'U';
    case RecordRole::Value: return 'V';
    case RecordRole::Other: return 'O';
    }
    return '?';
}

} // namespace

TEST(RecordClassifier, ReadsEachRecordInItsPlace)
{
    const ClassCase cases[] = {
        {"DATA heading inside COMMON", kCommonDataHeading, "LLLTLLHUVLLLL"},
        // Eight fields take two records per row: two heading, two unit records.
        {"two records per row",
         "DATA                 8          1\nEN\nFLAG\nMEV\nNO-DIM\n 1.0\n 2.0\nENDDATA\n", "LHHUUVVL"},
        // BIB, COMMON and DATA are headings in a table; the other identifiers end it.
        {"identifiers in a table", "DATA                 3\nBIB        COMMON     DATA\nNODATA\nX\n", "LHLO"},
        {"ENDBIB ends a table left open", "COMMON               1\nEN\nENDBIB\nEN\n", "LHLO"},
        // A table without N1 takes one record per row.
        {"no column count", "DATA\nEN         DATA\nMEV        MB\n 1.0\n 2.0\nENDDATA\n", "LHUVVL"},
        {"labels in BIB", "BIB\nTITLE      x\n           y\nDATA       3\nEN\n", "LTTLH"},
        {"keys outside sections", "ENTRY            12345\n\nTITLE      x\nENDENTRY\n", "LOOL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordClassifier rc;
        std::string got;
        for (const auto line : SplitRecords(c.text))
            got += roleLetter(rc.next(line).role);
        EXPECT_EQ(got, c.roles);
    }
}

TEST(RecordClassifier, CountsAreReadWideAndBounded)
{
    const struct {
        const char* record;
        std::int64_t fields;
        std::int64_t perRow;
    } cases[] = {
        {"DATA                 8          2", 8, 2},
        {"DATA        2147483647          1", 2147483647, 357913942},
        {"DATA       99999999999          1", 99999999999, 16666666667},
        {"DATA                -3          1", -1, 1},
        {"DATA               1a2          1", -1, 1},
        {"DATA", -1, 1},
        {"COMMON              +7", 7, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        RecordClassifier rc;
        const RecordClass cls = rc.next(c.record);
        EXPECT_EQ(cls.role, RecordRole::Label);
        EXPECT_EQ(rc.fields(), c.fields);
        EXPECT_EQ(rc.perRow(), c.perRow);
        // The records that follow are all headings while the row is unfinished.
        EXPECT_EQ(rc.next("EN").role, RecordRole::Heading);
    }
}

TEST(RecordClassifier, CommonWithDataHeadingKeepsItsStructure)
{
    MemoryDocument doc(kCommonDataHeading);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    ASSERT_EQ(a.subents.size(), 1u);
    const SubentStructure& s = a.subents[0];
    EXPECT_EQ(s.commonLine, 6);
    EXPECT_EQ(s.endcommonLine, 10);
    EXPECT_FALSE(s.hasData);
    EXPECT_EQ(s.dataLine, 11);    // NODATA
    EXPECT_EQ(s.enddataLine, 11);
    EXPECT_EQ(s.endsubentLine, 12);
    EXPECT_TRUE(SubentProblem(s).empty());

    // Nothing is missing, so completing the END records changes nothing.
    EXPECT_FALSE(CompleteEndRecords(doc, a));
    EXPECT_EQ(doc.text(), std::string(kCommonDataHeading));

    EXPECT_EQ(FormatTree(BuildEntryTree(doc)), test::kCommonDataHeadingTree);
}

TEST(RecordClassifier, LabelNamesRoundTrip)
{
    for (auto l = static_cast<int>(Label::Trans); l <= static_cast<int>(Label::NoData); ++l) {
        const auto label = static_cast<Label>(l);
        EXPECT_EQ(LabelOf(LabelName(label)), label) << LabelName(label);
    }
    EXPECT_EQ(LabelOf("DATA-ERR"), Label::None);
    EXPECT_EQ(LabelOf(""), Label::None);
    EXPECT_EQ(LabelOf("ENDDATAX"), Label::None);
}

TEST(EditTouchesStructure, OnlyRecordsTheAnalysisReadOrNowReads)
{
    const std::string text = std::string(kCommonDataHeading, 0, std::string(kCommonDataHeading).find("ENDCOMMON"))
                             + "ENDCOMMON            3\n"
                               "DATA                 2          1\n"
                               "EN         DATA\n"
                               "MEV        MB\n"
                               "        1.0        2.0\n"
                               "ENDDATA              3\n"
                               "ENDSUBENT           14\n"
                               "ENDENTRY             1\n";
    MemoryDocument doc(text);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const struct {
        int line;
        const char* now;
        bool touches;
    } cases[] = {
        {2, "SUBENT        12345009   20261212", true}, // the subaccession retyped
        {5, "XNDBIB               1", true},            // ENDBIB overwritten
        {1, "ENTRY            12399   20261212", true},
        {4, "TITLE      Another title", false},         // text of a keyword
        {4, "COMMENT    A title", true},                // another keyword
        {7, "FLAG       EN", true},                     // COMMON: the record after COMMON
        {12, "EN         DATA-ERR", true},              // DATA headings
        {13, "MEV        B", true},                     // and units
        {14, "        1.5        2.0", false},          // a value
        {14, "TITLE      x", true},                     // a keyword where there was none
        {14, "ENDDATA", true},                          // a label where there was none
        {18, "x", false},                               // after ENDENTRY
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        EXPECT_EQ(EditTouchesStructure(a, c.line, c.now, BibKeywordLookup()), c.touches);
    }
}

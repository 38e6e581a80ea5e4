/*
 * Tests the wizard's data model: the subentry list and its limit of twenty, the sequence of wizard
 * nodes and how moving forward or back skips COMMON nodes, and the builders that assemble a whole
 * entry, a dummy entry or a COMMON block. Output is checked by keyword sequence, by exact text and
 * by expectSound. ScopedClock fixes the date, so dated records do not depend on the day the test
 * runs.
 */
#include "create/wizardmodel.h"
#include "entry/analysis.h"
#include "entry/clock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/numbertext.h"

#include "createfixture.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::keys;

namespace {

// The four keywords every first subentry needs, each flagged and filled. The AUTHOR text is lower
// case and loosely spaced so the writer's normalisation shows in the output.
WizardFirstSubent obligatory()
{
    WizardFirstSubent f;
    f.keywords = {{"TITLE", true, {"A title"}},
                  {"AUTHOR", true, {"j. smith, a. b. jones"}},
                  {"INSTITUTE", true, {"(1USALAS)"}},
                  {"REFERENCE", true, {"(J,PR,10,100,1960)"}}};
    return f;
}

} // namespace

TEST(WizardModel, SubentriesStopAtTwentyAndStartEmptyWhenAddedAgain)
{
    WizardSubentries subs;
    // A freshly built list refuses removeLast.
    EXPECT_FALSE(subs.removeLast());
    // add() is called until it fails, which happens once the count reaches twenty.
    while (subs.add()) {
    }
    EXPECT_EQ(subs.count(), 20);
    EXPECT_FALSE(subs.canAdd());
    EXPECT_FALSE(subs.add());
    // The last slot is filled before it is removed, showing that a re-added subentry comes back
    // empty instead of keeping the removed text.
    subs.at(20).lists[SubentryDescription::Reaction] = {"(1-H-1(N,G)1-H-2,,SIG)"};
    EXPECT_TRUE(subs.removeLast());
    EXPECT_TRUE(subs.add());
    EXPECT_TRUE(subs.at(20).lists[SubentryDescription::Reaction].empty());
}

TEST(WizardModel, NodesAndTheirSkipRules)
{
    // EntryWizardNodes(3) gives 4 + 2 * 4 = 12 nodes, and node 8 is a Context node carrying 3.
    auto nodes = EntryWizardNodes(3);
    ASSERT_EQ(nodes.size(), 4u + 2u * 4u);
    EXPECT_EQ(nodes[8], (WizardNode{WizardNode::Context, 3}));
    // The common vector says, per subentry index, whether that subentry's COMMON is switched on;
    // it starts all off.
    std::vector<bool> common(4, false);
    // SUBENTRY1's BIB goes on to SUBENTRY2 while its COMMON is off.
    EXPECT_EQ(NextWizardNode(nodes, 2, common), 4);
    common[1] = true;
    EXPECT_EQ(NextWizardNode(nodes, 2, common), 3);
    // The last COMMON node is reached even with COMMON off; none after it.
    EXPECT_EQ(NextWizardNode(nodes, 10, common), 11);
    EXPECT_EQ(NextWizardNode(nodes, 11, common), std::nullopt);
    EXPECT_EQ(PreviousWizardNode(nodes, 8, common), 6); // passes over subentry 2's COMMON
    // Nothing comes before the first node.
    EXPECT_EQ(PreviousWizardNode(nodes, 0, common), std::nullopt);
}

TEST(WizardModel, EntryRecordsAreExact)
{
    ScopedClock clock({2026, 12, 13});
    WizardSubentries subs;
    subs.add();
    subs.at(2).lists[SubentryDescription::Reaction] = {"(26-FE-56(N,G)26-FE-57,,SIG)"};
    subs.at(3).lists[SubentryDescription::Reaction] = {"(26-FE-54(N,G)26-FE-55,,SIG)"};
    subs.at(3).flags[SubentryDescription::Method] = true;
    subs.at(3).lists[SubentryDescription::Method] = {"(TOF)"};
    // Text in an unflagged list is dropped, so subentry 2 gets only REACTION.
    subs.at(2).lists[SubentryDescription::Sample] = {"not flagged: not written"};
    std::string error;
    const auto r = WizardEntryRecords("30001", obligatory(), subs, error);
    ASSERT_TRUE(r) << error;
    const std::vector<std::string> expected = {
        "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "HISTORY", "ENDBIB", "NOCOMMON",
        "ENDSUBENT", "SUBENT", "BIB", "REACTION", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "SUBENT", "BIB",
        "REACTION", "METHOD", "ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT", "ENDENTRY"};
    EXPECT_EQ(keys(*r), expected);
    // The AUTHOR text from obligatory() comes out bracketed, capitalised and without blanks.
    EXPECT_EQ((*r)[4], "AUTHOR     (J.Smith,A.B.Jones)");
    EXPECT_EQ((*r)[13], "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)");
    EXPECT_EQ((*r)[20], "REACTION   (26-FE-54(N,G)26-FE-55,,SIG)");
    test::expectSound(*r);
}

TEST(WizardModel, DummyWithNothingTyped)
{
    WizardSubentries subs;
    // resetDummy prepares the list for a dummy entry. With nothing typed, the builder still writes
    // every obligatory keyword plus REACTION and STATUS.
    subs.resetDummy();
    WizardFirstSubent first;
    for (const char* k : {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY"})
        first.keywords.push_back({k, true, {}});
    std::string error;
    const auto r = DummyEntryRecords("30001", first, subs, error);
    ASSERT_TRUE(r);
    const std::vector<std::string> expected = {
        "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY", "HISTORY", "ENDBIB",
        "NOCOMMON", "ENDSUBENT", "SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA",
        "ENDSUBENT", "ENDENTRY"};
    EXPECT_EQ(keys(*r), expected);
    // A keyword with no text is written as its eleven-column head alone.
    EXPECT_EQ((*r)[3], "TITLE      ");
    // The dummy subentry's STATUS gets the code UNOBT even though nothing was typed.
    EXPECT_EQ((*r)[15], "STATUS     (UNOBT)");
    test::expectSound(*r);
}

TEST(WizardModel, CommonBlockKeepsLongNumbersAndRefusesLongText)
{
    // Seven columns: six fill the first line of each part and the seventh spills onto a second.
    // The block is therefore COMMON, two heading lines, two unit lines, two value lines and
    // ENDCOMMON, 1 + 6 + 1 records.
    std::vector<CommonColumn> cols(7, {"EN", "MEV", "1.5"});
    cols[6] = {"ERR-1", "PER-CENT", "1234567890123."};
    std::string error;
    const auto b = WizardCommonBlock(cols, error);
    ASSERT_TRUE(b) << error;
    ASSERT_EQ(b->size(), 1u + 6u + 1u);
    EXPECT_EQ((*b)[0], CommonRecord(7));
    // The second heading line opens with the seventh heading, left-justified in 11 columns.
    EXPECT_EQ((*b)[2], LeftJustify("ERR-1", 11));
    // The value field is the seventh of the value rows: first of their second line.
    const auto v = ParseNumber(ExforToENotation(Trim((*b)[6].substr(0, 11))));
    ASSERT_TRUE(v) << (*b)[6];
    // Thirteen digits cannot fit eleven columns: the value is rounded, never cut.
    EXPECT_NEAR(*v, 1234567890123., 1234567890123. * 1e-6) << (*b)[6];
    EXPECT_EQ(b->back(), "ENDCOMMON");

    // One value that is not a number fails the whole block, and the error text quotes that value.
    cols[0].value = "not-a-number-at-all";
    EXPECT_FALSE(WizardCommonBlock(cols, error));
    EXPECT_NE(error.find("not-a-number-at-all"), std::string::npos);
}

TEST(WizardModel, GridColumnsAndBack)
{
    // A grid with one column without a heading holds no COMMON.
    EXPECT_TRUE(ColumnsOfGrid({}).empty());
    // A lone column without a heading is dropped. The next grid shows that a headless column after
    // a headed one is kept, and that converting back restores the grid exactly.
    EXPECT_TRUE(ColumnsOfGrid({{"", "MEV", "1."}}).empty());
    const std::vector<GridColumn> grid = {{"EN", "MEV", "1.5"}, {"", "B", "2."}};
    const auto cols = ColumnsOfGrid(grid);
    ASSERT_EQ(cols.size(), 2u);
    EXPECT_EQ(cols[1].unit, "B");
    EXPECT_EQ(GridOfColumns(cols), grid);
}

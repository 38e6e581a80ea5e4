/*
 * Tests the search dialog and browser models over fake code tables. FakeBrowse lists four
 * dictionaries; 3, 144 and 42 have browse tables, with 42's empty, and 9 has none. The tests check
 * how Find filters rows, when Insert is visible or enabled, and how selected or marked rows become
 * result text.
 */
#include "dict/browsermodel.h"
#include "dict/searchdialogmodel.h"
#include "fakecodesource.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <map>

using namespace caldera;
using test::FakeCodeSource;
using test::Rec;
using test::ScriptedPrompter;

namespace {

class FakeBrowse : public BrowseSource {
public:
    std::vector<DictionaryIndexEntry> dictionaries() override
    {
        // The browser selects dictionaries by position in this list, 0 to 3.
        return {{"3 - Institutes", 3}, {"9 - No browse table", 9}, {"144 - Libraries", 144}, {"42 - Other", 42}};
    }
    CodeSource* browseTable(int number) override
    {
        auto it = m_tables.find(number);
        // Dictionary 9 has no table, so it gets nullptr.
        return it == m_tables.end() ? nullptr : &it->second;
    }

private:
    std::map<int, FakeCodeSource> m_tables{
        {3, FakeCodeSource({Rec("A", "Iron works"), Rec("B", "b lab"), Rec("C", "c lab"), Rec("D", "IRONy", "OBS")})},
        {144, FakeCodeSource({Rec("ENDF/B-VIII.0", "Evaluated library")})},
        {42, FakeCodeSource({})},
    };
};

} // namespace

TEST(SearchDialog, FindSelectAndCancel)
{
    auto src = FakeCodeSource({Rec("A", "Iron works"), Rec("B", "Copper"), Rec("C", "CAST IRON"),
                               Rec("D", "iron", "OBS"), Rec("E", "iron", "PRO")});
    SearchDialogModel dlg(src, "");
    EXPECT_EQ(dlg.rows().size(), 4u); // every record the status filter accepts
    ScriptedPrompter p;
    // Matching ignores case and finds "iron" inside longer text: A, C and E match, and the OBS
    // record stays filtered out.
    dlg.find("iron", p);
    ASSERT_EQ(dlg.rows().size(), 3u);
    EXPECT_EQ(dlg.rows()[1].code, "C");
    EXPECT_TRUE(dlg.selectEnabled());
    // The result joins code and text with " - ".
    EXPECT_EQ(dlg.result(1), "C - CAST IRON");
    EXPECT_EQ(dlg.result(std::nullopt), ""); // cancelled
    dlg.find("gold", p);
    EXPECT_FALSE(dlg.selectEnabled());
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Nothing was found"});

    // Text given at construction is searched at once.
    SearchDialogModel preset(src, "copper");
    EXPECT_EQ(preset.rows().size(), 1u);
    EXPECT_TRUE(StatusColumnVisible(false, true));
    EXPECT_FALSE(StatusColumnVisible(false, false));
}

TEST(Browser, InsertCodeEnablingIsOneRule)
{
    FakeBrowse src;
    BrowserModel b(src, true, true);
    EXPECT_EQ(b.selectedDictionary(), 0);
    EXPECT_TRUE(b.insertEnabled());
    EXPECT_TRUE(b.textToFindVisible());
    // Here "iron" matches A and D, so the OBS record counts in the browser.
    b.find("iron");
    EXPECT_EQ(b.rows().size(), 2u);
    b.find("zzz");
    // With no rows left there is nothing to insert.
    EXPECT_FALSE(b.insertEnabled());

    b.selectDictionary(2); // 144: shown but never inserted, also after Find
    EXPECT_EQ(b.rows().size(), 1u);
    EXPECT_FALSE(b.insertEnabled());
    b.find("library");
    EXPECT_FALSE(b.insertEnabled());

    b.selectDictionary(1); // no browse table: empty, "Text to Find" hidden
    EXPECT_TRUE(b.rows().empty());
    EXPECT_FALSE(b.textToFindVisible());
    EXPECT_FALSE(b.insertEnabled());

    b.selectDictionary(3); // 42: excluded too, and empty
    EXPECT_FALSE(b.insertEnabled());

    // A false first flag disables Insert, and a false second flag hides it altogether.
    BrowserModel closed(src, false, true); // no document open
    EXPECT_FALSE(closed.insertEnabled());
    BrowserModel trans(src, true, false);
    EXPECT_FALSE(trans.insertVisible());
}

TEST(Browser, ResultFromMarkedRowsOrTheCurrentOne)
{
    FakeBrowse src;
    BrowserModel b(src, true, true);
    // Marked rows give their codes joined by commas in row order, whatever the marking order.
    // Without marks the current row is used (1 gives B), and no current row gives empty text.
    EXPECT_EQ(b.result({2, 0, 1}, 1), "A,B,C");
    EXPECT_EQ(b.result({}, 1), "B");
    EXPECT_EQ(b.result({}, std::nullopt), "");
}

/*
 * Checks how dictionary tree lines and search result lines become codes. The code is the text
 * before " - ", trimmed and upper-cased, and several codes are joined with commas. Nodes marked as
 * dictionaries are skipped, with a No item is selected message. MatchingTexts finds leaves by
 * case-insensitive substring and matches nothing for an empty search.
 */
#include "dict/listcodes.h"
#include "workspace/dictpanel.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::ScriptedPrompter;

TEST(DictionaryPanel, AddSelectedSkipsDictionaryNodes)
{
    ScriptedPrompter p;
    // The bool marks a dictionary node; only the first line here is one.
    const std::vector<DictNodeSelection> sel = {
        {"3 - Institutes", true}, {"1USALAS - Los Alamos National Lab., NM", false}, {"2FR SAC - Saclay", false}};
    EXPECT_EQ(SelectedNodeCodes(sel, p), "1USALAS,2FR SAC");
    EXPECT_EQ(p.texts(), std::vector<std::string>{"No item is selected"});

    // A text without " - " is taken in upper case; nothing results from only
    // a dictionary node.
    p.clear();
    EXPECT_EQ(SelectedNodeCodes({{"cinda", false}}, p), "CINDA");
    EXPECT_EQ(SelectedNodeCodes({{"Dictionary", true}}, p), "");
}

TEST(DictionaryPanel, FindMatchesInUpperCase)
{
    const std::vector<std::string> leaves = {"1USALAS - Los Alamos", "2FR SAC - Saclay", "3JPNTOH - Tohoku Univ."};
    EXPECT_EQ(MatchingTexts(leaves, "sac"), std::vector<std::string>{"2FR SAC - Saclay"});
    EXPECT_EQ(MatchingTexts(leaves, "A").size(), 2u);
    EXPECT_TRUE(MatchingTexts(leaves, "").empty());
    EXPECT_TRUE(MatchingTexts(leaves, "zzz").empty());
}

TEST(SearchResults, TickedLinesBecomeCodes)
{
    EXPECT_EQ(JoinListCodes({"ABC - x", "def"}), "ABC,DEF");
    EXPECT_EQ(JoinListCodes({}), "");
    // Only the first " - " splits the text. Spaces around the code are trimmed, while the space
    // inside it stays.
    EXPECT_EQ(ListTextCode("  2FR SAC  - Saclay - more"), "2FR SAC");
    EXPECT_EQ(ListTextCode(" abc "), "ABC");
}

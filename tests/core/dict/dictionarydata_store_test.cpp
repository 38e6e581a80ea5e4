// The data module on the store the build lays beside the program.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace caldera;

namespace {

// The store path is built from CALDERA_PROGRAM_DIR, so every test here needs the built store to
// sit beside the program; if it is missing, SetUp fails the test and prints the path.
const std::string kStore = std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite";

class BuiltStore : public ::testing::Test {
protected:
    // Open gets the scripted prompter, so any message raised while opening is recorded;
    // SimpleLookups checks at its end that there were none.
    void SetUp() override { ASSERT_TRUE(m_md.Open(kStore, m_prompter)) << kStore; }
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    test::ScriptedPrompter m_prompter;
    // m_md is declared after m_settings and m_prompter, and members initialise in declaration
    // order, so the settings it is built from already exist.
    DictionaryData m_md{m_settings};
};

} // namespace

TEST_F(BuiltStore, SimpleLookups)
{
    // The lookup matches exactly: lowercase, a trailing space, an unknown keyword and the empty
    // string all fail.
    const KeywordLookup keywords = m_md.MakeKeywordLookup();
    for (const char* k : {"TITLE", "INSTITUTE", "REACTION", "ERR-ANALYS", "DECAY-DATA"})
        EXPECT_TRUE(keywords(k)) << k;
    for (const char* k : {"title", "TITLE ", "NOSUCH", ""})
        EXPECT_FALSE(keywords(k)) << k;

    // These counts and codes describe the store as built; a store built from different data would
    // need them changed.
    EXPECT_EQ(m_md.Codes(227).size(), 4343u);
    EXPECT_EQ(m_md.Codes(3).front(), "1CANALA");
    EXPECT_TRUE(m_md.HasCode(3, "1USALAS"));
    EXPECT_FALSE(m_md.HasCode(3, "1usalas"));
    EXPECT_EQ(m_md.CodeStatus(3, "1USALAS"), "TRA");
    // An unknown code gives an empty status rather than an error.
    EXPECT_EQ(m_md.CodeStatus(3, "NOSUCH"), "");
    EXPECT_EQ(m_md.CodeExpansion(3, "1USALAS"), "Los Alamos National Laboratory, NM");
    EXPECT_EQ(m_md.CodeExpansion(236, ",SIG"), "Cross section");
    EXPECT_EQ(m_md.CodeExpansion(8, "92"), "Uranium");
    EXPECT_EQ(m_md.CodeField(25, "1/EV", "UnitCode"), "1/E");
    // An unknown column name gives an empty string rather than an error.
    EXPECT_EQ(m_md.CodeField(24, "EN-RSL-FW", "NoSuchColumn"), "");
    EXPECT_TRUE(m_prompter.messages().empty());
}

TEST_F(BuiltStore, TreeHasANodePerBrowsableDictionary)
{
    const auto tree = m_md.DictionaryTree();
    // 41 dictionaries in the backup; 26 and 38 have no browse dataset.
    ASSERT_EQ(tree.size(), 39u);
    EXPECT_EQ(tree.front().text, "1 - System identifiers");
    EXPECT_EQ(tree[2].text, "3 - Institutes");
    EXPECT_EQ(tree[2].children.front(), "1CANALA - Univ. of Alberta, Edmonton, Alberta");
    EXPECT_EQ(tree.back().number, 236);
    // Before any browse table is selected, BrowseTable is null and the name filter is empty.
    EXPECT_EQ(m_md.BrowseTable(), nullptr);
    EXPECT_TRUE(m_md.NameFilter().empty());
}

TEST_F(BuiltStore, NuclidesAndQueries)
{
    DictDataset& n = m_md.IstpTbl();
    n.open();
    // FindCode moves n onto the matching record, so currentName and currentNameElm below read that
    // record.
    ASSERT_TRUE(m_md.FindCode(n, "92-U-235-G"));
    EXPECT_EQ(n.currentName(), "92-U-235-G");  // blank expansion: the code as stored
    EXPECT_EQ(n.currentNameElm(), "U-235-G");
    n.close();

    // The parameter is a pattern with % as wildcard: with "92-%", every accepted code must start
    // with "92-" and have status TRA.
    m_md.SetIstpQrParams("92-%");
    DictDataset& q = m_md.IstpQr();
    q.open();
    const auto names = q.acceptedPositions();
    ASSERT_FALSE(names.empty());
    for (int p : names) {
        // rfind from position 0 can only match at the start, so this is a prefix test.
        EXPECT_EQ(q.code(p).rfind("92-", 0), 0u) << q.code(p);
        EXPECT_EQ(q.statFlag(p), "TRA");
    }
    m_md.SetIstpQrParams("92-U-235%' OR 1=1 --");  // text is bound, never pasted
    // Opening again re-runs the query with the new parameter; the quoted text is compared as plain
    // text, so no row matches.
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    q.close();
}

/*
 * Checks the helpers behind the folder settings and the toolbar options: the trailing-separator
 * rule, turning Settings into folder rows and back, the nearest-folder search and button
 * visibility. DirectorySetsTest builds a real folder tree for each test, because TakeDirectoryRows
 * and NearestExistingFolder look at the disk. DirectoryRowsFromSettings feeds rows to
 * TakeDirectoryRows. TakeDirectoryRows reports problems through a ScriptedPrompter, whose recorded
 * messages the tests inspect.
 */
#include "config/optionpaths.h"
#include "config/documentsfolder.h"
#include "config/settings.h"
#include "config/toolbarbuttons.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace caldera {
namespace {

namespace fs = std::filesystem;
using test::ScriptedPrompter;

class DirectorySetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs of the binary apart, and remove_all first clears a tree left
        // behind by a run that crashed.
        m_root = fs::temp_directory_path() / ("caldera-options-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        for (const char* d : {"program", "entries", "trans", "fortrans"})
            fs::create_directories(m_root / d);
        // Only the program folder exists, while the cfg folder is only named. The folders "gone"
        // and "removed" are never created, so they serve as missing paths.
        s = Settings::Defaults(MakeProgramPaths((m_root / "program").string(), (m_root / "cfg").string()));
    }
    void TearDown() override { fs::remove_all(m_root); }
    // Returns the path without a trailing separator, the form rows hold after
    // WithoutTrailingSeparator.
    std::string dir(const char* name) const { return (m_root / name).string(); }

    fs::path m_root;
    Settings s;
};

// Exactly one separator is stripped, so "//" leaves "/". A lone "/" and the empty string come back
// unchanged.
TEST(OptionPaths, OneTrailingSeparatorGoesButARootKeepsIt)
{
    EXPECT_EQ(WithoutTrailingSeparator("/data/exfor/"), "/data/exfor");
    EXPECT_EQ(WithoutTrailingSeparator("/data/exfor//"), "/data/exfor/");
    EXPECT_EQ(WithoutTrailingSeparator("/data/exfor"), "/data/exfor");
    EXPECT_EQ(WithoutTrailingSeparator("/"), "/");
    EXPECT_EQ(WithoutTrailingSeparator(""), "");
}

TEST_F(DirectorySetsTest, RowsShowSettingsWithoutTheSeparatorOrTheProgramFolder)
{
    s.lastOpenCatalog = dir("entries");
    s.lastTransCatalog = dir("trans") + "/";
    // This folder does not exist, so its row falls back to DocumentsFolder, which keeps its
    // trailing '/' unlike the other rows.
    s.lastEntryForTransCatalog = dir("gone") + "/";
    const DirectoryRows rows = DirectoryRowsFromSettings(s);
    EXPECT_EQ(rows[0], dir("entries"));
    EXPECT_EQ(rows[1], dir("trans"));
    EXPECT_EQ(rows[2], DocumentsFolder());
    EXPECT_EQ(rows[2].back(), '/');
    // The root folder stays a folder.
    s.lastOpenCatalog = "/";
    EXPECT_EQ(DirectoryRowsFromSettings(s)[0], "/");

    // "OK" stores the trans folder without its separator.
    ScriptedPrompter prompter;
    // All three rows name existing folders, so no message is shown and the trans row is stored
    // exactly as shown, without a separator.
    ASSERT_TRUE(TakeDirectoryRows(rows, s, prompter));
    EXPECT_EQ(s.lastTransCatalog, dir("trans"));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DirectorySetsTest, TheFirstMissingRowStopsAndEarlierRowsAreTaken)
{
    s.lastTransCatalog = dir("trans");
    s.lastEntryForTransCatalog = dir("fortrans");
    ScriptedPrompter prompter;
    // Rows are taken in order. Row one is stored, row two fails and stops the loop, and the empty
    // row three is never examined, so the later settings keep their values.
    const DirectoryRows rows{dir("entries"), dir("removed"), ""};
    EXPECT_FALSE(TakeDirectoryRows(rows, s, prompter));
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Attention: Path " + dir("removed") + " does not exist"});
    EXPECT_EQ(prompter.messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(s.lastOpenCatalog, dir("entries"));   // taken before the error: Cancel keeps it
    EXPECT_EQ(s.lastTransCatalog, dir("trans"));
    EXPECT_EQ(s.lastEntryForTransCatalog, dir("fortrans"));

    prompter.clear();
    EXPECT_FALSE(TakeDirectoryRows({dir("entries"), dir("trans"), ""}, s, prompter));
    // The empty path is quoted as it is, which leaves two blanks between "Path" and "does".
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{"Attention: Path  does not exist"});
    // "/" is a folder like any other.
    prompter.clear();
    EXPECT_TRUE(TakeDirectoryRows({"/", dir("trans"), dir("fortrans")}, s, prompter));
    EXPECT_EQ(s.lastOpenCatalog, "/");
}

TEST_F(DirectorySetsTest, PathSearchOnAMissingFolderOpensAtTheNearestParent)
{
    // Trailing components are dropped until an existing folder remains. The result carries no
    // trailing separator, and "/" is the last fallback.
    EXPECT_EQ(NearestExistingFolder(dir("entries")), dir("entries"));
    EXPECT_EQ(NearestExistingFolder(dir("entries") + "/"), dir("entries"));
    EXPECT_EQ(NearestExistingFolder(dir("entries") + "/a/b/c"), dir("entries"));
    EXPECT_EQ(NearestExistingFolder("/nonexistent-caldera/x"), "/");
    EXPECT_EQ(NearestExistingFolder("/"), "/");
}

TEST(ToolbarButtons, EntriesGovernTheirButtons)
{
    Settings s = Settings::Defaults(MakeProgramPaths("/opt/caldera", "/tmp/cfg"));
    ShowAllToolbarButtons(s);
    // Every button must name a show-option entry that ShowOptionIndex finds, and with everything
    // switched on every button is shown.
    for (const ToolbarButton& b : ToolbarButtons()) {
        EXPECT_GE(ShowOptionIndex(b.entry), 0) << b.entry;
        EXPECT_TRUE(ToolbarButtonShown(s, b.action)) << b.action;
    }
    struct Case {
        const char* entry;
        std::vector<const char*> hidden;
    };
    // Each case switches off one entry. The listed actions must disappear and every other button
    // must stay visible.
    const Case cases[] = {
        {"HISTORY", {"inpHist", "HistABtn"}},
        {"REACTION", {"inpNewReact", "ReactNewBtn"}},
        {"SUBENTRY-wizard", {"inpSubWizard", "inpSubSuppl"}},
        {"CURRENT EDTIT", {"inpEdit"}},
    };
    for (const Case& c : cases) {
        Settings t = s;
        t.showButtons[static_cast<std::size_t>(ShowOptionIndex(c.entry))] = false;
        int hidden = 0;
        for (const ToolbarButton& b : ToolbarButtons()) {
            const bool shouldHide = std::find_if(c.hidden.begin(), c.hidden.end(), [&](const char* a) {
                                        return b.action == a;
                                    }) != c.hidden.end();
            EXPECT_EQ(ToolbarButtonShown(t, b.action), !shouldHide) << c.entry << " " << b.action;
            hidden += shouldHide ? 1 : 0;
        }
        // Counting the matches confirms that each listed action really exists among
        // ToolbarButtons.
        EXPECT_EQ(hidden, static_cast<int>(c.hidden.size())) << c.entry;
    }
    // A line switched off hides its buttons; buttons outside the list follow
    // their line only.
    s.showToolbars[1] = false;
    EXPECT_FALSE(ToolbarButtonShown(s, "inpDecay"));
    EXPECT_TRUE(ToolbarButtonShown(s, "inpTitle"));
    EXPECT_TRUE(ToolbarButtonShown(s, "inpSplInf"));
}

} // namespace
} // namespace caldera

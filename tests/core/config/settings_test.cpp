/*
 * Covers reading and writing Settings through the ini file, the fixed program paths, the
 * config-folder lookup, the reopen lists and the source-path rules. SettingsTest gives each test
 * its own temporary tree with a prog folder, and ProgramPaths whose config folder only writeIni
 * creates. Its helpers write raw ini text, read the saved file back and create folders that return
 * with a trailing '/'. Most tests save, load into a fresh object and compare with Settings
 * equality.
 */
#include "config/inifile.h"
#include "config/documentsfolder.h"
#include "config/pathrules.h"
#include "config/reopenlist.h"
#include "config/settings.h"
#include "entry/textfile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace caldera;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The test name plus the process id gives each test its own tree, even when tests run in
        // parallel.
        m_root = fs::temp_directory_path() /
                 ("caldera-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                  "-" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "prog");
        // The config folder is left uncreated, so NoFileGivesEveryDefault can prove that loading
        // does not create the ini file.
        m_paths = MakeProgramPaths((m_root / "prog").string(), (m_root / "config").string());
    }
    void TearDown() override { fs::remove_all(m_root); }

    void writeIni(const std::string& text)
    {
        fs::create_directories(m_paths.configDir);
        // Binary mode writes the text byte for byte, with no translation of line ends.
        std::ofstream(m_paths.iniFile, std::ios::binary) << text;
    }
    std::string iniText() const
    {
        std::string text, error;
        // A failed read is reported, but the test goes on with whatever text was read.
        EXPECT_TRUE(ReadTextFile(m_paths.iniFile, text, error)) << error;
        return text;
    }
    std::string folder(const std::string& name)
    {
        fs::create_directories(m_root / name);
        // The trailing '/' matches the form in which the catalog settings are stored and compared.
        return (m_root / name).string() + "/";
    }

    fs::path m_root;
    ProgramPaths m_paths;
};

} // namespace

TEST(ProgramPaths, FixedNamesAreFormedFromTheProgramFolder)
{
    // The program folder gains a trailing separator. The ini file goes in the config folder, and
    // every other fixed name is joined to the program folder.
    const ProgramPaths p = MakeProgramPaths("/opt/caldera", "/home/u/.config/caldera/");
    EXPECT_EQ(p.programDir, "/opt/caldera/");
    EXPECT_EQ(p.iniFile, "/home/u/.config/caldera/Exfor.Ini");
    EXPECT_EQ(p.dictionary, "/opt/caldera/d4acc1.sqlite");
    EXPECT_EQ(p.zchexScript, "/opt/caldera/ZCHEX/rchex.sh");
    EXPECT_EQ(p.orderScript, "/opt/caldera/ORDER/order.sh");
    EXPECT_EQ(p.x4plusConvert, "/opt/caldera/x4plus/x4tox4plus.sh");
    EXPECT_EQ(p.x4plusView, "/opt/caldera/x4plus/x4plusView.sh");
    EXPECT_EQ(p.transChecker, "/opt/caldera/Trans_Checker/janis-trans-checker.sh");
    EXPECT_EQ(p.allSF7, "/opt/caldera/allSf7.txt");
}

// Lookup order: CALDERA_CONFIG_DIR as given plus '/', then XDG_CONFIG_HOME plus "caldera/", then
// HOME plus ".config/caldera/". Unsetting each variable exposes the next one.
TEST(ProgramPaths, ConfigFolderFollowsTheEnvironment)
{
    const char* saved = std::getenv("CALDERA_CONFIG_DIR");
    const std::string keep = saved ? saved : "";
    ::setenv("CALDERA_CONFIG_DIR", "/tmp/cfg", 1);
    EXPECT_EQ(ConfigFolder(), "/tmp/cfg/");
    ::unsetenv("CALDERA_CONFIG_DIR");
    ::setenv("XDG_CONFIG_HOME", "/x/conf", 1);
    EXPECT_EQ(ConfigFolder(), "/x/conf/caldera/");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(ConfigFolder(), "/home/someone/.config/caldera/");
    // The variable is set again only if it had a value before the test.
    if (saved)
        ::setenv("CALDERA_CONFIG_DIR", keep.c_str(), 1);
}

TEST_F(SettingsTest, NoFileGivesEveryDefault)
{
    Settings s;
    LoadSettings(s, m_paths);
    // With no file, every field equals Defaults for these paths, and the checks below pin the
    // default values themselves.
    EXPECT_EQ(s, Settings::Defaults(m_paths));
    // File dialogs start in the documents folder, never in the program's.
    EXPECT_EQ(s.lastOpenCatalog, DocumentsFolder());
    EXPECT_EQ(s.lastTransCatalog, DocumentsFolder());
    EXPECT_NE(s.lastOpenCatalog, m_paths.programDir);
    EXPECT_TRUE(s.openFiles.empty());
    EXPECT_TRUE(s.entryRegim);
    EXPECT_EQ(s.fontName, "Courier New");
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_TRUE(s.extinctUse);
    EXPECT_TRUE(s.obsoleteUse);
    EXPECT_EQ(s.mainWindowWidth, 1055);
    EXPECT_EQ(s.mainWindowHeight, 675);
    EXPECT_TRUE(s.mainWindowMaximized);
    EXPECT_EQ(s.historyCodeIndex, 1);
    // Every show option starts shown except RAD-DET, CORRECTION and HISTORY.
    for (int i = 0; i < kShowOptionCount; ++i) {
        const std::string caption = kShowOptionEntries[static_cast<size_t>(i)].caption;
        const bool hidden = caption == "RAD-DET" || caption == "CORRECTION" || caption == "HISTORY";
        EXPECT_EQ(s.showButtons[static_cast<size_t>(i)], !hidden) << caption;
    }
    EXPECT_EQ(s.showToolbars, (std::array<bool, 3>{true, true, true}));
    EXPECT_DOUBLE_EQ(s.precision.minFixed, 0.1);
    EXPECT_DOUBLE_EQ(s.precision.maxFixed, 999);
    EXPECT_EQ(s.precision.decimal, 5);
    EXPECT_EQ(s.precision.mean, 6);
    EXPECT_EQ(s.precision.digitAfterE, 2);
    // The per-set defaults start at 0.01, unlike the global minimum of 0.1.
    for (const auto& p : s.precisionDefaults)
        EXPECT_DOUBLE_EQ(p.minFixed, 0.01);
    EXPECT_FALSE(fs::exists(m_paths.iniFile));
}

TEST_F(SettingsTest, SaveThenLoadGivesTheSameObject)
{
    Settings s = Settings::Defaults(m_paths);
    s.lastOpenCatalog = folder("entries");
    s.lastTransCatalog = folder("trans");
    s.lastEntryForTransCatalog = folder("for trans");
    s.dataImportCatalog = folder("in");
    s.dataExportCatalog = folder("out");
    // The image catalog is not checked for existence on load, so a path that does not exist
    // survives the round trip.
    s.imageCatalog = "/not/checked/";
    s.openFiles = {"/a/one.x4", "/b/two words.x4"};
    s.reopenFiles = {"/r/1", "/r/2", "/r/3"};
    s.entryRegim = false;
    s.transName = "/t/PRELIM.1470";
    s.reopenTrans = {"/t/TRANS.A001"};
    s.fontName = "Liberation Mono";
    s.fontSize = 12;
    s.centerId = 3;
    s.elementSort = 1;
    s.inputCSymbol = true;
    s.extinctUse = false;
    s.obsoleteUse = false;
    s.inputCSymbolIn80 = true;
    s.inputHistoryCodeA = false;
    s.historyCodeIndex = 4;
    s.useSpaceInAuthorList = true;
    s.mainWindowWidth = 800;
    s.mainWindowHeight = 600;
    s.mainWindowMaximized = false;
    s.showButtons[0] = false;
    s.showButtons[35] = false;
    s.showToolbars[1] = false;
    // The third and fourth members are the maximum and minimum fixed values. That is why the text
    // checks below find Max Fixed 1234.5 from precision and Min Fixed 0.001 from
    // precisionDefaults[17].
    s.precision = {3, false, 1234.5, 0.25, 7, 2, false};
    // Index 17 is written under section Prec_Def_18, because the sets are numbered from 1 in the
    // file.
    s.precisionDefaults[17] = {2, false, 10, 0.001, 4, 2, false};

    std::string error;
    ASSERT_TRUE(SaveSettings(s, error)) << error;
    Settings back;
    LoadSettings(back, m_paths);
    EXPECT_EQ(back, s);

    const std::string text = iniText();
    // Keys are searched with their exact spelling and a "\n" line end, so the save writes
    // "key=value" with no blanks around '='.
    EXPECT_NE(text.find("[Catalog]\nLast Open Catalog=" + s.lastOpenCatalog + "\n"), std::string::npos);
    EXPECT_NE(text.find("Open File Name 2=/b/two words.x4\n"), std::string::npos);
    EXPECT_NE(text.find("Max Fixed=1234.5\n"), std::string::npos);
    EXPECT_NE(text.find("Min Fixed=0.001\n"), std::string::npos);
    EXPECT_NE(text.find("Ateration flag C=1\n"), std::string::npos);
    // Section order of the save.
    size_t last = 0;
    bool first = true;
    // Each section must appear after the one before it, which fixes the order in which the save
    // writes them.
    for (const char* section : {"[Catalog]", "[Files]", "[Font]", "[Options]", "[Show Options]", "[Precision]",
                                "[Prec_Def_1]", "[Prec_Def_18]"}) {
        const size_t at = text.find(section);
        ASSERT_NE(at, std::string::npos) << section;
        if (!first) {
            EXPECT_GT(at, last) << section;
        }
        first = false;
        last = at;
    }
}

TEST_F(SettingsTest, CatalogFallbacks)
{
    const std::string trans = folder("trans");
    // The lastTransCatalog key is absent here, and the import and export folders either do not
    // exist or are not given.
    writeIni("[Catalog]\nLast Open Catalog=/no/such/folder/\nData Import Catalog=/gone/\n"
             "Last Entry for Trans Catalog=" + trans + "\nImage Catalog=/gone/too/\n");
    Settings s;
    LoadSettings(s, m_paths);
    // A catalog folder missing on disk becomes DocumentsFolder.
    EXPECT_EQ(s.lastOpenCatalog, DocumentsFolder());
    EXPECT_EQ(s.lastTransCatalog, DocumentsFolder());  // missing: the corrected entry folder
    EXPECT_EQ(s.lastEntryForTransCatalog, trans);
    EXPECT_EQ(s.dataImportCatalog, DocumentsFolder());
    EXPECT_EQ(s.dataExportCatalog, DocumentsFolder());
    EXPECT_EQ(s.imageCatalog, "/gone/too/");             // taken as read

    const std::string entries = folder("entries");
    // The settings object is reused. This load must replace the values from the previous load, not
    // keep them.
    writeIni("[Catalog]\nLast Open Catalog=" + entries + "\nLast Trans Catalog=/gone/\n");
    LoadSettings(s, m_paths);
    EXPECT_EQ(s.lastOpenCatalog, entries);
    // The trans folder does not exist and the entry-for-trans key is absent, so both follow the
    // valid open catalog.
    EXPECT_EQ(s.lastTransCatalog, entries);
    EXPECT_EQ(s.lastEntryForTransCatalog, entries);
}

TEST_F(SettingsTest, HandEditedCountsNeverExceedTheLimits)
{
    // The counts are over the limits (70 and 12) or negative (-3). Loading clamps them: at most 50
    // open files, at most 8 remembered files, and an empty list for a negative count.
    std::string text = "[Files]\nOpen file quantaty=70\nRemember file quantaty=12\nRemember Trans quantaty=-3\n";
    for (int n = 1; n <= 70; ++n)
        text += "Open File Name " + std::to_string(n) + "=/f/" + std::to_string(n) + "\n";
    for (int n = 1; n <= 12; ++n)
        text += "Remember File Name " + std::to_string(n) + "=/r/" + std::to_string(n) + "\n";
    writeIni(text);
    Settings s;
    LoadSettings(s, m_paths);
    ASSERT_EQ(s.openFiles.size(), 50u);
    // The first 50 names are kept in their written order.
    EXPECT_EQ(s.openFiles.back(), "/f/50");
    ASSERT_EQ(s.reopenFiles.size(), 8u);
    EXPECT_EQ(s.reopenFiles.front(), "/r/1");
    EXPECT_TRUE(s.reopenTrans.empty());
}

TEST_F(SettingsTest, UnparsableValuesTakeDefaultsAndHiddenButtonsStartHidden)
{
    // Numbers that do not parse fall back to their defaults. Key names match without regard to
    // case, so "History" sets HISTORY.
    writeIni("[Font]\nSize=big\n[Options]\nMain window width=\nExtinct Use=0\n[Show Options]\nTitle=0\n"
             "RAD-DET=1\nHistory=1\n[Precision]\nMin Fixed=0,5\nMax Fixed=5e2\n");
    Settings s;
    LoadSettings(s, m_paths);
    EXPECT_EQ(s.fontSize, 10);
    EXPECT_EQ(s.mainWindowWidth, 1055);
    EXPECT_FALSE(s.extinctUse);
    // Title written as 0 is hidden, and RAD-DET and HISTORY stay hidden even though the file says
    // 1.
    EXPECT_FALSE(s.showButtons[0]);
    EXPECT_FALSE(s.showButtons[17]);  // RAD-DET
    EXPECT_FALSE(s.showButtons[26]);  // HISTORY
    // "0,5" does not parse and keeps the 0.1 default, while "5e2" parses as 500.
    EXPECT_DOUBLE_EQ(s.precision.minFixed, 0.1);
    EXPECT_DOUBLE_EQ(s.precision.maxFixed, 500);
}

TEST_F(SettingsTest, ShrunkListsLeaveOldKeysAndMaximizedWindowKeepsNormalSize)
{
    Settings s;
    LoadSettings(s, m_paths);
    s.openFiles = {"/1", "/2", "/3"};
    s.mainWindowMaximized = false;
    s.mainWindowWidth = 900;
    s.mainWindowHeight = 700;
    std::string error;
    ASSERT_TRUE(SaveSettings(s, error)) << error;

    // Next run: maximized at exit, the geometry capture leaves the normal size.
    LoadSettings(s, m_paths);
    s.openFiles = {"/1", "/3"};
    s.mainWindowMaximized = true;
    ASSERT_TRUE(SaveSettings(s, error)) << error;

    const std::string text = iniText();
    EXPECT_NE(text.find("Open file quantaty=2\n"), std::string::npos);
    // The count and the leading names are rewritten. The third name from the first save stays in
    // the file, and loading ignores it because of the count.
    EXPECT_NE(text.find("Open File Name 2=/3\n"), std::string::npos);
    EXPECT_NE(text.find("Open File Name 3=/3\n"), std::string::npos);  // kept, ignored
    Settings back;
    LoadSettings(back, m_paths);
    EXPECT_EQ(back.openFiles, (std::vector<std::string>{"/1", "/3"}));
    EXPECT_TRUE(back.mainWindowMaximized);
    EXPECT_EQ(back.mainWindowWidth, 900);
    EXPECT_EQ(back.mainWindowHeight, 700);
}

TEST_F(SettingsTest, DigitAfterESurvivesOnlyThroughThePrecisionSave)
{
    Settings s;
    LoadSettings(s, m_paths);
    s.precision.digitAfterE = 3;
    s.precision.minFixed = 0.05;
    std::string error;
    // SaveSettings writes the minimum fixed value but not digitAfterE, which loads back as its
    // default 2.
    ASSERT_TRUE(SaveSettings(s, error)) << error;
    Settings back;
    LoadSettings(back, m_paths);
    EXPECT_EQ(back.precision.digitAfterE, 2);
    EXPECT_DOUBLE_EQ(back.precision.minFixed, 0.05);

    // SavePrecisionSettings writes digitAfterE, and on load every default set takes that same
    // value.
    ASSERT_TRUE(SavePrecisionSettings(s, error)) << error;
    LoadSettings(back, m_paths);
    EXPECT_EQ(back.precision.digitAfterE, 3);
    for (const auto& p : back.precisionDefaults)
        EXPECT_EQ(p.digitAfterE, 3);  // the sets share the global value
}

TEST_F(SettingsTest, PrecisionSaveWritesNothingElse)
{
    Settings s;
    LoadSettings(s, m_paths);
    s.fontSize = 14;
    std::string error;
    // Only the precision sections are written, so the changed font size never reaches the file,
    // and no Font section appears.
    ASSERT_TRUE(SavePrecisionSettings(s, error)) << error;
    const std::string text = iniText();
    EXPECT_EQ(text.find("[Font]"), std::string::npos);
    EXPECT_NE(text.find("[Prec_Def_18]"), std::string::npos);
    EXPECT_NE(text.find("Digit after E=2"), std::string::npos);
}

TEST_F(SettingsTest, UnwritableFolderReportsAnError)
{
    writeIni("");
    // The config folder is placed under the ini file, which is a regular file, so it cannot be
    // created and the save must fail with a message.
    const ProgramPaths bad = MakeProgramPaths(m_paths.programDir, m_paths.iniFile + "/sub");
    Settings s = Settings::Defaults(bad);
    std::string error;
    EXPECT_FALSE(SaveSettings(s, error));
    EXPECT_FALSE(error.empty());
}

TEST(ReopenList, NineClosesKeepTheLastEightMostRecentFirst)
{
    std::vector<std::string> list;
    // Newest comes first, and an add beyond eight drops the oldest, so "/f/1" goes.
    for (int n = 1; n <= 9; ++n)
        AddToReopenList(list, "/f/" + std::to_string(n));
    EXPECT_EQ(list, (std::vector<std::string>{"/f/9", "/f/8", "/f/7", "/f/6", "/f/5", "/f/4", "/f/3", "/f/2"}));

    // A name already in the list moves to the front instead of being added twice, so the size
    // stays at eight.
    AddToReopenList(list, "/f/5");
    EXPECT_EQ(list, (std::vector<std::string>{"/f/5", "/f/9", "/f/8", "/f/7", "/f/6", "/f/4", "/f/3", "/f/2"}));
    AddToReopenList(list, "/F/5");  // comparison is case-sensitive
    EXPECT_EQ(list.front(), "/F/5");
    EXPECT_EQ(list[1], "/f/5");
    EXPECT_EQ(list.size(), 8u);
}

TEST(ReopenList, RemoveWorksOnTheListOfTheCurrentMode)
{
    Settings s;
    // With entryRegim true, these calls use reopenFiles, and the trans call always uses
    // reopenTrans.
    AddToReopenList(s, "/e/1");
    AddToReopenList(s, "/e/2");
    AddToTransReopenList(s, "/t/1");
    // The index counts from 1, so removing 1 takes "/e/2", the newest entry at the front.
    RemoveFromReopenList(s, 1);
    EXPECT_EQ(s.reopenFiles, (std::vector<std::string>{"/e/1"}));
    s.entryRegim = false;
    // With entryRegim false, removal works on reopenTrans, and an index past the end changes
    // nothing.
    RemoveFromReopenList(s, 5);  // outside: nothing
    RemoveFromReopenList(s, 1);
    EXPECT_TRUE(s.reopenTrans.empty());
    EXPECT_EQ(s.reopenFiles.size(), 1u);
}

TEST(PathRules, SourcePathRulesStopAtTheFirstFailure)
{
    const std::string length = "Length of Source File Path and File Name should be less than 80 symbols";
    const std::string spaces = "Spaces are prohibited in Source File Path and File Name ";
    const std::string cyrillic = "Cyrillic symbols are prohibited in Source File Path and File Name ";
    // One slash, 75 letters and four extension characters make exactly 80 bytes, the longest path
    // accepted.
    const std::string p80 = "/" + std::string(75, 'a') + ".x4x";
    ASSERT_EQ(p80.size(), 80u);
    struct Case {
        std::string path;
        std::string message;  // empty: accepted
    };
    // The rules run as length, then spaces, then cyrillic. Only the first failing rule reports,
    // with one error message, and the spaces and cyrillic messages end with the path.
    const std::vector<Case> cases = {
        {p80, ""},
        {p80 + "a", length},
        {"/a b" + std::string(78, ' '), length},  // 81 with blanks: only the length message
        {"/home/my files/a.x4", spaces + "/home/my files/a.x4"},
        {"/home/\xd0\x9f/a.x4", cyrillic + "/home/\xd0\x9f/a.x4"},
        {"/home/\xe9 x.x4", spaces + "/home/\xe9 x.x4"},
    };
    for (const auto& c : cases) {
        test::ScriptedPrompter prompter;
        EXPECT_EQ(CheckSourcePath(c.path, prompter), c.message.empty()) << c.path;
        if (c.message.empty()) {
            EXPECT_TRUE(prompter.messages().empty());
        } else {
            ASSERT_EQ(prompter.messages().size(), 1u) << c.path;
            EXPECT_EQ(prompter.messages()[0].kind, test::ScriptedPrompter::Kind::Error);
            EXPECT_EQ(prompter.messages()[0].text, c.message);
        }
    }
    test::ScriptedPrompter prompter;
    EXPECT_TRUE(CheckNoSpaces(p80 + p80, prompter));  // length and bytes are not its business
    EXPECT_FALSE(CheckNoSpaces("/a b", prompter));
    // Messages pile up in one prompter, so only the failing call adds text.
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{spaces + "/a b"});
}

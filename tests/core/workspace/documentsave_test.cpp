/*
 * Checks SaveDocument. With both option flags set, the saved file gains ENDENTRY, has tabs
 * expanded and keeps LF endings. The old file goes to the backup path, and the caret and the
 * unmodified state come back after saving. With both flags clear, the text is written as it stands
 * and no backup appears. A failed save must leave the disk file, the text and the modified flag
 * unchanged.
 */
#include "workspace/documentsave.h"

#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "readonlyfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace caldera;
namespace fs = std::filesystem;

namespace {

class SaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Only the process id names the folder, so every test of one run reuses it, and SetUp
        // empties it first.
        m_dir = fs::temp_directory_path() / ("caldera-save-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
    }
    void TearDown() override
    {
        fs::remove_all(m_dir);
    }
    std::string read(const fs::path& p)
    {
        std::string text, error;
        // On a failed read the error text is reported, and the test goes on with whatever was
        // read.
        EXPECT_TRUE(ReadTextFile(p.string(), text, error)) << error;
        return text;
    }
    void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

    fs::path m_dir;
};

// An entry with no ENDENTRY and a tab in its TITLE line, so the save has something to complete and
// to expand.
const char* kEntry = "ENTRY            10001   20200101\n"
                     "SUBENT        10001001   20200101\n"
                     "BIB                  1          1\n"
                     "TITLE      A\ttitle\n"
                     "ENDBIB               1\n"
                     "NOCOMMON\n"
                     "NODATA\n"
                     "ENDSUBENT\n";

} // namespace

TEST_F(SaveTest, CompletesExpandsTabsAndKeepsLf)
{
    const fs::path p = m_dir / "a.exf";
    write(p, "old");
    MemoryDocument doc(kEntry);
    // The caret is put away from the start to show that saving brings it back to the same place.
    doc.setCaret(4, 5);
    std::string error;
    ASSERT_TRUE(SaveDocument(doc, {p.string(), true, true}, BibKeywordLookup(), error)) << error;
    const std::string saved = read(p);
    // The tab after A, which stands at column 12, becomes spaces up to column 23, where title
    // starts.
    EXPECT_NE(saved.find("TITLE      A          title\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("ENDSUBENT\nENDENTRY\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find('\r'), std::string::npos);
    // The earlier content survives in the backup file.
    EXPECT_EQ(read(BackupPathOf(p.string())), "old");
    EXPECT_FALSE(doc.isModified());
    EXPECT_EQ(doc.caretLine(), 4);
    EXPECT_EQ(doc.caretColumn(), 5);
}

TEST_F(SaveTest, NewDocumentsUseCrLfAndOtherDocumentsAreWrittenAsTheyAre)
{
    const fs::path p = m_dir / "b.exf";
    MemoryDocument doc;
    doc.setText("ENTRY\tx\r\nSUBENT");
    // setText takes CR LF from the text's first line end.
    ASSERT_EQ(doc.lineEnding(), LineEnding::CrLf);
    std::string error;
    ASSERT_TRUE(SaveDocument(doc, {p.string(), false, false}, BibKeywordLookup(), error)) << error;
    EXPECT_EQ(read(p), "ENTRY\tx\r\nSUBENT");
    // With both flags clear, no backup is made.
    EXPECT_FALSE(fs::exists(BackupPathOf(p.string())));
}

TEST_F(SaveTest, FailedSaveLeavesFileAndTextAlone)
{
    const fs::path p = m_dir / "c.exf";
    write(p, "on disk\n");
    // A read-only folder makes the write fail; the test skips where the folder cannot be locked.
    test::ReadOnlyFolder lock(m_dir.string());
    if (!lock.locked())
        GTEST_SKIP() << "cannot make a read-only folder here";
    MemoryDocument doc("ENTRY            10001\nSUBENT        10001001\n");
    doc.setModified(true);
    std::string error;
    EXPECT_FALSE(SaveDocument(doc, {p.string(), true, true}, BibKeywordLookup(), error));
    EXPECT_FALSE(error.empty());
    lock.release();
    EXPECT_EQ(read(p), "on disk\n");
    EXPECT_EQ(doc.text(), "ENTRY            10001\nSUBENT        10001001\n");
    EXPECT_TRUE(doc.isModified());
}

TEST(RestoreCaret, FallsBackToLineOneAndColumnOne)
{
    MemoryDocument doc("abc\nde");
    RestoreCaret(doc, 2, 3);
    EXPECT_EQ(doc.caretLine(), 2);
    EXPECT_EQ(doc.caretColumn(), 3);
    RestoreCaret(doc, 2, 9);
    EXPECT_EQ(doc.caretColumn(), 1);
    RestoreCaret(doc, 7, 2);
    EXPECT_EQ(doc.caretLine(), 1);
    EXPECT_EQ(doc.caretColumn(), 2);
    RestoreCaret(doc, 7, 5);
    EXPECT_EQ(doc.caretColumn(), 1);
}

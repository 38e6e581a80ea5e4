#include "trans/transfile.h"

#include "entry/memorydocument.h"
#include "workspace/documentsave.h"
#include "transfixture.h"

using namespace caldera;
namespace fs = std::filesystem;

namespace {
class TransFileTest : public test::TransFolderTest {};
} // namespace

// The TRANS save expands tabs but completes no END records, keeps the line
// ends it was read with and a backup of the old file.
TEST_F(TransFileTest, SaveExpandsTabsCompletesNothingAndKeepsABackup)
{
    const std::string path = write("TRANS.3001", "old\n");
    MemoryDocument doc("TRANS\t3001\nENTRY            99001\nSUBENT\t99001001\nENDTRANS\n");
    doc.setModified(true);
    std::string error;
    ASSERT_TRUE(SaveTransDocument(doc, path, true, error)) << error;
    EXPECT_EQ(test::readFile(path), "TRANS      3001\nENTRY            99001\nSUBENT     99001001\nENDTRANS\n");
    EXPECT_EQ(test::readFile(BackupPathOf(path)), "old\n");
    EXPECT_FALSE(doc.isModified());

    // A new document keeps no backup; a line longer than 256 characters is cut.
    const std::string fresh = (m_dir / "TRANS.000").string();
    MemoryDocument wide(std::string(300, 'x') + "\nlast");
    ASSERT_TRUE(SaveTransDocument(wide, fresh, false, error));
    EXPECT_EQ(test::readFile(fresh), std::string(256, 'x') + "\nlast");
    EXPECT_FALSE(fs::exists(BackupPathOf(fresh)));
}

TEST_F(TransFileTest, ASavedPrelimIsByteIdentical)
{
    const std::string text = test::readFile(test::kExfor / "trans/prelim.1470");
    MemoryDocument doc(text);
    std::string error;
    const std::string path = (m_dir / "copy.1470").string();
    ASSERT_TRUE(SaveTransDocument(doc, path, false, error));
    EXPECT_EQ(test::readFile(path), text);
}

TEST_F(TransFileTest, AFailedSaveLeavesTextAndFile)
{
    const std::string path = write("TRANS.3001", "old\n");
    fs::create_directories(m_dir / "TRANS.3001.d");
    MemoryDocument doc("A\tB\nlast");
    std::string error;
    // A folder cannot be replaced by the file.
    EXPECT_FALSE(SaveTransDocument(doc, (m_dir / "TRANS.3001.d").string(), true, error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(doc.text(), "A\tB\nlast");
    EXPECT_EQ(test::readFile(path), "old\n");
}

TEST(TransFile, EmptyTransNameJoinsTheFolder)
{
    EXPECT_EQ(EmptyTransPath("/a/b"), "/a/b/TRANS.000");
    EXPECT_EQ(EmptyTransPath("/a/b/"), "/a/b/TRANS.000");
}

#include "desktop/autosavestore.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

namespace caldera {
namespace {

namespace fs = std::filesystem;

class AutosaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("caldera-autosave-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // What a run that was killed leaves behind.
    void plantDeadRun(const std::string& run, int key, const std::string& original, const std::string& text)
    {
        std::string error;
        fs::create_directories(m_dir);
        ASSERT_TRUE(WriteFileAtomic((m_dir / ("session." + run)).string(), run + "\n", error));
        const std::string base = (m_dir / (run + "." + std::to_string(key))).string();
        ASSERT_TRUE(WriteFileAtomic(base + ".x4", text, error));
        ASSERT_TRUE(WriteFileAtomic(base + ".info", "1\n" + original + "\n", error));
    }
    std::size_t fileCount() const
    {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(AutosaveStoreTest, ACleanRunLeavesNothing)
{
    AutosaveStore store(m_dir.string());
    std::string error;
    ASSERT_TRUE(store.begin(error)) << error;
    ASSERT_TRUE(store.save(1, "/data/a.x4", 1, "ENTRY\r\nEND\xE9\r\n", error));
    ASSERT_TRUE(store.save(2, "/data/b.x4", 1, "B", error));
    EXPECT_EQ(fileCount(), 5u); // marker plus two copies with their info
    // The running program's own copies are never offered.
    EXPECT_TRUE(store.orphans().empty());
    store.remove(2);
    EXPECT_EQ(fileCount(), 3u);
    store.end();
    EXPECT_EQ(fileCount(), 0u);
    EXPECT_EQ(fs::status(m_dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AutosaveStoreTest, CopiesOfADeadRunAreOfferedExactlyAndDiscarded)
{
    const std::string text = "ENTRY            12345\r\nTITLE      na\xEFve\r\n";
    // A pid that cannot be running, and our own pid with another start time
    // (a reused pid): both are dead runs.
    plantDeadRun("999999999.5", 3, "/data/a.x4", text);
    plantDeadRun(std::to_string(::getpid()) + ".1", 1, "/data/b.x4", "B");
    AutosaveStore store(m_dir.string());
    std::string error;
    ASSERT_TRUE(store.begin(error));
    const auto left = store.orphans();
    ASSERT_EQ(left.size(), 2u);
    std::vector<std::string> originals{left[0].original, left[1].original};
    std::sort(originals.begin(), originals.end());
    EXPECT_EQ(originals, (std::vector<std::string>{"/data/a.x4", "/data/b.x4"}));
    for (const auto& e : left) {
        std::string read;
        ASSERT_TRUE(ReadTextFile(e.copy, read, error));
        EXPECT_EQ(read, e.original == "/data/a.x4" ? text : "B");
        EXPECT_EQ(e.state, 1);
    }
    store.discardOrphans();
    EXPECT_TRUE(store.orphans().empty());
    EXPECT_EQ(fileCount(), 1u); // only this run's marker
    store.end();
}

} // namespace
} // namespace caldera

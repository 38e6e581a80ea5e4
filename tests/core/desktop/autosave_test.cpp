/*
 * Tests AutosaveStore, which keeps copies of open documents in a folder while the program runs and
 * offers copies left behind by runs that ended without cleaning up. A run's files are a
 * session.<run> marker plus, for each key, <run>.<key>.x4 holding the text and <run>.<key>.info
 * holding the state and original path; plantDeadRun fakes this layout. Each test calls begin
 * before save, orphans or end. The tests cover a clean life cycle, recovering dead runs, refusing
 * folders others could tamper with, replacing planted links and discarding only handled copies.
 */
#include "desktop/autosavestore.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <unistd.h>

namespace caldera {
namespace {

namespace fs = std::filesystem;

class AutosaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pid in the folder name keeps parallel test processes apart, and anything left from
        // an earlier run is cleared.
        m_dir = fs::temp_directory_path() / ("caldera-autosave-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // What a run that was killed leaves behind.
    void plantDeadRun(const std::string& run, int key, const std::string& original, const std::string& text)
    {
        std::string error;
        fs::create_directories(m_dir);
        // The marker's name carries the run id, formed as pid and start time, and its content is
        // that id and a line end.
        ASSERT_TRUE(WriteFileAtomic((m_dir / ("session." + run)).string(), run + "\n", error));
        const std::string base = (m_dir / (run + "." + std::to_string(key))).string();
        ASSERT_TRUE(WriteFileAtomic(base + ".x4", text, error));
        // The first line holds state 1, the second the original path.
        ASSERT_TRUE(WriteFileAtomic(base + ".info", "1\n" + original + "\n", error));
    }
    std::size_t fileCount() const
    {
        // Counts only the entries directly inside the folder, without descending.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(m_dir), fs::directory_iterator()));
    }

    fs::path m_dir;
};

TEST_F(AutosaveStoreTest, ACleanRunLeavesNothing)
{
    AutosaveStore store(m_dir.string());
    std::string error;
    ASSERT_TRUE(store.begin(error)) << error;
    // Text with CR LF line ends and a byte above 0x7F.
    ASSERT_TRUE(store.save(1, "/data/a.x4", 1, "ENTRY\r\nEND\xE9\r\n", error));
    ASSERT_TRUE(store.save(2, "/data/b.x4", 1, "B", error));
    EXPECT_EQ(fileCount(), 5u); // marker plus two copies with their info
    // The running program's own copies are never offered.
    EXPECT_TRUE(store.orphans().empty());
    store.remove(2);
    EXPECT_EQ(fileCount(), 3u);
    store.end();
    EXPECT_EQ(fileCount(), 0u);
    // The store folder is created owner-only, mode rwx------.
    EXPECT_EQ(fs::status(m_dir).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(AutosaveStoreTest, CopiesOfADeadRunAreOfferedExactlyAndDiscarded)
{
    // CR LF ends and a byte above 0x7F must come back byte for byte.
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
    // The order of orphans is not asserted here, so the originals are sorted before comparing.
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

// Copies of unsaved work never go where another user could read them or
// plant links: each unsafe folder is refused with a reason, nothing written.
TEST_F(AutosaveStoreTest, UnsafeFoldersAreRefused)
{
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> make;
    };
    const fs::path elsewhere = m_dir / "elsewhere";
    const std::vector<Case> cases = {
        {"a link", [&](const fs::path& f) {
             fs::create_directories(elsewhere);
             fs::create_symlink(elsewhere, f);
         }},
        {"writable by others", [](const fs::path& f) {
             fs::create_directories(f);
             // Here the autosave folder itself is opened to everyone.
             fs::permissions(f, fs::perms::all);
         }},
        {"inside a folder others may write", [](const fs::path& f) {
             fs::create_directories(f);
             // Here only the parent data folder is opened to everyone.
             fs::permissions(f.parent_path(), fs::perms::all);
         }},
        {"owned by another user", [](const fs::path& f) {
             fs::create_directories(f);
             // chown needs root to hand the folder to a different uid and gid, so other users skip
             // this case.
             if (::geteuid() == 0)
                 ASSERT_EQ(::chown(f.c_str(), 65534, 65534), 0);
             else
                 GTEST_SKIP() << "only root can give a folder away";
         }},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh tree with an owner-only top folder, so only the planted
        // flaw can cause the refusal.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "data");
        fs::permissions(m_dir, fs::perms::owner_all);
        const fs::path folder = m_dir / "data" / "autosave";
        c.make(folder);
        // GTEST_SKIP inside the lambda only returns from it, so IsSkipped is checked here to avoid
        // running the store on a case that was not built.
        if (::testing::Test::IsSkipped())
            continue;
        AutosaveStore store(folder.string());
        std::string error;
        EXPECT_FALSE(store.begin(error)) << c.name;
        EXPECT_NE(error.find(folder.string()), std::string::npos) << c.name << ": " << error;
        // Nothing may appear in the link target, and a real folder must stay empty.
        EXPECT_FALSE(fs::exists(elsewhere) && !fs::is_empty(elsewhere)) << c.name;
        if (fs::is_directory(fs::symlink_status(folder)))
            EXPECT_TRUE(fs::is_empty(folder)) << c.name;
    }
}

// A link planted under a copy's name is replaced, never written through; a
// path with a line end comes back whole, and so does the TRANS mark.
TEST_F(AutosaveStoreTest, CopiesAreNeverWrittenThroughLinksAndKeepTheirPath)
{
    AutosaveStore store(m_dir.string());
    std::string error;
    ASSERT_TRUE(store.begin(error)) << error;
    // victim lies outside the store. A link to it under the name the next copy takes checks that
    // save replaces the link instead of writing into its target.
    const fs::path victim = fs::temp_directory_path() / ("caldera-victim-" + std::to_string(::getpid()));
    ASSERT_TRUE(WriteFileAtomic(victim.string(), "precious\n", error));
    std::string copyName;
    for (const auto& e : fs::directory_iterator(m_dir))
        if (e.path().filename().string().rfind("session.", 0) == 0)
            copyName = e.path().filename().string().substr(8) + ".1.x4";
    ASSERT_FALSE(copyName.empty());
    fs::create_symlink(victim, m_dir / copyName);
    // The original path contains a line end, and the state is 2.
    ASSERT_TRUE(store.save(1, "/data/two\nlines.x4", 2, "TEXT", error)) << error;
    std::string read;
    ASSERT_TRUE(ReadTextFile(victim.string(), read, error));
    EXPECT_EQ(read, "precious\n");
    EXPECT_FALSE(fs::is_symlink(m_dir / copyName));
    fs::remove(victim);

    // The copies read back as a dead run would leave them.
    plantDeadRun("999999999.7", 0, "", "");
    std::string info;
    // This run's info, found from the copy name minus ".x4", is copied under the dead run's key 1,
    // so orphans parses exactly what save wrote.
    ASSERT_TRUE(ReadTextFile((m_dir / (copyName.substr(0, copyName.size() - 3) + ".info")).string(), info, error));
    // A leading T marks a TRANS copy, and the original read back keeps its inner line end.
    ASSERT_TRUE(WriteFileAtomic((m_dir / "999999999.7.0.info").string(), "T1\n/t/TRANS\n.000\n", error));
    ASSERT_TRUE(WriteFileAtomic((m_dir / "999999999.7.1.info").string(), info, error));
    ASSERT_TRUE(WriteFileAtomic((m_dir / "999999999.7.1.x4").string(), "TEXT", error));
    const auto left = store.orphans();
    ASSERT_EQ(left.size(), 2u);
    EXPECT_TRUE(left[0].trans);
    EXPECT_EQ(left[0].original, "/t/TRANS\n.000");
    EXPECT_EQ(left[0].state, 1);
    EXPECT_FALSE(left[1].trans);
    EXPECT_EQ(left[1].original, "/data/two\nlines.x4");
    EXPECT_EQ(left[1].state, 2);
    store.end();
}

// A copy that could not be restored stays, with its run, for the next start;
// restored or declined copies go.
TEST_F(AutosaveStoreTest, OnlyHandledCopiesAreDiscarded)
{
    // Run 5 leaves copies a and b, and run 6 leaves copy c.
    plantDeadRun("999999999.5", 1, "/data/a.x4", "A");
    plantDeadRun("999999999.5", 2, "/data/b.x4", "B");
    plantDeadRun("999999999.6", 1, "/data/c.x4", "C");
    AutosaveStore store(m_dir.string());
    std::string error;
    ASSERT_TRUE(store.begin(error));
    auto left = store.orphans();
    ASSERT_EQ(left.size(), 3u);
    // left lists a, b, c in that order, so a and c are discarded and b is not handled.
    store.discard(left[0]);
    store.discard(left[2]);
    // Run 6's marker goes because no copies remain; run 5 keeps its marker because b is still
    // there.
    store.dropFinishedRuns();
    left = store.orphans();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].original, "/data/b.x4");
    EXPECT_FALSE(fs::exists(m_dir / "session.999999999.6"));
    EXPECT_TRUE(fs::exists(m_dir / "session.999999999.5"));
    store.end();
}

} // namespace
} // namespace caldera

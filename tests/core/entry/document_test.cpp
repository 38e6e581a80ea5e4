/*
 * Checks MemoryDocument's line model, edits, undo and selection, and the file helpers that detect
 * binary bytes, read text files, write atomically and sync file systems. TextFileTest gives each
 * test its own directory under the system temporary path, named by process id and test name, and
 * removes it afterwards. The write tests check kept bytes, backups, refusals on read-only folders
 * and files, writes through symbolic links, kept modes and that no temporary file remains. Tests
 * that need a user whom permission bits stop run their body through asPlainUser.
 */
#include "entry/memorydocument.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace caldera;

TEST(MemoryDocument, LineModel)
{
    // A final line end opens one more, empty line. The ending is taken from the first line end
    // found, and a text with none reports CR LF.
    struct Case {
        std::string text;
        int lines;
        LineEnding ending;
    } cases[] = {{"", 1, LineEnding::CrLf},
                 {"A", 1, LineEnding::CrLf},
                 {"A\n", 2, LineEnding::Lf},
                 {"A\r\nB\r\n", 3, LineEnding::CrLf},
                 {"A\nB\r\nC", 3, LineEnding::Lf}};
    for (const auto& c : cases) {
        MemoryDocument doc(c.text);
        EXPECT_EQ(doc.lineCount(), c.lines) << c.text;
        EXPECT_EQ(doc.lineEnding(), c.ending) << c.text;
    }
    // Round trip keeps every byte, LF stays LF and CR LF stays CR LF.
    for (const std::string& t : std::vector<std::string>{"A\nB\n", "A\r\nB\r\n", std::string("\xC4\xE9\x01x\n", 5)}) {
        EXPECT_EQ(MemoryDocument(t).text(), t);
    }
}

TEST(MemoryDocument, EditsAndUndoSteps)
{
    MemoryDocument doc("A\nB\nC\n");
    doc.setCaret(3, 1);
    {
        // Edits made while the UndoStep lives form one undo step that closes when the block ends.
        // So one undo() restores the text and a second finds nothing left.
        UndoStep step(doc);
        doc.insertLines(2, {"X", "Y"});
        doc.deleteLines(1, 1);
        doc.replaceLine(1, "Z");
    }
    EXPECT_EQ(doc.text(), "Z\nY\nB\nC\n");
    EXPECT_EQ(doc.caretLine(), 4) << "caret follows its line";
    EXPECT_TRUE(doc.isModified());
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), "A\nB\nC\n");
    EXPECT_FALSE(doc.undo());
    EXPECT_TRUE(doc.redo());
    EXPECT_EQ(doc.text(), "Z\nY\nB\nC\n");

    doc.deleteLines(1, 100);
    EXPECT_EQ(doc.lineCount(), 1) << "a document keeps one line";
}

TEST(MemoryDocument, Selection)
{
    MemoryDocument doc("ABCDEF\nGHIJ\n");
    doc.setSelection(1, 3, 2, 3);
    EXPECT_TRUE(doc.hasSelection());
    EXPECT_EQ(doc.selectedText(), "CDEF\nGH");
    doc.setSelection(2, 3, 1, 3);
    doc.collapseSelection();
    EXPECT_FALSE(doc.hasSelection());
    EXPECT_EQ(doc.caretLine(), 2);
    EXPECT_EQ(doc.caretColumn(), 3);
}

class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
            / ("caldera-textfile-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override
    {
        // Permissions are restored first, because some tests leave the folder read-only and the
        // removal would fail.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_dir);
    }
    std::filesystem::path m_dir;
};

TEST_F(TextFileTest, AtomicWriteKeepsBackupAndBytes)
{
    const std::string path = (m_dir / "a.x4").string();
    std::string err;
    ASSERT_TRUE(WriteFileAtomic(path, "old\n", err)) << err;
    const std::string data("ENTRY\xE9\r\nX", 10);
    // The fourth argument names a backup path. The old content lands there, while the new bytes, a
    // non-ASCII byte and a CR LF included, are kept exactly.
    ASSERT_TRUE(WriteFileAtomic(path, data, err, path + ".bak")) << err;
    std::string read;
    ASSERT_TRUE(ReadTextFile(path, read, err));
    EXPECT_EQ(read, data);
    ASSERT_TRUE(ReadTextFile(path + ".bak", read, err));
    EXPECT_EQ(read, "old\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), {}), 2) << "no temporary file left";
}

TEST_F(TextFileTest, FailuresLeaveTheOldFileAndSayWhy)
{
    std::string err, read;
    EXPECT_FALSE(ReadTextFile((m_dir / "missing").string(), read, err));
    EXPECT_NE(err.find("missing"), std::string::npos);
    // A directory cannot be read as a text file.
    EXPECT_FALSE(ReadTextFile(m_dir.string(), read, err));

    const std::string path = (m_dir / "keep.x4").string();
    ASSERT_TRUE(WriteFileAtomic(path, "keep", err));
    if (::geteuid() != 0) { // root writes into read-only folders anyway
        // With the folder read-only, no new file can be created beside the old one, so the write
        // fails and the old content stays.
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        EXPECT_FALSE(WriteFileAtomic(path, "new", err));
        EXPECT_FALSE(err.empty());
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all);
    }
    // A missing parent folder makes the write fail as well.
    EXPECT_FALSE(WriteFileAtomic((m_dir / "nofolder" / "x").string(), "new", err));
    ASSERT_TRUE(ReadTextFile(path, read, err));
    EXPECT_EQ(read, "keep");
}

// Runs `body` as a plain user (nobody) when the tests run as root, whose
// writes permission bits do not stop; its failures come back as a message.
static std::string asPlainUser(const std::function<std::string()>& body)
{
    if (::geteuid() != 0)
        return body();
    int pipeFd[2];
    if (::pipe(pipeFd) != 0)
        return "no pipe";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFd[0]);
        // The group is dropped before the user, since a process that has given up root can no
        // longer change its group. _exit leaves without running the parent's cleanup in the child.
        std::string out = (::setgid(65534) == 0 && ::setuid(65534) == 0) ? body() : "cannot become nobody";
        (void)!::write(pipeFd[1], out.data(), out.size());
        ::_exit(0);
    }
    ::close(pipeFd[1]);
    std::string out;
    char buf[256];
    ssize_t n;
    // The read ends when the child exits and its write end closes. A passing body sends nothing,
    // so an empty string means success.
    while ((n = ::read(pipeFd[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    ::close(pipeFd[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return out;
}

TEST_F(TextFileTest, AFileTheUserMayNotWriteIsNotReplaced)
{
    namespace fs = std::filesystem;
    // The folder allows the rename; the files do not allow a write.
    fs::permissions(m_dir, fs::perms::all);
    const std::string colleague = (m_dir / "colleague.x4").string();
    std::string err;
    // Only root can create a file that belongs to someone other than the plain user who later
    // tries to replace it.
    if (::geteuid() == 0) {
        ASSERT_TRUE(WriteFileAtomic(colleague, "theirs\n", err)) << err;
        ::chmod(colleague.c_str(), 0644);
    }
    const std::string own = (m_dir / "own.x4").string();
    const std::string failures = asPlainUser([&] {
        std::string out, error, read;
        if (!WriteFileAtomic(own, "mine\n", error))
            return "cannot write own file: " + error;
        ::chmod(own.c_str(), 0444);
        for (const std::string& path : {own, colleague}) {
            if (!fs::exists(path))
                continue;
            std::string before;
            (void)ReadTextFile(path, before, error);
            error.clear();
            if (WriteFileAtomic(path, "replaced\n", error))
                out += path + " was replaced; ";
            else if (error.find(path) == std::string::npos)
                out += "the refusal does not name " + path + ": " + error + "; ";
            // Each file must keep its earlier bytes whether the write was refused or not.
            if (!ReadTextFile(path, read, error) || read != before)
                out += path + " changed; ";
        }
        return out;
    });
    EXPECT_EQ(failures, "");
    struct stat st {};
    ASSERT_EQ(::stat(own.c_str(), &st), 0);
    // The refused write must not have changed the mode either.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
}

TEST_F(TextFileTest, WritesThroughLinksAndKeepsTheModeOfWhatItReplaces)
{
    namespace fs = std::filesystem;
    std::string err, read;
    fs::create_directories(m_dir / "real");
    const fs::path real = m_dir / "real" / "10319.x4";
    ASSERT_TRUE(WriteFileAtomic(real.string(), "old\n", err)) << err;
    ::chmod(real.c_str(), 0640);
    // A relative link, and a link to that link.
    fs::create_symlink("real/10319.x4", m_dir / "link.x4");
    fs::create_symlink(m_dir / "link.x4", m_dir / "link2.x4");
    const std::string link = (m_dir / "link2.x4").string();
    // WriteTargetOf follows both links, resolving the relative one against its own folder, down to
    // the real file.
    EXPECT_EQ(WriteTargetOf(link), real.string());
    ASSERT_TRUE(WriteFileAtomic(link, "new\n", err, link + ".bak")) << err;
    // Both links stay links, so the new content went into the real file, while the backup is named
    // after the link path.
    EXPECT_TRUE(fs::is_symlink(m_dir / "link2.x4"));
    EXPECT_TRUE(fs::is_symlink(m_dir / "link.x4"));
    ASSERT_TRUE(ReadTextFile(real.string(), read, err));
    EXPECT_EQ(read, "new\n");
    ASSERT_TRUE(ReadTextFile(link + ".bak", read, err));
    EXPECT_EQ(read, "old\n");
    struct stat st {};
    ASSERT_EQ(::stat(real.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // The replacement keeps the old mode 0640 and belongs to the writing user.
    EXPECT_EQ(st.st_uid, ::geteuid());

    // A new file: the usual mode under the umask, not a fixed one.
    const mode_t before = ::umask(027);
    ASSERT_TRUE(WriteFileAtomic((m_dir / "new.x4").string(), "x", err)) << err;
    ::umask(before);
    ASSERT_EQ(::stat((m_dir / "new.x4").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// A batch's unsynced writes replace a file the same way: through its link,
// keeping its mode, and leaving no temporary file beside it.
TEST_F(TextFileTest, DeferredWritesReplaceAsSyncedOnesDo)
{
    namespace fs = std::filesystem;
    // Both sync modes run the same checks, each in its own subfolder.
    for (const DiskSync sync : {DiskSync::Now, DiskSync::Deferred}) {
        const fs::path dir = m_dir / (sync == DiskSync::Now ? "now" : "deferred");
        fs::create_directories(dir);
        std::string err, read;
        const fs::path real = dir / "22399.x4.err";
        ASSERT_TRUE(WriteFileAtomic(real.string(), "old\n", err, {}, sync)) << err;
        ::chmod(real.c_str(), 0604);
        fs::create_symlink("22399.x4.err", dir / "link.err");
        ASSERT_TRUE(WriteFileAtomic((dir / "link.err").string(), "new\n", err, {}, sync)) << err;
        EXPECT_TRUE(fs::is_symlink(dir / "link.err"));
        ASSERT_TRUE(ReadTextFile(real.string(), read, err));
        EXPECT_EQ(read, "new\n");
        struct stat st {};
        ASSERT_EQ(::stat(real.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"22399.x4.err", "link.err"}));
    }
    std::string err;
    // SyncFileSystems takes several paths at once, and a missing path makes it fail with that path
    // in the message.
    EXPECT_TRUE(SyncFileSystems({m_dir.string(), (m_dir / "now").string()}, err)) << err;
    EXPECT_FALSE(SyncFileSystems({(m_dir / "missing").string()}, err));
    EXPECT_NE(err.find("missing"), std::string::npos);
}

TEST(TextFile, BinaryBytesAreToldFromText)
{
    struct Case {
        std::string bytes;
        bool binary;
    };
    // Accented bytes, tab and form feed still count as text, and so does an empty string. NUL
    // bytes count as binary, as do four control bytes out of six, while one control byte out of
    // five does not.
    const Case cases[] = {
        {"ENTRY            10319\r\nTITLE      \xE9t\xE9\tx\f\n", false},
        {"", false},
        {std::string("ELF\0\0\1", 6), true},
        {"\x01\x02\x03\x04" "ab", true},
        {"ab\x01" "cd", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LooksBinary(c.bytes), c.binary) << c.bytes;
}

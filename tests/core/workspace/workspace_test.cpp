/*
 * Checks Workspace, the list of open document slots. Slots close up when one is removed, and the
 * returned active index follows the close. It also covers exact path matching, the open and total
 * limits, and the numbering of names for new empty documents. claim resolves a path to its file on
 * disk and tells which other slot already holds that file. Folder gives tests a real directory for
 * the cases that need files on disk.
 */
#include "workspace/workspace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace caldera;

TEST(Workspace, SlotsStayWithoutGapsAndActiveFollowsClose)
{
    Workspace w;
    for (const char* p : {"/a/1.exf", "/a/2.exf", "/a/3.exf"})
        ASSERT_GE(w.add({p, DocState::Named}), 0);
    w.setActive(1);
    // remove returns the index to make active: the slot now at the same position, the new last
    // slot when the last one went, or -1 when none remain.
    EXPECT_EQ(w.remove(1), 1); // the tab at the same position
    EXPECT_EQ(w.slot(1).fileName, "/a/3.exf");
    EXPECT_EQ(w.remove(1), 0); // the new last tab
    EXPECT_EQ(w.remove(0), -1);
    EXPECT_EQ(w.count(), 0);
}

TEST(Workspace, FindsPathsExactly)
{
    Workspace w;
    w.add({"/a/Entry.exf", DocState::Named});
    EXPECT_EQ(w.indexOf("/a/Entry.exf"), 0);
    // Comparison is case-sensitive, so a path that differs only in case is not found.
    EXPECT_EQ(w.indexOf("/a/entry.exf"), -1);
}

TEST(Workspace, LimitsOpenAndTable)
{
    Workspace w;
    // After kOpenRefusedAt slots, further opening is refused while one more slot still fits. That
    // slot fills the workspace at kMaxOpenDocuments, and add then returns -1.
    for (int k = 0; k < kOpenRefusedAt; ++k)
        w.add({"/f" + std::to_string(k), DocState::Named});
    EXPECT_TRUE(w.openRefused());
    EXPECT_FALSE(w.full());
    w.add({"/last", DocState::Named});
    EXPECT_TRUE(w.full());
    EXPECT_EQ(w.add({"/over", DocState::Named}), -1);
    EXPECT_EQ(w.count(), kMaxOpenDocuments);
}

TEST(Workspace, EmptyFileNamesCountUp)
{
    Workspace w;
    // The name is the folder, NewExf and a two-digit counter, which emptyCreated raises by one.
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf00");
    w.emptyCreated();
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf01");
    for (int k = 0; k < 9; ++k)
        w.emptyCreated();
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf10");
}

namespace {

// A fresh folder under the system's temporary folder, removed afterwards.
struct Folder {
    std::filesystem::path path;
    explicit Folder(const char* name) : path(std::filesystem::temp_directory_path() / name)
    {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::string file(const std::string& name, const char* text = nullptr) const
    {
        const std::string p = (path / name).string();
        // Without text the file is not created, which gives a path that is not on disk yet.
        if (text)
            std::ofstream(p) << text;
        return p;
    }
};

} // namespace

TEST(Workspace, OneFileIsBoundToOneSlotWhateverItsSpelling)
{
    Folder dir("caldera-workspace-claim");
    const std::string a = dir.file("a.x4", "ENTRY\n");
    std::filesystem::create_directories(dir.path / "sub");
    // A symbolic link to a, so two spellings lead to one file.
    std::filesystem::create_symlink(a, dir.path / "link.x4");
    Workspace w;
    ASSERT_EQ(w.add({a, DocState::Named}), 0);
    ASSERT_EQ(w.add({dir.file("b.x4", "ENTRY\n"), DocState::Named}), 1);
    struct Case {
        std::string path;
        int self, heldBy;
    };
    // self is the slot asking, or -1 for none, and heldBy is the other slot holding the same file,
    // or -1. A slot's own file does not count as held, and a file not on disk is held by no slot.
    const Case cases[] = {
        {a, -1, 0},
        {(dir.path / "sub" / ".." / "." / "a.x4").string(), -1, 0},
        {(dir.path / "link.x4").string(), -1, 0},
        {(dir.path / "link.x4").string(), 1, 0}, // Save as of b onto a
        {a, 0, -1},                              // a onto itself
        {dir.file("c.x4"), -1, -1},              // not on disk yet
    };
    for (const auto& c : cases)
        EXPECT_EQ(w.claim(c.path, c.self).heldBy, c.heldBy) << c.path << " for " << c.self;
    // claim also returns the path with dot and dot-dot parts removed, even for a file that does
    // not exist.
    EXPECT_EQ(w.claim(dir.path.string() + "/./sub/../c.x4").path, dir.file("c.x4"));

    // Neither a second slot nor a rename binds a file that is held.
    EXPECT_EQ(w.add({(dir.path / "link.x4").string(), DocState::Named}), -1);
    // The link and a both resolve to the file slot 0 holds, so adding the link or renaming slot 1
    // to a is refused and slot 1 keeps its name.
    EXPECT_FALSE(w.rename(1, a));
    EXPECT_EQ(w.slot(1).fileName, dir.file("b.x4"));
    // Renaming to a free file works, and the slot is then found under its new name.
    EXPECT_TRUE(w.rename(1, dir.file("c.x4")));
    EXPECT_EQ(w.indexOf(dir.file("c.x4")), 1);
    EXPECT_EQ(w.count(), 2);
}

TEST(Workspace, EmptyFileNamesSkipFilesOnDiskAndOpenOnes)
{
    Folder dir("caldera-workspace-empty");
    // NewExf00 exists on disk though no slot has it, and NewExf01 is open though deleted, so both
    // numbers are skipped.
    dir.file("NewExf00", "text of a restored tab\n");
    Workspace w;
    w.add({dir.file("NewExf01", "ENTRY\n"), DocState::Named});
    std::filesystem::remove(dir.file("NewExf01")); // open, though gone from disk
    EXPECT_EQ(w.nextEmptyName(dir.path.string()), dir.file("NewExf02"));
    w.emptyCreated();
    EXPECT_EQ(w.nextEmptyName(dir.path.string()), dir.file("NewExf03"));

    // Past 99 the number grows instead of wrapping onto NewExf00.
    for (int n = 3; n <= 99; ++n)
        dir.file("NewExf" + std::string(n < 10 ? "0" : "") + std::to_string(n), "");
    // Names 03 to 99 all exist on disk, so the counter goes on past two digits.
    EXPECT_EQ(w.nextEmptyName(dir.path.string()), dir.file("NewExf100"));
    // Each round creates the file for the next number and raises the counter, so after 300 only
    // NewExf301 is free.
    for (int n = 100; n <= 300; ++n) {
        dir.file("NewExf" + std::to_string(n), "");
        w.emptyCreated();
        (void)w.nextEmptyName(dir.path.string());
    }
    EXPECT_EQ(w.nextEmptyName(dir.path.string()), dir.file("NewExf301"));
}

TEST(Workspace, FileNameAndFolder)
{
    EXPECT_EQ(FileNameOf("/x/y/10333.x4"), "10333.x4");
    EXPECT_EQ(FolderOf("/x/y/10333.x4"), "/x/y");
}

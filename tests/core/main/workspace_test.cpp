/*
 * Tests Workspace, the table of open document slots. Adding and removing keep the slots contiguous
 * and move the active index, paths are matched case-sensitively, two size limits apply, and
 * untitled file names come from a counter. Each test builds its own Workspace, so no state is
 * shared between them.
 */
#include "main/workspace.h"

#include <gtest/gtest.h>

using namespace caldera;

TEST(Workspace, SlotsStayWithoutGapsAndActiveFollowsClose)
{
    Workspace w;
    for (const char* p : {"/a/1.exf", "/a/2.exf", "/a/3.exf"})
        ASSERT_GE(w.add({p, DocState::Named}), 0);
    w.setActive(1);
    // Removing the active slot 1 of three shifts /a/3.exf down into slot 1, which stays active.
    EXPECT_EQ(w.remove(1), 1); // the tab at the same position
    EXPECT_EQ(w.slot(1).fileName, "/a/3.exf");
    // Removing slot 1 again leaves one slot, so the active index falls to 0; removing the last
    // slot returns -1.
    EXPECT_EQ(w.remove(1), 0); // the new last tab
    EXPECT_EQ(w.remove(0), -1);
    EXPECT_EQ(w.count(), 0);
}

TEST(Workspace, FindsPathsExactly)
{
    Workspace w;
    w.add({"/a/Entry.exf", DocState::Named});
    EXPECT_EQ(w.indexOf("/a/Entry.exf"), 0);
    EXPECT_EQ(w.indexOf("/a/entry.exf"), -1);
}

TEST(Workspace, LimitsOpenAndTable)
{
    Workspace w;
    // Opening is refused from kOpenRefusedAt documents on, but the table takes one more before
    // full(); a further add returns -1, so kMaxOpenDocuments is kOpenRefusedAt plus one.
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
    // Names are a two-digit, zero-padded counter appended to NewExf in the given folder; only
    // emptyCreated moves the counter, so after ten calls the name ends in 10.
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf00");
    w.emptyCreated();
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf01");
    for (int k = 0; k < 9; ++k)
        w.emptyCreated();
    EXPECT_EQ(w.nextEmptyName("/data"), "/data/NewExf10");
}

TEST(Workspace, FileNameAndFolder)
{
    EXPECT_EQ(FileNameOf("/x/y/10333.x4"), "10333.x4");
    EXPECT_EQ(FolderOf("/x/y/10333.x4"), "/x/y");
}

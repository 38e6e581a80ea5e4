/*
 * Tests deletion of structure-tree nodes through DeleteEntryNode and DeleteTransNode, mostly on
 * the kTwoSubentries text. The Fixture rebuilds the tree, finds the node made from a given line
 * and passes its text and line with a callback. That callback records each DeleteQuestion and
 * returns the scripted answer: true replaces a section by its NO record, false deletes it
 * outright, and nullopt cancels. Refusals are checked through the prompter's recorded texts, and
 * undo is checked to restore the original text.
 */
#include "entry/memorydocument.h"
#include "entry/structuretree.h"
#include "entry/treedelete.h"
#include "keywordfixture.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::kTwoSubentries;
using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

struct Fixture {
    MemoryDocument doc{kTwoSubentries};
    ScriptedPrompter prompter;
    // Members initialise in declaration order, so doc and prompter exist before ctx binds them.
    EntryContext ctx{doc, prompter};
    std::vector<DeleteQuestion> asked;
    // The default true chooses the replacement by a NO record. Tests set false to delete outright,
    // or nullopt to cancel.
    std::optional<bool> answer = true;

    // Deletes the tree node made from `line`, as the tree shows it.
    bool deleteNodeAt(int line)
    {
        // The tree is rebuilt on each call, so node lines match the document as it is now.
        const StructureTree tree = BuildEntryTree(doc);
        for (const auto& n : tree.nodes) {
            if (n.line == line)
                return DeleteEntryNode(ctx, n.text, n.line, [this](const DeleteQuestion& q) {
                    asked.push_back(q);
                    return answer;
                });
        }
        // A missing node is reported as a test failure. A bare false would look like a refusal.
        ADD_FAILURE() << "no node at line " << line;
        return false;
    }
    std::string line(int k) const { return std::string(doc.line(k)); }
};

TEST(TreeDelete, SectionReplacedByItsNoRecord)
{
    Fixture f;
    // Only one question is asked. Answering true leaves NODATA directly followed by ENDSUBENT.
    ASSERT_TRUE(f.deleteNodeAt(21));
    ASSERT_EQ(f.asked.size(), 1u);
    EXPECT_EQ(f.asked[0].label, "Delete Selected Section?");
    EXPECT_EQ(f.asked[0].replaceCaption, "Replace by NODATA");
    EXPECT_EQ(f.line(21), "NODATA");
    EXPECT_EQ(f.line(22), "ENDSUBENT            6");
    // A single undo restores the whole deletion, so the deletion is recorded as one step.
    ASSERT_TRUE(f.doc.undo());
    EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());
}

TEST(TreeDelete, EachKindRemovesItsRange)
{
    struct Case {
        int line;
        bool replace;
        int removed;                // net change in line count
        int checkLine;
        const char* expected;
    };
    const Case cases[] = {
        {21, false, 5, 21, "ENDSUBENT            6"},                            // DATA section
        {16, true, 4, 16, "NOCOMMON"},                                         // COMMON section
        {11, true, 4, 11, "NOBIB"},                                            // BIB section
        {10, true, 16, 10, "NOSUBENT      12345002   20200101"},               // subentry
        {10, false, 17, 10, "ENDENTRY             2"},
        {12, true, 2, 12, "METHOD     (TOF)"},                                 // REACTION block, no replacement
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Fixture f;
        f.answer = c.replace;
        ASSERT_TRUE(f.deleteNodeAt(c.line));
        EXPECT_EQ(f.doc.lineCount(), 28 - c.removed);
        EXPECT_EQ(f.line(c.checkLine), c.expected);
    }
    // A keyword node gets its own label and an empty replaceCaption, so no replacement is offered.
    // This is why the REACTION case removes 2 lines even with the answer true.
    Fixture keyword;
    ASSERT_TRUE(keyword.deleteNodeAt(12));
    EXPECT_EQ(keyword.asked[0].label, "Delete Keyword REACTION?");
    EXPECT_TRUE(keyword.asked[0].replaceCaption.empty());
}

TEST(TreeDelete, RefusalsAndCancel)
{
    // ENTRY and the end records are refused with a message starting "Delete is not provided for ".
    // The question callback is never reached.
    for (int line : {1, 7, 9, 25, 27}) { // ENTRY, ENDBIB, ENDSUBENT, ENDDATA, ENDENTRY
        SCOPED_TRACE(line);
        Fixture f;
        EXPECT_FALSE(f.deleteNodeAt(line));
        ASSERT_EQ(f.prompter.texts().size(), 1u);
        EXPECT_EQ(f.prompter.texts()[0].rfind("Delete is not provided for ", 0), 0u);
        EXPECT_TRUE(f.asked.empty());
    }
    Fixture f;
    // An empty node text with a null callback is refused with the bare message prefix.
    EXPECT_FALSE(DeleteEntryNode(f.ctx, "", 0, nullptr));
    EXPECT_EQ(f.prompter.texts(), Strings{"Delete is not provided for "});
    f.prompter.clear();
    EXPECT_FALSE(f.deleteNodeAt(8)); // NOCOMMON: nothing happens
    EXPECT_TRUE(f.prompter.messages().empty());
    // A nullopt answer cancels the deletion and leaves the document text unchanged.
    f.answer = std::nullopt;
    EXPECT_FALSE(f.deleteNodeAt(21));
    EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());
    // DeleteKindOf classifies by record text: SUBENT maps to Subent and NOSUBENT to None.
    EXPECT_EQ(DeleteKindOf("SUBENT        12345002"), DeleteKind::Subent);
    EXPECT_EQ(DeleteKindOf("NOSUBENT      12345002"), DeleteKind::None);
}

TEST(TreeDelete, DataNodeInSubent001NeverTakesTheCommonSection)
{
    // In SUBENT 001 every line from COMMON to ENDSUBENT counts as COMMON; the
    // DATA node still removes only the DATA section.
    MemoryDocument doc("SUBENT        12345001\nBIB\nTITLE      x\nENDBIB\nCOMMON               1          3\nEN\n"
                       "MEV\n1.0\nENDCOMMON\nDATA                 1          1\nEN\nMEV\n1.0\nENDDATA\nENDSUBENT\n");
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    ASSERT_TRUE(DeleteEntryNode(ctx, "DATA", 10, [](const DeleteQuestion&) { return true; }));
    EXPECT_EQ(doc.line(9), "ENDCOMMON");
    EXPECT_EQ(doc.line(10), "NODATA");
    EXPECT_EQ(doc.line(11), "ENDSUBENT");
}

TEST(TreeDelete, TransEntry)
{
    MemoryDocument doc("TRANS           1470   20200101\nENTRY            12345   20200101\nSUBENT        12345001\n"
                       "ENDSUBENT\nENDENTRY\nENTRY            12346   20200101\nENDENTRY\nENDTRANS\n");
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    prompter.answer(Answer::Yes);
    ASSERT_TRUE(DeleteTransNode(ctx, "ENTRY            12345", 2));
    EXPECT_EQ(prompter.texts(), Strings{"Delete ENTRY 12345"});
    EXPECT_EQ(doc.line(2), "ENTRY            12346   20200101");
    prompter.clear();
    EXPECT_FALSE(DeleteTransNode(ctx, "ENDTRANS", 4));
    EXPECT_EQ(prompter.texts(), Strings{"Delete is not provided for ENDTRANS"});
}

} // namespace
} // namespace caldera

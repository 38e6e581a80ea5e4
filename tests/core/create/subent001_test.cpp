/*
 * Exercises placing a first subentry (SUBENT 001) into an in-memory document the way the editor
 * action does: the entry is analysed, Subent001Placement decides where the skeleton goes, and
 * InsertSkeleton writes it. A scripted prompter holds the user's answers in advance and records
 * each message shown, so the tests can check both the dialog text and the resulting document. The
 * cases cover an entry that already holds SUBENT 001 (cancel, replace, add after), entries without
 * one, and documents too short to hold any subentry.
 */
#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"

#include "../../support/samplefiles.h"
#include "../../support/scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// Default keyword list for the skeleton; the two empty braces leave the other two SubentChoice
// members empty.
SubentChoice firstDefaults()
{
    return SubentChoice{{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}, {}, {}};
}

// Places and inserts a SUBENT 001 as the action does.
bool insertSubent001(MemoryDocument& doc, Prompter& prompter)
{
    // Placement works from this analysis, and the skeleton takes its entry number from the same
    // analysis.
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const Subent001Target t = Subent001Placement(doc, a, prompter);
    // A cancelled choice inserts nothing and returns false, so callers can confirm the document
    // was left alone.
    if (t.cancelled)
        return false;
    // replaceCount existing lines starting at before are overwritten; in the replace case below
    // this covers the whole old SUBENT 001.
    InsertSkeleton(doc, t.before, t.replaceCount, FirstSubentSkeleton(a.entryNumber, firstDefaults()));
    return true;
}

} // namespace

TEST(Subent001, ReplaceAddAndCancelOnRealEntry)
{
    const std::string original = test::readFile(std::string(CALDERA_EXFOR_DIR) + "/entries/10319.x4");
    const auto originalLines = splitLines(original);
    test::ScriptedPrompter prompter;

    MemoryDocument doc(original);
    // The answer is queued before the call so the prompter returns Cancel when placement asks what
    // to do about the existing SUBENT 001.
    prompter.answer(Answer::Cancel);
    EXPECT_FALSE(insertSubent001(doc, prompter));
    EXPECT_EQ(doc.text(), original);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].text, "Input Mode|This ENTRY already contains SUBENTRY1");
    EXPECT_EQ(prompter.messages()[0].group, "What to Do:");

    prompter.choice(0); // Replace Information
    ASSERT_TRUE(insertSubent001(doc, prompter));
    const auto skeleton = FirstSubentSkeleton("10319", firstDefaults());
    const auto now = splitLines(doc.text());
    // The first line stays, SUBENT 001 (lines 2-31) becomes the skeleton, the rest is unchanged.
    ASSERT_EQ(now.size(), originalLines.size() - 30 + skeleton.size());
    // Worked count: the old SUBENT 001 spans 30 records, so a skeleton of n records changes the
    // length by n - 30. Every later record shifts by that amount, which is what the index in the
    // second loop uses.
    EXPECT_EQ(now[0], originalLines[0]);
    for (std::size_t i = 0; i < skeleton.size(); ++i)
        EXPECT_EQ(now[1 + i], skeleton[i]);
    for (std::size_t i = 31; i < originalLines.size(); ++i)
        EXPECT_EQ(now[i - 30 + skeleton.size()], originalLines[i]);
    // One undo must restore the exact original text, so the replace was made as a single edit.
    EXPECT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), original);

    prompter.choice(1); // Add Information: after SUBENT 001
    ASSERT_TRUE(insertSubent001(doc, prompter));
    EXPECT_EQ(doc.line(32), skeleton.front());
}

TEST(Subent001, GoesBeforeTheFirstSubentWithTheEntryNumber)
{
    test::ScriptedPrompter prompter;
    // ENTRY record but no subentry: the entry number comes from the ENTRY record.
    MemoryDocument bare("ENTRY            22345   20261213\nENDENTRY\n");
    // With no subentries there is nothing to ask, so the skeleton goes straight after ENTRY, and
    // ENDENTRY must stay after it.
    ASSERT_TRUE(insertSubent001(bare, prompter));
    EXPECT_EQ(Trim(SubaccessionOf(bare.line(2))), std::string_view("22345001"));
    EXPECT_EQ(RecordKey(bare.line(bare.lineCount() - 1)), "ENDENTRY");

    // Subentries without 001: the new one goes before the first.
    MemoryDocument doc("ENTRY            22345   20261213\n"
                       "SUBENT        22345002   20261213\nBIB\nREACTION   (1-H-1(N,G)1-H-2,,SIG)\nENDBIB\n"
                       "NOCOMMON\nNODATA\nENDSUBENT\nENDENTRY\n");
    ASSERT_TRUE(insertSubent001(doc, prompter));
    EXPECT_EQ(Trim(SubaccessionOf(doc.line(2))), std::string_view("22345001"));
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    ASSERT_EQ(a.subents.size(), 2u);
    EXPECT_TRUE(a.subents[0].isFirst());
    EXPECT_EQ(a.subents[1].subentryNumber(), 2);
    // Neither insertion raised a prompt, since neither document held a SUBENT 001.
    EXPECT_TRUE(prompter.messages().empty());
}

TEST(Subent001, ShortDocumentsTakeItAtTheEnd)
{
    test::ScriptedPrompter prompter;
    MemoryDocument empty;
    // An empty document has no ENTRY record, so the subaccession falls back to zeros followed by
    // 001.
    ASSERT_TRUE(insertSubent001(empty, prompter));
    EXPECT_EQ(Trim(SubaccessionOf(empty.line(1))), std::string_view("00000001"));
    MemoryDocument one("ENTRY            22345   20261213");
    // A lone ENTRY record with no trailing newline still supplies the entry number.
    ASSERT_TRUE(insertSubent001(one, prompter));
    EXPECT_EQ(Trim(SubaccessionOf(one.line(2))), std::string_view("22345001"));
}

/*
 * Tests for putting a new keyword block into the document. ChoicesFor turns an action's rule, the
 * caret's position flags and a first flag into a preset placement and four enable flags for the
 * dialog. InsertKeyword takes a KeywordInsert and places its lines by the chosen placement. When
 * the target subentry already has the keyword, it asks whether to replace, add or cancel, and for
 * a TITLE anywhere in the entry it asks whether to replace. Structural records, DATA and
 * disallowed keywords trigger a question about cancelling. The fixture uses the two-subentry
 * sample (28 lines), and insert() puts the caret on the given line before inserting.
 */
#include "edit/keywordplacement.h"
#include "entry/memorydocument.h"
#include "keywordfixture.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::kTwoSubentries;
using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

// ctx binds to doc and prompter, which are declared above it and so already built.
struct Fixture {
    MemoryDocument doc{kTwoSubentries};
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    KeywordSession session;

    // Column 3 places the caret inside the keyword field of the given line; only the line matters
    // for placement.
    bool insert(const std::string& keyword, Strings lines, Placement p, int caretLine)
    {
        doc.setCaret(caretLine, 3);
        KeywordInsert in;
        in.keyword = keyword;
        in.lines = std::move(lines);
        in.placement = p;
        return InsertKeyword(ctx, session, in);
    }
    std::string line(int k) const { return std::string(doc.line(k)); }
};

TEST(KeywordPlacement, ChoicesFollowTheKeywordTable)
{
    PositionFlags bib;
    bib.inSubent = bib.inBib = true;
    PositionFlags data;
    data.inSubent = data.inData = true;
    const PositionFlags outside;
    using P = Placement;
    struct Row {
        const char* action;
        PositionFlags flags;
        bool first;
        P preset;
        // One enable flag for each of the four placement options, in the order ChoicesFor returns
        // them.
        std::array<bool, 4> enabled;
    };
    const Row rows[] = {
        {"inpTitle", bib, true, P::Cursor, {true, true, true, true}},
        {"inpTitle", bib, false, P::Subent001, {false, true, false, true}},
        {"inpTitle", data, true, P::CurrentSubent, {false, true, true, true}},
        {"inpAuthor", data, true, P::Cursor, {true, true, true, true}},
        {"inpMETHOD", data, false, P::CurrentSubent, {false, true, true, true}},
        {"inpMETHOD", outside, false, P::Subent001, {false, true, false, true}},
        {"inpRslt", bib, true, P::Subent001, {false, true, false, false}},
        {"inpRslt", bib, false, P::Cursor, {true, true, true, false}},
        {"InpAngSec", outside, false, P::EndOfFile, {false, true, false, false}},
        {"inpDecay", bib, true, P::Subent001, {false, true, false, false}},
        {"inpFlag", data, false, P::Subent001, {false, true, true, false}},
        {"inpNewReact", data, false, P::CurrentSubent, {false, true, true, false}},
        {"inpNewReact", outside, false, P::EndOfFile, {false, true, false, false}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.action);
        const KeywordAction* a = FindKeywordAction(r.action);
        ASSERT_NE(a, nullptr);
        // The same action can preset different placements depending on the first flag and on where
        // the caret is.
        const PlacementChoices c = ChoicesFor(a->rule, r.flags, r.first);
        EXPECT_EQ(c.preset, r.preset);
        EXPECT_EQ(c.enabled, r.enabled);
    }
    const auto& all = KeywordActions();
    // Exactly one action has an empty action name: the REACTION button. Its rule presets Cursor
    // even when the caret is outside a subentry.
    const auto button = std::find_if(all.begin(), all.end(), [](const auto& a) { return a.action.empty(); });
    ASSERT_NE(button, all.end());
    EXPECT_EQ(button->caption, "REACTION Input (New)");
    EXPECT_EQ(ChoicesFor(button->rule, outside, false).preset, P::Cursor);
}

TEST(KeywordPlacement, NewBlockGoesWhereThePlacementSays)
{
    struct Case {
        Placement placement;
        int caret;
        int expectedLine;
    };
    const Case cases[] = {
        {Placement::Cursor, 15, 15},        // before the caret line (ENDBIB)
        {Placement::EndOfFile, 12, 28},     // before the last (empty) line
        {Placement::CurrentSubent, 12, 15}, // before this subentry's ENDBIB
        {Placement::Subent001, 12, 7},      // before the first ENDBIB
        {Placement::CurrentSubent, 1, 28},  // no current subentry: the end
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placement));
        Fixture f;
        // Every case inserts one COMMENT record, so each one ends at 29 lines.
        ASSERT_TRUE(f.insert("COMMENT", {"Some text"}, c.placement, c.caret));
        EXPECT_EQ(f.line(c.expectedLine), "COMMENT    Some text");
        EXPECT_EQ(f.doc.lineCount(), 29);
        EXPECT_TRUE(f.prompter.messages().empty());
    }
}

TEST(KeywordPlacement, ExistingBlockIsReplacedOrAddedTo)
{
    {
        Fixture f; // Replace
        // Answer 0 picks the first option of the question: Replace.
        f.prompter.choice(0);
        ASSERT_TRUE(f.insert("METHOD", {"(NEW) text"}, Placement::Cursor, 15));
        // The question's caption and text are joined with "|", and its group of options is checked
        // on the next line.
        EXPECT_EQ(f.prompter.texts(), Strings{"Input Mode|This SUBENTRY already contains METHOD"});
        EXPECT_EQ(f.prompter.messages().front().group, "What to Do:");
        EXPECT_EQ(f.line(14), "METHOD     (NEW) text");
        EXPECT_EQ(f.line(15), "ENDBIB               3");
        // Replacing the one-record METHOD block keeps the line count at 28.
        EXPECT_EQ(f.doc.lineCount(), 28);
    }
    {
        Fixture f; // Add: continuation records after the block, keyword not repeated
        f.prompter.choice(1);
        ASSERT_TRUE(f.insert("METHOD", {"(MORE) text"}, Placement::CurrentSubent, 12));
        EXPECT_EQ(f.line(14), "METHOD     (TOF)");
        // Added lines are continuation records with a blank keyword column, placed after the
        // existing block.
        EXPECT_EQ(f.line(15), "           (MORE) text");
        EXPECT_EQ(f.line(16), "ENDBIB               3");
    }
    {
        Fixture f; // Cancel
        f.prompter.answer(Answer::Cancel);
        EXPECT_FALSE(f.insert("METHOD", {"(NEW)"}, Placement::Cursor, 15));
        // Cancel leaves the text untouched and the call returns false.
        EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());
    }
    {
        Fixture f; // SUBENTRY-001 looks in the first subentry
        f.prompter.choice(0);
        // The caret is in the second subentry, but Subent001 looks for an existing block in the
        // first one.
        ASSERT_TRUE(f.insert("METHOD", {"(X)"}, Placement::Subent001, 20));
        EXPECT_EQ(f.line(6), "METHOD     (X)");
        EXPECT_EQ(f.line(14), "METHOD     (TOF)");
    }
    {
        Fixture f; // the marker set by EDIT replaces without a question
        f.doc.setCaret(15, 1);
        KeywordInsert in{"METHOD", {"(Y)"}, {}, Placement::CurrentSubent, {}, true, std::nullopt};
        ASSERT_TRUE(InsertKeyword(f.ctx, f.session, in));
        EXPECT_TRUE(f.prompter.messages().empty());
        EXPECT_EQ(f.line(14), "METHOD     (Y)");
    }
}

TEST(KeywordPlacement, TitleAsksBeforeReplacing)
{
    for (const bool yes : {true, false}) {
        Fixture f;
        f.prompter.answer(yes ? Answer::Yes : Answer::No);
        // The return value follows the answer: Yes replaces and returns true, while No writes
        // nothing.
        EXPECT_EQ(f.insert("TITLE", {"New title"}, Placement::Subent001, 12), yes);
        EXPECT_EQ(f.prompter.texts(), Strings{"ENTRY already contains TITLE. Replace information?"});
        EXPECT_EQ(f.line(4), yes ? "TITLE      New title" : "TITLE      A title");
        // Either way the line count stays at 28, because a one-record block is replaced by one
        // record.
        EXPECT_EQ(f.doc.lineCount(), 28);
    }
}

TEST(KeywordPlacement, RefusalsAskBeforeInserting)
{
    {
        Fixture f; // caret in DATA, Yes = cancel
        // In this question Yes means "cancel the insert".
        f.prompter.answer(Answer::Yes);
        EXPECT_FALSE(f.insert("COMMENT", {"x"}, Placement::Cursor, 22));
        EXPECT_EQ(f.prompter.texts(), Strings{"Keyword input is disabled at this cursor position. Cancel?"});
        EXPECT_EQ(f.doc.lineCount(), 28);
    }
    // Each of these caret lines gives the same question; answering Yes stops the insert.
    for (int line : {2, 3, 8, 16, 21}) { // SUBENT, BIB, NOCOMMON, COMMON, DATA records
        Fixture f;
        f.prompter.answer(Answer::Yes);
        EXPECT_FALSE(f.insert("COMMENT", {"x"}, Placement::Cursor, line)) << line;
    }
    {
        Fixture f; // TITLE in SUBENT 002: No inserts it anyway at the caret
        f.prompter.answer(Answer::No);
        ASSERT_TRUE(f.insert("TITLE", {"Second"}, Placement::Cursor, 14));
        EXPECT_EQ(f.prompter.texts(), Strings{"TITLE information is not allowed in this SUBENTRY. Cancel?"});
        EXPECT_EQ(f.line(14), "TITLE      Second");
        EXPECT_EQ(f.line(15), "METHOD     (TOF)");
    }
    {
        Fixture f;
        f.prompter.answer(Answer::Yes);
        // AUTHOR is refused in the second subentry even when the placement follows the caret's
        // subentry.
        EXPECT_FALSE(f.insert("AUTHOR", {"x"}, Placement::CurrentSubent, 12));
        EXPECT_EQ(f.prompter.texts(), Strings{"AUTHOR information is not allowed in this SUBENTRY. Cancel?"});
    }
}

TEST(KeywordPlacement, ReplacingTheEditedBlockIsOneUndoStep)
{
    Fixture f;
    f.doc.setCaret(13, 1);
    f.doc.setSelection(12, 1, 13, 4);
    KeywordInsert in;
    in.keyword = "REACTION";
    in.lines = {"(26-FE-54(N,G)26-FE-55,,SIG)"};
    in.placement = Placement::ReplaceEdited;
    // ReplaceEdited uses this line range and ignores the caret; the two records are swapped for
    // one.
    in.editedBlock = {12, 13};
    ASSERT_TRUE(InsertKeyword(f.ctx, f.session, in));
    EXPECT_EQ(f.line(12), "REACTION   (26-FE-54(N,G)26-FE-55,,SIG)");
    EXPECT_EQ(f.line(13), "METHOD     (TOF)");
    // The selection is cleared after the replacement.
    EXPECT_FALSE(f.doc.hasSelection());
    ASSERT_TRUE(f.doc.undo());
    EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());
}

TEST(KeywordPlacement, ShortDocumentsTakeTheRecordsWithoutQuestions)
{
    // A document with no records at all.
    MemoryDocument doc;
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    KeywordInsert in{"TITLE", {"x"}, {}, Placement::Cursor, {}, false, std::nullopt};
    // The session is passed as a temporary default; no questions are asked in a document this
    // short.
    ASSERT_TRUE(InsertKeyword(ctx, {}, in));
    EXPECT_EQ(doc.lines(), (Strings{"TITLE      x", ""}));

    KeywordInsert nothing{"TITLE", {}, {}, Placement::Cursor, {}, false, std::nullopt};
    // A block with no lines writes nothing and returns false.
    EXPECT_FALSE(InsertKeyword(ctx, {}, nothing));
    EXPECT_EQ(doc.lineCount(), 2);
}

TEST(KeywordPlacement, AuthorSettingReachesTheWriter)
{
    Fixture f;
    // This session setting makes the writer keep a blank after each comma in the author list.
    f.session.spaceInAuthorList = true;
    f.prompter.choice(0);
    f.doc.setCaret(7, 1);
    KeywordInsert in{"AUTHOR", {"a. one, b. two"}, {}, Placement::Cursor, {}, false, std::nullopt};
    in.options.authorRules = true;
    ASSERT_TRUE(InsertKeyword(f.ctx, f.session, in));
    // authorRules capitalises the initials and removes the blank after each dot, as in the edit
    // test. The space setting keeps ", " between names.
    EXPECT_EQ(f.line(5), "AUTHOR     (A.One, B.Two)");
}

} // namespace
} // namespace caldera

/*
 * Tests for editing the keyword block or section under the caret. EditAtCaret looks up the
 * composer registered for the block's keyword and sends it a ComposerRequest holding the block's
 * text, caption and mode. It then writes the ComposerResult back through the normal keyword
 * placement, so a single undo reverts the whole edit. FakeComposer stands in for the dialog: it
 * records each request and returns a fixed answer, and an empty answer counts as Cancel. Other
 * tests check the edit-spec table (captions, labels, dictionaries), the messages for places with
 * no editor, and OpenKeywordComposer for new input.
 */
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "keywordfixture.h"
#include "samplefile.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

namespace caldera {
namespace {

using test::kTwoSubentries;
using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

// A composer stand-in: records what it was opened with and answers with a
// fixed result (or Cancel).
struct FakeComposer {
    // Each request the composer received, in call order; tests read requests[0] to see what the
    // editor was opened with.
    std::vector<ComposerRequest> requests;
    // Left empty, the composer cancels, and EditAtCaret then returns false.
    std::optional<ComposerResult> answer;

    // The lambda captures this, so it must only be called while this FakeComposer is alive; each
    // Fixture holds the composer and the registry together.
    ComposerFn fn()
    {
        return [this](const ComposerRequest& r) {
            requests.push_back(r);
            return answer;
        };
    }
};

// Builds a plain-text result with only the lines set; pointer mode, placement and title flags keep
// their defaults.
ComposerResult linesResult(Strings lines)
{
    ComposerResult r;
    r.lines = std::move(lines);
    return r;
}

// Defaults to the two-subentry sample, which has 28 lines. ctx is declared after doc and prompter
// so both exist when it binds to them.
struct Fixture {
    explicit Fixture(const char* text = kTwoSubentries) : doc(text) {}
    MemoryDocument doc;
    ScriptedPrompter prompter;
    EntryContext ctx{doc, prompter};
    KeywordSession session;
    ComposerRegistry composers;
    FakeComposer composer;

    // Registers the fake composer under keyword, then edits at column 5 of line. The caret column
    // is inside the keyword field for every record used here.
    bool editAt(int line, const std::string& keyword)
    {
        composers.add(keyword, composer.fn());
        doc.setCaret(line, 5);
        return EditAtCaret(ctx, session, composers);
    }
    std::string line(int k) const { return std::string(doc.line(k)); }
};

TEST(KeywordEdit, ContinuationRecordEditsTheWholeBlock)
{
    Fixture f;
    f.composer.answer = linesResult({"(26-FE-54(N,G)26-FE-55,,SIG)"});
    ASSERT_TRUE(f.editAt(13, "REACTION"));
    ASSERT_EQ(f.composer.requests.size(), 1u);
    const ComposerRequest& r = f.composer.requests[0];
    EXPECT_EQ(r.keyword, "REACTION");
    EXPECT_EQ(r.caption, "REACTION Edit");
    EXPECT_TRUE(r.editing);
    // The request gets both records with the keyword column removed.
    EXPECT_EQ(r.text, (Strings{"(26-FE-56(N,G)26-FE-57,,SIG)", "continued"}));
    EXPECT_FALSE(r.pointerMode);
    EXPECT_EQ(f.line(12), "REACTION   (26-FE-54(N,G)26-FE-55,,SIG)");
    EXPECT_EQ(f.line(13), "METHOD     (TOF)");
    EXPECT_TRUE(f.prompter.messages().empty());
    // Undo brings back the exact original text, so the rewrite was one step.
    ASSERT_TRUE(f.doc.undo());
    EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());
}

TEST(KeywordEdit, PlacesWithoutEditSayNotProvided)
{
    struct Case {
        int line;
        const char* keyword;
        const char* message;
    };
    const Case cases[] = {
        {15, "REACTION", "Edit is not provided for this keyword"}, // ENDBIB
        {11, "REACTION", "Edit is not provided for this keyword"}, // BIB
        {10, "REACTION", "Edit is not provided for this keyword"}, // SUBENT
        {26, "REACTION", "Edit is not provided for this keyword"}, // ENDSUBENT
        {14, "REACTION", "Edit is not provided for this keyword"}, // METHOD has no composer here
        {1, "REACTION", "Select position for editing in file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        Fixture f;
        // A refused edit must not open the composer at all.
        EXPECT_FALSE(f.editAt(c.line, c.keyword));
        EXPECT_EQ(f.prompter.texts(), Strings{c.message});
        EXPECT_TRUE(f.composer.requests.empty());
    }
    // These keywords have no edit spec at all.
    EXPECT_EQ(FindEditSpec("ANG-SEC"), nullptr);
    EXPECT_EQ(FindEditSpec("COVARIANCE"), nullptr);
}

TEST(KeywordEdit, DispatchCaptionsAndLabels)
{
    // Captions are not derived from the keyword: some are in mixed case, and some are longer
    // descriptions.
    EXPECT_EQ(FindEditSpec("INC-SPECT")->caption, "Inc-spect Edit");
    EXPECT_EQ(FindEditSpec("INSTITUTE")->caption, "INSTITUTE Edit");
    EXPECT_EQ(FindEditSpec("INSTITUTE")->dictionary, 3);
    EXPECT_EQ(FindEditSpec("RESULT")->dictionary, 37);
    EXPECT_EQ(FindEditSpec("TITLE")->caption, "Title Edit");
    EXPECT_EQ(FindEditSpec("AUTHOR")->caption, "Author List Edit");
    EXPECT_EQ(FindEditSpec("STATUS")->caption, "Input of data status and actual value source");
    EXPECT_EQ(FindEditSpec("MOM-SEC")->variant, 2);
    EXPECT_EQ(FindEditSpec("SUPPL-INF")->caption, "SUPPL-INF Edit");

    // A COMMENT block with one continuation record.
    Fixture f("SUBENT        12345001\nBIB\nCOMMENT    First line\n           second\nENDBIB\nENDSUBENT\n");
    f.composer.answer = std::nullopt; // Cancel changes nothing
    EXPECT_FALSE(f.editAt(3, "COMMENT"));
    ASSERT_EQ(f.composer.requests.size(), 1u);
    // The label is the keyword followed by " :".
    EXPECT_EQ(f.composer.requests[0].label, "COMMENT :");
    EXPECT_EQ(f.composer.requests[0].caption, "Comment Edit");
    EXPECT_EQ(f.composer.requests[0].text, (Strings{"First line", "second"}));
}

TEST(KeywordEdit, PointerAndIdentificationColumns)
{
    // Each record is padded to 66 columns and then given identification columns 67 to 79. Column
    // 11 holds the pointer digit.
    const std::string text = "SUBENT        12345002\nBIB\n"
        + PadRight("REACTION  1(26-FE-56(N,G)26-FE-57,,SIG)", 66) + "1234500200001\n"
        + PadRight("          2(26-FE-54(N,G)26-FE-55,,SIG)", 66) + "1234500200002C\n"
        + "ENDBIB\nENDSUBENT\n";
    Fixture f(text.c_str());
    ComposerResult r = linesResult({"1(A)", "2(B)"});
    r.pointerMode = true;
    f.composer.answer = r;
    ASSERT_TRUE(f.editAt(4, "REACTION"));
    const ComposerRequest& q = f.composer.requests[0];
    EXPECT_TRUE(q.pointerMode);
    // Column 11 of every record stays with the text; columns 67-79 go.
    EXPECT_EQ(q.text, (Strings{"1(26-FE-56(N,G)26-FE-57,,SIG)", "2(26-FE-54(N,G)26-FE-55,,SIG)"}));
    // A pointer-mode result also switches the session into pointer mode.
    EXPECT_TRUE(f.session.pointerMode);
    // The new text starts again at column 11 and no identification columns are written back.
    EXPECT_EQ(f.line(3), "REACTION  1(A)");
    EXPECT_EQ(f.line(4), "          2(B)");
}

// EDIT then OK with the text unchanged leaves real blocks as they were:
// pointers of later records, free text after a pointer line, combination
// rows and references with parentheses in the text.
TEST(KeywordEdit, UnchangedEditKeepsRealBlocks)
{
    struct Case {
        const char* file;
        const char* subent;
        const char* keyword;
    };
    // Each case is a subentry and keyword in a sample file whose block has features that a rewrite
    // could alter.
    const Case cases[] = {
        {"21798.x4", "21798002", "REACTION"},  {"40604.x4", "40604004", "REACTION"},
        {"M0815.x4", "M0815002", "REACTION"},  {"10333.x4", "10333015", "REACTION"},
        {"10333.x4", "10333003", "STATUS"},    {"B0050.x4", "B0050005", "MONITOR"},
        {"B0050.x4", "B0050005", "MONIT-REF"}, {"C0676.x4", "C0676007", "REACTION"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.subent + " " + c.keyword);
        const std::string original = test::SampleEntry(c.file);
        Fixture f(original.c_str());
        int line = 0;
        bool inside = false;
        // Scans for the first record of the keyword inside the named subentry. inside is reset at
        // every SUBENT record, and the loop stops as soon as line is set.
        for (int L = 1; L <= f.doc.lineCount() && line == 0; ++L) {
            const std::string_view r = f.doc.line(L);
            if (RecordHead(r) == "SUBENT")
                inside = r.find(c.subent) != std::string_view::npos;
            else if (inside && RecordKey(r) == c.keyword)
                line = L;
        }
        ASSERT_GT(line, 0);
        // An echo composer hands back the request's text and pointer mode unchanged, so any
        // difference in the document comes from the round trip itself.
        f.composers.add(c.keyword, [](const ComposerRequest& r) {
            ComposerResult echo;
            echo.lines = r.text;
            echo.pointerMode = r.pointerMode;
            return std::optional<ComposerResult>(echo);
        });
        f.doc.setCaret(line, 5);
        EditAtCaret(f.ctx, f.session, f.composers);
        // The whole file must match byte for byte, including records outside the edited block.
        EXPECT_EQ(f.doc.text(), original);
    }
}

TEST(KeywordEdit, AuthorListLosesItsParenthesesAndIsRewritten)
{
    Fixture f;
    f.composer.answer = linesResult({"b. new, c. other"});
    ASSERT_TRUE(f.editAt(5, "AUTHOR"));
    // The composer sees the list without its surrounding parentheses.
    EXPECT_EQ(f.composer.requests[0].text, Strings{"A.Author"});
    // When written back, initials are capitalised, the blanks after dots and commas are removed,
    // and the list is put in parentheses.
    EXPECT_EQ(f.line(5), "AUTHOR     (B.New,C.Other)");
}

TEST(KeywordEdit, TitleGoesThroughTheNormalPlacement)
{
    {
        Fixture f;
        f.composer.answer = linesResult({"New title"});
        // The prompter answers Yes to the replace question asked below.
        f.prompter.answer(Answer::Yes);
        ASSERT_TRUE(f.editAt(4, "TITLE"));
        EXPECT_EQ(f.composer.requests[0].caption, "Title Edit");
        EXPECT_EQ(f.prompter.texts(), Strings{"ENTRY already contains TITLE. Replace information?"});
        EXPECT_EQ(f.line(4), "TITLE      New title");
        // Replacing one record with one record keeps the sample at 28 lines.
        EXPECT_EQ(f.doc.lineCount(), 28);
    }
    {
        // A one-line blank block is replaced without the question; "NO TITLE"
        // writes the COMMENT after it.
        Fixture f("ENTRY            12345\nSUBENT        12345001\nBIB\nTITLE\nENDBIB\nENDSUBENT\nENDENTRY\n");
        ComposerResult r;
        r.noTitle = true;
        r.commentLines = {"Only a comment"};
        f.composer.answer = r;
        ASSERT_TRUE(f.editAt(4, "TITLE"));
        // A blank TITLE record reaches the composer as one empty line.
        EXPECT_TRUE(f.composer.requests[0].text == Strings{""});
        EXPECT_TRUE(f.prompter.messages().empty());
        EXPECT_EQ(f.line(4), "TITLE      No Title");
        EXPECT_EQ(f.line(5), "COMMENT    Only a comment");
        EXPECT_EQ(f.line(6), "ENDBIB");
        ASSERT_TRUE(f.doc.undo());
        EXPECT_EQ(f.line(4), "TITLE");
        // Undo removes both the TITLE text and the added COMMENT in one step, leaving the original
        // 8 lines.
        EXPECT_EQ(f.doc.lineCount(), 8);
    }
}

TEST(KeywordEdit, FaultySubentryAsksFirst)
{
    // The same faulty file is run once answering No and once answering Yes.
    for (const bool go : {false, true}) {
        // Without ENDBIB the BIB section ends at DATA; the caret is in DATA.
        Fixture f("SUBENT        12345002\nBIB\nMETHOD     (TOF)\nDATA                 1          1\nEN\nMEV\n"
                  "1.0\nENDDATA\nENDSUBENT\n");
        f.prompter.answer(go ? Answer::Yes : Answer::No);
        // The composer has no answer set, so even after Yes it cancels and the edit reports false.
        EXPECT_FALSE(f.editAt(5, "DATA"));
        // A warning is shown first, then a question; both name the subaccession.
        EXPECT_EQ(f.prompter.texts(),
                  (Strings{"ATTENTION! SUBENTRY 12345002: BIBEND is missed. ",
                           "SUBENTRY 12345002: BIBEND is missed. There may be mistakes. Continue edit?"}));
        ASSERT_EQ(f.composer.requests.size(), go ? 1u : 0u);
        if (go) {
            EXPECT_EQ(f.composer.requests[0].keyword, "DATA");
            EXPECT_EQ(f.composer.requests[0].section.first, 4);
            EXPECT_EQ(f.composer.requests[0].section.last, 8);
        }
    }
}

TEST(KeywordEdit, SectionsGoToTheirTableEditors)
{
    Fixture f;
    ComposerResult r;
    r.records = Strings{"COMMON               1          3", "EN", "MEV", " 2.0", "ENDCOMMON            3"};
    f.composer.answer = r;
    ASSERT_TRUE(f.editAt(18, "COMMON"));
    const ComposerRequest& q = f.composer.requests[0];
    EXPECT_EQ(q.keyword, "COMMON");
    EXPECT_EQ(q.section.first, 16);
    EXPECT_EQ(q.section.last, 20);
    // A section is sent as its whole set of records, COMMON to ENDCOMMON.
    EXPECT_EQ(q.text.size(), 5u);
    // The answer's records replace the section; the value record becomes " 2.0".
    EXPECT_EQ(f.line(19), " 2.0");

    Fixture nocommon;
    nocommon.composer.answer = r;
    ASSERT_TRUE(nocommon.editAt(8, "COMMON"));
    EXPECT_TRUE(nocommon.composer.requests[0].text.empty());
    EXPECT_EQ(nocommon.line(8), "COMMON               1          3");
    EXPECT_EQ(nocommon.line(12), "ENDCOMMON            3");
    EXPECT_EQ(nocommon.line(13), "ENDSUBENT            6");
    // Removing one record and adding five takes the document from 28 to 32 lines.
    EXPECT_EQ(nocommon.doc.lineCount(), 32);

    Fixture data;
    EXPECT_FALSE(data.editAt(22, "COMMON")); // no DATA editor registered
    EXPECT_EQ(data.prompter.texts(), Strings{"Edit is not provided for this keyword"});
}

TEST(KeywordComposer, NewInputGetsChoicesAndInserts)
{
    Fixture f;
    ComposerResult r = linesResult({"Main title"});
    r.placement = Placement::Subent001;
    r.noTitle = true;
    r.commentLines = {"Why there is no title"};
    f.composer.answer = r;
    f.composers.add("TITLE", f.composer.fn());
    f.doc.setCaret(12, 1);
    f.prompter.answer(Answer::Yes); // replace the existing TITLE
    // inpTitle opens the composer for new input, not for editing an existing block.
    ASSERT_TRUE(OpenKeywordComposer(f.ctx, f.session, f.composers, *FindKeywordAction("inpTitle")));
    const ComposerRequest& q = f.composer.requests[0];
    EXPECT_EQ(q.caption, "Title Input");
    EXPECT_FALSE(q.editing);
    // The placement preset offered to the dialog comes from the action's rule.
    EXPECT_EQ(q.choices.preset, Placement::Subent001);
    // Placement Subent001 replaces the existing TITLE of the first subentry after the Yes answer.
    EXPECT_EQ(f.line(4), "TITLE      No Title");
    EXPECT_EQ(f.line(7), "COMMENT    Why there is no title");
    EXPECT_EQ(f.line(8), "ENDBIB               3");
    ASSERT_TRUE(f.doc.undo()); // both keywords are one step
    EXPECT_EQ(f.doc.text(), MemoryDocument(kTwoSubentries).text());

    Fixture none;
    // With no composer registered for METHOD, nothing opens and the call returns false.
    EXPECT_FALSE(OpenKeywordComposer(none.ctx, none.session, none.composers, *FindKeywordAction("inpMETHOD")));
}

} // namespace
} // namespace caldera

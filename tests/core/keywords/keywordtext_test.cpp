/*
 * Tests how KeywordText edits a keyword's lines: placing codes into parentheses, appending to the
 * last line, inserting at the cursor and compressing lines, and the AUTHOR clean-ups of footnote
 * marks and spacing. Each test drives a fresh KeywordText and compares its lines, while a
 * ScriptedPrompter supplies answers and records messages.
 */
#include "keywords/keywordtext.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::ScriptedPrompter;

// When the cursor line has no ")", the code goes into the first line that has one. A text with no
// parenthesis at all gets a new "(AB)" line.
TEST(KeywordText, CodesGoIntoParentheses)
{
    ScriptedPrompter p;
    KeywordText t("METHOD");
    EXPECT_TRUE(t.addCodeToString("A", p)); // empty text: a new line
    EXPECT_EQ(t.lines(), std::vector<std::string>{"(A)"});
    t.setCursor(1, 2);
    EXPECT_TRUE(t.addCodeToString("B", p));
    EXPECT_EQ(t.lines(), std::vector<std::string>{"(A,B)"});
    t.addLine("free text");
    t.setCursor(2, 3); // a line without ")": the first line that has one
    EXPECT_TRUE(t.addCodeToString("C", p));
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"(A,B,C)", "free text"}));
    EXPECT_TRUE(t.addCodeLine("D", p));
    EXPECT_EQ(t.lines().back(), "(D)");
    EXPECT_TRUE(p.messages().empty());

    // Substring search: "AB" is met in "(AB1)".
    KeywordText u("METHOD");
    u.setLines({"no parenthesis here"});
    EXPECT_TRUE(u.addCodeToString("AB", p));
    EXPECT_EQ(u.lines().back(), "(AB)");
    // The duplicate question fires for "A" because "(AB)" contains it as a substring, and the Yes
    // answer lets the code be added.
    p.answer(Answer::Yes);
    EXPECT_TRUE(u.addCodeLine("A", p));
    EXPECT_EQ(p.texts(), std::vector<std::string>{"This code is already entered. Continue to add?"});
}

// With the comma flag, a comma is added only when the last line does not already end in one, and a
// leading ", " is dropped on an empty text. A closed parenthesis takes the text before its ")",
// and an open one stays open. With both flags off, the text is joined with a blank.
TEST(KeywordText, AppendToLastLine)
{
    struct Case {
        std::vector<std::string> lines;
        const char* text;
        bool comma, paren;
        std::vector<std::string> expected;
    } cases[] = {
        {{"(A.Smith,B.Jones)"}, "nTOF Collaboration", true, true, {"(A.Smith,B.Jones,nTOF Collaboration)"}},
        {{}, ", nTOF Collaboration", true, true, {"nTOF Collaboration"}},
        {{"(A.Smith,B.Jones"}, "nTOF Collaboration", true, true, {"(A.Smith,B.Jones,nTOF Collaboration"}},
        {{"(A.Smith,"}, "B.Jones", true, true, {"(A.Smith,B.Jones"}},
        {{"(CODE) text"}, "more", false, false, {"(CODE) text more"}},
    };
    for (const auto& c : cases) {
        KeywordText t("AUTHOR");
        t.setLines(c.lines);
        t.appendToLastLine(c.text, c.comma, c.paren);
        EXPECT_EQ(t.lines(), c.expected) << c.text;
    }
}

// Columns are 1-based: column 2 inserts after "a" and the cursor moves to 4, past the inserted
// text. compress joins all the lines with single blanks.
TEST(KeywordText, InsertAtCursorAndCompress)
{
    KeywordText t("COMMENT :");
    t.setLines({"abc", ""});
    t.setCursor(1, 2);
    t.insertAtCursor("XY");
    EXPECT_EQ(t.lines().front(), "aXYbc");
    EXPECT_EQ(t.cursorColumn(), 4);
    t.setCursor(2, 1); // just after a line break: a new last line
    t.insertAtCursor("degree");
    EXPECT_EQ(t.lines(), (std::vector<std::string>{"aXYbc", "", "degree"}));

    KeywordText c("COMMENT :");
    c.setLines({"(A) x", "(B) y", "z"});
    c.compress();
    EXPECT_EQ(c.lines(), std::vector<std::string>{"(A) x (B) y z"});
}

// Footnote digits are removed, as are the blanks after initials, while "and" acts as a separator
// and the names are capitalized inside one pair of parentheses. With the space flag on, compress
// puts a blank after each comma.
TEST(KeywordText, AuthorFootnotesAndSpaces)
{
    KeywordText t("AUTHOR");
    t.setLines({"j. smith 1, a. b. jones2 and c. brown"});
    t.deleteFootnoteDigits();
    EXPECT_EQ(t.lines(), std::vector<std::string>{"(J.Smith,A.B.Jones,C.Brown)"});

    t.setLines({"(J.Smitha,A.B.Jonesb,C.Brownc)"});
    t.deleteFootnoteLetters();
    EXPECT_EQ(t.lines(), std::vector<std::string>{"(J.Smith,A.B.Jones,C.Brown)"});

    t.setSpaceInAuthorList(true);
    t.setLines({"(A.Smith,B.Jones)"});
    t.compress();
    EXPECT_EQ(t.lines(), std::vector<std::string>{"(A.Smith, B.Jones)"});
}

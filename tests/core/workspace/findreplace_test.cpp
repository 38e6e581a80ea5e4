#include "entry/memorydocument.h"
#include "workspace/caretinsert.h"
#include "workspace/findreplace.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::ScriptedPrompter;

TEST(WordAtCaret, WordCharactersAroundTheCaret)
{
    MemoryDocument doc("TITLE      Fission of U-235\n");
    struct Case {
        int column;
        const char* word;
    } cases[] = {{1, "TITLE"}, {3, "TITLE"}, {6, "TITLE"}, {7, ""}, {12, "Fission"}, {26, "235"}, {27, "235"}, {29, "235"}, {40, "235"}}; // 40: the caret stops after the line's end
    for (const auto& c : cases) {
        doc.setCaret(1, c.column);
        EXPECT_EQ(WordAtCaret(doc), c.word) << c.column;
    }
}

TEST(FindText, DirectionCaseWholeWordsAndScope)
{
    MemoryDocument doc("abc Abc\nxabc abc\n");
    ScriptedPrompter p;
    SearchOptions o;
    doc.setCaret(1, 1);
    ASSERT_TRUE(FindText(doc, "abc", o, p));
    EXPECT_EQ(doc.selectedText(), "abc");
    EXPECT_EQ(doc.caretColumn(), 4);
    ASSERT_TRUE(FindText(doc, "abc", o, p)); // case-insensitive: "Abc"
    EXPECT_EQ(doc.caretColumn(), 8);

    o.matchCase = true;
    o.wholeWords = true;
    ASSERT_TRUE(FindText(doc, "abc", o, p)); // skips "xabc"
    EXPECT_EQ(doc.caretLine(), 2);
    EXPECT_EQ(doc.caretColumn(), 9);
    EXPECT_FALSE(FindText(doc, "abc", o, p));
    EXPECT_EQ(p.texts().back(), "Search string abc not found");

    // "Entire scope" searching up starts at the last line; the caret lands on
    // the match's start so the next search goes on before it.
    o = SearchOptions{};
    o.backward = true;
    MoveToSearchScope(doc, true);
    ASSERT_TRUE(FindText(doc, "abc", o, p));
    EXPECT_EQ(doc.caretLine(), 2);
    EXPECT_EQ(doc.caretColumn(), 6);
    ASSERT_TRUE(FindText(doc, "abc", o, p));
    EXPECT_EQ(doc.caretColumn(), 2);
    ASSERT_TRUE(FindText(doc, "abc", o, p));
    EXPECT_EQ(doc.caretLine(), 1);
    EXPECT_EQ(doc.caretColumn(), 5);
}

TEST(FindText, GlobalWrapsOnce)
{
    MemoryDocument doc("needle\nhay\nhay\n");
    ScriptedPrompter p;
    SearchOptions o;
    doc.setCaret(2, 1);
    EXPECT_FALSE(FindText(doc, "needle", o, p));
    o.global = true;
    ASSERT_TRUE(FindText(doc, "needle", o, p));
    EXPECT_EQ(doc.caretLine(), 1);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Search string needle not found"});
}

TEST(ReplaceText, YesNoYesReplacesTwoThenReportsNotFound)
{
    MemoryDocument doc("fe fe\nfe\n");
    ScriptedPrompter p;
    p.answer(Answer::Yes);
    p.answer(Answer::No);
    p.answer(Answer::Yes);
    const auto r = ReplaceText(doc, "fe", "Fe-56", SearchOptions{}, p);
    EXPECT_EQ(r.replaced, 2);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(doc.text(), "Fe-56 fe\nFe-56\n");
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Replace fe ?", "Replace fe ?", "Replace fe ?",
                                                   "Search string fe not found"}));
    // The whole loop is one undo step.
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), "fe fe\nfe\n");
}

TEST(ReplaceText, CancelCollapsesToTheMatchStartAndSaysNothing)
{
    MemoryDocument doc("a xx b xx\n");
    ScriptedPrompter p;
    p.answer(Answer::Yes);
    p.answer(Answer::Cancel);
    const auto r = ReplaceText(doc, "xx", "y", SearchOptions{}, p);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(doc.line(1), "a y b xx");
    EXPECT_FALSE(doc.hasSelection());
    EXPECT_EQ(doc.caretColumn(), 7);
    EXPECT_EQ(p.texts().size(), 2u);
}

TEST(ReplaceText, GlobalLoopEndsWhateverTheAnswers)
{
    // A replacement that contains the search text, answered Yes every time,
    // and answers of No: each match is met once, then the loop stops where
    // it started.
    for (const bool yes : {true, false}) {
        MemoryDocument doc("ab ab\nab\n");
        doc.setCaret(1, 4); // inside the text: the loop wraps
        ScriptedPrompter p;
        for (int i = 0; i < 3; ++i)
            p.answer(yes ? Answer::Yes : Answer::No);
        SearchOptions o;
        o.global = true;
        const auto r = ReplaceText(doc, "ab", "abab", o, p);
        EXPECT_TRUE(p.scriptDone());
        EXPECT_EQ(r.replaced, yes ? 3 : 0);
        EXPECT_EQ(doc.text(), yes ? "abab abab\nabab\n" : "ab ab\nab\n");
        EXPECT_EQ(p.texts().back(), "Search string ab not found");
    }
    // Replace all without questions, searching up, with wrapping.
    MemoryDocument doc("x.x.x\n");
    doc.setCaret(1, 3);
    ScriptedPrompter p;
    SearchOptions o;
    o.global = true;
    o.backward = true;
    o.replaceAll = true;
    EXPECT_EQ(ReplaceText(doc, "x", "xx", o, p).replaced, 3);
    EXPECT_EQ(doc.line(1), "xx.xx.xx");
}

TEST(InsertAtCaret, SymbolsGoIntoTheCaretLine)
{
    MemoryDocument doc("COMMENT    at 20 C\n");
    doc.setCaret(1, 17);
    InsertAtCaret(doc, kSymbolTable[0]);
    EXPECT_EQ(doc.line(1), "COMMENT    at 20degree C");
    EXPECT_EQ(doc.caretColumn(), 23);
    doc.setCaret(1, 30); // beyond the end: the caret stops at the end, as in the editor
    InsertAtCaret(doc, kSymbolTable[11]);
    EXPECT_EQ(doc.line(1), "COMMENT    at 20degree C~");
    EXPECT_EQ(kSymbolTable.size(), 12u);
    EXPECT_EQ(kSymbolTable[7], "nu-bar");
}

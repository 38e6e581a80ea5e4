/*
 * Tests how the keyword writer splits typed text into records no wider than 66 columns:
 * WizardKeywordRecords for free-text keywords, with special AUTHOR rules, and CodeTextRecords for
 * a bracketed code followed by text. One helper checks many results the same way, by stripping
 * blanks and comparing the characters left with those of the input. Wrapping may therefore move
 * text but must never lose or reorder it. Further tests pin exact breaks after author commas and
 * at opening brackets, and the output for empty input.
 */
#include "create/wizardwriter.h"
#include "entry/columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include <string>
#include <vector>

using namespace caldera;

namespace {

// Every record within column 66, none without text, and every non-blank
// character of the input kept in order.
void expectWellFormed(const std::vector<std::string>& records, const std::string& keyword, const std::string& input,
                      std::size_t continuation)
{
    // Every input used here is non-empty, so at least one record must come out.
    ASSERT_FALSE(records.empty());
    std::string kept;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string& r = records[i];
        // kTextLast is the last usable column; a longer record would overflow the record layout.
        EXPECT_LE(r.size(), static_cast<std::size_t>(kTextLast)) << r;
        // Head-record text starts after the keyword field, which ends at kHeadLast; continuation
        // records start at the caller's indent.
        const std::size_t textFrom = i == 0 ? static_cast<std::size_t>(kHeadLast) : continuation;
        // A record holding only its keyword or indent would mean a break produced a record with no
        // text.
        ASSERT_GT(r.size(), textFrom) << "record without text: '" << r << "'";
        if (i == 0)
            EXPECT_EQ(r.substr(0, keyword.size()), keyword);
        else
            EXPECT_EQ(r.substr(0, continuation), std::string(continuation, ' '));
        // Only non-blank characters are compared, since wrapping may add or drop blanks at a
        // break.
        for (char c : r.substr(textFrom))
            if (c != ' ')
                kept += c;
    }
    std::string wanted;
    // Newlines between typed lines are ignored as well as blanks.
    for (char c : input)
        if (c != ' ' && c != '\n')
            wanted += c;
    if (keyword == "AUTHOR") { // the AUTHOR rules add the brackets and change the case
        kept.erase(std::remove_if(kept.begin(), kept.end(), [](char c) { return c == '(' || c == ')'; }), kept.end());
        for (auto* s : {&kept, &wanted})
            std::transform(s->begin(), s->end(), s->begin(), [](unsigned char c) { return std::toupper(c); });
    }
    EXPECT_EQ(kept, wanted);
}

} // namespace

TEST(WizardWriter, LongWordsTerminateAndKeepEverything)
{
    // A 100-character word is wider than any record, so the writer must cut it. The helper then
    // proves the writer finishes and keeps every character.
    const std::string word100(100, 'W');
    // Long tokens without blanks test breaking inside a word in HISTORY and COMMENT text.
    const std::string doi = "DOI:10.1103/PhysRevC.99.0123456789/abcdefghijklmnopqrstuvwxyz0123456789";
    struct Case {
        const char* keyword;
        std::vector<std::string> lines;
        bool author;
    };
    const Case cases[] = {
        {"TITLE", {word100}, false},
        {"TITLE", {"Short " + word100 + " tail"}, false},
        {"HISTORY", {"(20261213C) Compiled, see " + doi}, false},
        {"COMMENT", {doi, doi}, false},
        {"AUTHOR", {"J.Smith " + word100}, true},
        {"AUTHOR", {"Verylongname Anotherlongname Yetanotherlongname Morenamesthatgoon Endname"}, true},
    };
    for (const auto& c : cases) {
        const auto records = WizardKeywordRecords(c.keyword, c.lines, c.author);
        std::string input;
        for (const auto& l : c.lines)
            input += l;
        // Continuation text starts at kHeadLast, the same column as head text.
        expectWellFormed(records, c.keyword, input, kHeadLast);
    }
}

TEST(WizardWriter, AuthorsBreakAfterCommasAndEmptyFramesWriteNothing)
{
    const auto a = WizardKeywordRecords("AUTHOR", {"j. smith, a. b. jones"}, true);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], "AUTHOR     (J.Smith,A.B.Jones)");

    std::string many;
    // Twelve authors joined by comma and blank, long enough to need several records.
    for (int i = 0; i < 12; ++i)
        many += (i ? ", " : "") + std::string("A.B.Author") + std::to_string(i);
    const auto b = WizardKeywordRecords("AUTHOR", {many}, true);
    ASSERT_GT(b.size(), 1u);
    // Every record but the last ends on a comma and stays within 64 columns, so breaks fall only
    // between authors.
    for (std::size_t i = 0; i + 1 < b.size(); ++i) {
        EXPECT_EQ(b[i].back(), ',') << b[i];
        EXPECT_LE(b[i].size(), 64u);
    }
    // Continuation records place the next author after eleven blanks.
    EXPECT_EQ(b[1].substr(0, 12), std::string(11, ' ') + "A");

    // No lines, or only blank lines, produce no records. The fourth argument asks for the empty
    // keyword record instead, which is its eleven-column head.
    EXPECT_TRUE(WizardKeywordRecords("SAMPLE", {}, false).empty());
    EXPECT_TRUE(WizardKeywordRecords("SAMPLE", {"", "  "}, false).empty());
    EXPECT_EQ(WizardKeywordRecords("SAMPLE", {}, false, true), std::vector<std::string>{"SAMPLE     "});
}

TEST(WizardWriter, ParenthesisStartsANewRecord)
{
    // Typed lines are joined with a blank into one record, except that a line starting with '('
    // opens a new record at the continuation indent.
    const auto r = WizardKeywordRecords("INSTITUTE", {"(1USALAS)", "text", "(2FRSAC) more"}, false);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0], "INSTITUTE  (1USALAS) text");
    EXPECT_EQ(r[1], "           (2FRSAC) more");
}

TEST(CodeTextWriter, HeadTextAndContinuations)
{
    // With empty text, the code record still ends in a blank after the bracket.
    EXPECT_EQ(CodeTextRecords("STATUS", "TABLE", ""), std::vector<std::string>{"STATUS     (TABLE) "});
    // The backquote is written as an apostrophe, and the newline is removed with no blank in its
    // place.
    const auto joined = CodeTextRecords("HISTORY", "20240305C", "Compiled`s\nnote");
    EXPECT_EQ(joined, std::vector<std::string>{"HISTORY    (20240305C) Compiled'snote"});

    // A long link with no blanks forces a break inside a word. The loop below then checks width,
    // the 23-column head, the 12-blank continuations and that no character is lost.
    const std::string doi = "https://doi.org/10.1103/PhysRevC.99.0123456789/abcdefghijklmnopqrstuvwxyz0123456789";
    const std::string longText = "Data taken from the thesis, see " + doi + " and the words that follow it here.";
    const auto r = CodeTextRecords("HISTORY", "20240305C", longText);
    ASSERT_GT(r.size(), 2u);
    EXPECT_EQ(r[0].substr(0, 23), "HISTORY    (20240305C) ");
    std::string kept;
    for (std::size_t i = 0; i < r.size(); ++i) {
        EXPECT_LE(r[i].size(), 66u) << r[i];
        const std::size_t from = i == 0 ? 23 : 12;
        ASSERT_GT(r[i].size(), from) << "empty record";
        if (i > 0) {
            EXPECT_EQ(r[i].substr(0, 12), std::string(12, ' '));
        }
        for (char c : r[i].substr(from))
            if (c != ' ')
                kept += c;
    }
    std::string wanted;
    for (char c : longText)
        if (c != ' ')
            wanted += c;
    EXPECT_EQ(kept, wanted);
}

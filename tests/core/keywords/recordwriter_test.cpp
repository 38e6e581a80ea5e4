/*
 * Checks the keyword-record writer and the text clean-up it builds on. WriteKeywordRecords turns a
 * keyword and typed lines into fixed-column records. CompressText and SqueezeAuthorPunctuation
 * shape the text first, and InsertRecordsAtCaret places finished records in a document. A table of
 * named cases pins the exact output for each WriterOptions regime. A randomized property test then
 * checks thousands of inputs: every record must fit within kTextLast columns, and the non-blank
 * characters written from the flag column on must equal, in order, those of the normalised input.
 */
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "keywords/compress.h"
#include "keywords/recordwriter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace caldera {
namespace {

using Lines = std::vector<std::string>;

// One row of the table: keyword and typed lines go in with options, expected holds the exact
// records, and name labels a failing row through SCOPED_TRACE.
struct WriterCase {
    const char* name;
    std::string keyword;
    Lines lines;
    WriterOptions options;
    Lines expected;
};

// Options for the author regime. space chooses whether the rebuilt author list keeps a blank after
// each comma; the two author-rules rows show the list with and without those blanks.
WriterOptions author(bool space = false)
{
    WriterOptions o;
    o.authorRules = true;
    o.spaceInAuthorList = space;
    return o;
}

// With only pointerRequest set, a typed line such as 1(MON2) is written with the digit in column
// 11, so the code still opens in column 12.
WriterOptions pointer()
{
    WriterOptions o;
    o.pointerRequest = true;
    return o;
}

// userFormat keeps the typed spacing, leading and trailing blanks included, when there are several
// lines. A single line is trimmed, and long lines still wrap so that nothing reaches column 67.
WriterOptions userFormat()
{
    WriterOptions o;
    o.userFormat = true;
    return o;
}

// An edited block with pointers: each line starts with its record's column 11.
WriterOptions pointerLines(bool user = false)
{
    WriterOptions o;
    o.pointerRequest = true;
    o.pointerLines = true;
    // With user also set, each line keeps its own indentation, as the ADD-RES row shows: a
    // continuation with leading blanks keeps them.
    o.userFormat = user;
    return o;
}

// Joins n copies with single blanks and no blank at either end. For example, repeatWords("abcd",
// 10) is 10*4 + 9 = 49 characters.
std::string repeatWords(const std::string& word, int n)
{
    std::string s;
    for (int i = 0; i < n; ++i)
        s += (i ? " " : "") + word;
    return s;
}

// Plain concatenation without separators; times("aaaa,", 13) is 65 characters, too long for one
// record, so the long-parentheses row must break after a comma.
std::string times(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

// A 100-character word with no blank, comma or hyphen, so the writer has no break point and must
// cut it hard.
const std::string kLongWord(100, 'x');

// In every expected record the keyword fills columns 1 to 10. Column 11 holds a pointer or a
// blank, and text starts in column 12, so a continuation record begins with 11 blanks.
std::vector<WriterCase> writerCases()
{
    // The long-word rows fix the text width. kLongWord is cut 53 + 47, so a record holds the 11
    // prefix columns plus at most 53 text characters. The hard-split author row cuts its
    // 80-character list after 52 characters, because the added opening parenthesis takes the first
    // text column.
    return {
        {"code line", "INSTITUTE", {"(1USAORL)"}, {}, {"INSTITUTE  (1USAORL)"}},
        {"code lines start records, plain lines continue", "METHOD",
         {"(CODE1) First text.", "(CODE2) Second text.", "third"}, {},
         {"METHOD     (CODE1) First text.", "           (CODE2) Second text. third"}},
        {"blank after the code", "DETECTOR", {"(CODE)text"}, {}, {"DETECTOR   (CODE) text"}},
        {"doi starts a record", "REFERENCE", {"(J,PR/C,12,345,1990)", "#doi:10.1000/xyz"}, {},
         {"REFERENCE  (J,PR/C,12,345,1990)", "           #doi:10.1000/xyz"}},
        {"DOI in upper case too", "REFERENCE", {"(J,PR/C,12,345,1990)", "#DOI:10.1/A"}, {},
         {"REFERENCE  (J,PR/C,12,345,1990)", "           #DOI:10.1/A"}},
        {"apostrophe and backquote written as apostrophes", "COMMENT", {"the author's  data, a`b"}, {},
         {"COMMENT    the author's data, a'b"}},
        {"blanks and tabs collapse", "COMMENT", {"  a\t\tb   c  "}, {}, {"COMMENT    a b c"}},
        {"pointer in column 11", "REACTION", {"1(26-FE-56(N,G)26-FE-57,,SIG)", "2(26-FE-54(N,G),,SIG)"}, {},
         {"REACTION  1(26-FE-56(N,G)26-FE-57,,SIG)", "          2(26-FE-54(N,G),,SIG)"}},
        {"pointer request keeps a code in column 12", "MONITOR", {"(MON1) text", "1(MON2)"}, pointer(),
         {"MONITOR    (MON1) text", "          1(MON2)"}},
        {"pointer lines are never joined; only x( lines use column 11", "RAD-DET", {"1(CODE) a", "more", "(C2)"},
         {}, {"RAD-DET   1(CODE) a", "           more", "           (C2)"}},
        {"blank only after the code opened by the first character", "STATUS",
         {"(TABLE) Text (p.385) of Nucl.Sci.Eng.53(1974)370"}, {},
         {"STATUS     (TABLE) Text (p.385) of Nucl.Sci.Eng.53(1974)370"}},
        {"combination rows keep their operators and closing parentheses", "REACTION",
         {"((92-U-238(N,G)92-U-239,,SIG)/", "(79-AU-197(N,G)79-AU-198,,SIG))", "(A)+", "(B)text"}, {},
         {"REACTION   ((92-U-238(N,G)92-U-239,,SIG)/", "           (79-AU-197(N,G)79-AU-198,,SIG))",
          "           (A)+", "           (B) text"}},
        {"one-line ratio untouched", "REACTION", {"((92-U-235(N,F),,SIG)/(3-LI-6(N,T)2-HE-4,,SIG))"}, {},
         {"REACTION   ((92-U-235(N,F),,SIG)/(3-LI-6(N,T)2-HE-4,,SIG))"}},
        {"author rules", "AUTHOR", {"j. smith 1, a. b. jones2 and c. brown"}, author(),
         {"AUTHOR     (J.Smith,A.B.Jones,C.Brown)"}},
        {"author rules with blanks", "AUTHOR", {"j. smith 1, a. b. jones2 and c. brown"}, author(true),
         {"AUTHOR     (J.Smith, A.B.Jones, C.Brown)"}},
        {"author list over lines", "AUTHOR", {"j. smith,", "a. jones AND b. brown"}, author(),
         {"AUTHOR     (J.Smith, A.Jones,B.Brown)"}},
        {"author trailing comma dropped, nTOF", "AUTHOR", {"ntof collaboration,"}, author(),
         {"AUTHOR     (nTOF Collaboration)"}},
        {"wrap at blanks within 65 columns", "COMMENT", {repeatWords("abcd", 20)}, {},
         {"COMMENT    " + repeatWords("abcd", 10), "           " + repeatWords("abcd", 10)}},
        {"wrapped piece beginning with ( starts in column 13", "COMMENT",
         {repeatWords("abcd", 10) + " (xyzw) " + repeatWords("efgh", 3)}, {},
         {"COMMENT    " + repeatWords("abcd", 10), "            (xyzw) " + repeatWords("efgh", 3)}},
        {"short parentheses: no break at commas", "METHOD",
         {"(ACTIV) " + std::string(40, 'a') + " bbb,ccc-dddddddddddd"}, {},
         {"METHOD     (ACTIV) " + std::string(40, 'a'), "           bbb,ccc-dddddddddddd"}},
        {"short parentheses: break after a hyphen", "METHOD",
         {"(ACTIV) " + std::string(40, 'a') + " bb-cccccccccc"}, {},
         {"METHOD     (ACTIV) " + std::string(40, 'a') + " bb-", "           cccccccccc"}},
        {"long parentheses: break after commas", "COMMENT", {"(" + times("aaaa,", 13) + ")"}, {},
         {"COMMENT    (" + times("aaaa,", 10), "           " + times("aaaa,", 3) + ")"}},
        {"long word split hard", "COMMENT", {kLongWord}, {},
         {"COMMENT    " + kLongWord.substr(0, 53), "           " + kLongWord.substr(53)}},
        {"long word on a continuation never loops", "COMMENT", {"short " + kLongWord}, {},
         {"COMMENT    short", "           " + kLongWord.substr(0, 53), "           " + kLongWord.substr(53)}},
        {"quoted text kept whole", "TITLE",
         {repeatWords("abcd", 9) + " \"quoted words here\" tail"}, {},
         {"TITLE      " + repeatWords("abcd", 9), "           \"quoted words here\" tail"}},
        {"quoted run longer than a line split hard", "TITLE", {"\"" + repeatWords("ab", 40) + "\""}, {},
         {"TITLE      \"ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab a",
          "           b ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab ab",
          "           ab ab ab ab ab\""}},
        {"author without commas split hard", "AUTHOR", {repeatWords("Abcdefgh", 9)}, author(),
         {"AUTHOR     (" + repeatWords("Abcdefgh", 9).substr(0, 52),
          "           " + repeatWords("Abcdefgh", 9).substr(52) + ")"}},
        {"author list breaks after commas", "AUTHOR", {repeatWords("a.bcdefgh,", 8)}, author(),
         {"AUTHOR     (A.Bcdefgh,A.Bcdefgh,A.Bcdefgh,A.Bcdefgh,A.Bcdefgh,", "           A.Bcdefgh,A.Bcdefgh,A.Bcdefgh)"}},
        {"zero lines write nothing", "COMMENT", {}, {}, {}},
        {"empty keyword adds continuation records", "", {"(B) more"}, {}, {"           (B) more"}},
        {"text after a keyword-only first line stays in column 12", "TITLE", {"", "abc"}, {},
         {"TITLE      abc"}},
        {"user format as typed", "COMMENT", {"  free  text  ", "second"}, userFormat(),
         {"COMMENT      free  text  ", "           second"}},
        {"user format single line trimmed", "COMMENT", {"one  "}, userFormat(), {"COMMENT    one"}},
        {"user format long line kept out of column 67", "COMMENT", {repeatWords("abcd", 12)}, userFormat(),
         {"COMMENT    " + repeatWords("abcd", 10), "           abcd abcd"}},
        {"pointer lines: column 11 is each line's first character, whatever follows it", "ANALYSIS",
         {"1.Averaged  energy", " yield", "2 at  room", "A(CODE)text", "(CODE) from column 12", "Bias"},
         pointerLines(),
         {"ANALYSIS  1.Averaged energy", "           yield", "          2 at room", "          A(CODE) text",
          "           (CODE) from column 12", "          Bias"}},
        {"pointer lines in user format keep their indentation", "ADD-RES",
         {"1Bias 1: <nu**2>=15.7", "         var(nu)= 1.6", "(CODE)", "Legacy"}, pointerLines(true),
         {"ADD-RES   1Bias 1: <nu**2>=15.7", "                   var(nu)= 1.6", "           (CODE)",
          "          Legacy"}},
        {"a long pointer line continues from column 12", "CORRECTION", {"1." + repeatWords("abcd", 14)},
         pointerLines(), {"CORRECTION1." + repeatWords("abcd", 10), "           " + repeatWords("abcd", 4)}},
        {"no title", "TITLE", {"ignored"}, [] { WriterOptions o; o.noTitle = true; return o; }(),
         {"TITLE      No Title"}},
    };
}

// All rows run in one test. SCOPED_TRACE names the failing row, and EXPECT_EQ lets the remaining
// rows still run after a mismatch.
TEST(RecordWriter, TableOfCases)
{
    for (const auto& c : writerCases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WriteKeywordRecords(c.keyword, c.lines, c.options), c.expected);
    }
}

// A typed tab takes the columns up to the next stop in the file, so it is
// written as those blanks before the wrap counts the record's length.
TEST(RecordWriter, UserFormatExpandsTabsBeforeWrapping)
{
    // Nine words after the two tabs make the first line long enough to wrap, so the result depends
    // on whether tabs were expanded before the length was measured.
    const std::string words = repeatWords("ghij", 9);
    const auto typed = WriteKeywordRecords("COMMENT", {"abc\tdef\t" + words, "\tx"}, userFormat());
    // The counterpart spells each tab as the blanks it should become. Equal outputs show that
    // expansion happens before wrapping, not after.
    const auto blanks =
        WriteKeywordRecords("COMMENT", {"abc        def        " + words, "           x"}, userFormat());
    EXPECT_EQ(typed, blanks);
    // ASSERT stops here if too few records were produced, since the loop below would then check no
    // wrapped record at all.
    ASSERT_GE(typed.size(), 3u);
    for (const auto& r : typed) {
        // 66 characters is the widest a user-format record may be, so nothing reaches column 67,
        // and no tab may survive into the output.
        EXPECT_LE(r.size(), 66u) << r;
        EXPECT_EQ(r.find('\t'), std::string::npos) << r;
    }
}

TEST(Compress, WholeTextBecomesOneLine)
{
    // LF and CR LF both become a single blank, joining the whole text into one line.
    EXPECT_EQ(CompressText("(A) x\n(B) y\r\nz", {}), "(A) x (B) y z");
    // Compression stores an apostrophe as a backquote; the writer turns it back into an
    // apostrophe, as the table's apostrophe row shows.
    EXPECT_EQ(CompressText("it's", {}), "it`s");
    // A code that opens the text gets a blank after its closing parenthesis. A parenthesis inside
    // a word, as on the next line, gets none.
    EXPECT_EQ(CompressText("(CODE)text", {}), "(CODE) text");
    EXPECT_EQ(CompressText("x(CODE)text Nucl.Sci.Eng.53(1974)370", {}), "x(CODE)text Nucl.Sci.Eng.53(1974)370");
    // Only the balanced group that starts the text counts as the code, nested parentheses
    // included. The blank goes after (A(B)c), not after (B) or (e).
    EXPECT_EQ(CompressText("(A(B)c)d(e)f", {}), "(A(B)c) d(e)f");
    EXPECT_EQ(CompressText("", {}), "");
    // The braced options are {authorRules, spaceInAuthorList}. Author rules capitalise each name,
    // drop the affiliation digits and the word 'and', join the names with commas and wrap the list
    // in parentheses.
    EXPECT_EQ(CompressText("j. smith 1, a. b. jones2 and c. brown", {true, false}), "(J.Smith,A.B.Jones,C.Brown)");
    EXPECT_EQ(CompressText("j. smith 1, a. b. jones2 and c. brown", {true, true}), "(J.Smith, A.B.Jones, C.Brown)");
    // Doubled commas and periods squeeze to one, blanks around them vanish, and the trailing '..'
    // keeps a single period inside the closing parenthesis.
    EXPECT_EQ(CompressText("a. one,,b. two,\nand c. three..", {true, false}), "(A.One,B.Two,C.Three.)");
}

TEST(Compress, AuthorRulesUseTheCyrillicCaseTable)
{
    // "иванов" in Windows-1251 becomes "Иванов".
    const std::string in = "\xE8\xE2\xE0\xED\xEE\xE2";
    // The expected text differs from the input only in its first byte, besides the added
    // parentheses: capitalisation touches just the name's first letter and leaves the other bytes
    // as typed.
    EXPECT_EQ(CompressText(in, {true, false}), "(\xC8\xE2\xE0\xED\xEE\xE2)");
}

// The pair cleanup must equal the rewrite "until none of these pairs remains".
TEST(Compress, PunctuationSqueezeReachesTheFixedPoint)
{
    // Reference model: it replaces the first occurrence of any listed pair, over and over, until a
    // full pass changes nothing. The real squeeze must reach this same fixed point.
    auto naive = [](std::string s) {
        static const char* pairs[][2] = {{". ", "."}, {" .", "."}, {", ", ","}, {" ,", ","}, {",,", ","}, {"..", "."}};
        for (bool changed = true; changed;) {
            changed = false;
            for (auto& p : pairs) {
                const size_t at = s.find(p[0]);
                if (at != std::string::npos) {
                    // Each replacement turns two characters into one, so the loop always ends
                    // after at most the string's length in changes.
                    s.replace(at, 2, p[1]);
                    changed = true;
                }
            }
        }
        return s;
    };
    // A fixed seed gives the same 5000 strings on every run, so any failure reproduces.
    std::mt19937 rng(7);
    // Only blanks, periods, commas and one letter, so the pairs overlap and chain. For example, "
    // . ," becomes " .," and then ".,", which takes two rounds.
    const std::string alphabet = " .,a";
    for (int n = 0; n < 5000; ++n) {
        // Lengths run from 0 to 11, so the empty string is included.
        std::string s(rng() % 12, ' ');
        for (char& c : s)
            c = alphabet[rng() % alphabet.size()];
        ASSERT_EQ(SqueezeAuthorPunctuation(s), naive(s)) << "input '" << s << "'";
    }
}

// Non-blank characters in order: what wrapping must never lose or reorder.
std::string ink(std::string_view s)
{
    std::string out;
    for (char c : s) {
        // Backquotes compare as apostrophes, because CompressText writes an apostrophe as a
        // backquote and the records carry apostrophes again.
        if (c != ' ')
            out += c == '`' ? '\'' : c;
    }
    return out;
}

std::string randomWord(std::mt19937& rng)
{
    static const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGH0123456789";
    static const std::string marks = "(),-.\"'`#:/";
    // In one case out of twenty, the length below is replaced by 40 to 139 characters, more than a
    // record's text can hold, so hard splits get exercised.
    const unsigned kind = rng() % 20;
    size_t length = 1 + rng() % 9;
    if (kind == 0)
        length = 40 + rng() % 100; // longer than a record
    std::string w;
    for (size_t i = 0; i < length; ++i)
        w += (rng() % 5 == 0) ? marks[rng() % marks.size()] : letters[rng() % letters.size()];
    return w;
}

TEST(RecordWriter, PropertyRecordsFitAndKeepEveryCharacter)
{
    std::mt19937 rng(20240229);
    for (int n = 0; n < 4000; ++n) {
        const std::string keyword(BibKeywordList[rng() % BibKeywordList.size()]);
        WriterOptions o;
        // Regime 0 is user format, 1 is pointer request, 2 and 3 are author rules, and 4 to 9 use
        // the plain defaults. The blank-after-comma flag is drawn separately for every case.
        const unsigned regime = rng() % 10;
        o.userFormat = regime == 0;
        o.pointerRequest = regime == 1;
        o.authorRules = regime >= 2 && regime <= 3;
        o.spaceInAuthorList = rng() % 2 == 0;
        // 0 to 7 lines, each with 0 to 24 words separated by one or two blanks, so zero lines and
        // empty lines both occur.
        Lines lines(rng() % 8);
        for (auto& line : lines) {
            const int words = static_cast<int>(rng() % 25);
            for (int w = 0; w < words; ++w)
                line += (w ? std::string(1 + rng() % 2, ' ') : "") + randomWord(rng);
        }

        const Lines records = WriteKeywordRecords(keyword, lines, o);

        // Expected ink: user format keeps the lines as typed. Otherwise each line goes through
        // NormaliseLine, with flags telling it whether it is the first and whether it is the last
        // line.
        std::string expected;
        for (size_t i = 0; i < lines.size(); ++i) {
            expected += o.userFormat ? ink(lines[i])
                                     : ink(NormaliseLine(lines[i], i == 0, i + 1 == lines.size(),
                                                         {o.authorRules, o.spaceInAuthorList}));
        }
        std::string written;
        for (size_t r = 0; r < records.size(); ++r) {
            SCOPED_TRACE("case " + std::to_string(n) + " record " + std::to_string(r));
            // ASSERT ends the case on the first record longer than kTextLast, since the checks
            // that follow would be misleading.
            ASSERT_LE(records[r].size(), static_cast<size_t>(kTextLast)) << records[r];
            EXPECT_EQ(records[r].find('`'), std::string::npos);
            if (r == 0) {
                // Only the first record carries the keyword. Every later one must have an empty
                // key, which makes it a continuation.
                EXPECT_EQ(records[r].substr(0, keyword.size()), keyword);
            } else {
                EXPECT_TRUE(RecordKey(records[r]).empty()) << records[r];
            }
            // Outside user format, no continuation may be blank from the flag column on, so
            // wrapping never emits an empty record.
            if (!o.userFormat && r > 0) {
                EXPECT_FALSE(IsBlank(ColumnsFrom(records[r], kFlagColumn))) << "empty record";
            }
            // Only the text from kFlagColumn on is compared, which keeps the keyword itself out of
            // the ink.
            written += ink(ColumnsFrom(records[r], kFlagColumn));
        }
        // Equal ink shows that wrapping and hard splitting neither lost, duplicated nor reordered
        // any character.
        ASSERT_EQ(written, expected) << "case " << n;
        // Zero lines must give zero records, the random counterpart of the table's zero-lines row.
        if (lines.empty()) {
            EXPECT_TRUE(records.empty());
        }
    }
}

TEST(RecordWriter, InsertsBeforeTheCaretLine)
{
    MemoryDocument doc("BIB\nENDBIB\n");
    // The caret sits on the ENDBIB line. The records go in above it, and the caret follows that
    // line down by the two inserted records, from 2 to 4.
    doc.setCaret(2, 5);
    // The return value is the number of records inserted.
    EXPECT_EQ(InsertRecordsAtCaret(doc, {"TITLE      A", "           B"}), 2);
    EXPECT_EQ(doc.lines(), (Lines{"BIB", "TITLE      A", "           B", "ENDBIB", ""}));
    EXPECT_EQ(doc.caretLine(), 4);

    MemoryDocument lone("ENTRY");
    InsertRecordsAtCaret(lone, {"TITLE      A"});
    // In a one-line document without a newline, with no caret set, the record lands after that
    // line. The text gains a trailing newline, which shows up as the final empty element.
    EXPECT_EQ(lone.lines(), (Lines{"ENTRY", "TITLE      A", ""}));
}

} // namespace
} // namespace caldera

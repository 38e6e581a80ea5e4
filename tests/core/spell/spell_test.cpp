/*
 * Tests the spell checker: how text splits into words, which words are skipped, which parts of an
 * EXFOR entry are checked, how the Ignore, Replace and Cancel answers change the document, and the
 * check of one keyword's text. FakeSpeller knows every word except a given set and logs each word
 * asked; ScriptedAsker answers the "Spell Checker" dialog from a queue in order. Tests with the
 * real Hunspell speller open the installed dictionaries together with the EXFOR word list from the
 * source tree, and skip themselves with a failure when that open fails.
 */
#include "entry/analysis.h"
#include "entry/record.h"
#include "entry/memorydocument.h"
#include "keywords/keywordtext.h"
#include "samplefiles.h"
#include "scriptedprompter.h"
#include "spell/hunspellspeller.h"
#include "spell/spellcheck.h"
#include "spell/spellwords.h"
#include "spell/speller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

namespace caldera {
namespace {

using test::ScriptedPrompter;

// Extra word list opened together with the Hunspell dictionaries.
const std::string kWordList = std::string(CALDERA_SOURCE_DIR) + "/data/spell/exfor-words.txt";

// Knows every word except those listed; records every word it is asked about.
class FakeSpeller : public Speller {
public:
    explicit FakeSpeller(std::set<std::string> unknown = {}) : m_unknown(std::move(unknown)) {}
    bool known(std::string_view word) override
    {
        // Every query is logged before it is answered, so tests can check which words reached the
        // speller.
        asked.emplace_back(word);
        return !m_unknown.count(std::string(word));
    }
    // The word is ignored; the test sets the suggestions in choices.
    std::vector<std::string> suggestions(std::string_view) override { return choices; }
    std::vector<std::string> asked;
    std::vector<std::string> choices;

private:
    std::set<std::string> m_unknown;
};

// Answers the "Spell Checker" dialog from a script; an empty replacement in a
// Replace answer means "the first choice".
class ScriptedAsker : public SpellAsker {
public:
    struct Ask {
        std::string word;
        std::vector<std::string> choices;
    };
    // replyFirstChoice queues a Replace and records its position in the queue, so that answer
    // takes the first choice offered when it is served.
    void reply(SpellAction a, std::string replacement = {}) { m_replies.push_back({a, std::move(replacement)}); }
    void replyFirstChoice() { m_first.push_back(m_replies.size()), m_replies.push_back({SpellAction::Replace, {}}); }
    SpellReply ask(const std::string& word, const std::vector<std::string>& choices) override
    {
        asks.push_back({word, choices});
        // A question with no scripted answer fails the test and returns Cancel so the walk stops.
        if (m_replies.empty()) {
            ADD_FAILURE() << "unexpected question about " << word;
            return {SpellAction::Cancel, {}};
        }
        SpellReply r = m_replies.front();
        m_replies.pop_front();
        // m_served counts answers given; when it equals the next recorded position, the
        // replacement becomes choices.front(), or empty if nothing was offered.
        if (!m_first.empty() && m_first.front() == m_served) {
            m_first.pop_front();
            r.replacement = choices.empty() ? std::string() : choices.front();
        }
        ++m_served;
        return r;
    }
    std::vector<Ask> asks;

private:
    std::deque<SpellReply> m_replies;
    std::deque<std::size_t> m_first;
    std::size_t m_served = 0;
};

std::unique_ptr<HunspellSpeller> realSpeller()
{
    std::string error;
    auto s = HunspellSpeller::Open(HunspellSpeller::DictionaryFolders(), kWordList, error);
    // A failed open is a non-fatal failure; the null pointer is still returned for the caller's
    // ASSERT.
    EXPECT_TRUE(s) << error;
    return s;
}

// Returns the 1-based number of the first line starting with start, or -1 when none does.
int findLine(const TextDocument& doc, std::string_view start)
{
    for (int k = 1; k <= doc.lineCount(); ++k)
        if (doc.line(k).substr(0, start.size()) == start)
            return k;
    return -1;
}

TEST(SpellWords, WordsAreLettersAndDigitsWithoutPunctuation)
{
    struct Case {
        std::string text;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        {"produktion, of (n,p)-cross-sections.", {"produktion", "of", "n", "p", "cross", "sections"}},
        {"don't 'quoted' 14.9MeV", {"don't", "quoted", "14", "9MeV"}},
        {"M\xFCller \xD7 na\xEFve", {"M\xFCller", "na\xEFve"}},
        {"   ", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> got;
        // Each search resumes just after the previous word and stops when no word is found.
        for (WordSpan w = NextWord(c.text, 0); w.found(); w = NextWord(c.text, w.pos + w.length))
            got.push_back(c.text.substr(w.pos, w.length));
        EXPECT_EQ(got, c.words) << c.text;
    }
    // A word is cut at the end of the range.
    const WordSpan cut = NextWord("abcdef", 1, 4);
    EXPECT_EQ(cut.pos, 1u);
    EXPECT_EQ(cut.length, 3u);
}

TEST(SpellWords, CapitalsAndDigitsAreSkipped)
{
    // All-capital words and words with digits are skipped; mixed-case and lower-case words are
    // checked.
    for (const char* w : {"NEUTRON", "SIG", "U-235", "14MeV", "Fe56", "\xC4\xD6"})
        EXPECT_TRUE(IsSkippedWord(w)) << w;
    for (const char* w : {"Neutron", "keV", "MeV", "capture", "\xE4rger"})
        EXPECT_FALSE(IsSkippedWord(w)) << w;
}

TEST(SpellCheckDocument, HunspellReplacesAPlantedWordInsideTheTextField)
{
    MemoryDocument doc(test::readFile(std::string(CALDERA_EXFOR_DIR) + "/reference/22399.x4.ord"));
    const int title = findLine(doc, "TITLE      Determination");
    ASSERT_GT(title, 0);
    const std::string original(doc.line(title));
    // The typo shortens the text; columns 67-80 stay where they are.
    const std::string planted =
        PadRight("TITLE      Determinaton" + original.substr(24, 66 - 24), 66) + original.substr(66);
    doc.replaceLine(title, planted);
    const std::string before = doc.text();

    auto speller = realSpeller();
    ASSERT_TRUE(speller);
    ScriptedPrompter prompter;
    // "Replace" with the first choice for the planted word, "Ignore" for the
    // authors' names.
    struct FirstChoiceAsker : SpellAsker {
        SpellReply ask(const std::string& word, const std::vector<std::string>& choices) override
        {
            asked.push_back(word);
            if (word != "Determinaton")
                return {SpellAction::Ignore, {}};
            firstChoice = choices.empty() ? "" : choices.front();
            return {SpellAction::Replace, firstChoice};
        }
        std::vector<std::string> asked;
        std::string firstChoice;
    } asker;
    SpellService service(speller.get(), asker, prompter);
    // AnalyseEntry gives the checker the entry's structure; true means the walk finished.
    ASSERT_TRUE(SpellCheckDocument(doc, AnalyseEntry(doc, BibKeywordLookup()), service, prompter));

    EXPECT_EQ(std::count(asker.asked.begin(), asker.asked.end(), "Determinaton"), 1);
    EXPECT_EQ(asker.firstChoice, "Determination");
    // keV, nucleosynthesis and the like come from the dictionary or the EXFOR
    // word list.
    for (const char* w : {"keV", "nucleosynthesis", "Subents", "relevance"})
        EXPECT_EQ(std::count(asker.asked.begin(), asker.asked.end(), w), 0) << w;
    const std::string fixed(doc.line(title));
    // Replacing with the first choice restores the original line exactly.
    EXPECT_EQ(fixed, original);
    EXPECT_EQ(planted.substr(66), fixed.substr(66)); // columns 67-80 stayed in place throughout
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kSpellFinished});
    // The whole walk is one undo step.
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), before);
}

TEST(SpellCheckDocument, OnlyTheBibFreeTextIsAskedAbout)
{
    MemoryDocument doc(test::readFile(std::string(CALDERA_EXFOR_DIR) + "/reference/22399.x4.ord"));
    // Lower-case words where the check must never look: the record
    // identification, COMMON and DATA sections, records outside BIB.
    for (int k = 1; k <= doc.lineCount(); ++k) {
        std::string l(doc.line(k));
        if (l.size() >= 80)
            l.replace(66, 8, "zzidword");
        doc.replaceLine(k, l);
    }
    const int common = findLine(doc, "COMMON");
    const int data = findLine(doc, "DATA ");
    ASSERT_GT(common, 0);
    ASSERT_GT(data, 0);
    // Marked lines are planted inside COMMON and DATA, and a record before ENDBIB whose keyword
    // field is marked but whose free text "within" must be checked.
    doc.insertLines(common + 2, {"zzcommon   zzcommon"});
    doc.insertLines(findLine(doc, "DATA ") + 2, {"zzdata     zzdata"});
    doc.insertLines(findLine(doc, "ENDBIB"), {"zzkeyword  within"});
    FakeSpeller speller;
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    SpellService service(&speller, asker, prompter);
    ASSERT_TRUE(SpellCheckDocument(doc, AnalyseEntry(doc, BibKeywordLookup()), service, prompter));
    ASSERT_FALSE(speller.asked.empty());
    std::set<std::string> asked(speller.asked.begin(), speller.asked.end());
    EXPECT_TRUE(asked.count("primordial"));
    EXPECT_TRUE(asked.count("within"));
    for (const auto& w : asked)
        EXPECT_EQ(w.find("zz"), std::string::npos) << w;
    // Capitals and words with digits never reach the speller.
    EXPECT_FALSE(asked.count("TITLE"));
    EXPECT_FALSE(asked.count("97TRIEST"));
}

TEST(SpellCheckDocument, AReplacementPastColumn66IsRefusedAndTheWordKept)
{
    MemoryDocument doc(test::readFile(std::string(CALDERA_EXFOR_DIR) + "/entries/30739.x4"));
    const std::string before = doc.text();
    // Queue order follows the text: "interactions" no longer fits on the TITLE line and is refused
    // with an error, while "replaced now" fits on the shorter REFERENCE line.
    FakeSpeller speller({"interaction", "superseded"});
    speller.choices = {"interactions"};
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    asker.reply(SpellAction::Replace, "interactions");
    asker.reply(SpellAction::Replace, "replaced now");
    SpellService service(&speller, asker, prompter);
    ASSERT_TRUE(SpellCheckDocument(doc, AnalyseEntry(doc, BibKeywordLookup()), service, prompter));
    const int title = findLine(doc, "TITLE");
    EXPECT_EQ(doc.line(title).substr(11), "Gamma ray production cross sections for the interaction");
    ASSERT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(prompter.messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.messages()[0].text,
              "\"interactions\" does not fit into columns 12-66; \"interaction\" is kept");
    EXPECT_EQ(prompter.messages()[1].text, kSpellFinished);
    // A shorter line takes a longer replacement.
    EXPECT_EQ(doc.line(findLine(doc, "REFERENCE")).substr(11),
              "(P,INDC(CPR)-010,198611) Data for V  replaced now.");
    EXPECT_NE(doc.text(), before);
}

TEST(SpellCheckDocument, ReplaceKeepsFollowingWordsAndIdColumns)
{
    // Text padded to 66 columns plus 14 identification characters gives an 80-column record.
    const auto record = [](std::string text) { return PadRight(text, 66) + "12345678901234"; };
    std::string line = record("COMMENT    Teh cross section was measured");
    ASSERT_EQ(line.size(), 80u);
    // Position 11 is column 12; three characters become four, so the rest of the text shifts right
    // inside the field.
    ASSERT_TRUE(ReplaceInTextField(line, 11, 3, "Thee"));
    EXPECT_EQ(line, record("COMMENT    Thee cross section was measured"));
    // Shorter: the field shrinks, the identification stays.
    ASSERT_TRUE(ReplaceInTextField(line, 11, 4, "A"));
    EXPECT_EQ(line, record("COMMENT    A cross section was measured"));
    // A line without identification columns stays short.
    std::string shortLine = "COMMENT    Teh end";
    ASSERT_TRUE(ReplaceInTextField(shortLine, 11, 3, "The"));
    EXPECT_EQ(shortLine, "COMMENT    The end");
    // Into the first column of the identification: refused, line unchanged.
    std::string full = "COMMENT    " + std::string(54, 'x') + "y" + "12345678901234";
    const std::string keep = full;
    // The text already fills columns 12-66, with "y" at column 66; "yz" would need column 67, so
    // the call fails and leaves the line alone.
    EXPECT_FALSE(ReplaceInTextField(full, 65, 1, "yz"));
    EXPECT_EQ(full, keep);
}

TEST(SpellCheckDocument, AnswersIgnoreEmptyReplaceAndCancel)
{
    const std::string text = "ENTRY            12345   20200101\n"
                             "SUBENT        12345001   20200101\n"
                             "BIB                  1          2\n"
                             "TITLE      Aaa bbb ccc\n"
                             "COMMENT    Ddd eee\n"
                             "ENDBIB               2\n"
                             "NOCOMMON\n"
                             "NODATA\n"
                             "ENDSUBENT\n"
                             "ENDENTRY\n";
    MemoryDocument doc(text);
    FakeSpeller speller({"Aaa", "bbb", "ccc", "Ddd", "eee"});
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    // Answers in order: Ignore for "Aaa", an empty Replace for "bbb", "Cccccc" for "ccc", Cancel
    // at "Ddd".
    asker.reply(SpellAction::Ignore);
    asker.reply(SpellAction::Replace, "");           // empty "Replace with": word unchanged
    asker.reply(SpellAction::Replace, "Cccccc");
    asker.reply(SpellAction::Cancel);
    SpellService service(&speller, asker, prompter);
    // Cancel still ends the walk with true and the finished message.
    ASSERT_TRUE(SpellCheckDocument(doc, AnalyseEntry(doc, BibKeywordLookup()), service, prompter));
    ASSERT_EQ(asker.asks.size(), 4u); // "eee" is never reached
    EXPECT_EQ(doc.line(4), "TITLE      Aaa bbb Cccccc");
    EXPECT_EQ(doc.line(5), "COMMENT    Ddd eee");
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kSpellFinished});
}

TEST(SpellService, NoDictionaryReportsAndChecksNothing)
{
    MemoryDocument doc("BIB\nTITLE      Teh\nENDBIB\n");
    const std::string before = doc.text();
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    SpellService service(nullptr, asker, prompter);
    // Without a speller the check fails at once, leaves the text unchanged and reports one error.
    EXPECT_FALSE(SpellCheckDocument(doc, AnalyseEntry(doc, BibKeywordLookup()), service, prompter));
    EXPECT_EQ(doc.text(), before);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_EQ(prompter.messages()[0].text, "The spelling dictionary (hunspell-en-us) is not installed");

    std::string error;
    // A folder without dictionaries makes Open fail and fill error.
    EXPECT_FALSE(HunspellSpeller::Open({"/nonexistent"}, kWordList, error));
    EXPECT_FALSE(error.empty());
}

TEST(SpellCheckKeywordText, OnlyTheWordIsReplacedAndPunctuationKept)
{
    auto speller = realSpeller();
    ASSERT_TRUE(speller);
    KeywordText text("COMMENT");
    text.setLines({"Neutron produktion, measured", "at 14 MeV with a linac"});
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    // The replacement is the first suggestion Hunspell offers for "produktion".
    asker.replyFirstChoice();
    SpellService service(speller.get(), asker, prompter);
    ASSERT_TRUE(SpellCheckKeywordText(text, service));
    ASSERT_EQ(asker.asks.size(), 1u);
    EXPECT_EQ(asker.asks[0].word, "produktion");
    ASSERT_EQ(text.lines().size(), 1u);
    EXPECT_EQ(text.lines()[0], "Neutron production, measured at 14 MeV with a linac");
    EXPECT_EQ(text.cursorLine(), 1);
    EXPECT_EQ(text.cursorColumn(), 1);
    EXPECT_EQ(prompter.texts(), std::vector<std::string>{kSpellFinished});
}

TEST(SpellCheckKeywordText, LastWordWithoutBlankIsCheckedAndCancelStops)
{
    KeywordText text("COMMENT");
    text.setLines({"one twoo threee"});
    FakeSpeller speller({"twoo", "threee"});
    ScriptedPrompter prompter;
    ScriptedAsker asker;
    asker.reply(SpellAction::Replace, "two");
    asker.reply(SpellAction::Replace, "three");
    SpellService service(&speller, asker, prompter);
    ASSERT_TRUE(SpellCheckKeywordText(text, service));
    EXPECT_EQ(text.lines()[0], "one two three");

    text.setLines({"twoo threee"});
    // The same asker is reused; its one Cancel stops at "twoo", so "threee" is not asked and the
    // total is 2 + 1 = 3.
    asker.reply(SpellAction::Cancel);
    SpellService again(&speller, asker, prompter);
    ASSERT_TRUE(SpellCheckKeywordText(text, again));
    EXPECT_EQ(text.lines()[0], "twoo threee");
    EXPECT_EQ(asker.asks.size(), 3u);
}

} // namespace
} // namespace caldera

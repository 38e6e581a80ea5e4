// HISTORY, FLAG, EXP-YEAR, STATUS and ERR-ANALYS composers on small
// dictionaries and inline entries.
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "fakecodesource.h"
#include "keywords/erranalysis.h"
#include "keywords/expyear.h"
#include "keywords/flaginput.h"
#include "keywords/historyinput.h"
#include "keywords/keywordtext.h"
#include "keywords/statusinput.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::FakeCodeSource;
using test::Rec;
using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

namespace {

// Each dictionary is a small in-memory FakeCodeSource of code and description records.
FakeCodeSource HistoryCodes()
{
    return FakeCodeSource({Rec("A", "Altered"), Rec("C", "Compiled"), Rec("U", "Altered")});
}

FakeCodeSource StatusCodes()
{
    return FakeCodeSource({Rec("APRVD", "Approved by author"), Rec("CURVE", "Data taken from a graph"),
                           Rec("DEP", "Dependent data"), Rec("TABLE", "Data taken from a table"),
                           Rec("SPSDD", "Superseded")});
}

FakeCodeSource ErrorCodes()
{
    return FakeCodeSource({Rec("ERR-S", "Statistical"), Rec("ERR-1", "Partial 1"), Rec("ERR-2", "Partial 2"),
                           Rec("ERR-T", "Total")});
}

// The STATUS composer on its dictionary, with an empty text.
struct StatusFixture {
    // Declaration order matters: codes exists before the lambda takes its address, and picker is
    // set up before st is built from it.
    FakeCodeSource codes = StatusCodes();
    ScriptedPrompter p;
    KeywordText text{"STATUS"};
    CodePicker picker = [this] {
        CodePicker c;
        c.setUp("STATUS", false);
        c.setSource(&codes);
        return c;
    }();
    StatusInput st{picker};
};

// Analyses the inline entry as a whole and reads the author and reference sources from its
// subentries.
StatusSources Sources(const char* entry)
{
    MemoryDocument doc(entry);
    return ReadStatusSources(doc, AnalyseEntry(doc, BibKeywordLookup()).subents);
}

// Wraps the given BIB lines in a minimal one-subentry entry. The header counts stay fixed whatever
// bib holds.
std::string Entry(const std::string& bib)
{
    return "ENTRY            12345   20200101\n"
           "SUBENT        12345001   20200101\n"
           "BIB                  3          5\n" +
           bib +
           "ENDBIB               3\n"
           "NOCOMMON             0          0\n"
           "ENDSUBENT            6\n"
           "ENDENTRY             1\n";
}

} // namespace

TEST(History, DatedLineAndDuplicateQuestion)
{
    // The clock is fixed to 2025-03-05, so code C yields "(20250305C)": the date as YYYYMMDD
    // followed by the code.
    const ScopedClock clock({2025, 3, 5});
    auto codes = HistoryCodes();
    ScriptedPrompter p;
    KeywordText text("HISTORY");
    HistoryInput h(&codes);
    EXPECT_EQ(h.codeList().size(), 3u);
    // An empty code field disables New Code.
    EXPECT_FALSE(h.newCodeEnabled(""));
    EXPECT_TRUE(h.newCodeEnabled("C"));
    EXPECT_TRUE(h.newCode("C - Compiled", text, p));
    EXPECT_EQ(text.lines(), Strings{"(20250305C)"});
    EXPECT_TRUE(p.messages().empty());
    // The same date and code again asks; No leaves the text.
    p.answer(Answer::No);
    // The lower-case "c" is matched as C. The same date and code again raise the question, and No
    // adds nothing.
    EXPECT_FALSE(h.newCode("c", text, p));
    EXPECT_EQ(p.texts(), Strings{"This code is already entered. Continue to add?"});
    EXPECT_EQ(text.lines().size(), 1u);
    // A typed code that is not there; a picked one is refused silently.
    p.clear();
    // A typed unknown code gets the message, while a list-style "Z - none" is refused without one.
    // That leaves a single message in all.
    EXPECT_FALSE(h.newCode("Z", text, p));
    EXPECT_FALSE(h.newCode("Z - none", text, p));
    EXPECT_EQ(p.texts(), Strings{"Code doesn't exist"});
    // The date picker's date: two digits for month and day.
    h.setDate({2024, 1, 15});
    EXPECT_TRUE(h.newCode("A", text, p));
    EXPECT_EQ(text.lines().back(), "(20240115A)");
    EXPECT_EQ(HistoryDate({1999, 12, 31}), "19991231");
}

TEST(Flag, CounterCommentsAndTheTop)
{
    // Each add writes "(n.) comment", clears the comment and advances the counter. The counter
    // stops at 1000: after 999 it reads 1000 and stays there. setValue(0) reads back as 1.
    KeywordText text("FLAG");
    FlagInput f;
    for (const char* c : {"a", "b", "c"}) {
        f.comment() = c;
        f.add(text);
        EXPECT_TRUE(f.comment().empty());
    }
    EXPECT_EQ(text.lines(), (Strings{"(1.) a", "(2.) b", "(3.) c"}));
    EXPECT_EQ(f.value(), 4);
    f.setValue(999);
    f.add(text);
    EXPECT_EQ(f.value(), 1000);
    f.comment() = "last";
    f.add(text);
    EXPECT_EQ(text.lines().back(), "(1000.) last");
    EXPECT_EQ(f.value(), 1000);
    f.setValue(0);
    EXPECT_EQ(f.value(), 1);
}

TEST(ExpYear, FourCharactersUnchecked)
{
    // Trims blanks and takes four characters without checking them. "1985a" gives "(1985)" and
    // "abcd" is accepted, while "85" is disabled and yields nullopt.
    EXPECT_EQ(ExpYearLine("1985a"), "(1985)");
    EXPECT_EQ(ExpYearLine("  1966 "), "(1966)");
    EXPECT_FALSE(ExpYearEnabled("85"));
    EXPECT_EQ(ExpYearLine("85 "), std::nullopt);
    EXPECT_EQ(ExpYearLine("abcd"), "(abcd)");
}

TEST(Status, ModesFollowTheListText)
{
    struct Case {
        const char* text;
        int mode;
    } cases[] = {{"DEP - Dependent data", 1},     {"COREL", 1}, {"CRCTD", 1}, {"OUTDT", 1}, {"RNORM", 1},
                 {"SPSDD - Superseded", 1},       {"SUPPL", 1}, {"TABLE - Data taken from a table", 2},
                 {"CURVE - Data from a graph", 3}, {"APRVD", 0}, {"", 0},
                 {"XX - a TABLE or CURVE", 2}};
    // Mode follows the list text, not only the code. "XX - a TABLE or CURVE" gives 2 (the TABLE
    // mode), and an empty text or APRVD gives 0.
    for (const auto& c : cases)
        EXPECT_EQ(StatusMode(c.text), c.mode) << c.text;
}

TEST(Status, AuthorAndReferencesFromTheFirstSubentry)
{
    StatusSources s = Sources(Entry("AUTHOR     (A.B.Smith,C.Jones)\n"
                                    "REFERENCE  (J,PR,25,123,1980)\n"
                                    "           #doi:10.1/x\n")
                                  .c_str());
    // Several authors become the first author plus "+". single is true when exactly one reference
    // code was found.
    EXPECT_EQ(s.author, "A.B.Smith+");
    EXPECT_TRUE(s.single);
    EXPECT_EQ(s.reference, "J,PR,25,123,1980");

    // Free text continuation records and DOIs are no references; the code ends
    // at the ")" that closes the first "(".
    s = Sources(Entry("AUTHOR     (W.P.Poenitz)\n"
                      "REFERENCE  (J,NSE,53,370,1974) Text (p.385) of it\n"
                      "           (R,NIJS-R-470,196511) same as Nuc.Ins.Meth. 44(1966)292\n"
                      "            Preliminary data for 51V(p,n)51Cr source\n"
                      "           #doi:10.1/y\n")
                    .c_str());
    EXPECT_EQ(s.author, "W.P.Poenitz");
    EXPECT_FALSE(s.single);
    // Only parenthesised codes count, taken up to the ")" that closes the first "(". Free-text
    // continuations and #doi lines are skipped, and reference is the first code found.
    EXPECT_EQ(s.references, (Strings{"J,NSE,53,370,1974", "R,NIJS-R-470,196511"}));
    EXPECT_EQ(s.reference, "J,NSE,53,370,1974");

    // No parenthesis, no AUTHOR, no REFERENCE: empty values.
    s = Sources(Entry("AUTHOR     A.B.Smith, C.Jones\n"
                      "REFERENCE  J,PR,25,123,1980\n")
                    .c_str());
    // Without parentheses nothing is taken, so author and reference stay empty.
    EXPECT_EQ(s.author, "");
    EXPECT_EQ(s.reference, "");
    s = Sources(Entry("TITLE      Nothing else\n").c_str());
    EXPECT_EQ(s.author, "");
    EXPECT_EQ(s.reference, "");
    EXPECT_TRUE(s.references.empty());
}

TEST(Status, ReferenceGroupLines)
{
    StatusFixture f;
    auto& [codes, p, text, picker, st] = f;
    StatusSources sources;
    sources.author = "A.B.Smith+";
    sources.single = false;
    sources.references = {"J,PR,25,123,1980", "W,SMITH,1981"};
    sources.reference = sources.references.front();
    const auto items = picker.fillList();
    EXPECT_EQ(items.size(), 5u);
    // With these sources setUp selects the TABLE text, giving mode 2 with the reference group on
    // its first item.
    EXPECT_EQ(st.setUp(items, sources), "TABLE - Data taken from a table");
    EXPECT_EQ(picker.listText(), "TABLE - Data taken from a table");
    EXPECT_EQ(st.mode(), 2);
    EXPECT_EQ(st.dialogHeight(), 367);
    StatusReferenceGroup& g = st.reference();
    EXPECT_FALSE(g.unpublished());
    EXPECT_EQ(g.selected(), 0);

    g.number() = "2,3";
    EXPECT_TRUE(g.newRecord(st.picker(), text, p));
    // The record is "(CODE,,author,reference)" followed by "Tables " and the typed number.
    EXPECT_EQ(text.lines().back(), "(TABLE,,A.B.Smith+,J,PR,25,123,1980) Tables 2,3");

    // A CURVE code: figures; the mode change resets the group.
    EXPECT_TRUE(st.setListText("CURVE - Data taken from a graph"));
    g.number() = "3 and 4";
    EXPECT_TRUE(g.newRecord(st.picker(), text, p));
    EXPECT_EQ(text.lines().back(), "(CURVE,,A.B.Smith+,J,PR,25,123,1980) Figures 3 and 4");
    // An empty number does not make newRecord fail.
    g.number() = "";
    EXPECT_TRUE(g.newRecord(st.picker(), text, p));
    EXPECT_EQ(text.lines().back(), "(CURVE,,A.B.Smith+,J,PR,25,123,1980) Figures 3 and 4");

    // A private communication ticks "Data (unpublished)"; a mode change clears it.
    g.select(1);
    EXPECT_TRUE(g.unpublished());
    EXPECT_TRUE(st.setListText("TABLE"));
    EXPECT_FALSE(g.unpublished());
    EXPECT_TRUE(g.referencePart().empty());
    g.select(1);
    EXPECT_TRUE(g.newRecord(st.picker(), text, p));
    // An unpublished record names the author without the "+" that marks several authors.
    EXPECT_EQ(text.lines().back(), "(TABLE) Data (unpublished) received from A.B.Smith");
    g.select(0);
    EXPECT_FALSE(g.unpublished());

    // An unknown code adds nothing.
    st.setListText("NOPE");
    EXPECT_EQ(st.mode(), 0);
    EXPECT_FALSE(st.reference().visible());
    EXPECT_EQ(st.dialogHeight(), 267);
    EXPECT_FALSE(g.newRecord(st.picker(), text, p));
    EXPECT_EQ(p.texts(), Strings{"Code does not exist"});
    EXPECT_EQ(text.lines().size(), 4u);
}

TEST(Status, SubaccessionGroup)
{
    StatusFixture f;
    auto& [codes, p, text, picker, st] = f;
    (void)st.setUp(picker.fillList(), {});
    EXPECT_TRUE(st.setListText("DEP - Dependent data"));
    EXPECT_TRUE(st.subaccessionVisible());
    EXPECT_FALSE(st.reference().visible());
    EXPECT_EQ(st.dialogHeight(), 317);

    st.subentryNumber() = "1234500";
    // Seven characters disable the subaccession button, and nine enable it. Both are still
    // refused, each with "Incorrect Subentry Number", giving three messages.
    EXPECT_FALSE(st.subaccessionEnabled());
    EXPECT_FALSE(st.addSubentryLine(text, p));
    EXPECT_FALSE(st.addSubentryToString(text, p));
    st.subentryNumber() = "123450021";
    EXPECT_TRUE(st.subaccessionEnabled());
    EXPECT_FALSE(st.addSubentryLine(text, p));
    EXPECT_EQ(p.texts(), Strings(3, "Incorrect Subentry Number"));
    EXPECT_TRUE(text.empty());

    p.clear();
    st.subentryNumber() = "12345002";
    EXPECT_TRUE(st.addSubentryLine(text, p));
    EXPECT_EQ(text.lines(), Strings{"(DEP,12345002)"});
    // addSubentryToString inserts ",number" before the closing parenthesis of the existing line
    // and upper-cases it: "a2345003" becomes "A2345003".
    text.setLines({"(DEP)"});
    st.subentryNumber() = "a2345003";
    EXPECT_TRUE(st.addSubentryToString(text, p));
    EXPECT_EQ(text.lines(), Strings{"(DEP,A2345003)"});
    EXPECT_TRUE(p.messages().empty());
}

TEST(ErrAnalys, ValuesLettersAndLines)
{
    ScriptedPrompter p;
    struct Case {
        const char* typed;
        std::optional<std::string> value;
        const char* message;
    } cases[] = {
        {"", std::string(), nullptr},  {"5", std::string("5."), nullptr}, {"0.5", std::string("0.5"), nullptr},
        {"100", std::string("100."), nullptr}, {"150", std::nullopt, "150 should be <= 100%"},
        {"5x", std::nullopt, "Error in digital number 5x"},
    };
    for (const auto& c : cases) {
        p.clear();
        // An empty value is accepted as empty. Whole numbers get a trailing ".", as "5" gives
        // "5.", while "0.5" is kept. Values over 100 and non-numbers are rejected with a message.
        EXPECT_EQ(CheckErrorValue(c.typed, p), c.value) << c.typed;
        EXPECT_EQ(p.texts(), c.message ? Strings{c.message} : Strings{}) << c.typed;
    }

    // Item 0 carries no letter, item 1 gives "U", and item 2 gives "F" (see the last check).
    EXPECT_EQ(CorrelationLetter(kCorrelationItems[1]), "U");
    EXPECT_EQ(CorrelationLetter(kCorrelationItems[0]), "");
    // Trailing empty fields are dropped, but inner empty ones keep their commas: ("ERR-2", "", "",
    // "F") gives "(ERR-2,,,F)".
    EXPECT_EQ(ErrAnalysLine("ERR-S", "0.5", "2.", "U"), "(ERR-S,0.5,2.,U)");
    EXPECT_EQ(ErrAnalysLine("ERR-S", "", "2.", ""), "(ERR-S,,2.)");
    EXPECT_EQ(ErrAnalysLine("ERR-1", "1.", "", ""), "(ERR-1,1.)");
    EXPECT_EQ(ErrAnalysLine("ERR-T", "", "", ""), "(ERR-T)");
    EXPECT_EQ(ErrAnalysLine("ERR-2", "", "", "F"), "(ERR-2,,,F)");

    auto codes = ErrorCodes();
    CodePicker picker;
    picker.setUp("ERR-ANALYS", false);
    picker.setSource(&codes);
    KeywordText text("ERR-ANALYS");
    picker.setListText("ERR-S - Statistical");
    p.clear();
    // The code comes from the picker's list text and both values are checked: "2" becomes "2.".
    // With 150 nothing is appended.
    EXPECT_TRUE(ErrAnalysInput::newRecord(picker, "0.5", "2", kCorrelationItems[1], text, p));
    EXPECT_EQ(text.lines(), Strings{"(ERR-S,0.5,2.,U)"});
    EXPECT_FALSE(ErrAnalysInput::newRecord(picker, "0.5", "150", kCorrelationItems[1], text, p));
    EXPECT_EQ(p.texts(), Strings{"150 should be <= 100%"});
    EXPECT_EQ(text.lines().size(), 1u);

    // The values and the letter typed into an open "(ERR-1" line.
    text.setLines({"(ERR-1"});
    // The cursor sits at the end of the open "(ERR-1". Each addValue appends a comma and the
    // normalised value, an empty value is refused, and the correlation letter closes the line.
    text.setCursor(1, 7);
    EXPECT_TRUE(ErrAnalysInput::addValue("1", text, p));
    EXPECT_FALSE(ErrAnalysInput::addValue("", text, p));
    EXPECT_TRUE(ErrAnalysInput::addValue("2.5", text, p));
    p.clear();
    EXPECT_FALSE(ErrAnalysInput::addCorrelation("", text, p));
    EXPECT_EQ(p.texts(), Strings{"Correlation Property Field is not given"});
    EXPECT_TRUE(ErrAnalysInput::addCorrelation(kCorrelationItems[2], text, p));
    EXPECT_EQ(text.lines(), Strings{"(ERR-1,1.,2.5,F)"});
}

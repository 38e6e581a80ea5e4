// The piece-by-piece composers of the decay, half-life, monitor, detection,
// level and heading keywords, on small texts.
#include "keywords/commoncolumns.h"
#include "keywords/decaycomposer.h"
#include "keywords/detectioninput.h"
#include "keywords/halflifeinput.h"
#include "keywords/headinglistinput.h"
#include "keywords/keywordtext.h"
#include "keywords/monitorinput.h"
#include "keywords/pieceinsert.h"
#include "keywords/pieceresult.h"
#include "keywords/secondaryfields.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// Builds a CodeList in which each code's display text is the code followed by " - text", so the
// composers get picked-looking entries such as "YR - text". The tests can then pass either a bare
// code or the "code - description" form.
CodeList codes(std::initializer_list<const char*> list)
{
    CodeList c;
    for (const char* code : list)
        c.add(std::string(code) + " - text", code);
    return c;
}

HeadingKnown knownHeadings(std::initializer_list<const char*> list)
{
    std::vector<std::string> v(list.begin(), list.end());
    // The lambda captures its own copy of the codes because the initializer_list's array ends with
    // the call. The predicate is true only for an exact match, so "MONIT9" or "EX" count as
    // unknown headings.
    return [v](std::string_view code) { return std::find(v.begin(), v.end(), code) != v.end(); };
}

using Lines = std::vector<std::string>;

// The three secondary fields are the radiation type, energy and abundance, as the records of the
// Decay tests show. With useFlag off and flag 1 by default, records get no "((n.)" flag prefix
// unless a test asks for one.
DecayFields decayFields(const char* nuclide, const char* number, const char* unit, const char* sf1,
                        const char* sf2, const char* sf3, bool useFlag = false, int flag = 1)
{
    DecayFields f;
    f.nuclide = nuclide;
    f.number = number;
    f.unit = unit;
    f.sf1 = sf1;
    f.sf2 = sf2;
    f.sf3 = sf3;
    f.useFlag = useFlag;
    f.flag = flag;
    return f;
}

// Each test gets an empty DECAY-DATA text. Its composer accepts only the units YR, D and HR, the
// radiations DG, B+ and XR, and the headings MONIT1 and MONIT2, so any other code is expected to
// be refused.
class Decay : public ::testing::Test {
protected:
    test::ScriptedPrompter prompter;
    KeywordText text{"DECAY-DATA"};
    DecayComposer decay{codes({"YR", "D", "HR"}), codes({"DG", "B+", "XR"}), knownHeadings({"MONIT1", "MONIT2"})};
};

} // namespace

// NumberText trims blanks and adds a point to a bare integer, and an empty string stays empty.
// IntegerNumberText keeps the sign and cuts "3.5" to "3.". NextPointerValue moves the digit "1" to
// "2" but leaves the letter pointer "A" as it is.
TEST(PieceRules, NumbersGetTheirPoint)
{
    EXPECT_EQ(NumberText("12"), "12.");
    EXPECT_EQ(NumberText(" 5.27 "), "5.27");
    EXPECT_EQ(NumberText(""), "");
    EXPECT_EQ(IntegerNumberText("3.5"), "3.");
    EXPECT_EQ(IntegerNumberText("+1"), "+1.");
    EXPECT_EQ(NextPointerValue("1"), "2");
    EXPECT_EQ(NextPointerValue("A"), "A");
}

// Trailing blanks go before ")" is appended, so "...5.27YR  " becomes "...5.27YR)". When the code
// string on the first line is already closed, the following free-text lines are left unchanged,
// even when they hold parentheses of their own.
TEST(PieceRules, OkClosesOnlyAnOpenParenthesis)
{
    Lines open{"(27-CO-60,5.27YR  "};
    CloseOpenParenthesis(open);
    EXPECT_EQ(open, Lines{"(27-CO-60,5.27YR)"});
    // Free text after a closed code string stays as it is.
    Lines freeText{"(17-CL-36,3.E+6YR)", "By Cyrillus Wagemans (2020-09-28):", " section value."};
    const Lines before = freeText;
    CloseOpenParenthesis(freeText);
    EXPECT_EQ(freeText, before);
    Lines monitor{"(92-U-235(N,F),,SIG)", " Shape normalized at 800 keV to absolute measurement"};
    CloseOpenParenthesis(monitor);
    EXPECT_EQ(monitor.back(), " Shape normalized at 800 keV to absolute measurement");
}

// A piece that already starts with a comma (",1173.") gets no second one. After a flag or heading
// group such as "((MONIT1)", the nuclide follows with no comma.
TEST(PieceRules, PiecesGetOneCommaAfterAField)
{
    KeywordText t;
    StartLineWith(t, "27-CO-60");
    InsertPiece(t, "5.27YR");
    InsertPiece(t, "DG");
    InsertPiece(t, ",1173.");
    EXPECT_EQ(t.lines(), Lines{"(27-CO-60,5.27YR,DG,1173."});
    KeywordText open;
    open.setLines({"((MONIT1)"});
    InsertPiece(open, "41-NB-92-M");
    EXPECT_EQ(open.lines(), Lines{"((MONIT1)41-NB-92-M"});
    // With more lines the piece goes to the cursor.
    KeywordText two;
    two.setLines({"(26-FE-56,", "(27-CO-60"});
    two.setCursor(1, 11);
    InsertPiece(two, "2.6D");
    EXPECT_EQ(two.lines(), (Lines{"(26-FE-56,2.6D", "(27-CO-60"}));
}

// On an empty text the nuclide opens a line with "(". After a lone flag group "((1.)" it continues
// that line. Any other last line makes it start a new line.
TEST(PieceRules, StartingALineWithANuclide)
{
    KeywordText t;
    StartLineWith(t, "27-CO-60");
    EXPECT_EQ(t.lines(), Lines{"(27-CO-60"});
    t.setLines({"((1.)"});
    StartLineWith(t, "43-TC-100");
    EXPECT_EQ(t.lines(), Lines{"((1.)43-TC-100"});
    StartLineWith(t, "27-CO-60");
    EXPECT_EQ(t.lines(), (Lines{"((1.)43-TC-100", "(27-CO-60"}));
}

TEST_F(Decay, NewRecordOfTheExample)
{
    // The unit "YR - years" is reduced to its code YR, and the numbers get points: 1173 becomes
    // "1173." and 1 becomes "1.".
    DecayFields f = decayFields("27-CO-60", "5.27", "YR - years", "DG - decay gamma", "1173", "1");
    ASSERT_TRUE(decay.newRecord(text, f, prompter));
    f.useFlag = true;
    f.flag = 2;
    // With the flag on, the record is prefixed "((2.)" and the counter moves from 2 to 3, so the
    // next flagged record gets the next number.
    ASSERT_TRUE(decay.newRecord(text, f, prompter));
    EXPECT_EQ(text.lines(), (Lines{"(27-CO-60,5.27YR,DG,1173.,1.)", "((2.)27-CO-60,5.27YR,DG,1173.,1.)"}));
    EXPECT_EQ(f.flag, 3);
    // Radiation without half-life keeps the empty field.
    DecayFields g = decayFields("27-CO-60", "", "", "DG", "1173", "");
    ASSERT_TRUE(decay.newRecord(text, g, prompter));
    EXPECT_EQ(text.lines().back(), "(27-CO-60,,DG,1173.)");
    EXPECT_TRUE(prompter.messages().empty());
}

// A unit or radiation outside the lists refuses the whole record. The text stays empty, and the
// flag counter stays at 4 because nothing was written. Each refusal gives one "Code doesn't exist"
// message.
TEST_F(Decay, NewRecordWithARefusedPieceAddsNothing)
{
    DecayFields bad = decayFields("27-CO-60", "5.27", "WEEKS", "DG", "1173", "1", true, 4);
    EXPECT_FALSE(decay.newRecord(text, bad, prompter));
    DecayFields badType = decayFields("27-CO-60", "5.27", "YR", "GAMMA", "", "");
    EXPECT_FALSE(decay.newRecord(text, badType, prompter));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(bad.flag, 4) << "the flag counter stays";
    EXPECT_EQ(prompter.texts(), (Lines{"Code doesn't exist", "Code doesn't exist"}));
}

// The same kind of record is built piece by piece. addFlag writes "((1.)" and moves the counter to
// 2. The refused half-life leaves the text unchanged, and "dg" is upper-cased to DG. The text
// stays open until PieceComposerResult, with its last argument true, adds the ")".
TEST_F(Decay, PiecesOneByOne)
{
    int flag = 1;
    decay.addFlag(text, flag);
    decay.addNuclide(text, "43-TC-100");
    ASSERT_TRUE(decay.addHalfLife(text, "15.27", "SEC", prompter) == false); // SEC is not kept here
    ASSERT_TRUE(decay.addHalfLife(text, "15.27", "D - days", prompter));
    ASSERT_TRUE(decay.addType(text, "dg", prompter));
    decay.addEnergy(text, "539.59");
    decay.addAbundance(text, "0.066");
    EXPECT_EQ(text.lines(), Lines{"((1.)43-TC-100,15.27D,DG,539.59,0.066"});
    EXPECT_EQ(flag, 2);
    EXPECT_EQ(PieceComposerResult(text.lines(), false, false, Placement::Cursor, true).lines,
              Lines{"((1.)43-TC-100,15.27D,DG,539.59,0.066)"});
}

// A heading picked from the list ("MONIT9 - no such") is refused without a message, and a typed
// one ("monit9") is refused with one. That makes exactly one message in total.
TEST_F(Decay, HeadingLineAndRefusedHeadings)
{
    EXPECT_TRUE(decay.addHeading(text, "MONIT1 - Monitor 1", prompter));
    EXPECT_FALSE(decay.addHeading(text, "MONIT9 - no such", prompter)); // picked: refused silently
    EXPECT_FALSE(decay.addHeading(text, "monit9", prompter));
    decay.addNuclide(text, "41-NB-92-M");
    EXPECT_EQ(text.lines(), Lines{"((MONIT1)41-NB-92-M"});
    EXPECT_EQ(prompter.texts(), Lines{"Code doesn't exist"});
}

// The second radiation of the same nuclide ends the first line with ",," (an empty abundance field
// plus a separator). It then starts a continuation line indented by 17 blanks, the length of
// "(27-CO-60,5.27YR,", so DG lines up under the first radiation.
TEST_F(Decay, SeveralRadiationsOfOneNuclide)
{
    decay.addNuclide(text, "27-CO-60");
    ASSERT_TRUE(decay.addHalfLife(text, "5.27", "YR", prompter));
    DecayFields first = decayFields("", "", "", "DG", "1173", "");
    ASSERT_TRUE(decay.addRadiation(text, first, prompter));
    DecayFields second = decayFields("", "", "", "DG", "1332", "1");
    ASSERT_TRUE(decay.addRadiation(text, second, prompter));
    EXPECT_EQ(text.lines(), (Lines{"(27-CO-60,5.27YR,DG,1173.,,", "                 DG,1332.,1."}));
}

// One counter serves all HL headings: each heading takes the current number and advances it, so
// HL1 and HL2 leave n at 3.
TEST(HalfLife, HeadingNumbersAndNuclides)
{
    KeywordText t;
    int n = 1;
    NewHalfLifeRecord(t, n, "27-CO-60");
    AddHalfLifeHeading(t, n);
    AddHalfLifeNuclide(t, "26-FE-59");
    EXPECT_EQ(t.lines(), (Lines{"(HL1,27-CO-60)", "(HL2,26-FE-59)"}));
    EXPECT_EQ(n, 3);
}

// A reaction not marked complete is refused with its own message. With the pointer on, records are
// prefixed "1" and "2", the pointer moves on to "3" and pointerMode turns on. The trailing commas
// of the reaction are trimmed ("...,,SIG," becomes "...,,SIG").
TEST(Monitor, RecordsWithPointerHeadingAndTrimmedReaction)
{
    test::ScriptedPrompter prompter;
    KeywordText t;
    MonitorFields f;
    bool pointerMode = false;
    EXPECT_FALSE(NewMonitorRecord(t, f, {}, prompter, pointerMode));
    EXPECT_EQ(prompter.texts(), Lines{"Reaction fields are not determined"});
    f.reactionComplete = true;
    f.usePointer = true;
    f.reaction = "29-CU-63(P,N)30-ZN-63,,SIG,";
    ASSERT_TRUE(NewMonitorRecord(t, f, {}, prompter, pointerMode));
    f.reaction = "26-FE-56(P,2N)27-CO-55,,SIG,,";
    ASSERT_TRUE(NewMonitorRecord(t, f, {}, prompter, pointerMode));
    EXPECT_EQ(t.lines(), (Lines{"1(29-CU-63(P,N)30-ZN-63,,SIG)", "2(26-FE-56(P,2N)27-CO-55,,SIG)"}));
    EXPECT_TRUE(pointerMode);
    EXPECT_EQ(f.pointer, "3");

    KeywordText h;
    // Here the pointer is off and the known heading MONIT1 opens the record as "((MONIT1)", so
    // pointerMode stays false.
    MonitorFields g{false, "1", true, "MONIT1 - x", true, "25-MN-55(N,G)25-MN-56,,SIG"};
    bool off = false;
    ASSERT_TRUE(NewMonitorRecord(h, g, knownHeadings({"MONIT1"}), prompter, off));
    EXPECT_EQ(h.lines(), Lines{"((MONIT1)25-MN-55(N,G)25-MN-56,,SIG)"});
    EXPECT_FALSE(off);
}

TEST(Detection, RadDetRecordsAndPieces)
{
    test::ScriptedPrompter prompter;
    const CodeList radiations = codes({"DG", "B+"});
    KeywordText t;
    // With the pointer "1" and flag 2 the record starts "1((2.)". Afterwards the pointer is "2"
    // and the flag is 3. An empty radiation gives the bare nuclide, and the unknown GAMMA adds
    // nothing.
    RadDetFields f{true, "1", true, 2, "27-CO-60", "DG - decay gamma"};
    bool pointerMode = false;
    ASSERT_TRUE(NewRadDetRecord(t, f, radiations, prompter, pointerMode));
    RadDetFields plain{false, "1", false, 1, "27-CO-60", ""};
    ASSERT_TRUE(NewRadDetRecord(t, plain, radiations, prompter, pointerMode));
    RadDetFields bad{false, "1", false, 1, "27-CO-60", "GAMMA"};
    EXPECT_FALSE(NewRadDetRecord(t, bad, radiations, prompter, pointerMode));
    EXPECT_EQ(t.lines(), (Lines{"1((2.)27-CO-60,DG)", "(27-CO-60)"}));
    EXPECT_EQ(f.pointer, "2");
    EXPECT_EQ(f.flag, 3);

    KeywordText p;
    StartLineWith(p, "27-CO-55");
    ASSERT_TRUE(AddRadDetRadiation(p, radiations, "DG", prompter));
    ASSERT_TRUE(AddRadDetRadiation(p, radiations, "b+", prompter));
    // AddRadDetRadiation upper-cases "b+" and joins the radiations with commas, leaving the
    // parenthesis open.
    EXPECT_EQ(p.lines(), Lines{"(27-CO-55,DG,B+"});
}

// SPIN "2" gains its point and the PARITY "+1." is kept. With no nuclide, LevelIdentificationText
// gives only the level part, and LVL-NUMB "3.5" is cut to "3.".
TEST(Detection, LevelPropertiesOfTheExample)
{
    LevelFields f;
    f.nuclide = "26-FE-56";
    f.eLvl = "0.847";
    f.spin = "2";
    f.parity = "+1.";
    KeywordText t;
    NewLevelRecord(t, f);
    EXPECT_EQ(t.lines(), Lines{"(26-FE-56,E-LVL=0.847,SPIN=2.,PARITY=+1.)"});
    LevelFields g;
    g.eLvl = "0.847";
    g.lvlNumb = "3.5";
    EXPECT_EQ(LevelIdentificationText(g), "E-LVL=0.847,LVL-NUMB=3.");
}

// A heading code taken from "E - Energy" gives "(E,N)", and a nuclide is joined to the particle
// with "+". The typed "EX" prompts a message, while the picked "EX - picked" is refused silently.
// AddSecondaryHeading leaves "(E" open, so appendToLastLine adds ",N".
TEST(SecondaryFields, RecordsOfTheExamples)
{
    test::ScriptedPrompter prompter;
    const HeadingKnown known = knownHeadings({"E", "E1"});
    KeywordText t;
    ASSERT_TRUE(NewSecondaryRecord(t, "E - Energy", "N", "", known, prompter));
    ASSERT_TRUE(NewSecondaryRecord(t, "E1", "G", "26-FE-56", known, prompter));
    EXPECT_FALSE(NewSecondaryRecord(t, "EX", "G", "", known, prompter));
    EXPECT_FALSE(NewSecondaryRecord(t, "EX - picked", "G", "", known, prompter));
    EXPECT_EQ(t.lines(), (Lines{"(E,N)", "(E1,G+26-FE-56)"}));
    EXPECT_EQ(prompter.texts(), Lines{"Code doesn't exist"});
    KeywordText h;
    ASSERT_TRUE(AddSecondaryHeading(h, "E", known, prompter));
    h.appendToLastLine("N", true, true);
    EXPECT_EQ(h.lines(), Lines{"(E,N"});
}

// "1." is accepted, so an abundance of exactly 1 passes. "1.2" gets the normalization message, and
// "abc" gets the value message. AddSampleNuclide plus AddSampleAbundance build the third record.
TEST(Sample, AbundancesUpToOne)
{
    test::ScriptedPrompter prompter;
    KeywordText t;
    ASSERT_TRUE(NewSampleRecord(t, "92-U-235", "ENR=", "0.9", prompter));
    ASSERT_TRUE(NewSampleRecord(t, "67-HO-165", "NAT=", "1.", prompter));
    AddSampleNuclide(t, "92-U-235");
    ASSERT_TRUE(AddSampleAbundance(t, "NAT=", "0.25", prompter));
    EXPECT_FALSE(NewSampleRecord(t, "92-U-235", "NAT=", "1.2", prompter));
    EXPECT_FALSE(NewSampleRecord(t, "92-U-235", "NAT=", "abc", prompter));
    EXPECT_EQ(t.lines(), (Lines{"(92-U-235,ENR=0.9)", "(67-HO-165,NAT=1.)", "(92-U-235,NAT=0.25)"}));
    EXPECT_EQ(prompter.texts(), (Lines{"Abundance should be normalized to 1", "Incorrect abundance value"}));
}

// The target is followed by "(", which opens its reaction. An incomplete reaction (false) and an
// unknown heading are each refused with their own message. In the accepted record the reaction's
// trailing comma is trimmed.
TEST(HeadingLists, AssumedAndMiscCol)
{
    test::ScriptedPrompter prompter;
    const CodeList assumed = codes({"ASSUM", "ASSUM1"});
    KeywordText t;
    ASSERT_TRUE(AddAssumedHeading(t, assumed, "ASSUM - Assumed value", prompter));
    AddAssumedTarget(t, "26-FE-54");
    EXPECT_EQ(t.lines(), Lines{"(ASSUM,26-FE-54("});
    EXPECT_FALSE(NewAssumedRecord(t, assumed, "ASSUM", false, "x", prompter));
    EXPECT_FALSE(NewAssumedRecord(t, assumed, "ASSUM9 - x", true, "x", prompter));
    ASSERT_TRUE(NewAssumedRecord(t, assumed, "ASSUM", true, "26-FE-54(N,EL),,WID,", prompter));
    EXPECT_EQ(t.lines().back(), "(ASSUM,26-FE-54(N,EL),,WID)");
    EXPECT_EQ(prompter.texts(), (Lines{"Reaction fields are not determined", "Code doesn't exist"}));

    KeywordText m;
    ASSERT_TRUE(AddMiscColHeading(m, codes({"MISC1"}), "MISC1", prompter));
    // The same MISC-COL heading can be added twice, each time on its own line.
    ASSERT_TRUE(AddMiscColHeading(m, codes({"MISC1"}), "MISC1", prompter)) << "no duplicate question";
    EXPECT_EQ(m.lines(), (Lines{"(MISC1)", "(MISC1)"}));
}

// The frame starts with one empty column, which cannot be deleted. The first add fills that column
// instead of appending, so after the removes leave one empty column, 18 adds give a count of 18,
// not 19. Inserting at current 1 pushes ANG to index 2, and moving a column carries current with
// it.
TEST(CommonColumnFrame, AddInsertDeleteMove)
{
    test::ScriptedPrompter prompter;
    CommonColumns c;
    EXPECT_FALSE(c.canDelete());
    ASSERT_TRUE(c.add("EN", "MEV", "5", prompter));
    EXPECT_EQ(c.columns().front(), (CommonColumns::Column{"EN", "MEV", "5."}));
    ASSERT_TRUE(c.add("ANG", "ADEG", "90.", prompter));
    c.setCurrent(1);
    ASSERT_TRUE(c.insert("E-LVL", "MEV", "0.8", prompter));
    EXPECT_EQ(c.columns()[1][0], "E-LVL");
    EXPECT_EQ(c.columns()[2][0], "ANG");
    c.moveLeft();
    EXPECT_EQ(c.columns()[0][0], "E-LVL");
    EXPECT_EQ(c.current(), 0);
    EXPECT_FALSE(c.canMoveLeft());
    c.moveRight();
    EXPECT_EQ(c.current(), 1);
    c.remove();
    EXPECT_EQ(c.count(), 2);
    c.remove();
    c.remove();
    EXPECT_EQ(c.count(), 1);
    EXPECT_EQ(c.columns().front(), CommonColumns::Column{});
    // The 19th add and an insert are refused with the limit message.
    for (int k = 0; k < 18; ++k)
        ASSERT_TRUE(c.add("H", "U", "1", prompter));
    EXPECT_FALSE(c.add("H", "U", "1", prompter));
    EXPECT_FALSE(c.insert("H", "U", "1", prompter));
    EXPECT_EQ(c.count(), 18);
    EXPECT_EQ(prompter.texts().back(), "Total column number should be less than 18");

    // Stored columns come back (at most 18); none gives one empty column.
    c.assign(std::vector<CommonColumns::Column>(20, {"EN", "MEV", "1."}));
    // assign keeps the first 18 of 20 stored columns and resets current to 0. An empty assign
    // leaves a single empty column.
    EXPECT_EQ(c.count(), 18);
    EXPECT_EQ(c.current(), 0);
    c.assign({});
    EXPECT_EQ(c.count(), 1);
    EXPECT_FALSE(c.canDelete());
}

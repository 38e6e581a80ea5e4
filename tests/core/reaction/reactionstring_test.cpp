// Building, parsing and pointer stepping of REACTION strings.
#include "reaction/reactionlists.h"
#include "reaction/reactionstring.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

using S = Subfield;

// Subfields not named keep their default value.
ReactionFields fields(std::initializer_list<std::pair<Subfield, const char*>> codes)
{
    ReactionFields f;
    for (const auto& [s, c] : codes)
        f[s] = c;
    return f;
}

} // namespace

TEST(ReactionString, SingleFormWritesOnlyTheNeededPlaces)
{
    const ReactionFields base = fields({{S::SF1, "92-U-235"}, {S::SF2, "N"}, {S::SF3, "F"}, {S::SF6, "SIG"}});
    // Places after the last filled subfield are not written, while empty ones before it are: SF9
    // alone after SIG gives ",,,MXW", one comma each for the SF7, SF8 and SF9 places.
    EXPECT_EQ(BuildReactionString(base), "92-U-235(N,F),,SIG");
    ReactionFields dt = base;
    dt[S::SF9] = "MXW";
    EXPECT_EQ(BuildReactionString(dt), "92-U-235(N,F),,SIG,,,MXW");
    ReactionFields sf8 = base;
    sf8[S::SF8] = "MSC";
    EXPECT_EQ(BuildReactionString(sf8), "92-U-235(N,F),,SIG,,MSC");

    // A combined quantity is padded to three commas before a data type.
    ReactionFields q = fields({{S::SF1, "92-U-235"}, {S::SF2, "N"}, {S::SF3, "F"}, {S::Quantity, ",SIG"}});
    EXPECT_EQ(BuildReactionString(q), "92-U-235(N,F),,SIG");
    q[S::SF9] = "MXW";
    EXPECT_EQ(BuildReactionString(q), "92-U-235(N,F),,SIG,,,MXW");
    // ",SIG,,MSC" already fills the places up to SF8, so MXW follows with a single comma.
    q[S::Quantity] = ",SIG,,MSC";
    EXPECT_EQ(BuildReactionString(q), "92-U-235(N,F),,SIG,,MSC,MXW");

    // The panel ends with the quantity.
    EXPECT_EQ(BuildPanelString(q), "92-U-235(N,F),,SIG,,MSC");
    EXPECT_EQ(BuildPanelString(base), "92-U-235(N,F),,SIG");

    // The prefix and suffix are trimmed of blanks and the reaction gets its own parentheses: " ( "
    // and " / " give "((...)/".
    EXPECT_EQ(BuildRowString(" ( ", base, " / "), "((92-U-235(N,F),,SIG)/");
    EXPECT_EQ(BuildRowString("", dt, ")"), "(92-U-235(N,F),,SIG,,,MXW))");
}

TEST(ReactionString, PointerIsOneCharacter)
{
    // Digits step up by one, 9 goes to A, letters step up to Z, which stays because it is the
    // last.
    EXPECT_EQ(NextPointer("1"), "2");
    EXPECT_EQ(NextPointer("8"), "9");
    EXPECT_EQ(NextPointer("9"), "A");
    EXPECT_EQ(NextPointer("A"), "B");
    EXPECT_EQ(NextPointer("Z"), "Z");
    EXPECT_EQ(NextPointer("x"), "x");  // typed, not stepped
    EXPECT_EQ(NextPointer("12"), "12"); // typed, not stepped
    EXPECT_EQ(NextPointer(""), "");
}

TEST(ReactionString, AddButtonsPunctuation)
{
    struct Case {
        ReactionForm form;
        Subfield s;
        const char* text;
    };
    // The expected strings show where each form puts its punctuation: Single puts a comma after
    // SF2 and before SF5, SF8 and SF9, with SF9 closing; Panel puts a comma after SF4 and SF6 and
    // closes after SF9 or the quantity.
    const Case cases[] = {
        {ReactionForm::Single, S::SF1, "(C("}, {ReactionForm::Single, S::SF2, "C,"},
        {ReactionForm::Single, S::SF3, "C"},   {ReactionForm::Single, S::SF4, ")C"},
        {ReactionForm::Single, S::SF5, ",C"},  {ReactionForm::Single, S::SF8, ",C"},
        {ReactionForm::Single, S::SF9, ",C)"}, {ReactionForm::Single, S::Quantity, "C"},
        {ReactionForm::Panel, S::SF1, "(C("},  {ReactionForm::Panel, S::SF2, "C,"},
        {ReactionForm::Panel, S::SF3, "C"},    {ReactionForm::Panel, S::SF4, ")C,"},
        {ReactionForm::Panel, S::SF6, "C,"},   {ReactionForm::Panel, S::SF9, "C)"},
        {ReactionForm::Panel, S::Quantity, "C)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AddPunctuation(c.form, c.s, "C"), c.text) << static_cast<int>(c.s);
}

TEST(ReactionString, ParsedLinesBuildBackByteForByte)
{
    // The lines cover pointers, SF5 in parentheses, incident 0, combinations joined by / and +,
    // and text after the last parenthesis, which must survive the round trip too.
    const char* lines[] = {
        "(7-N-14(N,P)6-C-14,,SIG,,MXW)",
        "(22-TI-48(P,2N)23-V-47,,SIG,,,EXP)",
        "(62-SM-150(N,INL)62-SM-150,PAR,SIG,G)",
        "1(74-W-186(HE3,X)75-RE-186-G,,TTY,,EOB,DERIV)",
        "2(74-W-186(HE3,X)75-RE-186-G,,TTY,,SAT,DERIV)",
        "4(1-H-2(P,N+P)1-H-1,LL,POL/DA,P,D)",
        "(92-U-235(N,F)63-EU-155,(CUM),FY,,SPA)",
        "(103-LR-261(0,F),,AKE,LF+HF)",
        "((92-U-235(N,F),,SIG)/(3-LI-6(N,T)2-HE-4,,SIG))",
        "1(26-FE-54(N,0),,EN)",
        "(92-U-238(0,F)42-MO-99,CUM,FY)",
        "(((A(N,G)B,,SIG)+(C(N,G)D,,SIG))/(E(N,G)F,,SIG)) trailing text",
    };
    for (const char* line : lines) {
        ReactionLine r;
        ASSERT_TRUE(ParseReactionLine(line, r)) << line;
        EXPECT_EQ(BuildReactionLine(r), line);
    }
    ReactionLine r;
    ASSERT_TRUE(ParseReactionLine("1(74-W-186(HE3,X)75-RE-186-G,,TTY,,EOB,DERIV)", r));
    EXPECT_EQ(r.pointer, "1");
    ASSERT_EQ(r.unitCount(), 1);
    EXPECT_EQ(*r.unit(0), fields({{S::SF1, "74-W-186"}, {S::SF2, "HE3"}, {S::SF3, "X"}, {S::SF4, "75-RE-186-G"},
                                  {S::SF6, "TTY"}, {S::SF8, "EOB"}, {S::SF9, "DERIV"}}));
    ASSERT_TRUE(ParseReactionLine("((92-U-235(N,F),,SIG)/(3-LI-6(N,T)2-HE-4,,SIG))", r));
    EXPECT_EQ(r.unitCount(), 2);
    EXPECT_EQ((*r.unit(1))[S::SF1], "3-LI-6");

    // Rejected: free text, an unclosed parenthesis, empty text, a pointer alone, and parentheses
    // with no comma between particle and process.
    for (const char* bad : {".THE FACTOR IS 1/( 2 )", "(92-U-235(N,F),,SIG", "", "1", "(NOPARTICLES)"}) {
        ReactionLine none;
        EXPECT_FALSE(ParseReactionLine(bad, none)) << bad;
    }
}

TEST(ReactionString, RowsOfACombination)
{
    ReactionRow row;
    // The outer "(" of the combination is the prefix and the operator after the reaction's own ")"
    // is the suffix.
    ASSERT_TRUE(ParseReactionRow("((92-U-238(N,G)92-U-239,,SIG)/", row));
    EXPECT_EQ(row.prefix, "(");
    EXPECT_EQ(row.suffix, "/");
    EXPECT_EQ(BuildRowString(row.prefix, row.fields, row.suffix), "((92-U-238(N,G)92-U-239,,SIG)/");
    // Here the row opens with the reaction itself, so the prefix is empty and the extra ")"
    // closing the combination is the suffix.
    ASSERT_TRUE(ParseReactionRow("(30-ZN-64(G,N+P)29-CU-62,,SIG,,BRS))", row));
    EXPECT_EQ(row.prefix, "");
    EXPECT_EQ(row.suffix, ")");
    EXPECT_EQ(row.fields[S::SF3], "N+P");
    EXPECT_EQ(BuildRowString(row.prefix, row.fields, row.suffix), "(30-ZN-64(G,N+P)29-CU-62,,SIG,,BRS))");
}

TEST(ReactionPanel, ProductStaysOptionalForFissionAndIncidentZero)
{
    // The rule depends on SF2 and SF3: Optional for incident 0 and processes X and F+X, Disabled
    // for TOT, ABS and NON, Required for G.
    EXPECT_EQ(PanelProductRule("0", "F"), ProductRule::Optional);
    EXPECT_EQ(PanelProductRule("P", "X"), ProductRule::Optional);
    EXPECT_EQ(PanelProductRule("N", "F+X"), ProductRule::Optional);
    EXPECT_EQ(PanelProductRule("N", "TOT"), ProductRule::Disabled);
    EXPECT_EQ(PanelProductRule("N", "ABS"), ProductRule::Disabled);
    EXPECT_EQ(PanelProductRule("N", "NON"), ProductRule::Disabled);
    EXPECT_EQ(PanelProductRule("N", "G"), ProductRule::Required);

    // The real reactions the old rule made impossible.
    ReactionFields mo = fields({{S::SF1, "92-U-238"}, {S::SF2, "0"}, {S::SF3, "F"}, {S::SF4, "42-MO-99"},
                                {S::SF5, "CUM"}, {S::SF6, "FY"}});
    // A new record needs the product when the rule is Required, and either a parameter in SF6 or a
    // quantity.
    EXPECT_TRUE(PanelNewRecordEnabled(mo));
    EXPECT_EQ(BuildPanelString(mo), "92-U-238(0,F)42-MO-99,CUM,FY");
    ReactionFields sc = fields({{S::SF1, "22-TI-0"}, {S::SF2, "P"}, {S::SF3, "X"}, {S::SF4, "21-SC-43"},
                                {S::SF6, "SIG"}});
    EXPECT_TRUE(PanelNewRecordEnabled(sc));
    EXPECT_EQ(BuildPanelString(sc), "22-TI-0(P,X)21-SC-43,,SIG");
    sc[S::SF4].clear();
    EXPECT_TRUE(PanelNewRecordEnabled(sc)); // the product is optional
    ReactionFields capture = fields({{S::SF1, "79-AU-197"}, {S::SF2, "N"}, {S::SF3, "G"}, {S::SF6, "SIG"}});
    EXPECT_FALSE(PanelNewRecordEnabled(capture)); // product missing
    capture[S::SF4] = "79-AU-198";
    EXPECT_TRUE(PanelNewRecordEnabled(capture));
    capture[S::SF6].clear();
    EXPECT_FALSE(PanelNewRecordEnabled(capture)); // neither parameter nor quantity
}

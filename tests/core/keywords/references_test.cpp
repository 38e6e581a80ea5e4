// The reference pieces and the REFERENCE, REL-REF and MONIT-REF line builders
// on small dictionaries.
#include "fakecodesource.h"
#include "keywords/keywordtext.h"
#include "keywords/recordwriter.h"
#include "keywords/referencelines.h"
#include "referencefixture.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::Fields;
using test::FakeCodeSource;
using test::Rec;
using test::ScriptedPrompter;
using Strings = std::vector<std::string>;

namespace {

// The offered types as the dictionary gives them after the three library types.
std::vector<ReferenceType> Types()
{
    // Eight types, each with the dictionary its codes are checked against. T and W have 0, no
    // dictionary, and take an author instead of a code.
    return {{"A", 7, "Abstract of conference"}, {"B", 207, "Book"}, {"C", 7, "Conference"}, {"J", 5, "Journal"},
            {"P", 6, "Progress report"},        {"R", 6, "Report other than progress report"},
            {"T", 0, "Thesis or dissertation"}, {"W", 0, "Private communication"}};
}

// Returns the position of a type code in Types(), which is the index setType expects, or -1 if the
// code is absent.
int TypeIndex(const std::string& code)
{
    const auto types = Types();
    for (std::size_t i = 0; i < types.size(); ++i)
        if (types[i].code == code)
            return static_cast<int>(i);
    return -1;
}

// Small code sources. NIM is marked EXT, which makes the writer ask before it uses the code, as
// the extinct-journal part of TypesEnablingAndRefusals shows.
struct Dictionaries {
    FakeCodeSource journals{{Rec("NP/A", "Nuclear Physics, Section A"), Rec("PR/C", "Physical Review, Part C"),
                             Rec("NIM", "Nucl. Instrum. Methods", "EXT")}};
    FakeCodeSource reports{{Rec("NIJS-R-", "Jozef Stefan Inst. reports"), Rec("INDC(EUR)-", "INDC reports")}};
    FakeCodeSource conferences{{Rec("70ANL", "Argonne 1970")}};
    FakeCodeSource books{{Rec("NDBOOK", "A book")}};

    // The same dictionary-to-source mapping as in the store tests, over the fakes, with nullptr
    // for any other number.
    ReferenceField::SourceFor sources()
    {
        return [this](int dictionary) -> CodeSource* {
            switch (dictionary) {
            case kJournalDictionary: return &journals;
            case kReportDictionary: return &reports;
            case kConferenceDictionary: return &conferences;
            case kBookDictionary: return &books;
            default: return nullptr;
            }
        };
    }
};

// Each library has a code, a description line and a status (TRA or OBS), plus its own date, which
// is used when none is typed. An OBS library asks before it is written.
std::vector<LibraryEntry> Libraries()
{
    return {{{"ENDF/B-", "ENDF/B- - Evaluated Nuclear Data File/B", "TRA"}, "201611"},
            {{"JEFF-", "JEFF- - Joint Evaluated Fission and Fusion File", "TRA"}, "202306"},
            {{"OLDLIB", "OLDLIB - An old library", "OBS"}, "199001"}};
}

} // namespace

// Two-digit years up to 40 become 20xx and those from 41 become 19xx. Six-digit and four-digit
// yymm dates are cut to a four-digit year (8203 gives 1982). A one-digit, empty or non-numeric
// date is an error and comes back as typed.
TEST(ReferenceDate, TwoDigitYearsAndCuts)
{
    struct Case {
        const char* typed;
        const char* date;
        bool error;
    } cases[] = {
        {"85", "1985", false}, {"05", "2005", false}, {"198503", "1985", false}, {"7", "7", true},
        {"40", "2040", false}, {"41", "1941", false}, {"2019", "2019", false}, {"", "", true},
        {"x5", "x5", true},    {"8203", "1982", false},
    };
    for (const auto& c : cases) {
        const ReferenceDate d = NormaliseReferenceDate(c.typed);
        EXPECT_EQ(d.text, c.date) << c.typed;
        EXPECT_EQ(d.error, c.error) << c.typed;
    }
}

TEST(ReferenceField, StringsOfEveryType)
{
    // A code picked from a list arrives as "CODE - description" and only the code is kept. A
    // lower-case code is upper-cased, an issue is put in parentheses, and a typed report number is
    // trimmed and appended to the code.
    struct Case {
        const char* type;
        ReferenceFields fields;
        const char* expected;
        Strings messages;
    } cases[] = {
        {"J", Fields("NP/A - Nuclear Physics, Section A", "234", "", "567", "85"), "J,NP/A,234,567,1985", {}},
        {"J", Fields("np/a", "234", "3", "567", "85"), "J,NP/A,234,(3),567,1985", {}},
        {"J", Fields("PR/C", "99", "", "015801", "2019"), "J,PR/C,99,015801,2019", {}},
        {"T", Fields("", "", "", "", "2001", "Smith"), "T,Smith,2001", {}},
        {"W", Fields("", "", "", "", "7", "Jones"), "W,Jones,7", {"Error in Date field"}},
        {"R", Fields("NIJS-R- - Jozef Stefan Inst. reports", "", "", "", "196511", "", "470"), "R,NIJS-R-470,1965", {}},
        {"R", Fields("NIJS-R-", "", "2", "12", "65", "", " 470 "), "R,NIJS-R-470,(2),12,1965", {}},
        {"P", Fields("INDC(EUR)-", "", "", "13", "8203", "", "15"), "P,INDC(EUR)-15,13,1982", {}},
        {"C", Fields("70ANL", "", "", "281", "1970"), "C,70ANL,,281,1970", {}},
        {"B", Fields("NDBOOK", "2", "", "100", "05"), "B,NDBOOK,2,100,2005", {}},
    };
    for (const auto& c : cases) {
        Dictionaries d;
        ScriptedPrompter p;
        ReferenceField f;
        f.setTypes(Types());
        f.setSources(d.sources());
        f.setType(TypeIndex(c.type));
        f.fields() = c.fields;
        // newRecord may still return a string while it shows an error, as the W row with date 7
        // does; the messages are checked separately.
        const auto s = f.newRecord(p);
        ASSERT_TRUE(s.has_value()) << c.expected;
        EXPECT_EQ(*s, c.expected);
        EXPECT_EQ(p.texts(), c.messages) << c.expected;
    }
}

TEST(ReferenceField, TypesEnablingAndRefusals)
{
    Dictionaries d;
    ScriptedPrompter p;
    ReferenceField f;
    f.setTypes(Types());
    f.setSources(d.sources());
    // The fourth offered type is preset.
    EXPECT_EQ(f.type()->code, "J");
    // J's dictionary is the journals fake, which holds three codes.
    EXPECT_EQ(f.codeList().size(), 3u);
    auto e = f.enabling();
    // A journal enables code, volume and issue; New Record stays off until some code text is
    // typed.
    EXPECT_TRUE(e.code && e.volume && e.issue);
    EXPECT_FALSE(e.author || e.number || e.newRecord);
    f.fields().codeText = "P";
    EXPECT_TRUE(f.enabling().newRecord);

    f.setType(TypeIndex("R"));
    // Switching the type clears the code text.
    EXPECT_TRUE(f.fields().codeText.empty());
    e = f.enabling();
    EXPECT_TRUE(e.number && e.code);
    f.setType(TypeIndex("T"));
    e = f.enabling();
    EXPECT_TRUE(e.author && e.newRecord);
    EXPECT_FALSE(e.code || e.volume || e.issue || e.number);
    EXPECT_TRUE(f.codeList().empty());
    // A type without a dictionary still searches the journals source.
    EXPECT_EQ(f.searchSource(), &d.journals);

    // A typed code that is not there; a picked one that is not there is silent.
    f.setType(TypeIndex("J"));
    f.fields() = Fields("XYZ", "1", "", "2", "1999");
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    f.fields().codeText = "XYZ - gone";
    // An unknown code typed by hand is refused with a message. The same code in picked form, "XYZ
    // - gone", is refused silently, so only one message appears.
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    EXPECT_EQ(p.texts(), Strings{"Code does not exist"});
    EXPECT_EQ(f.fields().volume, "1"); // the fields stay

    // A report picked from the list without its number.
    p.clear();
    f.setType(TypeIndex("R"));
    f.fields() = Fields("NIJS-R- - Jozef Stefan Inst. reports", "", "", "", "65");
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    EXPECT_EQ(p.texts(), Strings{"Number field is need for Reports"});

    // An extinct journal asks; No refuses.
    p.clear();
    f.setType(TypeIndex("J"));
    f.fields() = Fields("NIM", "44", "", "292", "196610");
    p.answer(Answer::No);
    // No refuses, and the next call asks again; Yes then writes the record with the six-digit date
    // cut to its year.
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    p.answer(Answer::Yes);
    EXPECT_EQ(f.newRecord(p), "J,NIM,44,292,1966");
    EXPECT_TRUE(p.scriptDone());

    // "Search" text: a valid code is not searched for.
    f.fields().codeText = "NP/A";
    // A code that exists needs no search, so searchText is empty. Free text is passed on as the
    // search string.
    EXPECT_EQ(f.searchText(), "");
    f.fields().codeText = "physical";
    EXPECT_EQ(f.searchText(), "physical");
    // searchDone stores the chosen list line as the code text.
    f.searchDone(std::string("PR/C - Physical Review, Part C"));
    EXPECT_EQ(f.fields().codeText, "PR/C - Physical Review, Part C");
}

TEST(DataLibraryField, LibraryStringHasNoLeadingComma)
{
    ScriptedPrompter p;
    DataLibraryField f;
    f.setLibraries(Libraries());
    EXPECT_EQ(f.names().size(), 3u);
    // choose copies the library's own date into the date field.
    f.choose(0);
    EXPECT_EQ(f.fields().date, "201611");
    f.fields().version = "VIII";
    f.fields().date = "2017";
    // Type 3, then code plus version, then an empty material field and the date.
    EXPECT_EQ(f.newRecord(p), "3,ENDF/B-VIII,,2017");
    // Without a date the library's own; with a material number.
    f.fields().date.clear();
    f.fields().material = "9237";
    // With no typed date the library's own date is used, and the material number fills the middle
    // field.
    EXPECT_EQ(f.newRecord(p), "3,ENDF/B-VIII,9237,201611");
    EXPECT_TRUE(p.messages().empty());

    f.fields().codeText = "NOLIB";
    // An unknown library code is refused with a message, and the typed code stays in the field.
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    EXPECT_EQ(p.texts(), Strings{"Code doesn't exist"});
    EXPECT_EQ(f.fields().codeText, "NOLIB");

    p.clear();
    p.answer(Answer::No);
    // Lower-case text still finds OLDLIB. Its OBS status asks first, and No refuses.
    f.fields().codeText = "oldlib";
    EXPECT_EQ(f.newRecord(p), std::nullopt);
    EXPECT_EQ(p.texts(), Strings{"Code is not to be used on EXFOR exchange file. Continue to insert?"});

    f.fields().codeText = "jeff";
    // searchDone also copies the picked library's date.
    f.searchDone(std::string("JEFF- - Joint Evaluated Fission and Fusion File"));
    EXPECT_EQ(f.fields().date, "202306");
}

TEST(ReferenceInfo, PiecesWithSubaccessionAndAuthor)
{
    Dictionaries d;
    ScriptedPrompter p;
    ReferenceInfo info;
    info.reset(Types(), Libraries());
    info.standard().setSources(d.sources());
    // The subaccession is trimmed and the author capitalised before they are written.
    info.subaccession() = " 20377002 ";
    info.author() = "h.LISKIEN+";
    info.standard().fields() = Fields("JNE/AB", "19", "", "73", "1965");
    // A refused standard piece returns nothing, and lastPiece stays empty.
    EXPECT_EQ(info.standardPiece(p), std::nullopt); // JNE/AB is not in this dictionary
    EXPECT_EQ(info.lastPiece(), "");
    info.standard().fields().codeText = "PR/C";
    EXPECT_EQ(info.standardPiece(p), "20377002,H.Liskien+,J,PR/C,19,73,1965");
    // Each piece ends with a comma, ready for the next one to follow.
    EXPECT_EQ(info.subaccessionPiece(), "20377002,");
    info.author() = "s.n. ghoshal-van den (x)";
    // Capitals go after a blank, period, hyphen or opening parenthesis; the other letters are
    // lowered.
    EXPECT_EQ(info.authorPiece(), "S.N. Ghoshal-Van Den (X),");

    info.subaccession().clear();
    info.author().clear();
    info.library().choose(0);
    info.library().fields().version = "VIII";
    info.library().fields().date = "2017";
    // With no subaccession and no author, their fields stay empty, so the library piece starts
    // with two commas.
    EXPECT_EQ(info.libraryPiece(p), ",,3,ENDF/B-VIII,,2017");
}

TEST(ReferenceLines, ReferenceWithDoiAndTheRecords)
{
    Dictionaries d;
    ScriptedPrompter p;
    KeywordText text("REFERENCE");
    ReferenceLines lines(text);
    ReferenceField f;
    f.setTypes(Types());
    f.setSources(d.sources());
    f.fields() = Fields("PR/C", "99", "", "015801", "2019");
    std::string doi = "10.1103/PhysRevC.99.015801";
    // A successful record uses up the DOI: it becomes its own #doi: line, and the variable is
    // emptied.
    EXPECT_TRUE(lines.newRecord(f, doi, p));
    EXPECT_TRUE(doi.empty());
    EXPECT_EQ(text.lines(), (Strings{"(J,PR/C,99,015801,2019)", "#doi:10.1103/PhysRevC.99.015801"}));
    EXPECT_EQ(WriteKeywordRecords("REFERENCE", text.lines(), {}),
              (Strings{"REFERENCE  (J,PR/C,99,015801,2019)", "           #doi:10.1103/PhysRevC.99.015801"}));

    // A refused reference adds nothing and keeps the DOI typed.
    f.fields().codeText = "ZZZ";
    doi = "10.1/x";
    // A refused reference adds no line and leaves the DOI as typed; addDoi can still append it on
    // its own.
    EXPECT_FALSE(lines.newRecord(f, doi, p));
    EXPECT_EQ(doi, "10.1/x");
    EXPECT_EQ(text.lines().size(), 2u);
    lines.addDoi(doi);
    EXPECT_EQ(text.lines().back(), "#doi:10.1/x");
    EXPECT_EQ(p.texts(), Strings{"Code does not exist"});
}

TEST(RelRefLines, CodesPiecesAndRefusals)
{
    Dictionaries d;
    FakeCodeSource relations({Rec("I", "Reference to experimental instruments"), Rec("N", "-"),
                              Rec("M", "Reference to experimental technique")});
    ScriptedPrompter p;
    KeywordText text("REL-REF");
    RelRefLines lines(text, &relations);
    ReferenceInfo info;
    info.reset(Types(), Libraries());
    info.standard().setSources(d.sources());

    // An empty relation code: nothing added, even with a good reference.
    info.standard().fields() = Fields("PR/C", "88", "", "253", "1952");
    EXPECT_FALSE(lines.newRecord(info.standardPiece(p), "", p));
    EXPECT_FALSE(lines.newRecord(info.standardPiece(p), "Q", p));
    EXPECT_FALSE(lines.newRecord(info.standardPiece(p), "Q - unknown", p));
    // Three refused calls, two messages: an empty code says it is not defined, an unknown typed
    // code says it does not exist, and the same code in picked form is refused silently.
    EXPECT_EQ(p.texts(), (Strings{"Code isn't defined", "Code doesn't exist"}));
    EXPECT_TRUE(text.empty());

    info.subaccession() = "C0860001";
    info.author() = "R.J.S.BROWN+";
    // The relation code in picked form and lower case is reduced to I, and the author is
    // re-capitalised.
    EXPECT_TRUE(lines.newRecord(info.standardPiece(p), "i - Reference to experimental instruments", p));
    EXPECT_EQ(text.lines(), Strings{"(I,C0860001,R.J.S.Brown+,J,PR/C,88,253,1952)"});

    // A refused library piece adds nothing.
    p.clear();
    info.library().fields().codeText = "NOLIB";
    EXPECT_FALSE(lines.newRecord(info.libraryPiece(p), "N", p));
    EXPECT_EQ(p.texts(), Strings{"Code doesn't exist"});
    EXPECT_EQ(text.lines().size(), 1u);

    // Code "Add" opens a line the pieces join.
    text.clear();
    EXPECT_TRUE(lines.addCode("M", p));
    EXPECT_EQ(text.lines(), Strings{"(M,"});
    // addCode opens "(M," and leaves the cursor just after those three characters.
    EXPECT_EQ(text.cursorColumn(), 4);
    AddReferencePiece(text, info.subaccessionPiece());
    AddReferencePiece(text, info.authorPiece());
    EXPECT_EQ(text.lines(), Strings{"(M,C0860001,R.J.S.Brown+,"});
    text.clear();
    // On an empty text a piece starts a line of its own, without a parenthesis.
    AddReferencePiece(text, info.subaccessionPiece());
    EXPECT_EQ(text.lines(), Strings{"C0860001,"});
}

TEST(MonitRefLines, HeadingsPiecesAndTheOpenHeadingLine)
{
    Dictionaries d;
    FakeCodeSource headings({Rec("MONIT", "Monitor value"), Rec("MONIT1", "Monitor 1"), Rec("MONIT2", "Monitor 2")});
    ScriptedPrompter p;
    KeywordText text("MONIT-REF");
    MonitRefLines lines(text, &headings);
    ReferenceInfo info;
    info.reset(Types(), Libraries());
    info.standard().setSources(d.sources());

    // A heading typed after the line «((MONIT1)» keeps its ")": the pieces
    // go after it.
    EXPECT_TRUE(lines.addHeading("monit1", p));
    EXPECT_EQ(text.lines(), Strings{"((MONIT1)"});
    info.subaccession() = "12691002";
    info.author() = "a.b.smith";
    AddReferencePiece(text, info.subaccessionPiece());
    EXPECT_EQ(text.lines(), Strings{"((MONIT1)12691002,"});
    AddReferencePiece(text, info.authorPiece());
    EXPECT_EQ(text.lines(), Strings{"((MONIT1)12691002,A.B.Smith,"});
    // A closed line takes a piece inside its parenthesis.
    text.setLines({"(12691002,A.B.Smith,J,PR/C,1,1,1970)"});
    AddReferencePiece(text, "X,");
    EXPECT_EQ(text.lines(), Strings{"(12691002,A.B.Smith,J,PR/C,1,1,1970X,)"});

    EXPECT_FALSE(lines.addHeading("MONIT9", p));
    EXPECT_FALSE(lines.addHeading("", p));
    // An unknown heading says it does not exist, and an empty one says it is not defined; neither
    // adds a line.
    EXPECT_EQ(p.texts(), (Strings{"Code doesn't exist", "Code isn't defined"}));

    // New Record: with a heading, without one, and the library piece with no
    // standard reference made before.
    text.clear();
    info.subaccession().clear();
    info.author() = "L.Hussain+";
    info.standard().fields() = Fields("PR/C", "1", "", "1233", "1970");
    EXPECT_TRUE(lines.newRecord(info.standardPiece(p), "MONIT1 - Monitor 1"));
    // A heading in picked form is reduced to MONIT1. With no heading, the record opens with "(,".
    EXPECT_TRUE(lines.newRecord(info.standardPiece(p), ""));
    info.author().clear();
    info.library().choose(0);
    info.library().fields().version = "VIII";
    info.library().fields().date = "2017";
    EXPECT_TRUE(lines.newRecord(info.libraryPiece(p), "MONIT2"));
    // The library piece works without any standard reference made before, with or without a
    // heading.
    EXPECT_TRUE(lines.newRecord(info.libraryPiece(p), ""));
    EXPECT_EQ(text.lines(), (Strings{"((MONIT1),L.Hussain+,J,PR/C,1,1233,1970)", "(,L.Hussain+,J,PR/C,1,1233,1970)",
                                     "((MONIT2),,3,ENDF/B-VIII,,2017)", "(,,3,ENDF/B-VIII,,2017)"}));
    // A refused piece adds nothing.
    info.library().fields().codeText = "NOLIB";
    // A refused library piece leaves the four records untouched.
    EXPECT_FALSE(lines.newRecord(info.libraryPiece(p), "MONIT2"));
    EXPECT_EQ(text.lines().size(), 4u);
}

/*
 * Tests CodePicker, FacilityPicker and the composer closing checks on an in-memory institute
 * dictionary whose codes carry the status OBS, EXT, PRO or none. A typed code is looked up
 * upper-cased, while from a listed "CODE - description" text the part before " - " is taken as it
 * stands. takeCode returns the code and clears the list text, or returns nullopt and keeps the
 * text. buttons() reports which dialog buttons are visible and enabled after each change. The
 * scripted prompter supplies answers to status questions and records every message shown.
 */
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "fakecodesource.h"
#include "keywords/codepicker.h"
#include "keywords/composerclose.h"
#include "keywords/facilitypicker.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using test::FakeCodeSource;
using test::Rec;
using test::ScriptedPrompter;

namespace {

FakeCodeSource Institutes()
{
    return FakeCodeSource({Rec("1USALAS", "Los Alamos National Lab., NM"), Rec("2FR SAC", "CEN Saclay"),
                           Rec("ABC", "An upper-case code"), Rec("3OLDOBS", "Old lab", "OBS"),
                           Rec("3OLDEXT", "Older lab", "EXT"), Rec("3PROPOS", "Proposed lab", "PRO")});
}

} // namespace

TEST(CodePicker, TypedTextListedTextAndUnknownCodes)
{
    auto src = Institutes();
    CodePicker picker;
    picker.setUp("INSTITUTE", false);
    picker.setSource(&src);
    // Of the six records PRO is never listed. With the extinct and obsolete options off, the EXT
    // and OBS codes drop out too, leaving 3.
    EXPECT_EQ(picker.fillList().size(), 5u); // PRO is never listed
    EXPECT_FALSE(picker.buttons().newCodeEnabled);
    EXPECT_FALSE(picker.buttons().addVisible);

    ScriptedPrompter p;
    // Typed text is upper-cased for lookup, so "abc" finds ABC and enables New Code and Add to
    // String.
    picker.setListText("abc"); // typed: looked up as ABC
    EXPECT_TRUE(picker.buttons().newCodeEnabled && picker.buttons().addToStringEnabled);
    EXPECT_EQ(picker.takeCode(p), "ABC");
    EXPECT_EQ(picker.listText(), "");
    EXPECT_FALSE(picker.buttons().newCodeEnabled);

    // The code is everything before " - ", so the blank inside "2FR SAC" is kept.
    picker.setListText("2FR SAC - CEN Saclay"); // blanks inside the code survive
    EXPECT_EQ(picker.takeCode(p), "2FR SAC");

    // Each unknown code shows "Code does not exist" once and leaves the list text in place. A
    // listed text is not upper-cased, so "1usalas - ..." is unknown.
    for (const char* unknown : {"1USAXYZ", "3PROPOS - Proposed lab", "1usalas - lower case is not a code"}) {
        picker.setListText(unknown);
        EXPECT_EQ(picker.takeCode(p), std::nullopt) << unknown;
        EXPECT_EQ(picker.listText(), unknown);
    }
    EXPECT_EQ(p.texts(), std::vector<std::string>(3, "Code does not exist"));
}

TEST(CodePicker, StatusQuestionAndStatusOptions)
{
    auto src = Institutes();
    CodePicker picker;
    picker.setUp("INSTITUTE", false);
    picker.setSource(&src);
    ScriptedPrompter p;
    // Answers are consumed in order. No refuses the obsolete code and keeps the text; the second
    // takeCode asks again, and Yes returns the code.
    p.answer(Answer::No);
    p.answer(Answer::Yes);
    picker.setListText("3OLDOBS - Old lab");
    EXPECT_EQ(picker.takeCode(p), std::nullopt);
    EXPECT_EQ(picker.listText(), "3OLDOBS - Old lab");
    EXPECT_EQ(p.texts().back(),
              "Code is Obsolete. Code is not to be used on EXFOR exchange file. Continue to insert?");
    EXPECT_EQ(picker.takeCode(p), "3OLDOBS");

    // With both options off, EXT and OBS codes are neither listed nor found.
    src.extinctUse = src.obsoleteUse = false;
    EXPECT_EQ(picker.fillList().size(), 3u);
    p.clear();
    picker.setListText("3OLDEXT");
    EXPECT_EQ(picker.takeCode(p), std::nullopt);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Code does not exist"});
}

TEST(CodePicker, SearchTextAndErrAnalysVariant)
{
    auto src = Institutes();
    CodePicker picker;
    picker.setUp("INSTITUTE", false);
    picker.setSource(&src);
    EXPECT_EQ(picker.searchText(), "");
    // searchText passes the list text to the search. When the text is already a valid code it is
    // empty, so the search lists everything.
    picker.setListText("alamos");
    EXPECT_EQ(picker.searchText(), "alamos");
    picker.setListText("1USALAS"); // already a valid code: search everything
    EXPECT_EQ(picker.searchText(), "");
    picker.searchDone(std::nullopt); // cancelled: list text unchanged
    EXPECT_EQ(picker.listText(), "1USALAS");
    picker.setListText("");
    // A chosen search result becomes the list text and enables New Code.
    picker.searchDone(std::string("2FR SAC - CEN Saclay"));
    EXPECT_EQ(picker.listText(), "2FR SAC - CEN Saclay");
    EXPECT_TRUE(picker.buttons().newCodeEnabled);

    CodePicker err;
    // The ERR-ANALYS variant shows Add and a regime control instead of New Code and Add to String.
    // Add is enabled only while the list text holds a valid code and the picker is enabled.
    // takeOpenCodeLine returns "(" plus the code, left open for values.
    err.setUp("ERR-ANALYS", false);
    err.setSource(&src);
    EXPECT_TRUE(err.buttons().addVisible);
    EXPECT_FALSE(err.buttons().newCodeVisible || err.buttons().addToStringVisible);
    EXPECT_TRUE(err.buttons().regimeVisible);
    (void)err.fillList();
    EXPECT_FALSE(err.buttons().addEnabled);
    err.setListText("ABC");
    EXPECT_TRUE(err.buttons().addEnabled);
    ScriptedPrompter p;
    EXPECT_EQ(err.takeOpenCodeLine(p), "(ABC");
    EXPECT_FALSE(err.buttons().addEnabled);
    err.setEnabled(false);
    err.setListText("ABC");
    EXPECT_FALSE(err.buttons().addEnabled);

    CodePicker wizard;
    // In wizard mode spell check and the regime control are hidden.
    wizard.setUp("ERR-ANALYS", true);
    EXPECT_FALSE(wizard.buttons().spellCheckVisible || wizard.buttons().regimeVisible);
}

TEST(FacilityPicker, InstitutesOfSubent001)
{
    const char* entry = "ENTRY            12345   20240101\n"
                        "SUBENT        12345001   20240101\n"
                        "BIB                  3          5\n"
                        "TITLE      Something\n"
                        "INSTITUTE  (1USAAA,\n"
                        "           2JPNBB) Joint work\n"
                        "           (3RUSCC)\n"
                        "ENDBIB               3\n"
                        "NOCOMMON\n"
                        "ENDSUBENT            6\n"
                        "ENDENTRY             1\n";
    MemoryDocument doc(entry);
    const auto analysis = AnalyseEntry(doc, BibKeywordLookup());
    // Codes come from the first subentry's INSTITUTE parentheses across continuation lines. The
    // later "(3RUSCC)" is not included.
    EXPECT_EQ(FirstSubentInstitutes(doc, analysis.subents), (std::vector<std::string>{"1USAAA", "2JPNBB"}));

    auto facilities = FakeCodeSource({Rec("CYCLO", "Cyclotron")});
    auto institutes = Institutes();
    FacilityPicker picker;
    picker.setUp(&facilities, &institutes, false);
    EXPECT_EQ(picker.fillInstituteList(&doc, &analysis.subents), (std::vector<std::string>{"1USAAA", "2JPNBB"}));
    // Filling from the entry leaves the institute source's status filter on.
    EXPECT_TRUE(institutes.filterOn());
}

TEST(FacilityPicker, FallbackListsTheDictionaryAndRestoresTheFilter)
{
    MemoryDocument doc("ENTRY            12345   20240101\n"
                       "SUBENT        12345001   20240101\n"
                       "BIB                  1          1\n"
                       "INSTITUTE  (1USALAS)\n"
                       "ENDBIB               1\n"
                       "ENDSUBENT            1\n");
    const auto analysis = AnalyseEntry(doc, BibKeywordLookup());
    auto facilities = FakeCodeSource({Rec("CYCLO", "Cyclotron")});
    auto institutes = Institutes();
    institutes.extinctUse = institutes.obsoleteUse = false;
    ScriptedPrompter p;
    {
        FacilityPicker picker;
        picker.setUp(&facilities, &institutes, false);
        // One institute only: the whole dictionary under its filter (3 TRA codes).
        EXPECT_EQ(picker.fillInstituteList(&doc, &analysis.subents).size(), 3u);
        EXPECT_FALSE(picker.addInstituteEnabled());
        // During the dialog every status is found.
        picker.setInstituteText("3oldext");
        EXPECT_TRUE(picker.addInstituteEnabled());
        p.answer(Answer::Yes);
        EXPECT_EQ(picker.takeInstitute(p), "3OLDEXT");
        EXPECT_FALSE(picker.addInstituteEnabled());
        // Unknown: a typed code says so, a listed text stops quietly.
        p.clear();
        // A typed unknown code shows a message, while a listed unknown text stops quietly, so one
        // message results.
        picker.setInstituteText("1USAXYZ");
        EXPECT_EQ(picker.takeInstitute(p), std::nullopt);
        picker.setInstituteText("1USAXYZ - listed");
        EXPECT_EQ(picker.takeInstitute(p), std::nullopt);
        EXPECT_EQ(p.texts(), std::vector<std::string>{"Institute code does not exist"});
    }
    // Afterwards the INSTITUTE list honours the status options again.
    EXPECT_TRUE(institutes.filterOn());
    EXPECT_EQ(institutes.records().size(), 3u);
}

TEST(ComposerClosing, OkErrorsAndTheCloseQuestion)
{
    ScriptedPrompter p;
    // Coded with no lines fails with "Code is not defined". Facility with a blank line fails with
    // "Code doesn't exist". FreeText with only empty lines fails with "Information is not
    // defined", but any non-empty line passes.
    EXPECT_FALSE(ComposerOkAllowed(ComposerKind::Coded, {}, p));
    EXPECT_FALSE(ComposerOkAllowed(ComposerKind::Facility, {"  "}, p));
    EXPECT_FALSE(ComposerOkAllowed(ComposerKind::FreeText, {""}, p));
    EXPECT_TRUE(ComposerOkAllowed(ComposerKind::FreeText, {"", "x"}, p));
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Code is not defined", "Code doesn't exist",
                                                   "Information is not defined"}));
    p.clear();
    // "Close without adding?" is asked only when both flags are true, and the answer decides
    // whether the composer closes.
    EXPECT_TRUE(ComposerMayClose(true, false, p)); // empty: no question
    EXPECT_TRUE(ComposerMayClose(false, true, p)); // editing: no question
    p.answer(Answer::No);
    EXPECT_FALSE(ComposerMayClose(true, true, p));
    p.answer(Answer::Yes);
    EXPECT_TRUE(ComposerMayClose(true, true, p));
    EXPECT_EQ(p.texts(), std::vector<std::string>(2, "Close without adding?"));
}

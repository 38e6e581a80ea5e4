/*
 * Checks the wizard builders that turn filled-in forms into EXFOR records: Subent001WizardRecords
 * for the first subentry, SubentWizardRecords for a data subentry and SupplInfSubentRecords for a
 * supplementary-information subentry. The tests compare the keyword sequence from keys(), exact
 * record texts and record widths. They then run the result back through placement, insertion and
 * analysis, or through expectSound, to confirm it forms a valid entry. Options such as per-keyword
 * layout regimes and author spacing are followed through to the written text.
 */
#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "create/subentwizard.h"
#include "entry/analysis.h"
#include "entry/clock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"

#include "../../support/samplefiles.h"
#include "../../support/scriptedprompter.h"

#include "createfixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace caldera;
using test::keys;

TEST(SubentWizards, Subent001IntoARealEntryWithCommonColumns)
{
    const std::string original = test::readFile(std::string(CALDERA_EXFOR_DIR) + "/entries/10319.x4");
    MemoryDocument doc(original);
    WizardFirstSubent first;
    // Each row holds a keyword, a flag and its text lines. METHOD is the only row with the flag
    // off, and it is missing from the expected records. FACILITY is written after the four
    // obligatory keywords.
    first.keywords = {{"TITLE", true, {"A title"}},
                      {"AUTHOR", true, {"j. smith, a. b. jones"}},
                      {"INSTITUTE", true, {"(1USALAS)"}},
                      {"REFERENCE", true, {"(J,PR,10,100,1960)"}},
                      {"METHOD", false, {"(TOF)"}},
                      {"FACILITY", true, {"(LINAC)"}}};
    first.commonOn = true;
    // Eight COMMON columns: one line holds six 11-column fields, so headings, units and values
    // each take two records, 66 and 22 characters wide.
    first.common = std::vector<CommonColumn>(8, {"EN", "MEV", "1.5"});
    std::string error;
    const auto r = Subent001WizardRecords("10319", first, error);
    ASSERT_TRUE(r) << error;
    // HISTORY appears even though no HISTORY row was given, so the builder adds it itself.
    const std::vector<std::string> expected = {"SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE",
                                               "FACILITY", "HISTORY", "ENDBIB", "COMMON", "EN", "EN", "MEV", "MEV", "1.5", "1.5",
                                               "ENDCOMMON", "ENDSUBENT"};
    EXPECT_EQ(keys(*r), expected);
    EXPECT_EQ((*r)[10].size(), 66u); // six fields, then
    EXPECT_EQ((*r)[11].size(), 22u); // the two that remain

    test::ScriptedPrompter prompter;
    // The first option replaces the SUBENT 001 already in the entry instead of adding a second
    // one.
    prompter.choice(0); // replace the SUBENT 001 that is there
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    const Subent001Target t = Subent001Placement(doc, a, prompter);
    InsertSkeleton(doc, t.before, t.replaceCount, *r);
    const EntryAnalysis b = AnalyseEntry(doc, BibKeywordLookup());
    // Replacing keeps the number of subentries the same, and the new first subentry reports all
    // eight COMMON fields.
    ASSERT_EQ(b.subents.size(), a.subents.size());
    EXPECT_EQ(b.subents[0].commonFieldCount, 8);
    // An empty SubentProblem string means the subentry passed its checks; the subaccession is
    // printed to identify any that fail.
    for (const auto& s : b.subents)
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
}

TEST(SubentWizards, DataSubentWithoutDataSection)
{
    SubentryDescription d;
    d.lists[SubentryDescription::Reaction] = {"(26-FE-56(N,G)26-FE-57,,SIG)"};
    // Status is both flagged and filled, so it is written. Sample has text but no flag, so it is
    // left out.
    d.flags[SubentryDescription::Status] = true;
    d.lists[SubentryDescription::Status] = {"(TABLE)"};
    d.lists[SubentryDescription::Sample] = {"unflagged"};
    d.commonOn = true;
    d.common = {{"EN", "MEV", "14.5"}};
    std::string error;
    // Subentry number 9 supplies the last three digits, giving 10319 then 009. With false, the
    // records hold neither DATA nor NODATA, as the expected keys show.
    const auto r = SubentWizardRecords("10319", 9, d, false, error);
    ASSERT_TRUE(r) << error;
    EXPECT_EQ(keys(*r), (std::vector<std::string>{"SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "COMMON", "EN",
                                                  "MEV", "14.5", "ENDCOMMON", "ENDSUBENT"}));
    EXPECT_EQ((*r)[0].substr(0, 22), "SUBENT        10319009");
    // Inside an entry, with the DATA section still to come, it checks clean.
    std::vector<std::string> entry{EntryRecord("10319", std::nullopt, false)};
    const auto first = FirstSubentSkeleton("10319", {{"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE"}, {}, {}});
    entry.insert(entry.end(), first.begin(), first.end());
    // Every record except the closing ENDSUBENT is copied, so NODATA can go in before a fresh
    // ENDSUBENT and close the subentry.
    entry.insert(entry.end(), r->begin(), r->end() - 1);
    entry.push_back("NODATA");
    entry.push_back("ENDSUBENT");
    entry.push_back("ENDENTRY");
    test::expectSound(entry);
}

TEST(SubentWizards, SupplInfSubentCodesAndTexts)
{
    SupplInfSubent s;
    s.statusCode = "TABLE";
    s.supplInfRecords = {"SUPPL-INF  (ABUND)"};
    s.historyDate = "20240305";
    s.historyCode = "C";
    // 30 x's, a blank and 80 y's cannot share one 66-column record, and the 80-character word
    // alone is wider than any record, so the writer must both wrap and cut.
    s.historyText = std::string(30, 'x') + " " + std::string(80, 'y');
    const auto r = SupplInfSubentRecords("10319", 10, s);
    // A code record keeps the blank after the closing bracket even when no text follows.
    EXPECT_EQ(r[2], "STATUS     (TABLE) ");
    EXPECT_EQ(r[3], "SUPPL-INF  (ABUND)");
    EXPECT_EQ(r[4].substr(0, 23), "HISTORY    (20240305C) ");
    for (const auto& rec : r)
        EXPECT_LE(rec.size(), 66u) << rec;
    // The x word fits after the 23-column head, so the next record starts with twelve blanks and
    // then the y word.
    EXPECT_EQ(r[5].substr(0, 13), std::string(12, ' ') + "y");
    EXPECT_EQ(keys(r).back(), "ENDSUBENT");
    // With historyUsed off, no HISTORY record is written, and the subentry closes with NOCOMMON
    // and NODATA.
    s.historyUsed = false;
    EXPECT_EQ(keys(SupplInfSubentRecords("10319", 10, s)),
              (std::vector<std::string>{"SUBENT", "BIB", "STATUS", "SUPPL-INF", "ENDBIB", "NOCOMMON", "NODATA",
                                        "ENDSUBENT"}));
}

TEST(SubentWizards, FrameRegimesAndAuthorSpacesReachTheWriter)
{
    SubentryDescription d;
    d.lists[SubentryDescription::Reaction] = {"(26-FE-56(N,G)26-FE-57,,SIG)"};
    d.flags[SubentryDescription::Sample] = true;
    d.lists[SubentryDescription::Sample] = {"Iron oxide", "   99.9 percent pure"};
    std::string error;
    // A default WizardRegimes joins each keyword's lines. Setting Sample to true keeps each typed
    // line as its own record, so the output has one more record.
    WizardRegimes user{};
    const auto compressed = SubentWizardRecords("10319", 9, d, false, error, user);
    user[SubentryDescription::Sample] = true;
    const auto asTyped = SubentWizardRecords("10319", 9, d, false, error, user);
    ASSERT_TRUE(compressed && asTyped) << error;
    EXPECT_EQ(compressed->size() + 1, asTyped->size()); // the second line kept as its own record
    // The eleven continuation blanks plus the three typed leading blanks make the fourteen blanks
    // before 99.9.
    EXPECT_NE(std::find(asTyped->begin(), asTyped->end(), "              99.9 percent pure"), asTyped->end());

    WizardFirstSubent first;
    first.keywords = {{"AUTHOR", true, {"j. smith, a. b. jones"}}};
    // The last argument picks whether a blank follows each comma between authors. Either way,
    // initials are capitalised and the blanks after them are dropped.
    const auto spaced = Subent001WizardRecords("10319", first, error, true);
    const auto tight = Subent001WizardRecords("10319", first, error, false);
    ASSERT_TRUE(spaced && tight) << error;
    EXPECT_EQ((*tight)[2], "AUTHOR     (J.Smith,A.B.Jones)");
    EXPECT_EQ((*spaced)[2], "AUTHOR     (J.Smith, A.B.Jones)");
}

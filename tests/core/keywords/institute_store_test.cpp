// The INSTITUTE composer's logic on the dictionary store the build lays beside
// the program, down to the records in a real entry.
#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "edit/keywordplacement.h"
#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "keywords/codepicker.h"
#include "keywords/composerclose.h"
#include "keywords/facilitypicker.h"
#include "keywords/keywordtext.h"
#include "keywords/recordwriter.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// The test needs the dictionary database that the build places in the program directory.
const std::string kStore = std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite";

// The members are built in declaration order: the settings first, then DictionaryData, which is
// made from them, then the institute code source over its institute table. The picker therefore
// reads the live m_settings that the tests change.
class InstituteComposer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_md.Open(kStore, m_prompter)) << kStore;
        m_picker.setUp("INSTITUTE", false);
        m_picker.setSource(&m_institutes);
    }
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    test::ScriptedPrompter m_prompter;
    DictionaryData m_md{m_settings};
    DatasetCodeSource m_institutes{m_md, m_md.InstTbl()};
    CodePicker m_picker;
    KeywordText m_text{"INSTITUTE"};
};

} // namespace

// The part of a list text before " - " becomes the code. The second code joins the same
// parentheses, and the free text follows them. WriteKeywordRecords then wraps the text, with
// continuation lines indented 11 blanks to match the keyword field.
TEST_F(InstituteComposer, CodesWithBlanksAndFreeTextGiveTheRecords)
{
    const auto items = m_picker.fillList();
    ASSERT_FALSE(items.empty());
    EXPECT_NE(std::find(items.begin(), items.end(), "1USALAS - Los Alamos National Laboratory, NM"), items.end());

    m_picker.setListText("1USALAS - Los Alamos National Laboratory, NM");
    const auto first = m_picker.takeCode(m_prompter);
    ASSERT_EQ(first, "1USALAS");
    EXPECT_TRUE(m_text.addCodeLine(*first, m_prompter));
    m_picker.setListText("2fr sac"); // typed: upper-cased, the inner blank kept
    const auto second = m_picker.takeCode(m_prompter);
    ASSERT_EQ(second, "2FR SAC");
    EXPECT_TRUE(m_text.addCodeToString(*second, m_prompter));
    m_text.appendToLastLine("Joint measurement of the Los Alamos and Saclay groups with the time-of-flight "
                            "spectrometer.",
                            false, false);
    EXPECT_TRUE(m_prompter.messages().empty());

    const auto records = WriteKeywordRecords("INSTITUTE", m_text.lines(), {});
    EXPECT_EQ(records, (std::vector<std::string>{
                           "INSTITUTE  (1USALAS,2FR SAC) Joint measurement of the Los Alamos",
                           "           and Saclay groups with the time-of-flight spectrometer.",
                       }));
}

// An unknown code gets "Code does not exist". An obsolete code asks first, and No returns nullopt
// without touching the text. Turning obsoleteUse off in the shared settings makes the picker stop
// finding the code altogether.
TEST_F(InstituteComposer, UnknownAndObsoleteCodes)
{
    m_picker.setListText("1USAXYZ");
    EXPECT_EQ(m_picker.takeCode(m_prompter), std::nullopt);
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"Code does not exist"});

    // 1USALBL is obsolete: the question, and No adds nothing.
    m_prompter.clear();
    m_prompter.answer(Answer::No);
    m_picker.setListText("1USALBL");
    const auto code = m_picker.takeCode(m_prompter);
    EXPECT_EQ(code, std::nullopt);
    EXPECT_TRUE(m_text.empty());
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{
                                      "Code is Obsolete. Code is not to be used on EXFOR exchange file. Continue to insert?"});

    // With "Obsolete Use" off it is not even found.
    m_settings.obsoleteUse = false;
    m_prompter.clear();
    EXPECT_EQ(m_picker.takeCode(m_prompter), std::nullopt);
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"Code does not exist"});
}

TEST_F(InstituteComposer, DuplicateQuestion)
{
    ASSERT_TRUE(m_text.addCodeLine("1USALAS", m_prompter));
    m_prompter.answer(Answer::No);
    EXPECT_FALSE(m_text.addCodeToString("1USALAS", m_prompter));
    EXPECT_EQ(m_text.lines(), std::vector<std::string>{"(1USALAS)"});
    EXPECT_EQ(m_prompter.texts(), std::vector<std::string>{"This code is already entered. Continue to add?"});
}

// During the facility dialog the institute list has the same filtered size, yet an obsolete
// institute is still found and accepted with Yes. After the dialog the picker's list and lookup
// are filtered as before, so 1USALBL is again not found.
TEST_F(InstituteComposer, FacilityFallbackLeavesTheInstituteListFiltered)
{
    m_settings.extinctUse = m_settings.obsoleteUse = false;
    const auto filtered = m_picker.fillList().size();
    DatasetCodeSource facilities(m_md, m_md.FacilTbl());
    {
        FacilityPicker facility;
        facility.setUp(&facilities, &m_institutes, false);
        EXPECT_EQ(facility.fillInstituteList(nullptr, nullptr).size(), filtered);
        facility.setInstituteText("1USALBL"); // obsolete, found during the dialog
        m_prompter.answer(Answer::Yes);
        EXPECT_EQ(facility.takeInstitute(m_prompter), "1USALBL");
    }
    EXPECT_EQ(m_picker.fillList().size(), filtered);
    m_picker.setListText("1USALBL");
    EXPECT_EQ(m_picker.takeCode(m_prompter), std::nullopt);
}

TEST_F(InstituteComposer, AddedToARealEntryWhichStillAnalysesCleanly)
{
    std::string bytes;
    std::string error;
    ASSERT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/entries/A1224.x4", bytes, error)) << error;
    MemoryDocument doc(bytes);
    doc.setCaret(8, 1); // INSTITUTE of SUBENT 001
    ASSERT_TRUE(m_text.addCodeLine("1USALAS", m_prompter));
    ASSERT_TRUE(ComposerOkAllowed(ComposerKind::Coded, m_text.lines(), m_prompter));

    EntryContext ctx{doc, m_prompter, m_md.MakeKeywordLookup()};
    KeywordSession session;
    KeywordInsert insert;
    insert.keyword = "INSTITUTE";
    insert.lines = m_text.lines();
    insert.placement = Placement::Cursor;
    m_prompter.choice(1); // "Add Information"
    ASSERT_TRUE(InsertKeyword(ctx, session, insert));
    EXPECT_EQ(doc.line(8).substr(0, 20), "INSTITUTE  (1USAMIN)");
    EXPECT_EQ(doc.line(9), "           (1USALAS)");
    EXPECT_EQ(doc.lineCount(), MemoryDocument(bytes).lineCount() + 1);
    for (const auto& s : AnalyseEntry(doc, ctx.isKeyword).subents)
        EXPECT_EQ(SubentProblem(s), "") << s.subaccession;
    ASSERT_TRUE(doc.undo());
    EXPECT_EQ(doc.text(), bytes);
}

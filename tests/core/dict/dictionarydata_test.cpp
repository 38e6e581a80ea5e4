// The data module on a small store built from a few backup lines.
#include "backupfixture.h"
#include "config/settings.h"
#include "dict/dictimport.h"
#include "dict/dictionarydata.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using caldera::test::BackupFixture;
using caldera::test::ScriptedPrompter;
using caldera::test::TempDir;

namespace {

// Builds backup text with thirteen dictionaries and their field formats, then codes with a status
// and field values; statuses TRA, EXT, OBS, PRO, PRE, CIN and INT are spread so each filter test
// has records it must accept and records it must drop.
std::string fixtureText()
{
    BackupFixture f;
    f.dictionary(2, "Information identifiers", "A20,A25,A01,I02,A01,I03");
    f.dictionary(3, "Institutes", "A17,A03,A01,A03,A53,A15");
    f.dictionary(6, "Reports", "A21,A07,A48,A01");
    f.dictionary(18, "Facilities", "A15,A53,A04");
    f.dictionary(24, "Data headings", "A20,I01,I01,A01,I07,A04,A01,A55");
    f.dictionary(33, "Particles", "A16,I06,I05,A04,A40");
    // Dictionary 35 gets no codes, which is why BrowseTablesAndTree expects no node for it.
    f.dictionary(35, "Data types (REACTION SF 9)", "A15,I10,A40");
    f.dictionary(37, "Results", "A15,A53");
    f.dictionary(38, "Supplemental information", "A15,A53");
    f.dictionary(209, "Chemical compounds", "A20,A05,I06,A13,E05,E11,A25");
    f.dictionary(213, "Reaction types", "A14,A05,A04,A13,A55");
    f.dictionary(227, "Nuclides and nat.isot.mixtures", "A12,A06,I07,A01,A06,A01,E11,A03,E11,E12,A21");
    f.dictionary(236, "Quantities (REACTION SF 5-8)", "A30,A03,A01,A04,A01,A71");

    f.code(2, "TRA", "TITLE", {"Title"});
    f.code(2, "TRA", "INSTITUTE", {"Institute"});
    f.code(3, "TRA", "1USALAS", {"LAS", "1", "USA", "Los Alamos National Laboratory, NM"});
    f.code(3, "EXT", "2FR SAC", {"SAC", "2", "FR", "Saclay iron works"});
    // "iron" appears in three institute names in different case, so a Search for "iron" tests case
    // blindness, while the PRO one is kept out by its status.
    f.code(3, "OBS", "4RUSOBN", {"OBN", "4", "RUS", "Obninsk IRON institute"});
    f.code(3, "PRO", "3JPNPRO", {"PRO", "3", "JPN", "Proposed iron lab"});
    f.code(3, "PRE", "1USAPRE", {"PRE", "1", "USA", "Preliminary lab"});
    f.code(3, "CIN", "1USACIN", {"CIN", "1", "USA", "Cinda lab"});
    f.code(3, "INT", "1USAINT", {"INT", "1", "USA", "Internal lab"});
    f.code(6, "TRA", "ORNL-TM-", {"1USAORL", "Oak Ridge National Lab. Technical Memo"});
    f.code(18, "TRA", "CYCLO", {"Cyclotron"});
    // The second value, NEUT, is shown in parentheses by the facilities display and is the text
    // SetNameFilter("neut") finds.
    f.code(18, "OBS", "REAC", {"Reactor", "NEUT"});
    f.code(24, "TRA", "EN", {"4", "1", "", "0000000", "E", "", "Energy"});
    f.code(24, "TRA", "EN-ERR", {"4", "1", "", "0000000", "E", "", "Energy error"});
    f.code(24, "OBS", "ERR-T", {"2", "1", "", "0000000", "*", "", "Total uncertainty"});
    f.code(24, "PRO", "DATA-ERR", {"2", "1", "", "0000000", "*", "", "Data error"});
    // The third value of each particle holds subfield characters; ParticlesOfASubfield tests
    // single characters against it, e.g. "3" is found in "D237", " 237" and "3".
    f.code(33, "TRA", "A", {"2004", "14", "D237", "Alphas"});
    f.code(33, "TRA", "N", {"1", "1", " 237", "Neutrons"});
    f.code(33, "EXT", "AN", {"", "", "", "Antineutrons"});
    f.code(33, "OBS", "OLD", {"", "", "3", "Old particle"});
    f.code(33, "PRO", "NEW", {"", "", "D237", "New particle"});
    f.code(37, "PRO", "PROPX", {"Only proposed"});
    f.code(38, "TRA", "INCSP", {"Incident particle spectrum"});
    f.code(209, "TRA", "26-FE-CMP", {"FECMP", "26330", "1", "", "", "Iron compound"});
    f.code(209, "OBS", "26-FE-OXI", {"FEOXI", "26340", "1", "", "", "Iron oxide"});
    f.code(209, "TRA", "8-O-CMP", {"O CMP", "8330", "1", "", "", "Oxygen compound"});
    f.code(213, "TRA", "CS", {"CS", "CS", "", "Cross section"});
    f.code(213, "TRA", "FY", {"FY", "FY", "", "Fission product yield"});
    f.code(213, "OBS", "OLDX", {"X", "", "", "Old fission thing"});
    // Three TRA nuclides and one OBS; the IstpQr tests with "26-%" expect only the two TRA iron
    // codes.
    f.code(227, "TRA", "26-FE-56", {"", "260560", "", "+0.0", "", "", "", "91.754", "55.93494", ""});
    f.code(227, "TRA", "26-FE-0", {"", "260000", "", "", "", "", "", "", "55.845", "Natural iron"});
    f.code(227, "OBS", "26-FE-99", {"", "260990"});
    f.code(227, "TRA", "92-U-235", {"", "922350"});
    f.code(236, "TRA", ",SIG", {"CS", "", "B", "", "Cross section"});
    f.code(236, "TRA", ",FY", {"FY", "", "NO", "", "Fission product yield"});
    // An EXT quantity under CS, so the quantities of CS show that this dataset ignores status.
    f.code(236, "EXT", "(CUM),SIG", {"CS", "", "B", "", "Cross section (uncertain if cumulative)"});
    f.code(236, "TRA", ",DA", {"DA", "", "B/SR", "", "Differential c/s with respect to angle"});
    return f.text();
}

class Module : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The store is imported once for the whole suite into a temporary folder; each test then
        // opens its own DictionaryData on that file.
        s_dir = new TempDir("tdtmd");
        DictImportSummary summary;
        std::string error;
        ASSERT_TRUE(ImportDictionaryText(fixtureText(), s_dir->file("d4acc1.sqlite"), summary, error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete s_dir;
        s_dir = nullptr;
    }
    void SetUp() override
    {
        // Opening a good store must raise no message, so later message checks start from zero.
        ASSERT_TRUE(m_md.Open(s_dir->file("d4acc1.sqlite"), m_prompter));
        ASSERT_TRUE(m_prompter.messages().empty());
    }

    // Collects, in order, the codes of the positions the dataset's filter accepts at this moment.
    std::vector<std::string> codes(DictDataset& d)
    {
        std::vector<std::string> out;
        for (int p : d.acceptedPositions())
            out.push_back(d.code(p));
        return out;
    }
    // m_md was built from m_settings, and the tests show its filters read these two options each
    // time they test a record, without reopening.
    void options(bool extinct, bool obsolete)
    {
        m_settings.extinctUse = extinct;
        m_settings.obsoleteUse = obsolete;
    }

    // Static so the imported store is shared by every test; created in SetUpTestSuite and deleted
    // in TearDownTestSuite.
    static TempDir* s_dir;
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    ScriptedPrompter m_prompter;
    DictionaryData m_md{m_settings};
};

TempDir* Module::s_dir = nullptr;

using Codes = std::vector<std::string>;

} // namespace

TEST_F(Module, StatusFilterFollowsBothOptionsEachTimeItTests)
{
    DictDataset& inst = m_md.InstTbl();  // status + name, on at start
    ASSERT_TRUE(inst.filtered());
    // Default settings admit TRA, EXT and OBS; PRO, PRE, CIN and INT stay out while the filter is
    // on.
    const Codes all = {"1USALAS", "2FR SAC", "4RUSOBN"};
    EXPECT_EQ(codes(inst), all);
    options(false, true);  // no reopening: the filter reads the options now
    EXPECT_EQ(codes(inst), (Codes{"1USALAS", "4RUSOBN"}));
    options(true, false);
    EXPECT_EQ(codes(inst), (Codes{"1USALAS", "2FR SAC"}));
    options(false, false);
    EXPECT_EQ(codes(inst), (Codes{"1USALAS"}));
    // ListCodes formats each accepted record with the dataset's display rule, here code, " - ",
    // expansion.
    EXPECT_EQ(m_md.ListCodes(inst), (Codes{"1USALAS - Los Alamos National Laboratory, NM"}));
    // Neither listed nor found.
    EXPECT_FALSE(m_md.FindCode(inst, "2FR SAC"));
    EXPECT_FALSE(m_md.FindCode(inst, "4RUSOBN"));
    options(true, true);
    EXPECT_TRUE(m_md.FindCode(inst, "2FR SAC"));
    EXPECT_EQ(inst.currentName(), "2FR SAC - Saclay iron works");

    inst.setFiltered(false);  // switched off: every record
    // All seven institutes, whatever their status.
    EXPECT_EQ(codes(inst).size(), 7u);
    inst.setFiltered(true);
}

TEST_F(Module, FindCodeIsExact)
{
    DictDataset& inst = m_md.InstTbl();
    EXPECT_TRUE(m_md.FindCode(inst, "1USALAS"));
    EXPECT_FALSE(m_md.FindCode(inst, "1usalas"));
    EXPECT_FALSE(m_md.FindCode(inst, "1USALAS "));
    EXPECT_FALSE(m_md.FindCode(inst, "1USA"));
    EXPECT_EQ(inst.currentCode(), "1USALAS");  // a failed find does not move
    const std::string text = "abc";
    // CodeFromText upper-cases, so "abc" becomes "ABC", which is no code; the next line matches
    // because the text is trimmed and upper-cased to "1USALAS".
    EXPECT_FALSE(m_md.FindCode(inst, CodeFromText(text)));
    EXPECT_TRUE(m_md.FindCode(inst, CodeFromText(" 1usalas ")));
}

TEST_F(Module, NameFilterIsCaseBlindAndSearchReportsNothingFound)
{
    DictDataset& inst = m_md.InstTbl();
    // Search sets the module's name filter, moves to the first accepted record and returns whether
    // there is one.
    EXPECT_TRUE(m_md.Search(inst, "iron"));
    EXPECT_EQ(codes(inst), (Codes{"2FR SAC", "4RUSOBN"}));  // PRO "iron lab" stays out by status
    EXPECT_EQ(inst.currentCode(), "2FR SAC");
    EXPECT_FALSE(m_md.Search(inst, "no such text"));
    // When nothing is accepted, the dataset has no current record.
    EXPECT_FALSE(inst.hasCurrent());
    EXPECT_TRUE(m_md.Search(inst, ""));  // empty text: every record the status filter accepts
    EXPECT_EQ(codes(inst).size(), 3u);

    // Name only: every status, when its filter is switched on.
    DictDataset& facil = m_md.FacilTbl();
    EXPECT_FALSE(facil.filtered());
    // The name filter belongs to the module, not to one dataset; facil's filter is still off, so
    // both facilities are listed.
    m_md.SetNameFilter("neut");
    EXPECT_EQ(codes(facil), (Codes{"CYCLO", "REAC"}));
    facil.setFiltered(true);
    EXPECT_EQ(codes(facil), (Codes{"REAC"}));
    EXPECT_EQ(facil.currentName(), "REAC - Reactor (NEUT)");
    m_md.SetNameFilter({});
    facil.setFiltered(false);

    // Status only ignores the text.
    m_md.SetIstpQrParams("26-%");
    m_md.SetNameFilter("zzz");
    DictDataset& nuclides = m_md.IstpTbl();
    nuclides.open();
    // "zzz" filters nothing here; OBS 26-FE-99 passes because obsoleteUse is on by default, and
    // 92-U-235 is listed because the IstpQr parameter does not reach IstpTbl.
    EXPECT_EQ(codes(nuclides), (Codes{"26-FE-56", "26-FE-0", "26-FE-99", "92-U-235"}));
    m_md.SetNameFilter({});
}

TEST_F(Module, ErrorHeadingsAnyStatus)
{
    DictDataset& err = m_md.ErrAnlTbl();
    options(false, false);
    // With both options off, OBS ERR-T and PRO DATA-ERR are still listed, so this dataset does not
    // filter on status; EN, whose code lacks ERR, is not listed.
    EXPECT_EQ(codes(err), (Codes{"EN-ERR", "ERR-T", "DATA-ERR"}));
    EXPECT_TRUE(m_md.Search(err, "total"));
    EXPECT_EQ(codes(err), (Codes{"ERR-T"}));
    m_md.SetNameFilter({});
    // HdTbl drops OBS ERR-T and PRO DATA-ERR with both options off; the name filter was cleared
    // first so "total" does not apply.
    EXPECT_EQ(codes(m_md.HdTbl()), (Codes{"EN", "EN-ERR"}));
}

TEST_F(Module, ParticlesOfASubfield)
{
    DictDataset& inc = m_md.IncTbl();
    inc.open();
    // The particle filter is off until switched on here.
    inc.setFiltered(true);
    m_md.SetAllowedSubfield("D");
    EXPECT_EQ(codes(inc), (Codes{"A", "AN", "OLD"}));  // EXT and OBS whatever their subfields
    m_md.SetAllowedSubfield("3");
    EXPECT_EQ(codes(inc), (Codes{"A", "N", "AN", "OLD"}));
    options(false, false);
    EXPECT_EQ(codes(inc), (Codes{"A", "N"}));
    m_md.SetAllowedSubfield("");
    EXPECT_EQ(codes(inc), Codes{});  // no subfield matches no TRA particle
    options(true, false);
    EXPECT_EQ(codes(inc), (Codes{"AN"}));
    m_md.SetAllowedSubfield("7");
    m_md.SetNameFilter("NEUT");
    // Case-blind "NEUT" keeps Neutrons and Antineutrons; N has 7 in " 237", and AN is EXT, which
    // passes whatever its subfields.
    EXPECT_EQ(codes(inc), (Codes{"N", "AN"}));
    m_md.SetNameFilter({});
    inc.close();
}

TEST_F(Module, ParticleScrollNotifiesOnlyWhileSwitchedOn)
{
    int calls = 0;
    // The handler only counts calls, so the test can tell moves that notify from moves that do
    // not.
    m_md.SetParticleScrollHandler([&] { ++calls; });
    DictDataset& inc = m_md.IncTbl();
    inc.open();
    // Notification is off at start, so this move is not counted.
    inc.next();
    EXPECT_EQ(calls, 0);
    m_md.SetNotifyParticleScroll(true);
    inc.next();
    inc.first();
    EXPECT_EQ(calls, 2);
    inc.first();  // no move
    EXPECT_EQ(calls, 2);
    m_md.SetNotifyParticleScroll(false);
    inc.next();
    EXPECT_EQ(calls, 2);
    inc.close();
}

TEST_F(Module, ReactionTypesAndTheirQuantities)
{
    DictDataset& types = m_md.TpRctTbl();
    DictDataset& quantities = m_md.QntTbl();
    types.setFiltered(true);
    EXPECT_TRUE(m_md.Search(types, "FISSION"));  // on Expansion: display is empty for this dataset
    // OLDX is OBS and passes under default options; it drops once obsolete codes are switched off
    // below.
    EXPECT_EQ(codes(types), (Codes{"FY", "OLDX"}));
    EXPECT_EQ(types.currentName(), "");
    options(true, false);
    EXPECT_EQ(codes(types), (Codes{"FY"}));
    m_md.SetNameFilter({});

    quantities.open();
    // The quantities listed follow the current reaction type, so moving types to CS changes what
    // quantities accepts.
    ASSERT_TRUE(m_md.FindCode(types, "CS"));
    EXPECT_EQ(codes(quantities), (Codes{",SIG", "(CUM),SIG"}));  // any status
    ASSERT_TRUE(m_md.FindCode(types, "FY"));
    EXPECT_EQ(codes(quantities), (Codes{",FY"}));
    EXPECT_EQ(m_md.ListCodes(quantities), (Codes{",FY - "}));  // code-longexpansion; no long text in a backup
    quantities.setFiltered(false);
    EXPECT_EQ(codes(quantities), (Codes{",SIG", "(CUM),SIG", ",DA", ",FY"}));  // ordered by ReactionType
    quantities.setFiltered(true);
    quantities.close();
    types.setFiltered(false);
}

TEST_F(Module, ParametrisedQueries)
{
    m_md.SetIstpQrParams("26-%");
    DictDataset& q = m_md.IstpQr();
    q.open();
    EXPECT_EQ(codes(q), (Codes{"26-FE-56", "26-FE-0"}));  // TRA only
    // The second parameter "0" leaves this result unchanged.
    m_md.SetIstpQrParams("26-%", "0");
    q.open();
    EXPECT_EQ(codes(q), (Codes{"26-FE-56", "26-FE-0"}));
    // The quotes are matched as text, so no code matches and the count is zero.
    m_md.SetIstpQrParams("%' OR '1'='1");
    q.open();
    EXPECT_EQ(q.recordCount(), 0);
    q.close();

    m_md.SetCmpndQrParams("26-%");
    DictDataset& c = m_md.CmpndQr();
    c.open();
    // OBS 26-FE-OXI is dropped by status and 8-O-CMP by the pattern.
    EXPECT_EQ(m_md.ListCodes(c), (Codes{"26-FE-CMP - Iron compound"}));
    c.close();

    DictDataset& n = m_md.IstpTbl();
    n.open();
    ASSERT_TRUE(m_md.FindCode(n, "26-FE-0"));
    EXPECT_EQ(n.currentName(), "26-FE-0 - Natural iron");
    // The second field drops the code up to its first dash, keeping the rest and the expansion.
    EXPECT_EQ(n.currentNameElm(), "FE-0 - Natural iron");
    ASSERT_TRUE(m_md.FindCode(n, "92-U-235"));
    EXPECT_EQ(n.currentName(), "92-U-235");
    EXPECT_EQ(n.currentNameElm(), "U-235");
    n.close();
}

TEST_F(Module, StatusQuestion)
{
    struct Case {
        std::string code;
        std::string question;  // empty: passes without a question
    };
    // TRA and PRE pass without a question; each other status asks its own question.
    const std::vector<Case> cases = {
        {"1USALAS", ""},
        {"1USAPRE", ""},
        {"2FR SAC", "Code is Extinct. Code is no longer applied, but valid for older data sets. Continue to insert?"},
        {"4RUSOBN", "Code is Obsolete. Code is not to be used on EXFOR exchange file. Continue to insert?"},
        {"3JPNPRO", "Code is proposed. Code is not yet approved. Continue to insert?"},
        {"1USACIN", "Code is CINDA. Code is used only by CINDA. Continue to insert?"},
        {"1USAINT", "Code is internal. Code is used only by ORRERY System. Continue to insert?"},
    };
    DictDataset& inst = m_md.InstTbl();
    // The filter is off so codes of every status can be found.
    inst.setFiltered(false);
    for (const auto& c : cases) {
        ASSERT_TRUE(m_md.FindCode(inst, c.code)) << c.code;
        // Each case runs with Yes and No; an answer is scripted only when a question is expected,
        // so an unexpected question would find no answer.
        for (const Answer a : {Answer::Yes, Answer::No}) {
            ScriptedPrompter p;
            if (!c.question.empty())
                p.answer(a);
            const bool ok = m_md.ConfirmCodeStatus(inst, p);
            if (c.question.empty()) {
                EXPECT_TRUE(ok) << c.code;
                EXPECT_TRUE(p.messages().empty()) << c.code;
            } else {
                // The result is true exactly when the user answered Yes.
                EXPECT_EQ(ok, a == Answer::Yes) << c.code;
                ASSERT_EQ(p.messages().size(), 1u);
                EXPECT_EQ(p.messages()[0].kind, ScriptedPrompter::Kind::Confirm);
                EXPECT_EQ(p.messages()[0].text, c.question);
            }
        }
    }
    inst.setFiltered(true);
    // With the option on, an extinct code is listed and the question is asked when it is picked.
    ASSERT_TRUE(m_md.FindCode(inst, "2FR SAC"));
    ScriptedPrompter p;
    p.answer(Answer::No);
    EXPECT_FALSE(m_md.ConfirmCodeStatus(inst, p));
    // scriptDone shows the one scripted answer was used, so the question was asked.
    EXPECT_TRUE(p.scriptDone());
}

TEST_F(Module, BrowseTablesAndTree)
{
    m_md.SetNameFilter("x");
    m_md.OpenBrowseTables();
    // OpenBrowseTables clears the name filter set just before it.
    EXPECT_TRUE(m_md.NameFilter().empty());
    DictDataset& index = m_md.Dic950Tbl();
    // The index is moved to its first record, dictionary 2, so SelectBrowseTable picks
    // BrowseDataset(2).
    ASSERT_TRUE(index.first());
    m_md.SelectBrowseTable();
    EXPECT_EQ(m_md.BrowseTable(), m_md.BrowseDataset(2));
    ASSERT_TRUE(m_md.FindCode(index, "38"));
    m_md.SelectBrowseTable();
    EXPECT_EQ(m_md.BrowseTable(), nullptr);  // no browse dataset for 38
    m_md.CloseBrowseTables();

    const auto tree = m_md.DictionaryTree();
    std::vector<std::string> nodes;
    for (const auto& n : tree)
        nodes.push_back(n.text);
    // 35 has no records: no node; 37 has only a proposed code: a node without
    // children; 38 has no browse dataset.
    EXPECT_EQ(nodes, (Codes{"2 - Information identifiers", "3 - Institutes", "6 - Reports", "18 - Facilities",
                            "24 - Data headings", "33 - Particles", "37 - Results", "209 - Chemical compounds",
                            "213 - Reaction types", "227 - Nuclides and nat.isot.mixtures",
                            "236 - Quantities (REACTION SF 5-8)"}));
    // tree[6] is dictionary 37, whose only code is PRO.
    EXPECT_TRUE(tree[6].children.empty());
    EXPECT_EQ(tree[1].children, (Codes{"1USALAS - Los Alamos National Laboratory, NM",
                                       "2FR SAC - Saclay iron works", "4RUSOBN - Obninsk IRON institute"}));
    EXPECT_EQ(tree[5].children.size(), 4u);  // browse dataset: status + name, not the particle filter
}

TEST_F(Module, ReportTextsKeepTheirSeparator)
{
    // ORNL-TM- ends in a dash, which is what this test is about.
    const Codes list = m_md.ListCodes(m_md.RptTbl());
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], "ORNL-TM- - Oak Ridge National Lab. Technical Memo");
    // The report dataset shows its codes 20 characters wide.
    EXPECT_EQ(m_md.RptTbl().displayWidth(), 20);
    // CodeFromText cuts at the first " - ", so the code keeps its own trailing dash.
    EXPECT_EQ(CodeFromText(list[0]), "ORNL-TM-");
}

TEST(ModuleWithoutStore, OneErrorNamingTheFileThenEverythingEmpty)
{
    // A default-constructed Settings is enough when the store never opens.
    Settings settings;
    DictionaryData md(settings);
    ScriptedPrompter p;
    // A failed Open raises exactly one Error naming the path; the calls below add no message, as
    // the last check shows.
    EXPECT_FALSE(md.Open("/no/such/folder/d4acc1.sqlite", p));
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].kind, ScriptedPrompter::Kind::Error);
    EXPECT_NE(p.messages()[0].text.find("/no/such/folder/d4acc1.sqlite"), std::string::npos);
    EXPECT_FALSE(md.IsOpen());
    EXPECT_TRUE(md.ListCodes(md.InstTbl()).empty());
    EXPECT_FALSE(md.FindCode(md.InstTbl(), "1USALAS"));
    EXPECT_FALSE(md.HasCode(3, "1USALAS"));
    EXPECT_FALSE(md.MakeKeywordLookup()("TITLE"));
    EXPECT_TRUE(md.DictionaryTree().empty());
    // With no store, ConfirmCodeStatus returns false without asking anything.
    EXPECT_FALSE(md.ConfirmCodeStatus(md.InstTbl(), p));
    EXPECT_EQ(p.messages().size(), 1u);
}

// The lookup is made from a module destroyed before it is used and still answers, so it does not
// need the module to stay alive.
TEST_F(Module, KeywordLookupOutlivesTheModule)
{
    KeywordLookup lookup;
    {
        DictionaryData other(m_settings);
        ASSERT_TRUE(other.Open(s_dir->file("d4acc1.sqlite"), m_prompter));
        lookup = other.MakeKeywordLookup();
    }
    EXPECT_TRUE(lookup("TITLE"));
    EXPECT_FALSE(lookup("AUTHOR"));
}

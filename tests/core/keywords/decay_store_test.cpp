// The lists of the decay, detection and heading composers on the dictionary
// store beside the program, and EDIT + OK of their blocks in real entries.
#include "config/settings.h"
#include "dict/nuclideindex.h"
#include "dict/dictionarydata.h"
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/keywordtext.h"
#include "keywords/piecelists.h"
#include "keywords/pieceresult.h"
#include "keywords/secondaryfields.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

const std::string kStore = std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite";

class DecayStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_md.Open(kStore, m_prompter)) << kStore; }
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    test::ScriptedPrompter m_prompter;
    DictionaryData m_md{m_settings};
};

std::string readSample(const std::string& name)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/entries/" + name, text, error)) << error;
    return text;
}

// Which composers close an open parenthesis on OK and hand a pointer request.
bool closesOnOk(std::string_view k)
{
    return k == "DECAY-DATA" || k == "DECAY-MON" || k == "HALF-LIFE" || k == "MONITOR" || k == "LEVEL-PROP";
}
bool passesPointer(std::string_view k)
{
    return k == "MONITOR" || k == "RAD-DET";
}

// The OK of the composer dialogs with the text EDIT loaded, unchanged.
std::optional<ComposerResult> unchangedOk(const ComposerRequest& r)
{
    const bool pointer = passesPointer(r.keyword) && r.pointerMode;
    return PieceComposerResult(r.text, EditStartsInUserFormat(r, pointer), pointer, Placement::ReplaceEdited,
                               closesOnOk(r.keyword));
}

struct Block {
    const char* file;
    const char* keyword;
    int blocks; // how many blocks of the keyword the file holds (at least)
};

} // namespace

TEST_F(DecayStore, ShortNuclideCodesResolveInEveryList)
{
    const NuclideCodes codes = LoadNuclideCodes(m_md);
    for (int sort : {0, 1}) {
        m_settings.elementSort = sort;
        for (bool all : {false, true}) {
            const CodeList list = NuclideList(codes.isotopes, m_settings, all);
            ASSERT_TRUE(list.keeps("92-U-0"));
            EXPECT_EQ(codes.codeOf("U-0", false), "92-U-0");
            EXPECT_EQ(codes.codeOf("u-235", true), "92-U-235");
            // The list text of 92-U-235 gives its code in either display.
            const auto at = std::find(list.codes.begin(), list.codes.end(), "92-U-235") - list.codes.begin();
            EXPECT_EQ(codes.codeOf(list.texts[static_cast<size_t>(at)], false), "92-U-235");
        }
    }
    EXPECT_EQ(codes.codeOf("N - neutron", false), "N");
    EXPECT_EQ(codes.codeOf("N-14", false), "7-N-14");
}

TEST_F(DecayStore, ListsOfUnitsRadiationsAndHeadings)
{
    const CodeList units = TimeUnits(m_md);
    EXPECT_TRUE(units.keeps("YR") && units.keeps("SEC") && units.keeps("D"));
    EXPECT_FALSE(units.keeps("MEV"));
    const CodeList rad = RadiationTypes(m_md);
    EXPECT_TRUE(rad.keeps("DG") && rad.keeps("B+") && rad.keeps("XR"));
    EXPECT_TRUE(std::is_sorted(rad.codes.begin(), rad.codes.end()));

    const CodeList monitor = MonitorHeadings(m_md, false);
    const CodeList decayMon = MonitorHeadings(m_md, true);
    EXPECT_TRUE(monitor.keeps("MONIT") && decayMon.keeps("MONIT1"));
    EXPECT_FALSE(monitor.keeps("MONIT-ERR"));
    for (const auto& t : decayMon.texts)
        EXPECT_NE(t.find("MONIT"), std::string::npos) << t;
    EXPECT_TRUE(SecondaryHeadings(m_md, 1).keeps("E"));
    EXPECT_TRUE(SecondaryHeadings(m_md, 2).keeps("MOM-SEC"));
    EXPECT_TRUE(SecondaryHeadings(m_md, 0).keeps("ANG"));
    EXPECT_TRUE(NamedHeadings(m_md, "ASSUM").keeps("ASSUM"));
    EXPECT_TRUE(NamedHeadings(m_md, "MISC").keeps("MISC"));
    EXPECT_FALSE(NamedHeadings(m_md, "MISC").keeps("MISC-ERR"));
}

// A MONITOR dialog switches the heading filter off while it lists; EN-SEC
// lists the same headings before and after, and the shared state is back.
TEST_F(DecayStore, HeadingFiltersAreRestored)
{
    const CodeList before = SecondaryHeadings(m_md, 1);
    m_md.SetNameFilter("KEEP");
    const bool filtered = m_md.HdTbl().filtered();
    (void)MonitorHeadings(m_md, false);
    (void)NamedHeadings(m_md, "ASSUM");
    EXPECT_EQ(m_md.NameFilter(), "KEEP");
    EXPECT_EQ(m_md.HdTbl().filtered(), filtered);
    m_md.SetNameFilter({});
    EXPECT_EQ(SecondaryHeadings(m_md, 1).codes, before.codes);
}

// EDIT of every block of the keyword, then OK without a change: the entry is
// byte for byte what it was.
TEST_F(DecayStore, UnchangedEditKeepsRealBlocks)
{
    const Block blocks[] = {
        {"23749.x4", "DECAY-DATA", 2}, {"41755.x4", "DECAY-DATA", 2}, {"22399.x4", "DECAY-DATA", 3},
        {"41755.x4", "DECAY-MON", 1},  {"32699.x4", "DECAY-MON", 1},  {"31725.x4", "MONITOR", 2},
        {"B0050.x4", "MONITOR", 10},   {"10333.x4", "MONITOR", 3},    {"B0050.x4", "RAD-DET", 10},
        {"E2275.x4", "PART-DET", 1},   {"32699.x4", "SAMPLE", 2},     {"31850.x4", "SAMPLE", 2},
        {"31725.x4", "SAMPLE", 1},     {"30950.x4", "MISC-COL", 2},   {"40574.x4", "EN-SEC", 1},
        {"J1484.x4", "MOM-SEC", 6},    {"21798.x4", "ASSUMED", 1},
    };
    ComposerRegistry composers;
    for (const char* k : {"DECAY-DATA", "DECAY-MON", "MONITOR", "RAD-DET", "PART-DET", "SAMPLE", "MISC-COL",
                          "EN-SEC", "MOM-SEC", "ASSUMED"})
        composers.add(k, unchangedOk);
    for (const Block& b : blocks) {
        SCOPED_TRACE(std::string(b.file) + " " + b.keyword);
        const std::string original = readSample(b.file);
        MemoryDocument doc(original);
        int edited = 0;
        bool inBib = false;
        for (int L = 1; L <= doc.lineCount(); ++L) {
            const std::string_view head = RecordHead(doc.line(L));
            if (head == "BIB" || head == "ENDBIB")
                inBib = head == "BIB";
            if (!inBib || RecordKey(doc.line(L)) != b.keyword)
                continue;
            test::ScriptedPrompter prompter;
            EntryContext ctx{doc, prompter};
            KeywordSession session;
            doc.setCaret(L, 1);
            EditAtCaret(ctx, session, composers);
            EXPECT_TRUE(prompter.messages().empty()) << L;
            ++edited;
        }
        EXPECT_GE(edited, b.blocks);
        EXPECT_EQ(doc.text(), original);
    }
}

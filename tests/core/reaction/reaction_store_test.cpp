// The REACTION composer's lists, code lookup, element lookup and code-list
// files on the store the build lays beside the program, and round trips of
// real REACTION blocks.
#include "config/settings.h"
#include "dict/displayrule.h"
#include "dict/dictionarydata.h"
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/recordwriter.h"
#include "reaction/codelists.h"
#include "reaction/elementlookup.h"
#include "reaction/quantitysearch.h"
#include "reaction/reactionlists.h"
#include "reaction/reactionresult.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <set>

using namespace caldera;

namespace {

using S = Subfield;

// Path of the store every ReactionStore test opens in SetUp; the list sizes asserted below are
// counts of this store's rows, so they change when the store changes.
const std::string kStore = std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite";

// The read failure is recorded as a non-fatal failure showing the reader's error text, and
// whatever text holds is still returned, so the caller's own assertions report what follows from
// it.
std::string readSample(const std::string& relative)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(std::string(CALDERA_EXFOR_DIR) + "/" + relative, text, error)) << error;
    return text;
}

// Splits on '\n' only, so a '\r' stays at the end of its line. A final newline adds no empty
// element because the loop stops once start passes the end, while blank lines inside the text do:
// "a\n\nb\n" gives {"a", "", "b"}, and empty text gives an empty vector.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

// The REACTION records of one subentry (columns 1-66, trailing blanks cut).
std::vector<std::string> reactionRecords(const std::string& text, const std::string& subent)
{
    std::vector<std::string> out;
    // inside is true while the current SUBENT header contains the wanted number; inReaction stays
    // set across continuation records, whose keyword field is empty, until a record with another
    // keyword arrives.
    bool inside = false, inReaction = false;
    for (const auto& line : splitLines(text)) {
        const std::string head(RecordHead(line));
        // The match is a substring search, so the subentry number may stand anywhere on the SUBENT
        // line.
        if (head == "SUBENT") {
            inside = line.find(subent) != std::string::npos;
            continue;
        }
        if (!inside)
            continue;
        const std::string key(RecordKey(line));
        if (!key.empty())
            inReaction = key == "REACTION";
        // Columns 67 onward hold record identifications; cutting them lets blocks from different
        // files be compared on their content alone.
        if (inReaction)
            out.emplace_back(TrimRight(std::string_view(line).substr(0, std::min<size_t>(line.size(), 66))));
    }
    return out;
}

// The composer's text of a block: columns 11 onward for pointer lines,
// 12 onward for the others.
std::vector<std::string> composerLines(const std::vector<std::string>& records)
{
    std::vector<std::string> out;
    for (const auto& r : records) {
        // The first ten columns are the keyword field. A non-blank column 11 is a pointer and is
        // kept; otherwise the blank is dropped too, so "REACTION  1(A..." gives "1(A..." and
        // "REACTION   (A..." gives "(A...". Records of ten columns or fewer give an empty string.
        const std::string_view tail = std::string_view(r).substr(std::min<size_t>(r.size(), 10));
        out.emplace_back(!tail.empty() && tail.front() != ' ' ? tail : tail.substr(std::min<size_t>(tail.size(), 1)));
    }
    return out;
}

// m_md is constructed from m_settings, so m_settings must stay declared before it: members are
// initialised in declaration order. A failed open in SetUp stops the test and prints the store
// path.
class ReactionStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_md.Open(kStore, m_prompter)) << kStore; }
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    test::ScriptedPrompter m_prompter;
    DictionaryData m_md{m_settings};
};

// file is relative to CALDERA_EXFOR_DIR; subent names the subentry whose first REACTION block is
// used.
struct RealBlock {
    const char* file;
    const char* subent;
};

// Shared by the round-trip and unchanged-edit tests. The blocks of 40604004 and M0815002 are
// excused from needing a parsed single line in the round-trip test and are checked as combination
// rows in their own test.
const RealBlock kRealBlocks[] = {
    {"entries/22399.x4", "22399002"}, {"entries/B0050.x4", "B0050002"}, {"entries/40574.x4", "40574003"},
    {"entries/F1470.x4", "F1470011"}, {"entries/C0676.x4", "C0676007"}, {"trans/prelim.1470", "14627002"},
    {"trans/prelim.1470", "14636002"}, {"entries/10333.x4", "10333015"}, {"entries/40604.x4", "40604004"},
    {"entries/M0815.x4", "M0815002"},  {"entries/21798.x4", "21798002"},
};

} // namespace

TEST_F(ReactionStore, ListSizesWithBothStatusOptionsOn)
{
    // The counts below hold only with both status options on, which the default settings provide;
    // the assertion stops the test if that default changes.
    ASSERT_TRUE(m_settings.extinctUse && m_settings.obsoleteUse);
    const ReactionLists lists = FillReactionLists(m_md, m_settings, ReactionListForm::Single);
    EXPECT_EQ(lists[S::SF5].size(), 66u);
    EXPECT_EQ(lists[S::SF6].size(), 60u);
    EXPECT_EQ(lists[S::SF8].size(), 92u);
    EXPECT_EQ(lists[S::SF9].size(), 7u);
    EXPECT_EQ(lists[S::Quantity].size(), 886u);
    // 4343 nuclides, a Z-S-A before each of the 656 lone Z-S-A-G, 134 compounds;
    // no cap stops the list.
    EXPECT_EQ(lists.codes.isotopes.entries().size(), 4343u + 656u);
    // SF1 holds the isotopes followed by the compounds: 4343 + 656 + 134 = 5133 entries.
    EXPECT_EQ(lists[S::SF1].size(), 4343u + 656u + 134u);
    EXPECT_EQ(lists[S::SF4].size(), lists[S::SF1].size());
    // 14 processes and 20 particles before the nuclides and compounds.
    EXPECT_GT(lists[S::SF3].size(), 14u + 20u + 134u);
    // SF2 and SF7 come sorted; SF1 does not, so its order is the list's own and the checks below
    // pin part of it.
    EXPECT_TRUE(std::is_sorted(lists[S::SF2].begin(), lists[S::SF2].end()));
    EXPECT_TRUE(std::is_sorted(lists[S::SF7].begin(), lists[S::SF7].end()));
    EXPECT_FALSE(std::is_sorted(lists[S::SF1].begin(), lists[S::SF1].end()));

    // The plain code stands just before its ground state.
    const auto& sf1 = lists[S::SF1];
    // rfind(code, 0) == 0 is a prefix test, so an entry counts whatever text follows the code.
    const auto g = std::find_if(sf1.begin(), sf1.end(), [](const std::string& s) { return s.rfind("92-U-235-G", 0) == 0; });
    ASSERT_NE(g, sf1.end());
    EXPECT_EQ(*(g - 1), "92-U-235");
    // Pions are no particle of SF2 (UseFlag Z); helium 3 is.
    const auto& sf2 = lists[S::SF2];
    EXPECT_EQ(std::count_if(sf2.begin(), sf2.end(), [](const std::string& s) { return s.rfind("1-PN-0", 0) == 0; }), 0);
    EXPECT_EQ(std::count(sf2.begin(), sf2.end(), "2-HE-3"), 1);

    // The PrcTbl filter is left as it was.
    EXPECT_FALSE(m_md.PrcTbl().filtered());
    // "Element Sort" by name shows nuclides without their charge; the code
    // read back is the full one.
    m_settings.elementSort = 1;
    const ReactionLists byName = FillReactionLists(m_md, m_settings, ReactionListForm::Single);
    const auto& names = byName[S::SF1];
    // In the by-name list the bare "U-235" entry is followed directly by its ground state, and
    // ExtractCode puts the charge back from the loaded codes.
    const auto u = std::find(names.begin(), names.end(), "U-235");
    ASSERT_NE(u, names.end());
    EXPECT_EQ(ExtractCode(*u, S::SF1, byName.codes), "92-U-235");
    EXPECT_EQ(ExtractCode(*(u + 1), S::SF1, byName.codes), "92-U-235-G");
    // Restored so the later list is built with the default sort.
    m_settings.elementSort = 0;

    m_settings.extinctUse = m_settings.obsoleteUse = false;
    // Turning both options off removes one SF5 and two SF6 entries: 66 to 65 and 60 to 58.
    const ReactionLists traOnly = FillReactionLists(m_md, m_settings, ReactionListForm::Panel);
    // Obsolete branches and parameters go with the option.
    EXPECT_EQ(traOnly[S::SF5].size(), 65u);
    EXPECT_EQ(traOnly[S::SF6].size(), 58u);
}

TEST_F(ReactionStore, ExtractCodeTakesWholeCodesOnly)
{
    struct Case {
        const char* text;
        Subfield box;
        const char* code;
    };
    // The cases show ExtractCode cutting a " - " expansion, trimming blanks, restoring the charge
    // in SF1 and SF4 and for SF2 particles ("HE-3" to "2-HE-3"), upper-casing ("n" to "N"), and
    // leaving text unchanged in boxes that hold no nuclides.
    const Case cases[] = {
        {"U-235", S::SF1, "92-U-235"},
        {"U-235 - some expansion", S::SF4, "92-U-235"},
        {"N-0 - Natural nitrogen", S::SF1, "7-N-0"},
        {"U-0", S::SF1, "92-U-0"},
        {"I-CMP", S::SF1, "53-I-CMP"},
        {"I-CMP", S::SF2, "I-CMP"}, // no compounds in SF2
        {"38-SR-85", S::SF1, "38-SR-85"},
        {" 92-U-235 ", S::SF1, "92-U-235"},
        {"92-U-235-G", S::SF1, "92-U-235-G"},
        {"HE-3", S::SF2, "2-HE-3"},
        {"n", S::SF2, "N"},
        {"SIG - Cross section", S::SF6, "SIG"},
        {"U-235", S::SF6, "U-235"}, // not a nuclide box
    };
    // Loaded once and shared by both sort passes.
    const NuclideCodes codes = LoadNuclideCodes(m_md);
    // Each case must give the same code under both element-sort settings.
    for (int sort : {0, 1}) {
        m_settings.elementSort = sort;
        for (const auto& c : cases)
            EXPECT_EQ(ExtractCode(c.text, c.box, codes), c.code) << c.text << " sort " << sort;
    }
}

TEST_F(ReactionStore, ElementLookup)
{
    const std::vector<Element> table = PeriodicTable(*m_md.Table(8));
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().z, 0);
    EXPECT_EQ(table.back().z, 118);
    const NuclideCodes codes = LoadNuclideCodes(m_md);

    // In Particle mode helium lists neither 2-HE-3 nor 2-HE-4 but does list 2-HE-6 and 2-HE-10,
    // and Z 0 and 1 list no isotopes at all; this mode gives no compounds.
    const ElementListing he = ListElement(codes, 2, ElementMode::Particle);
    EXPECT_EQ(std::count(he.isotopes.begin(), he.isotopes.end(), "2-HE-3"), 0);
    EXPECT_EQ(std::count(he.isotopes.begin(), he.isotopes.end(), "2-HE-4"), 0);
    EXPECT_EQ(std::count(he.isotopes.begin(), he.isotopes.end(), "2-HE-10"), 1); // mass compared whole
    EXPECT_EQ(std::count(he.isotopes.begin(), he.isotopes.end(), "2-HE-6"), 1);
    EXPECT_TRUE(ListElement(codes, 0, ElementMode::Particle).isotopes.empty());
    EXPECT_TRUE(ListElement(codes, 1, ElementMode::Particle).isotopes.empty());
    EXPECT_TRUE(he.compounds.empty());

    // Target mode keeps 2-HE-4, which Particle mode leaves out.
    const ElementListing heTarget = ListElement(codes, 2, ElementMode::Target);
    EXPECT_EQ(std::count(heTarget.isotopes.begin(), heTarget.isotopes.end(), "2-HE-4"), 1);
    const ElementListing u = ListElement(codes, 92, ElementMode::Target);
    ASSERT_FALSE(u.isotopes.empty());
    // The uranium listing follows the SF1 order, plain code just before its ground state, and
    // holds only codes with charge 92.
    const auto g = std::find(u.isotopes.begin(), u.isotopes.end(), "92-U-235-G");
    ASSERT_NE(g, u.isotopes.end());
    EXPECT_EQ(*(g - 1), "92-U-235");
    for (const auto& c : u.isotopes)
        EXPECT_EQ(c.rfind("92-", 0), 0u) << c;
    // Compounds appear in Target mode but not in Nuclide mode.
    const ElementListing iodine = ListElement(codes, 53, ElementMode::Target);
    EXPECT_TRUE(std::any_of(iodine.compounds.begin(), iodine.compounds.end(),
                            [](const std::string& s) { return s.rfind("53-I-CMP", 0) == 0; }));
    EXPECT_TRUE(ListElement(codes, 53, ElementMode::Nuclide).compounds.empty());
}

TEST_F(ReactionStore, QuantitySearchByTypeAndText)
{
    QuantitySearch q(m_md, m_settings);
    EXPECT_FALSE(q.reactionTypes().empty());
    const size_t all = q.rows().size();
    // With no filter the rows equal the 886 entries of the Quantity list.
    EXPECT_EQ(all, 886u);
    // The search is case-insensitive: "sig" keeps only rows whose upper-cased name contains "SIG".
    q.setSearchText("sig");
    ASSERT_FALSE(q.rows().empty());
    for (const auto& r : q.rows())
        EXPECT_NE(UpperCase(r.name).find("SIG"), std::string::npos) << r.name;
    q.setSearchText("");
    // The text is cleared first so the type filter is checked alone; an empty type brings back
    // every row.
    q.setReactionType("CS - Cross section");
    EXPECT_LT(q.rows().size(), all);
    EXPECT_FALSE(q.rows().empty());
    q.setReactionType("");
    EXPECT_EQ(q.rows().size(), all);
    EXPECT_TRUE(q.showsStatus());
}

TEST_F(ReactionStore, CodeListsCoverTheSampleEntries)
{
    const CodeListFiles files = MakeCodeLists(m_md);
    ASSERT_FALSE(files.sf5.empty());
    // SF5 lines carry their expansion after " - ".
    EXPECT_EQ(files.sf5.front().find(" - ") != std::string::npos, true);
    const std::set<std::string> sf3(files.sf3.begin(), files.sf3.end());
    const std::set<std::string> sf7(files.sf7.begin(), files.sf7.end());
    for (const char* combo : {"2N", "10N", "N+P", "3N+P", "N+A", "G+A"})
        EXPECT_TRUE(sf3.count(combo)) << combo;
    for (const char* combo : {"LF+HF", "LF/HF", "N+A", "P+P", "G/FF"})
        EXPECT_TRUE(sf7.count(combo)) << combo;

    // Every SF3 and SF7 written in the sample entries is a code or a line.
    std::set<std::string> known;
    // The codes of these dictionaries are trimmed and pooled; a subfield passes if it is in the
    // pool or is a line of the generated SF3 or SF7 list.
    for (int d : {30, 33, 227, 209})
        for (const auto& c : m_md.Codes(d))
            known.insert(std::string(Trim(c)));
    // Every .x4 entry plus one TRANS file is scanned.
    std::vector<std::string> files_;
    for (const auto& e : std::filesystem::directory_iterator(std::string(CALDERA_EXFOR_DIR) + "/entries"))
        if (e.path().extension() == ".x4")
            files_.push_back("entries/" + e.path().filename().string());
    files_.push_back("trans/prelim.1470");
    int units = 0;
    for (const auto& f : files_) {
        const std::string text = readSample(f);
        bool inReaction = false;
        for (const auto& line : splitLines(text)) {
            const std::string key(RecordKey(line));
            // The state changes on each keyword record and on ENDBIB, so a REACTION block ends at
            // the next keyword or at the end of BIB, whichever comes first.
            if (!key.empty() || RecordHead(line) == "ENDBIB")
                inReaction = key == "REACTION";
            if (!inReaction || line.size() < 11)
                continue;
            ReactionLine r;
            // Columns 11-66 (substr(10, 56)); a leading blank means no pointer and is dropped, the
            // same rule composerLines applies.
            std::string code(TrimRight(std::string_view(line).substr(10, 56)));
            if (!code.empty() && code.front() == ' ')
                code.erase(0, 1);
            // Free text and lines that are not a single reaction or combination are skipped.
            if (!ParseReactionLine(code, r))
                continue;
            // Each unit of a combination is checked on its own; units counts them all, and the
            // final check that more than 100 were seen guards against a scan that found no blocks.
            for (int k = 0; k < r.unitCount(); ++k, ++units) {
                const ReactionFields& u = *r.unit(k);
                EXPECT_TRUE(known.count(u[S::SF3]) || sf3.count(u[S::SF3])) << f << ": SF3 " << u[S::SF3];
                if (!u[S::SF7].empty()) {
                    EXPECT_TRUE(known.count(u[S::SF7]) || sf7.count(u[S::SF7])) << f << ": SF7 " << u[S::SF7];
                }
            }
        }
    }
    EXPECT_GT(units, 100);

    // Written and read back: the SF3 block of N holds its combinations.
    const auto dir = std::filesystem::temp_directory_path() / ("caldera-codelists-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(WriteCodeLists(files, dir.string(), error)) << error;
    // Reading back must give exactly the lines written.
    const auto lines = ReadCodeList((dir / kSf3ListFile).string());
    EXPECT_EQ(lines, files.sf3);
    // The block under the "*-N" header must begin with "2N" and hold "3N+P".
    const auto n = Sf3Combinations(lines, "N");
    EXPECT_EQ(n.front(), "2N");
    EXPECT_TRUE(std::count(n.begin(), n.end(), "3N+P"));
    // The SF7 list is written as allSf7.txt beside the SF3 file.
    EXPECT_TRUE(std::filesystem::exists(dir / "allSf7.txt"));
    std::filesystem::remove_all(dir);
}

TEST(CodeLists, ReadingAndBlocks)
{
    const auto dir = std::filesystem::temp_directory_path() / ("caldera-sf3-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::string error;
    // CRLF line ends and no final line end: ReadCodeList strips each '\r' and still returns the
    // last line.
    ASSERT_TRUE(WriteFileAtomic((dir / "a.txt").string(), "*-N\r\n2N\r\nN+P\r\n*-P\r\n*-D\r\n2D\r\n3D", error));
    const auto lines = ReadCodeList((dir / "a.txt").string());
    EXPECT_EQ(lines, (std::vector<std::string>{"*-N", "2N", "N+P", "*-P", "*-D", "2D", "3D"}));
    // A "*-X" line heads the block of X, which runs to the next header or to the end of the list.
    EXPECT_EQ(Sf3Combinations(lines, "N"), (std::vector<std::string>{"2N", "N+P"}));
    EXPECT_TRUE(Sf3Combinations(lines, "P").empty());    // two headers in a row
    EXPECT_EQ(Sf3Combinations(lines, "D").size(), 2u);     // the last block to the end
    EXPECT_TRUE(Sf3Combinations(lines, "T").empty());    // no header
    // FindInCodeList upper-cases both sides and keeps lines containing the search text; an empty
    // search keeps every line.
    EXPECT_EQ(FindInCodeList({"SIG - Cross section", "DA - Differential"}, "sig"),
              std::vector<std::string>{"SIG - Cross section"});
    EXPECT_EQ(FindInCodeList({"Sig - mixed case"}, "SIG").size(), 1u); // both sides upper-cased
    EXPECT_EQ(FindInCodeList({"A", "B"}, "").size(), 2u);
    // A missing file gives an empty list rather than an error.
    EXPECT_TRUE(ReadCodeList((dir / "missing.txt").string()).empty());
    std::filesystem::remove_all(dir);
}

TEST_F(ReactionStore, RealLinesRoundTripThroughTheSubfields)
{
    for (const RealBlock& b : kRealBlocks) {
        SCOPED_TRACE(std::string(b.file) + " " + b.subent);
        const std::vector<std::string> records = reactionRecords(readSample(b.file), b.subent);
        ASSERT_FALSE(records.empty());
        int parsed = 0;
        // Every composer line that parses as a single reaction or combination must build back byte
        // for byte.
        for (const std::string& line : composerLines(records)) {
            ReactionLine r;
            if (!ParseReactionLine(line, r))
                continue; // free text or a combination row
            ++parsed;
            EXPECT_EQ(BuildReactionLine(r), line);
        }
        // The bool adds 1 for the two combination-row blocks, so they pass with no parsed line;
        // every other block needs at least one.
        EXPECT_GT(parsed + (std::string(b.subent) == "40604004" || std::string(b.subent) == "M0815002"), 0);
    }
}

TEST_F(ReactionStore, CombinationRowsWrittenByTheMultiRowForm)
{
    for (const RealBlock& b : {RealBlock{"entries/40604.x4", "40604004"}, RealBlock{"entries/M0815.x4", "M0815002"}}) {
        SCOPED_TRACE(b.file);
        const std::vector<std::string> records = reactionRecords(readSample(b.file), b.subent);
        // Each of these blocks is two records, one row of the combination per record.
        ASSERT_EQ(records.size(), 2u);
        std::vector<std::string> rows;
        for (const std::string& line : composerLines(records)) {
            ReactionRow row;
            ASSERT_TRUE(ParseReactionRow(line, row)) << line;
            // Rows are rebuilt from their parsed prefix, fields and suffix; fed through
            // ReactionResult and written as REACTION records they must reproduce the original
            // columns 1-66.
            rows.push_back(BuildRowString(row.prefix, row.fields, row.suffix));
        }
        const ComposerResult result = ReactionResult(rows, false, Placement::Cursor);
        EXPECT_EQ(WriteKeywordRecords("REACTION", result.lines, result.options), records);
    }
}

// EDIT, then OK with the composer's text unchanged: the block stays as it was.
TEST_F(ReactionStore, UnchangedEditKeepsEveryBlock)
{
    for (const RealBlock& b : kRealBlocks) {
        SCOPED_TRACE(std::string(b.file) + " " + b.subent);
        const std::string original = readSample(b.file);
        MemoryDocument doc(original);
        // line stays 0 until the first REACTION record inside the wanted subentry is found, which
        // also ends the loop.
        int line = 0;
        bool inside = false;
        for (int L = 1; L <= doc.lineCount() && line == 0; ++L) {
            const std::string_view r = doc.line(L);
            if (RecordHead(r) == "SUBENT")
                inside = r.find(b.subent) != std::string_view::npos;
            else if (inside && RecordKey(r) == "REACTION")
                line = L;
        }
        ASSERT_GT(line, 0);
        test::ScriptedPrompter prompter;
        EntryContext ctx{doc, prompter};
        KeywordSession session;
        ComposerRegistry composers;
        // The composer hands its request text straight back to ReactionResult with ReplaceEdited
        // placement, which is the same as pressing OK without changing anything.
        composers.add("REACTION", [](const ComposerRequest& r) {
            return std::optional<ComposerResult>(ReactionResult(r.text, r.pointerMode, Placement::ReplaceEdited));
        });
        // The caret sits on column 1 of the REACTION record so EditAtCaret picks up that keyword's
        // block.
        doc.setCaret(line, 1);
        EditAtCaret(ctx, session, composers);
        // The TRANS file's records carry identifications in columns 67-80,
        // which the writer does not make: compare the columns up to 66 there.
        if (std::string(b.file).find("trans/") == 0)
            EXPECT_EQ(reactionRecords(doc.text(), b.subent), reactionRecords(original, b.subent));
        else
            EXPECT_EQ(doc.text(), original);
        // An unchanged edit must raise no message of any kind.
        EXPECT_TRUE(prompter.messages().empty());
    }
}

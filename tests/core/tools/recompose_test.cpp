#include "tools/recompose.h"

#include "datatable/datatable.h"
#include "datatable/sectioninput.h"
#include "edit/keywordedit.h"
#include "entry/columns.h"
#include "keywords/composerregistry.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "samplefiles.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace caldera {
namespace {

namespace fs = std::filesystem;

const fs::path kEntries = fs::path(CALDERA_EXFOR_DIR) / "entries";

std::vector<RecomposeFinding> recompose(const std::string& name)
{
    const MemoryDocument doc(test::readFile(kEntries / name));
    return RecomposeEntry(doc, BibKeywordLookup());
}

const RecomposeFinding* findingAt(const std::vector<RecomposeFinding>& findings, int line)
{
    for (const auto& f : findings)
        if (f.line == line)
            return &f;
    return nullptr;
}

std::string dump(const RecomposeFinding& f)
{
    std::string s = f.keyword + " " + f.problem + "\n";
    for (const auto& r : f.before)
        s += "- " + r + "\n";
    for (const auto& r : f.after)
        s += "+ " + r + "\n";
    return s;
}

TEST(Recompose, NoSampleEntryLosesContent)
{
    int files = 0, rewraps = 0;
    for (const auto& e : fs::directory_iterator(kEntries)) {
        if (e.path().extension() != ".x4")
            continue;
        ++files;
        for (const RecomposeFinding& f : recompose(e.path().filename().string())) {
            EXPECT_NE(f.kind, RecomposeKind::Change) << e.path().filename() << ":" << f.line << " " << dump(f);
            rewraps += f.kind == RecomposeKind::Rewrap;
        }
    }
    EXPECT_GT(files, 40);
    // The free text of old entries is laid out by hand: "Compress" re-wraps it.
    EXPECT_GT(rewraps, 0);
}

// Blocks of real entries whose round trip damaged them, and what they keep now.
struct RealBlock {
    const char* file;
    int line;
    const char* keyword;
    const char* kept; // a record the rewrite must hold as it stands ("" when the block comes back unchanged)
};

TEST(Recompose, RealBlocksKeepWhatTheRoundTripUsedToLose)
{
    const RealBlock cases[] = {
        // A DOI whose last 13 characters look like a record identification.
        {"23749.x4", 8, "REFERENCE", ""},
        // Identification-like text inside columns 12-66 is text.
        {"M0815.x4", 44, "HISTORY", "M0815 1 45"},
        // Pointers in column 11 of later records of a free-text block: the
        // block opens as it stands and comes back unchanged.
        {"30418.x4", 158, "ANALYSIS", ""},
        {"30418.x4", 174, "COMMENT", ""},
        // Author lists in capitals are not re-cased, nor their blanks squeezed.
        {"21798.x4", 9, "AUTHOR", ""},
        {"11345.x4", 6, "AUTHOR", ""},
        // The end record keeps its record count; N2 of 12 fields counts 6 records.
        {"10319.x4", 26, "COMMON", ""},
        {"10333.x4", 71, "COMMON", ""},
        {"10319.x4", 37, "DATA", ""},
    };
    for (const RealBlock& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ":" + std::to_string(c.line) + " " + c.keyword);
        const auto findings = recompose(c.file);
        const RecomposeFinding* f = findingAt(findings, c.line);
        if (std::string_view(c.kept).empty()) {
            EXPECT_EQ(f, nullptr) << dump(*f);
            continue;
        }
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->keyword, c.keyword);
        EXPECT_NE(f->kind, RecomposeKind::Change) << dump(*f);
        bool found = false;
        for (const auto& r : f->after)
            found = found || r.find(c.kept) != std::string::npos;
        EXPECT_TRUE(found) << dump(*f);
    }
}

TEST(Recompose, KindsOfDifference)
{
    // Re-wrap: the same words; change: a word or pointer differs.
    const std::vector<std::string> title{"TITLE      Cross Sections for Forward-Angle Elastic Scattering of",
                                         "            7.55 MeV Neutrons- A survey."};
    EXPECT_TRUE(SameBibContent(title, {"TITLE      Cross Sections for Forward-Angle Elastic",
                                       "           Scattering of 7.55 MeV Neutrons- A survey."}));
    EXPECT_FALSE(SameBibContent(title, {"TITLE      Cross Sections for Forward-Angle Elastic Scattering of",
                                        "           7.55 MeV Neutrons- A Survey."}));
    EXPECT_FALSE(SameBibContent({"COMMENT   2 The yield"}, {"COMMENT    2 The yield"}));
    // Sections: a number moved within its field, or written in E notation, is
    // the same number; another value or a lost count is a change.
    const std::vector<std::string> data{"DATA                 1          1", "EN", "MEV", " 1.23+5", "ENDDATA              3"};
    EXPECT_TRUE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", "    1.23E+5",
                                          "ENDDATA              3"}));
    EXPECT_FALSE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", "    1.24E+5",
                                           "ENDDATA              3"}));
    EXPECT_FALSE(SameSectionContent(data, {"DATA                 1          1", "EN", "MEV", " 1.23+5", "ENDDATA"}));
}

// Blocks with a pointer, or legacy text, in column 11 of their keyword record
// or of a later record; the COMMON record carries a value after N2.
const char* const kPointerEntry = R"(ENTRY            99999   20260101
SUBENT        99999001   20260101
BIB                 13         28
ANALYSIS  1.Averaged Total FF kinetic energy obtained from mass-
            yield curves.
          2.Data corrected for neutron emission.
CORRECTION1.Data uncorrected for finite angular resolution of
           the detectors.
DECAY-DATA1(83-BI-210-G,5.012D,
                 DG,46.5,0.04) Values from the evaluation.
ASSUMED   2(ASSUM,94-PU-239(N,F),PR,NU,,MXW)   NU-BAR with thermal
           neutrons.
PART-DET  1(N)     Neutrons
          2(G)     Gamma rays
STATUS    1.Corrected values by author in table1 of the preprint.
MONITOR    (1-H-1(N,EL)1-H-1,,SIG)
          1Average between 3 and 4 MeV normalized to 1.000.
          2((MONIT)92-U-235(N,F),,SIG,,AV)
SAMPLE     Single crystal
          1 at room temperature, t = 297 K,
          2 at liquid nitrogen temperature, t = 77 K.
ADD-RES   1Bias 1: <nu**2>=15.726 +/- 0.010
                   var(nu)= 1.611 +/- 0.005
METHOD    Activation cycle of 300.sec irradiation, 1.sec cooling,
           300.sec counting.
REACTION  1(92-U-235(N,F),,SIG)
          2(94-PU-239(N,F),,SIG) Relative to U-235.
RAD-DET   1(27-CO-58,DG)
          2(27-CO-60,DG) Gamma lines of the decay.
COMMENT   Text from column 11.
          1 Pointer before a blank.
ENDBIB              28
COMMON               2          3 3
EN-RES     ERR-S
MEV        PER-CENT
        1.0        2.0
ENDCOMMON            3
ENDSUBENT           35
ENDENTRY             1
)";

TEST(Recompose, PointerBlocksComeBackAsTheyStand)
{
    const MemoryDocument doc(kPointerEntry);
    for (const RecomposeFinding& f : RecomposeEntry(doc, BibKeywordLookup()))
        ADD_FAILURE() << dump(f);
}

// A changed value in the COMMON table: the COMMON record keeps what it
// carries after N2.
TEST(Recompose, CommonRecordKeepsTheValueAfterN2)
{
    const MemoryDocument doc(kPointerEntry);
    std::vector<std::string> section;
    for (int L = 33; L <= 37; ++L)
        section.emplace_back(doc.line(L));
    ASSERT_EQ(section.front(), "COMMON               2          3 3");
    test::ScriptedPrompter prompter;
    DataTable table;
    ASSERT_TRUE(TableFromSectionLines(table, "COMMON", section, prompter));
    table.setCell(2, 2, "2.5");
    std::vector<std::string> records = EditedCommonRecords(table, section, prompter);
    for (auto& r : records)
        r.resize(TrimRight(r).size());
    EXPECT_EQ(records, (std::vector<std::string>{section[0], section[1], section[2], "        1.0        2.5",
                                                 section[4]}));
    EXPECT_TRUE(prompter.messages().empty());
}

// EDIT, one word of free text changed in the composer's frame, OK: the block
// differs from the original in that word only (and, under "Compress", the
// re-wrap of that record's own text); column 11 of every record stays.
TEST(Recompose, OneChangedWordKeepsEveryColumn11)
{
    struct Case {
        int line;
        const char* from;
        const char* to;
        std::vector<std::string> after; // what replaces record `line`
    };
    const Case cases[] = {
        {4, "Averaged", "Mean", {"ANALYSIS  1.Mean Total FF kinetic energy obtained from mass-"}},
        {5, "yield", "charge", {"            charge curves."}},
        {6, "neutron", "prompt-neutron", {"          2.Data corrected for prompt-neutron emission."}},
        {7, "finite", "limited", {"CORRECTION1.Data uncorrected for limited angular resolution of"}},
        {10, "evaluation", "compilation", {"                 DG,46.5,0.04) Values from the compilation."}},
        {11, "thermal", "fast", {"ASSUMED   2(ASSUM,94-PU-239(N,F),PR,NU,,MXW)   NU-BAR with fast"}},
        {12, "neutrons", "protons", {"           protons."}},
        {14, "Gamma", "Capture-gamma", {"          2(G)     Capture-gamma rays"}},
        {15, "preprint", "report", {"STATUS    1.Corrected values by author in table1 of the report."}},
        {17, "Average", "Mean", {"          1Mean between 3 and 4 MeV normalized to 1.000."}},
        {20, "room", "ambient", {"          1 at ambient temperature, t = 297 K,"}},
        {22, "Bias", "Threshold", {"ADD-RES   1Threshold 1: <nu**2>=15.726 +/- 0.010"}},
        {25, "counting", "measurement", {"           300.sec measurement."}},
        // "Compress" re-wraps the record that grew; the others stay.
        {24, "cooling,", "cooling time,",
         {"METHOD    Activation cycle of 300.sec irradiation, 1.sec cooling", "           time,"}},
        {27, "Relative", "Normalised", {"          2(94-PU-239(N,F),,SIG) Normalised to U-235."}},
        {29, "Gamma", "X-ray", {"          2(27-CO-60,DG) X-ray lines of the decay."}},
        {30, "column", "col.", {"COMMENT   Text from col. 11."}},
        {31, "blank", "space", {"          1 Pointer before a space."}},
    };
    const MemoryDocument original(kPointerEntry);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + " " + c.from);
        MemoryDocument doc(kPointerEntry);
        test::ScriptedPrompter prompter;
        EntryContext ctx{doc, prompter};
        KeywordSession session;
        ComposerRegistry composers;
        int replaced = 0;
        std::vector<std::string> frame;
        bool pointerSwitch = false;
        const auto composer = [&](const ComposerRequest& r) {
            pointerSwitch = r.pointerMode;
            std::optional<ComposerResult> result = UntouchedComposerResult(r, prompter);
            if (result) {
                frame = result->lines;
                for (std::string& line : result->lines) {
                    const size_t at = line.find(c.from);
                    if (at != std::string::npos && replaced++ == 0)
                        line.replace(at, std::string_view(c.from).size(), c.to);
                }
            }
            return result;
        };
        for (const std::string_view k : BibKeywordList)
            composers.add(std::string(k), composer);
        doc.setCaret(c.line, 1);
        ASSERT_TRUE(EditAtCaret(ctx, session, composers));
        EXPECT_EQ(replaced, 1);
        EXPECT_TRUE(prompter.messages().empty());
        // The composer is opened in pointer mode, the record in its frame from
        // column 11 on.
        EXPECT_TRUE(pointerSwitch);
        const std::string shown(TrimRight(ColumnsFrom(original.line(c.line), kFlagColumn)));
        EXPECT_NE(std::find(frame.begin(), frame.end(), shown), frame.end()) << shown;

        std::vector<std::string> expected;
        for (int L = 1; L < original.lineCount(); ++L) {
            if (L == c.line)
                expected.insert(expected.end(), c.after.begin(), c.after.end());
            else
                expected.emplace_back(original.line(L));
        }
        std::vector<std::string> got;
        for (int L = 1; L < doc.lineCount(); ++L)
            got.emplace_back(doc.line(L));
        EXPECT_EQ(got, expected);
    }
}

// EDIT + OK with the text as loaded: nothing is written, the document stays
// unmodified, whatever the composer's regime would do to the block.
TEST(Recompose, UntouchedEditWritesNothing)
{
    ComposerRegistry composers;
    test::ScriptedPrompter prompter;
    for (const char* k : {"TITLE", "CORRECTION", "INSTITUTE", "AUTHOR", "HISTORY"})
        composers.add(k, [&prompter](const ComposerRequest& r) { return UntouchedComposerResult(r, prompter); });
    const std::string text = test::readFile(kEntries / "10319.x4");
    for (int line : {4, 6, 7, 8, 14, 15, 20}) {
        SCOPED_TRACE(line);
        MemoryDocument doc(text);
        EntryContext ctx{doc, prompter};
        KeywordSession session;
        doc.setCaret(line, 1);
        EXPECT_FALSE(EditAtCaret(ctx, session, composers));
        EXPECT_FALSE(doc.isModified());
        EXPECT_EQ(doc.text(), text);
    }
    EXPECT_TRUE(prompter.messages().empty());
}

} // namespace
} // namespace caldera

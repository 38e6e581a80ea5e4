#include "datatable/datatable.h"
#include "datatable/sectioninput.h"
#include "edit/keywordedit.h"
#include "entry/columns.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "keywords/composerregistry.h"
#include "scriptedprompter.h"
#include "tools/recompose.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace caldera {
namespace {

// Renders a finding in diff style: keyword and problem on the first line, then each record before
// the recompose prefixed "- " and each record after it prefixed "+ ", so a failure shows what
// recomposing would change.
std::string dump(const RecomposeFinding& f)
{
    std::string s = f.keyword + " " + f.problem + "\n";
    for (const auto& r : f.before)
        s += "- " + r + "\n";
    for (const auto& r : f.after)
        s += "+ " + r + "\n";
    return s;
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

TEST(PointerBlocks, PointerBlocksComeBackAsTheyStand)
{
    // Any finding at all fails the test, so it passes only if recomposing every block reproduces
    // the entry exactly as written.
    const MemoryDocument doc(kPointerEntry);
    for (const RecomposeFinding& f : RecomposeEntry(doc, BibKeywordLookup()))
        ADD_FAILURE() << dump(f);
}

// A changed value in the COMMON table: the COMMON record keeps what it
// carries after N2.
TEST(PointerBlocks, CommonRecordKeepsTheValueAfterN2)
{
    // Records 33 to 37 are the COMMON section from its COMMON record through ENDCOMMON: headings,
    // units, one data row, end record.
    const MemoryDocument doc(kPointerEntry);
    std::vector<std::string> section;
    for (int L = 33; L <= 37; ++L)
        section.emplace_back(doc.line(L));
    ASSERT_EQ(section.front(), "COMMON               2          3 3");
    test::ScriptedPrompter prompter;
    DataTable table;
    ASSERT_TRUE(TableFromSectionLines(table, "COMMON", section, prompter));
    // This is the cell that holds 2.0 in the data row (the expected records below show it becoming
    // 2.5), so only the data record, section[3], may change.
    table.setCell(2, 2, "2.5");
    std::vector<std::string> records = EditedCommonRecords(table, section, prompter);
    // Trailing blanks are cut so the comparison ignores padding the rewriter adds, while leading
    // blanks and the value after N2 in the COMMON record still count.
    for (auto& r : records)
        r.resize(TrimRight(r).size());
    EXPECT_EQ(records, (std::vector<std::string>{section[0], section[1], section[2], "        1.0        2.5",
                                                 section[4]}));
    // The edit must go through without the prompter receiving any message.
    EXPECT_TRUE(prompter.messages().empty());
}

// EDIT, one word of free text changed in the composer's frame, OK: the block
// differs from the original in that word only (and, under "Compress", the
// re-wrap of that record's own text); column 11 of every record stays.
TEST(PointerBlocks, OneChangedWordKeepsEveryColumn11)
{
    // One case per edited record: `line` is its 1-based line in kPointerEntry, and the first
    // occurrence of `from` in the composer frame becomes `to`.
    struct Case {
        int line;
        const char* from;
        const char* to;
        std::vector<std::string> after; // what replaces record `line`
    };
    // The cases cover first records and continuation records, records with and without a pointer,
    // and text that starts in column 11 or after a code string.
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
        // Each case edits a fresh document, so one case's edit cannot leak into the next.
        MemoryDocument doc(kPointerEntry);
        test::ScriptedPrompter prompter;
        EntryContext ctx{doc, prompter};
        KeywordSession session;
        ComposerRegistry composers;
        int replaced = 0;
        std::vector<std::string> frame;
        bool pointerSwitch = false;
        // The same lambda serves as composer for every keyword. It records whether the request was
        // in pointer mode and keeps a copy of the frame before editing. It then rewrites the first
        // frame line that contains `from`.
        const auto composer = [&](const ComposerRequest& r) {
            pointerSwitch = r.pointerMode;
            // Starts from UntouchedComposerResult's lines; when it returns no result, the lambda
            // passes that empty optional back unchanged.
            std::optional<ComposerResult> result = UntouchedComposerResult(r, prompter);
            if (result) {
                frame = result->lines;
                for (std::string& line : result->lines) {
                    const size_t at = line.find(c.from);
                    // `replaced++` runs only on lines that contain `from`, so it counts every
                    // matching line while replacing on the first only; the later check that it
                    // equals 1 requires the word to appear on exactly one frame line.
                    if (at != std::string::npos && replaced++ == 0)
                        line.replace(at, std::string_view(c.from).size(), c.to);
                }
            }
            return result;
        };
        // Registering the lambda for every BIB keyword means whichever block the caret falls in
        // opens this composer.
        for (const std::string_view k : BibKeywordList)
            composers.add(std::string(k), composer);
        // Caret at column 1 of the chosen record.
        doc.setCaret(c.line, 1);
        ASSERT_TRUE(EditAtCaret(ctx, session, composers));
        EXPECT_EQ(replaced, 1);
        EXPECT_TRUE(prompter.messages().empty());
        // The composer is opened in pointer mode, the record in its frame from
        // column 11 on.
        EXPECT_TRUE(pointerSwitch);
        // The record's own text from kFlagColumn on, trimmed, must appear as one whole frame line,
        // so the pointer and the text after it reach the composer intact.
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
        // Both loops use the same bound relative to their own document's lineCount(), so the extra
        // record from a re-wrap is included in `got`.
        for (int L = 1; L < doc.lineCount(); ++L)
            got.emplace_back(doc.line(L));
        EXPECT_EQ(got, expected);
    }
}

} // namespace
} // namespace caldera

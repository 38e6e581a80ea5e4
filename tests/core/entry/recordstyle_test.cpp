// Colouring rules of the editor: the style of every column of a record.
#include "entry/recordstyle.h"
#include "live/styleanchors.h"
#include "live/stylepalette.h"

#include "entry/textdocument.h"
#include "entry/textfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

using namespace caldera;

namespace {

// One letter per column: ' ' free text, L label, K keyword, P pointer, F flag,
// C code, N number, H heading, U unit, E end record, I identification.
std::string mask(std::string_view record, const RecordStyleState& state)
{
    static const char letters[] = " LKPFCNHUEI";
    std::string m;
    for (const StyleSpan& s : RecordStyleSpans(record, state))
        m.append(static_cast<size_t>(s.last - s.first + 1), letters[static_cast<int>(s.style)]);
    return m;
}

struct Row {
    const char* record;
    const char* expected;
};

// A small entry, record after record: each is coloured in the state the
// records above leave.
const Row kEntry[] = {
    {"ENTRY            23327   20200521   20201008   20201006       228923327  0    1 ",
     "LLLLL            NNNNN   NNNNNNNN   NNNNNNNN   NNNNNNNN       NNNNIIIIIIIIIIIIII"},
    {"SUBENT    C   23327001   20200521   20201008   20201006       228423327  1    1I",
     "LLLLLL    F   NNNNNNNN   NNNNNNNN   NNNNNNNN   NNNNNNNN       NNNNIIIIIIIIIIIIIF"},
    {"BIB                  5         45                                 23327  1    2 ",
     "LLL                  N         NN                                 IIIIIIIIIIIIII"},
    {"TITLE      Capture cross sections (n,g) of iron                   23327  1    3 ",
     "KKKKK                                                             IIIIIIIIIIIIII"},
    {"REACTION  1(26-FE-54(N,0),,EN) Resonance energy",
     "KKKKKKKK  PCCCCCCCCCCCCCCCCCCC                 "},
    {"          2((26-FE-54(N,G),,ARE,,FCT)/",
     "          PCCCCCCCCCCCCCCCCCCCCCCCCCCC"},
    {"           (26-FE-54(N,G),,WID,,G)) Factor",
     "           CCCCCCCCCCCCCCCCCCCCCCCC       "},
    {"           .THE FACTOR IS 1/( 2 * (PI**2) )",
     "                                           "},
    {"INSTITUTE  (1USABRL)",
     "KKKKKKKKK  CCCCCCCCC"},
    {"ENDBIB              45          0",
     "EEEEEE              NN          N"},
    {"COMMON               2          3",
     "LLLLLL               N          N"},
    {"EN-RSL     ERR-S",
     "HHHHHH     HHHHH"},
    {"MEV        PER-CENT",
     "UUU        UUUUUUUU"},
    {" 1.5        3.",
     " NNN        NN"},
    {"ENDCOMMON            3          0",
     "EEEEEEEEE            N          N"},
    {"DATA                14         66",
     "LLLL                NN         NN"},
    {"DATA      1DATA      2DATA-ERR  2DATA-MAX  2ASSUM      ASSUM-ERR",
     "HHHH      PHHHH      PHHHHHHHH  PHHHHHHHH  PHHHHH      HHHHHHHHH"},
    {"DATA      3DATA-ERR  3DATA-MAX  3DATA      4DATA-ERR  4DATA      5",
     "HHHH      PHHHHHHHH  PHHHHHHHH  PHHHH      PHHHHHHHH  PHHHH      P"},
    {"DATA      6FLAG",
     "HHHH      PHHHH"},
    {"KEV        EV         EV         EV         EV         EV",
     "UUU        UU         UU         UU         UU         UU"},
    {"EV         EV         EV         EV         EV         NO-DIM",
     "UU         UU         UU         UU         UU         UUUUUU"},
    {"NO-DIM     NO-DIM",
     "UUUUUU     UUUUUU"},
    {" 3.0990E+00 2.8000E-03 3.0000E-04",
     " NNNNNNNNNN NNNNNNNNNN NNNNNNNNNN"},
    {"ENDDATA             68          0",
     "EEEEEEE             NN          N"},
    {"ENDSUBENT           48          0",
     "EEEEEEEEE           NN          N"},
    {"ENDENTRY             2          0                                 2332799999999 ",
     "EEEEEEEE             N          N                                 IIIIIIIIIIIIII"},
};

} // namespace

TEST(RecordStyle, EveryColumnOfAnEntryTakesItsStyle)
{
    RecordStyleState state;
    for (const Row& row : kEntry) {
        EXPECT_EQ(mask(row.record, state), row.expected) << row.record;
        state = NextStyleState(state, row.record);
    }
    EXPECT_EQ(state.section, RecordSection::Outside);
}

TEST(RecordStyle, SpansCoverTheRecordInRuns)
{
    const std::vector<StyleSpan> spans = RecordStyleSpans("INSTITUTE  (1USABRL) Ballistic", {RecordSection::Bib});
    const std::vector<StyleSpan> expected = {{1, 9, RecordStyle::Keyword},
                                             {10, 11, RecordStyle::Text},
                                             {12, 20, RecordStyle::Code},
                                             {21, 30, RecordStyle::Text}};
    EXPECT_EQ(spans, expected);
    EXPECT_TRUE(RecordStyleSpans("", {}).empty());
}

TEST(RecordStyle, CodeStringsStartOnlyInColumn12)
{
    const RecordStyleState bib{RecordSection::Bib};
    // Parentheses inside free text are text.
    EXPECT_EQ(mask("           Counts (relative) per channel", bib), std::string(40, ' '));
    // A continuation record opening with "(" in column 12 holds a second code.
    EXPECT_EQ(mask("           (MONO) Monoenergetic", bib), "           CCCCCC              ");
    // Columns beyond 66 stay identification even inside an open code.
    RecordStyleState open = bib;
    open.depth = 1;
    open.codeRecords = 1;
    const std::string longRecord = "           " + std::string(55, 'X') + "12345678901234";
    EXPECT_EQ(mask(longRecord, open), std::string(11, ' ') + std::string(55, 'C') + std::string(14, 'I'));
}

TEST(RecordStyle, AnOpenCodeIsClosedAfterItsLimit)
{
    RecordStyleState s{RecordSection::Bib};
    s = NextStyleState(s, "REACTION   ((26-FE-54(N,G),,SIG)/");
    EXPECT_EQ(s.depth, 1);
    for (int k = 1; k < kMaxCodeRecords - 1; ++k) {
        s = NextStyleState(s, "           never closing");
        EXPECT_EQ(s.depth, 1) << k;
    }
    s = NextStyleState(s, "           never closing");
    EXPECT_EQ(s.depth, 0);
    EXPECT_EQ(mask("           free again", s), std::string(21, ' '));
    // A keyword record always starts afresh.
    RecordStyleState open{RecordSection::Bib, 1, 0, 2, 3};
    EXPECT_EQ(NextStyleState(open, "TITLE      Plain title").depth, 0);
}

TEST(RecordStyle, LabelsDependOnTheirSection)
{
    // "DATA" with a number in N1 is the DATA record even inside a table; a row
    // of headings beginning with DATA is not.
    EXPECT_TRUE(IsStyleAnchor("DATA                 3         10"));
    EXPECT_FALSE(IsStyleAnchor("DATA      1DATA-ERR  1"));
    EXPECT_FALSE(IsStyleAnchor("DATA"));
    EXPECT_TRUE(IsStyleAnchor("ENDDATA"));
    EXPECT_FALSE(IsStyleAnchor("TITLE      Not an anchor"));
    const RecordStyleState table{RecordSection::Data, 1, 0};
    EXPECT_EQ(mask("DATA", table), "HHHH");
    EXPECT_EQ(mask("DATA", {}), "LLLL");
    // Outside BIB a keyword record (a fragment being written) keeps its colours.
    EXPECT_EQ(mask("FACILITY   (VDGT) Van de Graaff", {}), "KKKKKKKK   CCCCCC              ");
    EXPECT_EQ(mask("some stray text", {}), std::string(15, ' '));
    // A DATA record with more than 18 fields still has three records a row.
    EXPECT_EQ(StateAfterAnchor("DATA                40          2").rowRecords, 3);
}

namespace {

std::vector<std::string> lines(const std::string& path)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(path, text, error)) << error;
    return splitLines(text);
}

RecordSource sourceOf(const std::vector<std::string>& text)
{
    return [&text](int k) { return std::string_view(text[static_cast<size_t>(k - 1)]); };
}

std::vector<RecordStyleState> sequential(const std::vector<std::string>& text)
{
    std::vector<RecordStyleState> states;
    RecordStyleState s;
    for (const std::string& l : text) {
        states.push_back(s);
        s = NextStyleState(s, l);
    }
    return states;
}

} // namespace

// The editor colours from the nearest anchor; on real entries that must give
// what colouring from the first record gives.
TEST(StyleAnchors, StateOfAnyLineEqualsTheWalkFromTheTop)
{
    const std::filesystem::path dir = std::filesystem::path(CALDERA_EXFOR_DIR) / "entries";
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const std::vector<std::string> text = lines(e.path().string());
        const RecordSource source = sourceOf(text);
        StyleAnchors anchors;
        anchors.rebuild(static_cast<int>(text.size()), source);
        const std::vector<RecordStyleState> expected = sequential(text);
        for (int k = 1; k <= static_cast<int>(text.size()); ++k)
            ASSERT_EQ(anchors.stateAt(k, source), expected[static_cast<size_t>(k - 1)])
                << e.path().filename() << " line " << k;
        ++files;
    }
    EXPECT_GT(files, 40);
}

// A collaboration's author list runs over 29 records: each is code to the
// closing parenthesis, coloured from the anchor as from the top.
TEST(StyleAnchors, LongAuthorListIsCodeToItsEnd)
{
    const std::vector<std::string> text = lines(CALDERA_EXFOR_DIR "/large/23327.x4");
    const RecordSource source = sourceOf(text);
    StyleAnchors anchors;
    anchors.rebuild(static_cast<int>(text.size()), source);
    const std::vector<RecordStyleState> expected = sequential(text);
    int authorRecords = 0;
    for (int k = 1; k <= static_cast<int>(text.size()); ++k) {
        const RecordStyleState state = anchors.stateAt(k, source);
        ASSERT_EQ(state, expected[static_cast<size_t>(k - 1)]) << "line " << k;
        const std::string& record = text[static_cast<size_t>(k - 1)];
        if (record.starts_with("AUTHOR") || (authorRecords > 0 && record.starts_with("          "))) {
            const std::string m = mask(record, state).substr(11, 55);
            const size_t end = record.substr(0, 66).find_last_not_of(' ') - 11;
            EXPECT_EQ(m.substr(0, end + 1), std::string(end + 1, 'C')) << "line " << k;
            ++authorRecords;
        } else if (authorRecords > 0) {
            break;
        }
    }
    EXPECT_EQ(authorRecords, 29);
}

// Edits keep the anchors as a fresh reading of the text would find them.
TEST(StyleAnchors, EditsKeepTheIndexOfAFreshReading)
{
    std::vector<std::string> text = lines(CALDERA_EXFOR_DIR "/entries/21798.x4");
    const std::vector<std::string> pool = {"ENDBIB              20          0", "DATA                 3          4",
                                           "DATA      1DATA-ERR  1", "TITLE      A title", " 1.0        2.0",
                                           "COMMON               1          3", "ENDSUBENT", ""};
    std::mt19937 random(19);
    StyleAnchors anchors;
    anchors.rebuild(static_cast<int>(text.size()), sourceOf(text));
    for (int step = 0; step < 400; ++step) {
        const int n = static_cast<int>(text.size());
        const int line = std::uniform_int_distribution<int>(1, n)(random);
        const int kind = std::uniform_int_distribution<int>(0, 2)(random);
        int added = 0;
        if (kind == 0) {
            // Typing on a line: it may become or stop being an anchor.
            text[static_cast<size_t>(line - 1)] = pool[random() % pool.size()];
        } else if (kind == 1) {
            // New lines after the text before the caret.
            added = std::uniform_int_distribution<int>(1, 3)(random);
            for (int i = 0; i < added; ++i)
                text.insert(text.begin() + line, pool[random() % pool.size()]);
        } else if (n > 5) {
            // Lines joined onto `line`.
            const int removed = std::min(std::uniform_int_distribution<int>(1, 3)(random), n - line);
            text.erase(text.begin() + line, text.begin() + line + removed);
            added = -removed;
        }
        anchors.edited(line, added, sourceOf(text));
        StyleAnchors fresh;
        fresh.rebuild(static_cast<int>(text.size()), sourceOf(text));
        ASSERT_EQ(anchors.anchorLines(), fresh.anchorLines()) << "step " << step;
    }
}

TEST(StyleAnchors, LookbackIsBounded)
{
    // A BIB of many free-text records: the state of the last one reads only a
    // few records above it.
    std::vector<std::string> text = {"BIB                  1      5000", "SUPPL-INF  (RESFN) Long table"};
    for (int k = 0; k < 5000; ++k)
        text.push_back("            8.60876e+00   0.00000e+00");
    int reads = 0;
    const RecordSource counting = [&](int k) {
        ++reads;
        return std::string_view(text[static_cast<size_t>(k - 1)]);
    };
    StyleAnchors anchors;
    anchors.rebuild(static_cast<int>(text.size()), counting);
    reads = 0;
    const int last = static_cast<int>(text.size());
    EXPECT_EQ(anchors.stateAt(last, counting).section, RecordSection::Bib);
    EXPECT_LE(reads, 2 * kStyleLookback);
    EXPECT_EQ(anchors.firstLineRead(last), last - kStyleLookback);
}

TEST(StylePalette, EveryStyleIsReadableOnLightAndDark)
{
    for (const StylePalette* p : {&LightStylePalette(), &DarkStylePalette()}) {
        for (int s = 0; s < kRecordStyleCount; ++s) {
            const auto style = static_cast<RecordStyle>(s);
            // The identification is dimmed on purpose, yet stays legible.
            const double least = style == RecordStyle::Id ? 3.0 : 4.5;
            EXPECT_GE(ContrastRatio(p->of(style), p->paper), least) << RecordStyleName(style);
        }
    }
    EXPECT_EQ(&StylePaletteFor({255, 255, 255}), &LightStylePalette());
    EXPECT_EQ(&StylePaletteFor({30, 30, 30}), &DarkStylePalette());
    EXPECT_NEAR(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0, 1e-9);
}

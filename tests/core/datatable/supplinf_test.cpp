/*
 * Tests the SUPPL-INF table support. A SupplInf holds a code, free text, column titles and a
 * DataTable of values; WriteSupplInfRecords lays these out as records that must fit columns 1-66,
 * and ParseSupplInf reads them back. Other tests cover pasting and column checks on the table,
 * integer formatting, an edit through the keyword composer registry that must leave real blocks
 * byte-identical, and a chart of two chosen columns. threeColumns supplies the one-row table with
 * titled columns that most tests start from.
 */
#include "chart/chartmodel.h"
#include "chart/supplinfchart.h"
#include "datatable/paste.h"
#include "datatable/supplinf.h"
#include "entry/analysis.h"
#include "keywords/composerregistry.h"
#include "edit/keywordedit.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "datatable/precisionoptions.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

using namespace caldera;
using caldera::test::ScriptedPrompter;

namespace {

using Strings = std::vector<std::string>;

// Three titled columns and one data row, where grid row 2 holds 1.5, 0.98 and 0.02.
SupplInf threeColumns()
{
    SupplInf s;
    SetSupplInfColumnCount(s, 3);
    s.columns[0].title = "E (MEV)";
    s.columns[1].title = "FACTOR";
    s.columns[2].title = "ERR";
    s.table.setCell(1, 2, "1.5");
    s.table.setCell(2, 2, "0.98");
    s.table.setCell(3, 2, "0.02");
    return s;
}

// Reports a read failure to the running test and returns the text read.
std::string readAll(const std::string& path)
{
    std::string text, error;
    EXPECT_TRUE(ReadTextFile(path, text, error)) << error;
    return text;
}

} // namespace

TEST(SupplInf, WrittenLinesOfAThreeColumnTable)
{
    SupplInf s = threeColumns();
    s.freeText = {"Neutron spectrum"};
    std::vector<std::string> records;
    std::string error;
    ASSERT_TRUE(WriteSupplInfRecords(s, records, error)) << error;
    // The rule starts after 13 blanks and is 30 dashes long.
    const std::string rule = std::string(13, ' ') + std::string(30, '-');
    // The first record carries the keyword, the code in parentheses and the free text. Each column
    // title follows on its own record, then the value rows between two rules, with each value
    // left-aligned in 14 characters for three columns.
    EXPECT_EQ(records, (Strings{"SUPPL-INF  (INCSP) Neutron spectrum", std::string(14, ' ') + "Col. 1: E (MEV)",
                                std::string(14, ' ') + "Col. 2: FACTOR", std::string(14, ' ') + "Col. 3: ERR", rule,
                                std::string(15, ' ') + "1.5           0.98          0.02          ", rule}));
}

TEST(SupplInf, FourColumnsFitColumn66AndValuesAreNeverCut)
{
    SupplInf s = threeColumns();
    SetSupplInfColumnCount(s, 5);
    EXPECT_EQ(s.table.columnCount(), 4); // "Col.Number" up from 4 stays at 4
    EXPECT_EQ(s.columns.size(), 4u);
    // Both values are 12 characters long.
    s.table.setCell(1, 2, "1.23456E-10");
    s.table.setCell(4, 2, "-1.23456E+10");
    std::vector<std::string> records;
    std::string error;
    ASSERT_TRUE(WriteSupplInfRecords(s, records, error)) << error;
    for (const auto& r : records)
        EXPECT_LE(r.size(), 66u) << r;
    // Fields are 12 wide at four columns: 15 blanks plus four fields give 63 characters, the last
    // field without trailing blanks.
    EXPECT_EQ(records[6], std::string(15, ' ') + "1.23456E-10 0.98        0.02        -1.23456E+10");

    // A value that would run into the next one is refused by name, nothing cut.
    s.table.setCell(2, 2, "0.123456789012");
    EXPECT_FALSE(WriteSupplInfRecords(s, records, error));
    EXPECT_EQ(error, "Value 0.123456789012 in row 1, column 2 does not fit into columns 1-66");
    s.table.setCell(2, 2, "0.98");
    // After the 14-blank indent, Col. 1: plus 45 characters reaches column 67.
    s.columns[0].title = std::string(45, 'T');
    EXPECT_FALSE(WriteSupplInfRecords(s, records, error));
    EXPECT_EQ(error, "The title of column 1 does not fit into columns 1-66");

    // With no columns, only the opening record remains; the free text is empty here.
    SetSupplInfColumnCount(s, 0);
    ASSERT_TRUE(WriteSupplInfRecords(s, records, error));
    EXPECT_EQ(records, Strings{"SUPPL-INF  (INCSP)"});
}

TEST(SupplInf, PasteAndImportStopAtFourColumns)
{
    SupplInf s;
    ScriptedPrompter p;
    const CorrectionDialog none = [](const CorrectionRequest&) { return std::optional<std::string>(); };
    PasteOptions o;
    // A default SupplInf's table stops at four columns, and the fields past the fourth produce the
    // limit message.
    ASSERT_TRUE(PasteText(s.table, "1 2 3 4 5 6\n", o, none, p));
    EXPECT_EQ(s.table.columnCount(), 4);
    EXPECT_EQ(p.texts(), Strings{FieldsBeyondLimitText(4)});
    // Brings the column list in line with the table; the new column's heading is Col. 4: with no
    // title.
    SyncSupplInfColumns(s);
    EXPECT_EQ(s.columns.size(), 4u);
    EXPECT_EQ(s.table.heading(4), "Col. 4:");
}

TEST(SupplInf, IntegerFormatCheckAndCopy)
{
    // Halves go to the even neighbour (2.5 to 2, 3.5 to 4), and -0.4 gives 0 without a sign.
    EXPECT_EQ(IntegerText(2.5), "2");
    EXPECT_EQ(IntegerText(3.5), "4");
    EXPECT_EQ(IntegerText(-0.4), "0");
    SupplInf s = threeColumns();
    s.table.setCell(1, 2, "2.5");
    // Formatting column 1 as integers turns 2.5 into 2.
    ASSERT_TRUE(ApplySupplInfPrecision(s.table, 1, true, PrecisionOptions{}));
    EXPECT_EQ(s.table.cell(1, 2), "2");

    // A negative value and a text go to the dialog; the corrections are kept.
    s.table.insertDataRows(2, 1);
    s.table.setCell(3, 2, "-0.5");
    // The dialog receives this text trimmed of blanks and tabs, as x.
    s.table.setCell(3, 3, " x\t ");
    Strings seen;
    // Records each request, then returns 0.7 for x and 0.5 for anything else.
    const CorrectionDialog fix = [&](const CorrectionRequest& r) {
        seen.push_back(r.message + "|" + r.text);
        return std::optional<std::string>(r.text == "x" ? "0.7" : "0.5");
    };
    ScriptedPrompter p;
    EXPECT_TRUE(CheckSupplInfColumn(s.table, 3, fix, p));
    // The negative value is met first, then the text, and both corrections are written into the
    // cells.
    EXPECT_EQ(seen, (Strings{"Value cannot be low zero. Check it:|-0.5", "String is not numerical value. Check it:|x"}));
    EXPECT_EQ(s.table.cell(3, 2), "0.5");
    EXPECT_EQ(s.table.cell(3, 3), "0.7");
    EXPECT_EQ(p.texts(), Strings{"Column checking is finished"});

    // Cancel and Yes stop the check without the closing message.
    s.table.setCell(2, 3, "bad");
    ScriptedPrompter stop;
    // The dialog returns nothing, like Cancel, and the prompter answers Yes to stopping.
    stop.answer(Answer::Yes);
    (void)CheckSupplInfColumn(s.table, 2, [](const CorrectionRequest&) { return std::optional<std::string>(); },
                              stop);
    EXPECT_EQ(stop.texts(), Strings{"Stop check/input data?"});

    // Copying column 1 into column 2 keeps an undo copy, which restoreUndoCopy puts back.
    ASSERT_TRUE(CopySupplInfColumn(s.table, 1, 2, p));
    EXPECT_EQ(s.table.cell(2, 2), "2");
    EXPECT_TRUE(s.table.restoreUndoCopy());
    EXPECT_EQ(s.table.cell(2, 2), "0.98");
}

TEST(SupplInf, OwnTableComesBackIntoTheTable)
{
    SupplInf s = threeColumns();
    // Two free-text lines, the second with leading blanks.
    s.freeText = {"Spectrum", "  measured"};
    std::vector<std::string> records;
    std::string error;
    ASSERT_TRUE(WriteSupplInfRecords(s, records, error));
    std::vector<std::string> text;
    for (const auto& r : records)
        text.emplace_back(TrimRight(ColumnsFrom(r, kTextFirst)));
    const SupplInf back = ParseSupplInf(text);
    EXPECT_EQ(back.code, "INCSP");
    EXPECT_EQ(back.freeText, Strings{"Spectrum measured"}); // as the record writer joined it
    ASSERT_EQ(back.table.columnCount(), 3);
    EXPECT_EQ(back.columns[0].title, "E (MEV)");
    // Titles and values are recovered from the Col. records and from the rows between the rules.
    EXPECT_EQ(back.table.cell(2, 2), "0.98");
}

// EDIT then OK without a change leaves every real block as it was, record
// identification included; the code goes to the drop-down and the table stays
// as the text it is.
TEST(SupplInf, EditOfRealBlocksIsByteIdentical)
{
    const std::string dir = CALDERA_EXFOR_DIR;
    for (const std::string file : {"/entries/23468.x4", "/entries/23749.x4", "/entries/31850.x4", "/entries/41755.x4",
                                   "/large/23327.x4"}) {
        const std::string original = readAll(dir + file);
        MemoryDocument doc(original);
        ComposerRegistry registry;
        std::vector<SupplInf> parsed;
        // The composer passes the parsed block as both the old and the new state, so the edit must
        // return the records it was given.
        registry.add("SUPPL-INF", [&](const ComposerRequest& r) -> std::optional<ComposerResult> {
            const SupplInf opened = ParseSupplInf(r.text);
            parsed.push_back(opened);
            ComposerResult result;
            std::vector<std::string> records;
            std::string error;
            EXPECT_TRUE(SupplInfEditRecords(opened, opened, r.records, records, error)) << error;
            result.records = records;
            result.placement = Placement::ReplaceEdited;
            return result;
        });
        ScriptedPrompter p;
        EntryContext ctx{doc, p};
        KeywordSession session;
        int edits = 0;
        for (int L = 1; L <= doc.lineCount(); ++L) {
            if (RecordKey(doc.line(L)) != "SUPPL-INF")
                continue;
            // The caret goes onto the record after the keyword, inside the block, before each
            // edit.
            doc.setCaret(L + 1, 5);
            (void)EditAtCaret(ctx, session, registry);
            ++edits;
        }
        EXPECT_GE(edits, 1) << file;
        EXPECT_EQ(parsed.size(), static_cast<size_t>(edits)) << file;
        // After every block is written back, the text is unchanged.
        EXPECT_TRUE(doc.text() == original) << file;
        for (const auto& s : parsed) {
            EXPECT_TRUE(s.code == "INCSP" || s.code == "RESFN") << file;
            EXPECT_TRUE(s.userFormat);
            EXPECT_GT(s.freeText.size(), 3u) << file; // the table lines stay lines
        }
    }
}

TEST(SupplInf, ChangedBlockIsWrittenAnew)
{
    // The leading code in parentheses is taken off the first line; the other lines stay as they
    // are.
    SupplInf opened = ParseSupplInf({"(INCSP) Calculated spectrum:", "  E,MeV   Flux", " 1.E-11   0."});
    EXPECT_EQ(opened.freeText, (Strings{"Calculated spectrum:", "  E,MeV   Flux", " 1.E-11   0."}));
    SupplInf now = opened;
    now.code = "RESFN";
    std::vector<std::string> records;
    std::string error;
    // A changed code means the old records are not reused and the block is written anew, with
    // continuation lines indented by 11 blanks.
    ASSERT_TRUE(SupplInfEditRecords(opened, now, {"old"}, records, error));
    EXPECT_EQ(records, (Strings{"SUPPL-INF  (RESFN) Calculated spectrum:", std::string(11, ' ') + "  E,MeV   Flux",
                                std::string(11, ' ') + " 1.E-11   0."}));
}

TEST(SupplInf, ChartOfTwoColumns)
{
    SupplInf s = threeColumns();
    // Two more rows; row 3 has a text in column 2, so it is left out of the chart.
    s.table.insertDataRows(2, 2);
    s.table.setCell(1, 3, "2.5");
    s.table.setCell(2, 3, "x");
    s.table.setCell(1, 4, "3.5");
    s.table.setCell(2, 4, "1.1");
    ChartModel m;
    std::string message;
    // 0 means no column chosen, and the message names each missing axis.
    EXPECT_FALSE(SupplInfChart(s, 0, 0, m, message));
    EXPECT_EQ(message, "X axis field is empty. Y axis field is empty.");
    EXPECT_FALSE(SupplInfChart(s, 1, 0, m, message));
    EXPECT_EQ(message, "Y axis field is empty.");
    // x comes from column 1 and y from column 2; the axis titles come from the column titles, and
    // the series is named after the y column.
    ASSERT_TRUE(SupplInfChart(s, 1, 2, m, message));
    ASSERT_EQ(m.series.size(), 1u);
    EXPECT_EQ(m.series[0].title, "Col #2");
    EXPECT_EQ(m.series[0].x, (std::vector<double>{1.5, 3.5}));
    EXPECT_EQ(m.series[0].y, (std::vector<double>{0.98, 1.1}));
    EXPECT_EQ(m.bottomTitle, "E (MEV)");
    EXPECT_EQ(m.leftTitle, "FACTOR");
}

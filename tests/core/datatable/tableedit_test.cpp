/*
 * Tests the table-editing operations on DataTable: adding, inserting, copying, deleting and moving
 * rows and columns, editing titles, clearing, assigning values, calculating, and pasting text.
 * Each test builds a table with the shared fixture. It then runs one operation with a
 * ScriptedPrompter, which records every message shown and returns the scripted answers. Finally it
 * compares data columns, headings, units and the recorded texts. Grid row 1 holds the units and
 * data row n is grid row n + 1, so the helpers and the expected cursor values follow that offset.
 * Several tests also check that the undo copy brings back the state before the last change.
 */
#include "datatable/calculation.h"
#include "datatable/datatable.h"
#include "datatable/paste.h"
#include "datatable/precisionoptions.h"
#include "datatable/tableedit.h"
#include "scriptedprompter.h"

#include "tablefixture.h"

#include <gtest/gtest.h>

#include <limits>

using namespace caldera;
using caldera::test::ScriptedPrompter;

namespace {

// Forwards to the fixture builder; each title is a heading and unit pair, and each inner vector is
// one data row.
DataTable table(const std::vector<std::pair<std::string, std::string>>& titles,
                const std::vector<std::vector<std::string>>& rows)
{
    return test::makeTable(titles, rows);
}

// Collects every data row of one column by starting at grid row 2, so the result never includes
// the unit row.
std::vector<std::string> column(const DataTable& t, int col)
{
    std::vector<std::string> v;
    for (int r = 2; r < t.gridRowCount(); ++r)
        v.emplace_back(t.cell(col, r));
    return v;
}

using Strings = std::vector<std::string>;

} // namespace

TEST(RowOperations, AddInsertCopyDeleteMove)
{
    ScriptedPrompter p;
    DataTable t = table({{"EN", "MEV"}}, {{"1."}, {"2."}, {"3."}, {"4."}});
    int cursor = 0;
    // Count 2 inserts two copies right after the source row, so four values grow to six, and the
    // cursor is expected at 5.
    EXPECT_TRUE(CopyRow(t, 4, 2, p, &cursor)); // grid row 4 is data row 3
    EXPECT_EQ(column(t, 1), (Strings{"1.", "2.", "3.", "3.", "3.", "4."}));
    EXPECT_EQ(cursor, 5);
    // Grid row 1 is the unit row, so copying it is refused, and the message names that row.
    EXPECT_FALSE(CopyRow(t, 1, 1, p));
    EXPECT_EQ(p.texts().back(), "This row 1 cannot be copied");

    // Appending two empty rows moves the cursor from 5 to 7.
    EXPECT_TRUE(AddRows(t, 2, &cursor));
    EXPECT_EQ(cursor, 7);
    // Inserting one row before data row 1 puts the blank value first, which is why the column has
    // nine entries below.
    EXPECT_TRUE(InsertRows(t, 1, 1));
    EXPECT_EQ(column(t, 1), (Strings{"", "1.", "2.", "3.", "3.", "3.", "4.", "", ""}));

    // The blank row now at data row 2 moves up to row 1, and the row variable follows it; at row
    // 1, a second move is refused.
    int row = 2;
    EXPECT_TRUE(MoveRowUp(t, row, p));
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(MoveRowUp(t, row, p));
    EXPECT_EQ(p.texts().back(), "Moving up is forbidden");
    // The last data row cannot move down.
    row = t.dataRowCount();
    EXPECT_FALSE(MoveRowDown(t, row, p));
    EXPECT_EQ(p.texts().back(), "Moving down is forbidden");

    // With count 0 and the flag set, everything from data row 2 to the end goes, leaving only
    // "1.".
    EXPECT_TRUE(DeleteRows(t, 2, 0, true, p));
    EXPECT_EQ(column(t, 1), (Strings{"1."}));
    // Deleting more rows than exist still leaves one empty data row rather than none.
    EXPECT_TRUE(DeleteRows(t, 1, 5, true, p));
    EXPECT_EQ(t.dataRowCount(), 1);
    EXPECT_EQ(column(t, 1), (Strings{""}));
}

TEST(RowOperations, CountsBeyondTheRangeChangeNothing)
{
    ScriptedPrompter p;
    DataTable t = table({{"EN", "MEV"}}, {{"1."}, {"2."}});
    const Strings before = column(t, 1);
    // Zero, a negative count, one past kMaxRowsAtOnce, and a count near the int limit are each
    // refused by all three calls, and the table stays unmodified.
    for (const int count : {0, -1, kMaxRowsAtOnce + 1, 2'000'000'000}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(AddRows(t, count));
        EXPECT_FALSE(InsertRows(t, 1, count));
        EXPECT_FALSE(CopyRow(t, 2, count, p));
        EXPECT_EQ(column(t, 1), before);
        EXPECT_FALSE(t.isModified());
    }
    // Exactly kMaxRowsAtOnce is accepted, so the limit is inclusive.
    EXPECT_TRUE(AddRows(t, kMaxRowsAtOnce));
    EXPECT_EQ(t.dataRowCount(), 2 + kMaxRowsAtOnce);

    // The store itself refuses rows past the int range instead of wrapping.
    CellStore store(2, 1);
    store.set(1, 0, "x");
    // Inserting nearly INT_MAX rows into a store of 2 rows would overflow the row count, and
    // duplicating a row INT_MAX times likewise; both return false.
    EXPECT_FALSE(store.insertRows(0, std::numeric_limits<int>::max() - 1));
    EXPECT_FALSE(store.duplicateRow(1, std::numeric_limits<int>::max()));
    // After both refusals, the size and the stored cell are unchanged.
    EXPECT_EQ(store.rows(), 2);
    EXPECT_EQ(store.get(1, 0), "x");
}

TEST(ColumnOperations, CopyDeleteMoveClearAndTheLimit)
{
    ScriptedPrompter p;
    DataTable t = table({{"EN", "MEV"}, {"DATA", "MB"}}, {{"1.", "10."}, {"2.", "20."}});
    // The copy lands right after its source, so the headings read EN, EN, DATA, and the data comes
    // along too.
    EXPECT_TRUE(CopyColumn(t, 1, p));
    EXPECT_EQ(t.columnHeadings(), (Strings{"EN", "EN", "DATA"}));
    EXPECT_EQ(column(t, 2), (Strings{"1.", "2."}));
    int col = 1;
    // Column 1 cannot move left, and the last column (3) cannot move right; each refusal shows its
    // own message.
    EXPECT_FALSE(MoveColumnLeft(t, col, p));
    EXPECT_EQ(p.texts().back(), "Left shift is impossible");
    col = 3;
    EXPECT_FALSE(MoveColumnRight(t, col, p));
    EXPECT_EQ(p.texts().back(), "Right shift is impossible");
    // Moving column 3 left swaps it with column 2 and updates col; the unit MB travels with the
    // DATA heading.
    EXPECT_TRUE(MoveColumnLeft(t, col, p));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(t.columnHeadings(), (Strings{"EN", "DATA", "EN"}));
    EXPECT_EQ(t.unit(2), "MB");

    // The Yes answer confirms the clear, and the question text names the column by its heading.
    p.answer(Answer::Yes);
    EXPECT_TRUE(ClearColumn(t, 2, p));
    EXPECT_EQ(p.texts().back(), "Clear data in column DATA");
    // Clearing a column keeps its heading but drops its unit and data.
    EXPECT_EQ(t.heading(2), "DATA");
    EXPECT_EQ(t.unit(2), "");
    EXPECT_EQ(column(t, 2), (Strings{"", ""}));

    // Deletes column 2 only; the next call, with count 0 and the flag set, reaches the last column
    // and empties the table, yet one column slot remains.
    EXPECT_TRUE(DeleteColumns(t, 2, 1, false, p));
    EXPECT_EQ(t.columnHeadings(), (Strings{"EN", "EN"}));
    EXPECT_TRUE(DeleteColumns(t, 1, 0, true, p));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.columnCount(), 1);

    // Eighteen titled columns reach the limit, so both a copy and a title insert are refused, and
    // the count stays 18.
    DataTable full = table(std::vector<std::pair<std::string, std::string>>(18, {"H", "U"}), {{"1."}});
    EXPECT_FALSE(CopyColumn(full, 1, p));
    EXPECT_FALSE(EditColumnTitle(full, 1, TitleMode::Insert, "EN", "MEV", p));
    EXPECT_EQ(p.texts().back(), "Total column number should be less than 18");
    EXPECT_EQ(full.columnCount(), 18);
}

TEST(ColumnTitles, FirstTitleAddAndInsert)
{
    ScriptedPrompter p;
    DataTable t;
    // Renaming in a table with no columns is refused.
    EXPECT_FALSE(EditColumnTitle(t, 1, TitleMode::Rename, "EN", "MEV", p));
    EXPECT_EQ(p.texts().back(), "Data Table is empty");
    // Set beforehand so that the test can see the first added column reset it to false.
    t.validation().rulesSetByUser = true;
    EXPECT_TRUE(EditColumnTitle(t, 1, TitleMode::Add, "EN", "MEV", p));
    EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(t.columnCount(), 1);
    EXPECT_FALSE(t.validation().rulesSetByUser);
    EXPECT_TRUE(EditColumnTitle(t, 1, TitleMode::Add, "DATA", "MB", p));
    // Insert mode places the new column before column 2, pushing DATA to column 3; with true, the
    // heading list begins with an empty entry.
    EXPECT_TRUE(EditColumnTitle(t, 2, TitleMode::Insert, "EN-ERR", "MEV", p));
    EXPECT_EQ(t.columnHeadings(true), (Strings{"", "EN", "EN-ERR", "DATA"}));
    // Rename mode replaces both the heading and the unit of the existing column.
    EXPECT_TRUE(EditColumnTitle(t, 3, TitleMode::Rename, "DATA-CM", "B", p));
    EXPECT_EQ(t.unit(3), "B");
}

TEST(ClearingAndSetValue, ConfirmationsAndRanges)
{
    ScriptedPrompter p;
    DataTable t = table({{"EN", "MEV"}, {"DATA", "MB"}}, {{"1.", "10."}, {"2.", "20."}, {"3.", "30."}, {"4.", "40."},
                                                           {"5.", "50."}});
    // Fills data rows 2 through 5 of column 2 with 7, written as "7." to match the column's other
    // values; data row 1 keeps "10.".
    EXPECT_TRUE(SetValue(t, 2, "7", 5, 2, p));
    EXPECT_EQ(column(t, 2), (Strings{"10.", "7.", "7.", "7.", "7."}));
    // An empty value and a non-numeric one are refused in that order, each with its own message.
    EXPECT_FALSE(SetValue(t, 2, "", 1, 1, p));
    EXPECT_FALSE(SetValue(t, 2, "x7", 1, 1, p));
    EXPECT_EQ(p.texts(), (Strings{"Not enough parameters for assignment", "Error constant value"}));

    // A No answer leaves the data alone; Yes then clears every cell but keeps the five rows and
    // the headings.
    p.answer(Answer::No);
    EXPECT_FALSE(ClearData(t, p));
    p.answer(Answer::Yes);
    EXPECT_TRUE(ClearData(t, p));
    EXPECT_EQ(t.dataRowCount(), 5);
    EXPECT_EQ(column(t, 1), (Strings{"", "", "", "", ""}));
    EXPECT_EQ(t.heading(2), "DATA");

    // The undo copy puts back the state before the last change.
    ASSERT_TRUE(t.restoreUndoCopy());
    EXPECT_EQ(column(t, 2), (Strings{"10.", "7.", "7.", "7.", "7."}));

    p.answer(Answer::Yes);
    // Clearing the whole table also removes the titles, leaving one empty data row; undo brings
    // back both columns and all five rows.
    EXPECT_TRUE(ClearWholeTable(t, p));
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.dataRowCount(), 1);
    ASSERT_TRUE(t.restoreUndoCopy());
    EXPECT_FALSE(t.isEmpty());
    EXPECT_EQ(t.columnCount(), 2);
    EXPECT_EQ(t.dataRowCount(), 5);
}

TEST(Calculate, FunctionsConversionsAndFailures)
{
    ScriptedPrompter p;
    const PrecisionOptions working;
    DataTable t = table({{"ANG", "ADEG"}, {"DATA", "MB"}, {"DATA-ERR", "MB"}, {"ERR-S", "PER-CENT"}},
                        {{"60.", "", "0.5", "5."}, {"2.", "", "1.", ""}, {"", "4.", "", "2."}});
    // ANG has unit ADEG, so the argument is in degrees: COS(60) is 0.5, and COS(2) is about
    // 0.99939.
    CalculationRequest r;
    r.argument = 1;
    r.function = "COS";
    r.result = 2;
    EXPECT_EQ(FormulaLabel(t, r), "DATA = COS( ANG)");
    // Data row 3 has no argument, so its "4." is left as it was.
    ASSERT_TRUE(Calculate(t, r, working, p));
    // The format of the result column (whole numbers), with a decimal where
    // it would lose the value.
    EXPECT_EQ(column(t, 2), (Strings{"0.5", "1.", "4."}));
    // Blanking the result column removes its format, so the next run writes 0.99939 in the working
    // precision and leaves row 3 empty.
    for (int row = 2; row <= 4; ++row)
        t.setCell(2, row, "");
    ASSERT_TRUE(Calculate(t, r, working, p));
    // An empty result column takes the working format.
    EXPECT_EQ(column(t, 2), (Strings{"0.5", "0.99939", ""}));
    // Column 4 holds whole numbers "5." and "2.", so 0.99939 shows as "1.", and row 3, which has
    // no argument, keeps "2.".
    r.result = 4;
    ASSERT_TRUE(Calculate(t, r, working, p));
    EXPECT_EQ(column(t, 4), (Strings{"0.5", "1.", "2."}));

    r.function = "ARCCOS";
    r.result = 2;
    ASSERT_TRUE(Calculate(t, r, working, p));
    EXPECT_EQ(t.cell(2, 3), "2.");

    // Conversions: absolute to per cent and back, with the heading and unit.
    EXPECT_TRUE(ConversionOffered(t, 3));
    EXPECT_FALSE(ConversionOffered(t, 1));
    CalculationRequest c;
    c.argument = 3;
    c.convert = true;
    c.result = 2;
    // A base of 0 gives no column to convert against, so the request is refused with the
    // parameters message.
    c.base = 0;
    EXPECT_FALSE(Calculate(t, c, working, p));
    EXPECT_EQ(p.texts(), Strings{"Not enough parameters for calculations"});
    p.clear();
    t = table({{"DATA", "MB"}, {"DATA-ERR", "MB"}, {"X", ""}, {"ERR-S", "PER-CENT"}},
              {{"10.", "0.5", "", "5."}});
    // Positional order: argument, function, the operand string (as in the division case below),
    // result, convert, base.
    c = {2, "", "", 3, true, 1};
    EXPECT_EQ(FormulaLabel(t, c), "X = Convert DATA-ERR To Percents for DATA");
    // The absolute error 0.5 on the value 10 is 0.5 / 10 * 100 = 5 per cent, and the result column
    // takes DATA-ERR's heading with the unit PER-CENT.
    ASSERT_TRUE(Calculate(t, c, working, p));
    EXPECT_EQ(t.cell(3, 2), "5.");
    EXPECT_EQ(t.heading(3), "DATA-ERR");
    EXPECT_EQ(t.unit(3), "PER-CENT");
    // In place: 5. per cent of 10 is 0.5, not the 1. of the column's format.
    c = {4, "", "", 4, true, 1};
    // A PER-CENT column is offered the reverse direction, and the result takes the base column's
    // unit MB.
    EXPECT_EQ(ConversionDirection(t, 4), "To Absolute Units");
    ASSERT_TRUE(Calculate(t, c, working, p));
    EXPECT_EQ(t.cell(4, 2), "0.5");
    EXPECT_EQ(t.heading(4), "ERR-S");
    EXPECT_EQ(t.unit(4), "MB");

    // Division by zero is reported; rows done before keep their results.
    DataTable d = table({{"A", "U"}, {"B", "U"}}, {{"1.", ""}, {"2.", ""}});
    CalculationRequest div{1, "/", "0", 2, false, 0};
    p.clear();
    // Row 1 divides by zero, so the message appears before any row is written, and both result
    // cells stay empty.
    Calculate(d, div, working, p);
    EXPECT_EQ(p.texts(), Strings{"Error in calculations"});
    EXPECT_EQ(column(d, 2), (Strings{"", ""}));
    // Row 1 gives 1 to the power 0.5 = 1, written as "1."; row 2 has -4, whose square root fails,
    // so only row 1 keeps a result.
    CalculationRequest power{1, "POWER", "0.5", 2, false, 0};
    d.setCell(1, 3, "-4.");
    p.clear();
    Calculate(d, power, working, p);
    EXPECT_EQ(p.texts(), Strings{"Error in calculations"});
    EXPECT_EQ(column(d, 2), (Strings{"1.", ""}));

    p.clear();
    // An operator without its operand, and a request with no function at all, are both refused
    // with the same message.
    CalculationRequest missing{1, "+", "", 2, false, 0};
    EXPECT_FALSE(Calculate(d, missing, working, p));
    missing = {1, "", "", 2, false, 0};
    EXPECT_FALSE(Calculate(d, missing, working, p));
    EXPECT_EQ(p.texts(), (Strings{"Not enough parameters for calculations", "Not enough parameters for calculations"}));
}

TEST(Paste, PlacementRegimes)
{
    ScriptedPrompter p;
    const CorrectionDialog noDialog;
    const auto abc = [] { return table({{"DATA", "MB"}}, {{"1."}, {"2."}, {"3."}}); };
    PasteOptions o;
    // With the default options, the pasted values are inserted before data row 2.
    o.startRow = 2;

    DataTable t = abc();
    // The empty line between 7 and 8 adds no row, so two rows are inserted; pasteRow is expected
    // at 3.
    ASSERT_TRUE(PasteText(t, "7\n\n8\n", o, noDialog, p));
    EXPECT_EQ(column(t, 1), (Strings{"1.", "7.", "8.", "2.", "3."}));
    EXPECT_EQ(t.pasteRow(), 3);

    t = abc();
    // Without insertion, the values overwrite rows 2 and 3.
    o.insertRows = false;
    ASSERT_TRUE(PasteText(t, "7\n8\n", o, noDialog, p));
    EXPECT_EQ(column(t, 1), (Strings{"1.", "7.", "8."}));
    o.startRow = 3;
    // Starting at row 3, 9 overwrites the existing row, and 10 extends the table by one row.
    ASSERT_TRUE(PasteText(t, "9\n10\n", o, noDialog, p));
    EXPECT_EQ(column(t, 1), (Strings{"1.", "7.", "9.", "10."}));

    t = abc();
    // Appending ignores startRow, and the last line needs no trailing newline.
    o.addToEnd = true;
    ASSERT_TRUE(PasteText(t, "7\n8", o, noDialog, p));
    EXPECT_EQ(column(t, 1), (Strings{"1.", "2.", "3.", "7.", "8."}));

    // An empty table fills from row 1, appending untitled columns.
    DataTable e;
    PasteOptions tab;
    tab.separator = Separator::Tab;
    // Three tab-separated lines give three rows and two columns without any message.
    ASSERT_TRUE(PasteText(e, "1\t2\n3\t4\n5\t6", tab, noDialog, p));
    EXPECT_FALSE(e.isEmpty());
    EXPECT_EQ(e.dataRowCount(), 3);
    EXPECT_EQ(e.columnCount(), 2);
    EXPECT_EQ(column(e, 2), (Strings{"2.", "4.", "6."}));
    EXPECT_TRUE(p.texts().empty());

    // Fields beyond column 18 are left out with a message.
    DataTable wide;
    std::string line;
    // Twenty space-separated fields with a trailing blank; only the first 18 become columns, and
    // one message reports the fields left out.
    for (int i = 1; i <= 20; ++i)
        line += std::to_string(i) + " ";
    ASSERT_TRUE(PasteText(wide, line, PasteOptions{}, noDialog, p));
    EXPECT_EQ(wide.columnCount(), 18);
    EXPECT_EQ(wide.cell(18, 2), "18.");
    EXPECT_EQ(p.texts(), Strings{std::string(kFieldsBeyondLimitText)});
}

TEST(SplitFields, Separators)
{
    // Runs of blanks and tabs count as one separator, and leading or trailing blanks give no empty
    // fields.
    EXPECT_EQ(SplitFields("  1.0    2.0\t 3.0 ", Separator::Space), (Strings{"1.0", "2.0", "3.0"}));
    // Adjacent commas keep the empty field between them.
    EXPECT_EQ(SplitFields("1.0,,3.0", Separator::Comma), (Strings{"1.0", "", "3.0"}));
    // Blanks and tabs around each semicolon-separated field are trimmed.
    EXPECT_EQ(SplitFields("\t1; 2 ;3", Separator::Semicolon), (Strings{"1", "2", "3"}));
    // The Other separator uses the given string, which may be more than one character long.
    EXPECT_EQ(SplitFields("1::2", Separator::Other, "::"), (Strings{"1", "2"}));
}

TEST(Paste, ValueCheckCanStopThePaste)
{
    ScriptedPrompter p;
    DataTable t = table({{"EN", "MEV"}}, {{"1."}});
    PasteOptions o;
    o.addToEnd = true;
    // Returning no value stands for Cancel in the correction dialog.
    const CorrectionDialog cancel = [](const CorrectionRequest&) { return std::optional<std::string>(); };
    p.answer(Answer::Yes);
    // The check stops at -3 in the EN column; after Cancel and Yes to the stop question, -3 stays
    // as written, and 4 is never pasted.
    ASSERT_TRUE(PasteText(t, "2\n-3\n4\n", o, cancel, p));
    EXPECT_EQ(column(t, 1), (Strings{"1.", "2.", "-3."}));
    EXPECT_EQ(p.texts(), Strings{"Stop input data?"});
}

TEST(DataTable, StatusPanelsAndTitles)
{
    DataTable t = table({{"EN", "MEV"}, {"DATA", ""}}, {{"1.", "2."}, {"", ""}, {"3.", "4."}});
    // Column and row are numbered as shown in the panels, and the row argument is a grid row, so 3
    // means data row 2.
    const TableStatus s = StatusPanels(t, 2, 3);
    EXPECT_EQ(s.column, "Selected Column: 2");
    EXPECT_EQ(s.row, "Selected Row: 3");
    EXPECT_EQ(s.total, "Total: 3");
    // Column 0 gives an empty column panel.
    EXPECT_EQ(StatusPanels(t, 0, 0).column, "");
    // Column 2 has no unit, so not every column is titled until its grid row 1 cell is set.
    EXPECT_FALSE(t.allColumnsTitled());
    t.setCell(2, 1, "MB");
    EXPECT_TRUE(t.allColumnsTitled());
    // rowIsEmpty also takes a grid row: grid row 3 is the empty data row 2.
    EXPECT_TRUE(t.rowIsEmpty(3));
    EXPECT_FALSE(t.rowIsEmpty(2));
    // Long texts survive row and column moves.
    const std::string longText(40, '7');
    t.setCell(1, 2, longText);
    ScriptedPrompter p;
    int cursor = 0;
    // Copying grid row 2 and then moving column 1 right puts the 40-character text into column 2
    // of grid rows 2 and 3.
    ASSERT_TRUE(CopyRow(t, 2, 1, p, &cursor));
    int col = 1;
    ASSERT_TRUE(MoveColumnRight(t, col, p));
    EXPECT_EQ(t.cell(2, 2), longText);
    EXPECT_EQ(t.cell(2, 3), longText);
    // Changing one copy leaves the other untouched, so the copies do not share storage.
    t.setCell(2, 2, "short");
    EXPECT_EQ(t.cell(2, 3), longText);
}

TEST(GridKeys, BlankColumnKeepsTheLimitAndTakesTheUndoCopy)
{
    test::ScriptedPrompter p;
    DataTable t = test::makeTable({{"EN", "MEV"}, {"DATA", "B"}}, {{"1.", "2."}});
    // The blank column goes before DATA, marks the table modified, and takes an undo copy that
    // brings back two columns.
    ASSERT_TRUE(InsertBlankColumn(t, 2, p));
    EXPECT_EQ(t.columnHeadings(), (std::vector<std::string>{"EN", "", "DATA"}));
    EXPECT_TRUE(t.isModified());
    ASSERT_TRUE(t.restoreUndoCopy());
    EXPECT_EQ(t.columnCount(), 2);

    std::vector<std::pair<std::string, std::string>> titles(18, {"DATA", "B"});
    DataTable full = test::makeTable(titles, {});
    // At 18 columns, the insert is refused with the limit message; an empty table is refused as
    // well.
    EXPECT_FALSE(InsertBlankColumn(full, 1, p));
    EXPECT_EQ(full.columnCount(), 18);
    EXPECT_EQ(p.texts().back(), "Total column number should be less than 18");
    DataTable empty;
    EXPECT_FALSE(InsertBlankColumn(empty, 1, p));
}

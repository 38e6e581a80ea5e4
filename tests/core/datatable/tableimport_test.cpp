/*
 * Tests importing into DataTable from text files, workbooks and Word documents, and exporting from
 * it, through ImportTable and ExportTable. Workbooks and documents live in MemoryOfficeFiles
 * behind an OfficeService, while text files are written to a temporary folder. The Fixture holds
 * these together with a ScriptedPrompter and a correction dialog that always cancels. Each test
 * writes the source, fills ImportSettings or ExportSettings, runs the call, and checks rows,
 * titles, the recorded messages, the undo copy and whether the spreadsheet stays connected. The
 * cases cover the 18-column limit, the question about two title rows, and failures that must leave
 * the table unchanged.
 */
#include "datatable/datatable.h"
#include "datatable/headingdictionary.h"
#include "datatable/sectionreader.h"
#include "datatable/tableexport.h"
#include "datatable/tableimport.h"
#include "entry/prompter.h"
#include "office/officeservice.h"
#include "memoryofficefiles.h"
#include "readonlyfolder.h"
#include "samplefiles.h"
#include "scriptedprompter.h"
#include "tablefixture.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace caldera;
using caldera::test::MemoryOfficeFiles;
using caldera::test::ScriptedPrompter;

namespace {

using Strings = std::vector<std::string>;

// Members are built in declaration order, so files, opener and prompter must come before office,
// which is built from them.
struct Fixture {
    test::TempFolder dir{"caldera-import"};
    MemoryOfficeFiles files;
    NullOpener opener;
    ScriptedPrompter prompter;
    OfficeService office{files, opener, prompter};
    // Returns no value for every request, which the import treats as Cancel.
    CorrectionDialog noCorrection = [](const CorrectionRequest&) { return std::optional<std::string>(); };

    std::string text(const std::string& name, const std::string& content)
    {
        // The temporary stream writes in binary mode, so CR LF pairs reach the importer unchanged,
        // and it is closed by the end of the statement, before the path is returned.
        std::ofstream(dir.file(name), std::ios::binary) << content;
        return dir.file(name);
    }
    bool import(DataTable& t, const ImportSettings& s) { return ImportTable(t, s, office, noCorrection, prompter); }
};

// Reads one data row across all columns; data row n is grid row n + 1.
Strings row(const DataTable& t, int dataRow)
{
    Strings v;
    for (int c = 1; c <= t.columnCount(); ++c)
        v.emplace_back(t.cell(c, dataRow + 1));
    return v;
}

// Each cell holds r*100+c followed by a dot (row 2, column 3 gives "203."), so the tests can tell
// which source cell landed where.
TextTable block(int rows, int columns)
{
    TextTable b;
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= columns; ++c)
            b.setCell(r, c, std::to_string(r * 100 + c) + ".");
    return b;
}

} // namespace

TEST(TextImport, BlanksCommasRowsAndEmptyLines)
{
    Fixture f;
    DataTable t;
    ImportSettings s;
    // Mixed blanks, tabs and a CR LF ending give two rows; values such as "1.0" are kept as
    // written.
    s.fileName = f.text("a.txt", "1.0   2.0\n\t 3.0  4.0\r\n");
    ASSERT_TRUE(f.import(t, s));
    EXPECT_EQ(t.dataRowCount(), 2);
    EXPECT_EQ(row(t, 1), (Strings{"1.0", "2.0"}));
    EXPECT_EQ(row(t, 2), (Strings{"3.0", "4.0"}));
    EXPECT_FALSE(t.isEmpty());
    EXPECT_TRUE(t.isModified());

    s.fileName = f.text("b.txt", "1.0,,3.0\n");
    s.separator = Separator::Comma;
    // A new import replaces the previous table, so only the one comma row remains, with its empty
    // middle field.
    ASSERT_TRUE(f.import(t, s));
    EXPECT_EQ(t.dataRowCount(), 1);
    EXPECT_EQ(row(t, 1), (Strings{"1.0", "", "3.0"}));

    // Rows 2 and 3 of the file into the existing table from data row 2; the
    // empty line keeps its row.
    s.fileName = f.text("c.txt", "x\n5\n\n7 8\n");
    s.separator = Separator::Space;
    s.newTable = false;
    s.destRow = 3;
    s.startRow = 2;
    s.toEndOfFile = true;
    // Skipping "x" leaves three lines; the table already has three columns, so short rows are
    // padded with empty cells, and data row 1 from the comma import stays.
    ASSERT_TRUE(f.import(t, s));
    EXPECT_EQ(t.dataRowCount(), 4);
    EXPECT_EQ(row(t, 2), (Strings{"5.", "", ""}));
    EXPECT_EQ(row(t, 3), (Strings{"", "", ""}));
    EXPECT_EQ(row(t, 4), (Strings{"7.", "8.", ""}));
    // The undo copy returns the one-row table from before this import.
    ASSERT_TRUE(t.restoreUndoCopy());
    EXPECT_EQ(t.dataRowCount(), 1);
}

TEST(TextImport, MissingFileAndUnreadableSourcesLeaveTheTableUnchanged)
{
    Fixture f;
    DataTable t = test::makeTable({{"EN", "MEV"}}, {{"1."}});
    ImportSettings s;
    s.fileName = f.dir.file("none.txt");
    // The missing file and a file neither reader can open fail in turn, each with its own message.
    EXPECT_FALSE(f.import(t, s));
    const std::string legacy = f.text("old.doc", "\xD0\xCF\x11\xE0 binary");
    s.fileName = legacy;
    s.format = TableFileFormat::Word;
    EXPECT_FALSE(f.import(t, s));
    s.format = TableFileFormat::Excel;
    s.sheet = "Sheet 1";
    EXPECT_FALSE(f.import(t, s));
    EXPECT_EQ(f.prompter.texts(), (Strings{"File " + f.dir.file("none.txt") + " does not exist",
                                           "WORD Open Error of File: " + legacy,
                                           "EXCEL Open Error of File: " + legacy}));
    // After all three failures, the data is untouched, with no modified flag and no undo copy.
    EXPECT_EQ(row(t, 1), Strings{"1."});
    EXPECT_FALSE(t.isModified());
    EXPECT_FALSE(t.hasUndoCopy());
    EXPECT_FALSE(f.office.spreadsheetConnected());
}

TEST(SheetImport, MissingSheetRowsFromThreeAndTexts)
{
    Fixture f;
    const std::string path = f.dir.file("book.xlsx");
    TextTable sheet;
    // Rows 1 and 2 hold titles, so startRow 3 below takes only the data; "1" becomes "1.", "1E-3"
    // becomes "1.E-3", and the text ELEMENT stays.
    sheet.rows = {{"EN", "DATA", "FLAG"}, {"MEV", "MB", "NO-DIM"}, {"1", "2.5", "ELEMENT"}, {"3", "", "1E-3"}};
    f.files.putWorkbook(path, {{"Sheet 1"}, {sheet}});
    DataTable t = test::makeTable({{"EN", "MEV"}}, {{"9."}});

    ImportSettings s;
    s.format = TableFileFormat::Excel;
    s.fileName = path;
    s.sheet = "Sheet 2";
    // A sheet the workbook lacks is reported by name, and the table and the connection state stay
    // as before.
    EXPECT_FALSE(f.import(t, s));
    EXPECT_EQ(f.prompter.texts(), Strings{"Page Sheet 2 does not exist"});
    EXPECT_EQ(row(t, 1), Strings{"9."});
    EXPECT_FALSE(f.office.spreadsheetConnected());

    s.sheet = "Sheet 1";
    s.startRow = 3;
    ASSERT_TRUE(f.import(t, s));
    EXPECT_EQ(t.columnCount(), 3);
    EXPECT_EQ(row(t, 1), (Strings{"1.", "2.5", "ELEMENT"}));
    EXPECT_EQ(row(t, 2), (Strings{"3.", "", "1.E-3"}));
    // Lists the sheet names of the stored workbook.
    EXPECT_EQ(WorkbookSheets(f.office, path), Strings{"Sheet 1"});
}

TEST(BlockImport, ColumnsBeyondTheLimitAreLeftOutWithAMessage)
{
    Fixture f;
    const std::string doc = f.dir.file("t.docx");
    WordDocument d;
    d.addParagraph("intro");
    d.addTable(block(2, 30));
    f.files.putDocument(doc, d);
    const std::string book = f.dir.file("b.xlsx");
    f.files.putWorkbook(book, {{"S"}, {block(2, 30)}});
    // A single text line with 30 fields, matching the 30 columns of the document and workbook
    // blocks.
    const std::string txt = f.text("t.txt", "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30\n");

    struct Case {
        TableFileFormat format;
        std::string file;
        bool toEndOfLine;
    };
    for (const Case& c : {Case{TableFileFormat::Word, doc, true}, Case{TableFileFormat::Excel, book, true},
                          Case{TableFileFormat::Excel, book, false}, Case{TableFileFormat::Text, txt, true}}) {
        DataTable t;
        ScriptedPrompter p;
        ImportSettings s;
        s.format = c.format;
        s.fileName = c.file;
        s.wordTable = true;
        s.sheet = "S";
        s.toEndOfLine = c.toEndOfLine;
        // Asks for far more columns than the limit allows; the Excel case with toEndOfLine false
        // checks that this path is capped too.
        s.columnCount = 1000;
        ASSERT_TRUE(ImportTable(t, s, f.office, f.noCorrection, p)) << c.file;
        EXPECT_EQ(t.columnCount(), 18) << c.file;
        EXPECT_EQ(p.texts(), Strings{std::string(kFieldsBeyondLimitText)}) << c.file;
    }

    // A SUPPL-INF table stops at 4 columns.
    DataTable small;
    small.setMaxColumns(4);
    ScriptedPrompter p;
    ImportSettings s;
    s.format = TableFileFormat::Word;
    s.fileName = doc;
    s.wordTable = true;
    s.tableNumber = 1;
    ASSERT_TRUE(ImportTable(small, s, f.office, f.noCorrection, p));
    EXPECT_EQ(small.columnCount(), 4);
    EXPECT_EQ(row(small, 2), (Strings{"201.", "202.", "203.", "204."}));
    // Row 2 of the block holds 201 to 204, and the message names the lowered limit of 4.
    EXPECT_EQ(p.texts(), Strings{FieldsBeyondLimitText(4)});

    s.tableNumber = 2;
    // The document holds one table, so table 2 is refused with a message.
    EXPECT_FALSE(ImportTable(small, s, f.office, f.noCorrection, p));
    EXPECT_EQ(p.texts().back(), "Table 2 does not exist");
}

TEST(BlockImport, WordCellsPassTheValueCheckAndSelectedRangeLands)
{
    Fixture f;
    const std::string doc = f.dir.file("t.docx");
    WordDocument d;
    d.addTable(block(5, 4));
    f.files.putDocument(doc, d);
    DataTable t = test::makeTable({{"EN", "MEV"}, {"DATA", "B"}}, {{"1.", "2."}});
    ImportSettings s;
    s.format = TableFileFormat::Word;
    s.wordTable = true;
    s.fileName = doc;
    s.newTable = false;
    // Source rows 2 and 3 and columns 3 and 4 give 203, 204, 303 and 304, appended after the
    // existing data row.
    s.startRow = 2;
    s.rowCount = 2;
    s.toEndOfFile = false;
    s.startColumn = 3;
    s.columnCount = 2;
    s.toEndOfLine = false;
    s.addToEnd = true;
    ASSERT_TRUE(f.import(t, s));
    EXPECT_EQ(t.dataRowCount(), 3);
    EXPECT_EQ(row(t, 2), (Strings{"203.", "204."}));
    EXPECT_EQ(row(t, 3), (Strings{"303.", "304."}));

    // A value the check refuses: Cancel and Yes to the stop question end the import.
    WordDocument bad;
    TextTable b;
    // The "x" in row 1 fails the value check; the dialog cancels, and the Yes answer ends the
    // import.
    b.rows = {{"1.", "x"}, {"2.", "3."}};
    bad.addTable(b);
    f.files.putDocument(doc, bad);
    DataTable n;
    ScriptedPrompter p;
    p.answer(Answer::Yes);
    ImportSettings s2;
    s2.format = TableFileFormat::Word;
    s2.wordTable = true;
    s2.fileName = doc;
    ASSERT_TRUE(ImportTable(n, s2, f.office, f.noCorrection, p));
    EXPECT_EQ(p.texts().back(), "Stop input data?");
    EXPECT_EQ(n.dataRowCount(), 1); // the second row never came
}

// Dictionaries 24 and 25 with a few codes.
class FewCodes : public HeadingDictionary {
public:
    // findHeading accepts three codes without filling its output strings; hasUnit knows MEV and
    // MB, and the unit list is empty.
    std::vector<std::string> headingNames() override { return {"EN", "DATA", "DATA-ERR"}; }
    bool findHeading(std::string_view code, std::string&, std::string&) override
    {
        return code == "EN" || code == "DATA" || code == "DATA-ERR";
    }
    bool hasUnit(std::string_view code) override { return code == "MEV" || code == "MB"; }
    const std::vector<Unit>& units() override { return m_units; }

private:
    std::vector<Unit> m_units;
};

TEST(TitleRows, AHeadingAndAUnitRowAreOfferedAsTheColumnTitles)
{
    const struct {
        const char* what;
        std::vector<Strings> sheet;
        // -1 scripts Cancel, and any other non-negative value scripts that choice.
        int answer;        // scripted choice; -2: no question expected
        // The item preselected in the question, which the prompter records; -1 where no question
        // is asked.
        int preset;        // the item offered
        Strings headings;  // of the table after the import
        Strings units;
        Strings firstRow;
        bool imported = true;
    } cases[] = {
        {"dictionary codes: titles offered first", {{"EN", "DATA", "DATA-ERR"}, {"MEV", "MB", "MB"}, {"1.5", "120.", "6."}},
         kTitleRowsAreTitles, kTitleRowsAreTitles, {"EN", "DATA", "DATA-ERR"}, {"MEV", "MB", "MB"}, {"1.5", "120.", "6."}},
        {"unknown codes: data offered first, titles taken", {{"E-LAB", "Y"}, {"KEV", "ARB"}, {"5.0", "7"}},
         kTitleRowsAreTitles, kTitleRowsAreData, {"E-LAB", "Y"}, {"KEV", "ARB"}, {"5.0", "7."}},
        {"the user keeps them as data", {{"EN", "DATA"}, {"MEV", "MB"}, {"1.", "2."}}, kTitleRowsAreData,
         kTitleRowsAreTitles, {"", ""}, {"", ""}, {"EN", "DATA"}},
        {"Cancel imports nothing", {{"EN", "DATA"}, {"MEV", "MB"}}, -1, kTitleRowsAreTitles, {}, {}, {}, false},
        {"a number in the second row: no question", {{"EN", "DATA"}, {"1.", "2."}}, -2, -1, {"", ""}, {"", ""},
         {"EN", "DATA"}},
        {"a number in the first row: no question", {{"1.", "2."}, {"MEV", "MB"}}, -2, -1, {"", ""}, {"", ""},
         {"1.", "2."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        FewCodes codes;
        const std::string book = f.dir.file("b.xlsx");
        TextTable sheet;
        sheet.rows = c.sheet;
        f.files.putWorkbook(book, {{"S"}, {sheet}});
        DataTable t = test::makeTable({{"X", "Y"}}, {{"9."}});
        ImportSettings s;
        s.format = TableFileFormat::Excel;
        s.fileName = book;
        s.sheet = "S";
        if (c.answer == -1)
            f.prompter.answer(Answer::Cancel);
        else if (c.answer >= 0)
            f.prompter.choice(c.answer);
        EXPECT_EQ(ImportTable(t, s, f.office, f.noCorrection, f.prompter, &codes), c.imported);
        // Every scripted answer must have been used, which catches a question asked too few times.
        EXPECT_TRUE(f.prompter.scriptDone());
        if (c.answer == -2) {
            EXPECT_TRUE(f.prompter.messages().empty());
        } else {
            ASSERT_EQ(f.prompter.messages().size(), 1u);
            EXPECT_EQ(f.prompter.messages()[0].text, "Import|The first two rows of the file hold");
            EXPECT_EQ(f.prompter.messages()[0].preset, c.preset);
        }
        // Cancel must leave the original heading, data and undo state in place.
        if (!c.imported) {
            EXPECT_EQ(row(t, 1), Strings{"9."});
            EXPECT_EQ(t.heading(1), "X");
            EXPECT_FALSE(t.hasUndoCopy());
            continue;
        }
        Strings headings, units;
        for (int col = 1; col <= t.columnCount(); ++col) {
            headings.emplace_back(t.heading(col));
            units.emplace_back(t.unit(col));
        }
        EXPECT_EQ(headings, c.headings);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(row(t, 1), c.firstRow);
    }
}

TEST(TitleRows, WordTablesAndTextFilesToo)
{
    Fixture f;
    FewCodes codes;
    TextTable grid;
    grid.rows = {{"EN", "DATA"}, {"MEV", "MB"}, {"5.0", "1.7665E+07"}};
    const std::string book = f.dir.file("b.xlsx");
    f.files.putWorkbook(book, {{"S"}, {grid}});
    const std::string doc = f.dir.file("d.docx");
    WordDocument d;
    d.addTable(grid);
    f.files.putDocument(doc, d);
    // The text file aligns its columns with runs of blanks and ends lines with CR LF; in all three
    // formats, the two title rows become heading and unit, and one data row remains.
    const std::string txt = f.text("t.txt", "EN         DATA\r\nMEV        MB\r\n5.0        1.7665E+07\r\n");
    for (const auto format : {TableFileFormat::Excel, TableFileFormat::Word, TableFileFormat::Text}) {
        DataTable t;
        ImportSettings s;
        s.format = format;
        s.fileName = format == TableFileFormat::Excel ? book : format == TableFileFormat::Word ? doc : txt;
        s.sheet = "S";
        s.wordTable = true;
        f.prompter.choice(kTitleRowsAreTitles);
        ASSERT_TRUE(ImportTable(t, s, f.office, f.noCorrection, f.prompter, &codes));
        EXPECT_EQ(t.heading(2), "DATA");
        EXPECT_EQ(t.unit(1), "MEV");
        EXPECT_EQ(t.dataRowCount(), 1);
        EXPECT_EQ(row(t, 1), (Strings{"5.0", "1.7665E+07"}));
    }
}

TEST(TableExport, NamesTextLinesAndQuestions)
{
    Fixture f;
    ExportSettings s;
    // An empty file name is refused, and so is a sheet name made only of blanks.
    EXPECT_FALSE(CompleteExportSettings(s, f.dir.path().string(), f.prompter));
    s.fileName = "Table";
    s.format = TableFileFormat::Excel;
    s.sheetName = " ";
    EXPECT_FALSE(CompleteExportSettings(s, f.dir.path().string(), f.prompter));
    EXPECT_EQ(f.prompter.texts(), (Strings{"Empty File Name", "Empty EXCEL Sheet Name"}));
    s.format = TableFileFormat::Word;
    // A bare name gets the folder and the extension for the chosen format.
    ASSERT_TRUE(CompleteExportSettings(s, f.dir.path().string(), f.prompter));
    EXPECT_EQ(s.fileName, f.dir.file("Table.DOCX"));
    s.fileName = "/x/y.txt";
    // An absolute path is kept as given, and the folder argument is ignored.
    ASSERT_TRUE(CompleteExportSettings(s, "/elsewhere", f.prompter));
    EXPECT_EQ(s.fileName, "/x/y.txt");

    // Seven columns under the EXFOR rules: two lines per row, column 7 alone on the second.
    DataTable t = test::makeTable({{"A", "U"}, {"B", "U"}, {"C", "U"}, {"D", "U"}, {"E", "U"}, {"F", "U"}, {"G", "U"}},
                                  {{"1.", "2.", "3.", "4.", "5.", "6.", "7."}});
    const Strings exfor = ExportTextLines(t, true);
    ASSERT_EQ(exfor.size(), 8u);
    // The first line carries the DATA keyword with the column count 7 and the row count 1 at fixed
    // positions.
    EXPECT_EQ(exfor[0].substr(0, 33), "DATA                 7          1");
    // Each value is right-aligned in an 11-character field (9 blanks plus "1.").
    EXPECT_EQ(exfor[5], std::string(9, ' ') + "1." + std::string(9, ' ') + "2." + std::string(9, ' ') + "3."
                            + std::string(9, ' ') + "4." + std::string(9, ' ') + "5." + std::string(9, ' ') + "6.");
    EXPECT_EQ(exfor[6], std::string(9, ' ') + "7.");
    EXPECT_EQ(exfor[7].substr(0, 7), "ENDDATA");
    const Strings plain = ExportTextLines(t, false);
    ASSERT_EQ(plain.size(), 3u);
    // The plain form is three lines, with each heading padded to 11 characters.
    EXPECT_EQ(plain[0], "A          B          C          D          E          F          G");

    // Text export: the question, No writes nothing, Yes replaces.
    const std::string path = f.text("t.txt", "old");
    ExportSettings text;
    text.fileName = path;
    f.prompter.answer(Answer::No);
    // No keeps the old content, and the question names the path.
    EXPECT_FALSE(ExportTable(t, text, f.office, f.prompter));
    EXPECT_EQ(f.prompter.texts().back(), "File " + path + " exists. Replace it?");
    EXPECT_EQ(test::readFile(path), "old");
    f.prompter.answer(Answer::Yes);
    ASSERT_TRUE(ExportTable(t, text, f.office, f.prompter));
    EXPECT_EQ(test::lines(test::readFile(path)).size(), 3u);

    // Spreadsheet export over an existing workbook asks the same; No writes nothing.
    ExportSettings sheet;
    sheet.format = TableFileFormat::Excel;
    sheet.fileName = path;
    f.prompter.answer(Answer::No);
    // Exporting a workbook over the existing text file asks first; after No, the file keeps its
    // three lines, and nothing is opened.
    EXPECT_FALSE(ExportTable(t, sheet, f.office, f.prompter));
    EXPECT_EQ(test::lines(test::readFile(path)).size(), 3u);
    EXPECT_TRUE(f.opener.opened.empty());
    sheet.fileName = f.dir.file("new.xlsx");
    sheet.sheetName = "a/b";
    // The sheet name "a/b" makes the new workbook fail with the message shown.
    EXPECT_FALSE(ExportTable(t, sheet, f.office, f.prompter));
    EXPECT_EQ(f.prompter.texts().back(), "EXCEL New File Error");
    sheet.sheetName = "Sheet 1";
    ASSERT_TRUE(ExportTable(t, sheet, f.office, f.prompter));
    EXPECT_EQ(f.opener.opened, Strings{sheet.fileName});
    // The workbook is opened after it is written; row 3 holds the data below the heading and unit
    // rows, and column 7 holds "7.".
    EXPECT_EQ(f.files.workbook(sheet.fileName)->sheets[0].cell(3, 7), "7.");

    ExportSettings word;
    word.format = TableFileFormat::Word;
    word.wordTable = true;
    word.fileName = f.dir.file("t.docx");
    ASSERT_TRUE(ExportTable(t, word, f.office, f.prompter));
    // The Word table gets three rows: heading, unit and the one data row.
    EXPECT_EQ(f.files.document(word.fileName)->table(1)->rowCount(), 3);
}

TEST(TableExport, ReadOnlyFolderReportsAnError)
{
    Fixture f;
    DataTable t = test::makeTable({{"EN", "MEV"}}, {{"1."}});
    test::ReadOnlyFolder ro(f.dir.path().string());
    // Where the folder cannot be locked, the test is skipped rather than failed.
    if (!ro.locked())
        GTEST_SKIP() << "the file system does not lock folders";
    for (TableFileFormat format : {TableFileFormat::Text, TableFileFormat::Word, TableFileFormat::Excel}) {
        ExportSettings s;
        s.format = format;
        s.fileName = f.dir.file("x");
        EXPECT_FALSE(ExportTable(t, s, f.office, f.prompter));
    }
    // Each of the three formats reports the same saving error once.
    EXPECT_EQ(f.prompter.texts(), Strings(3, "File Saving Error"));
}

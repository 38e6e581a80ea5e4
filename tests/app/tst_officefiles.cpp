// The office files on disk: .docx and .xlsx read from packages zipped here
// from XML text, written by our writers and read back, and a real DATA table
// taken through both kinds of file.
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionreader.h"
#include "datatable/tableexport.h"
#include "datatable/tableimport.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "office/officeservice.h"
#include "office/ooxmlpackage.h"
#include "office/qtofficefiles.h"
#include "scriptedprompter.h"

#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

using Strings = std::vector<std::string>;

// Namespace declaration for the w: prefix, put on the root element of each generated document.
const char* const kW = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// Wraps the body XML in w:document and w:body, ends it with an empty w:sectPr as a word processor
// puts last in the body, and returns UTF-8 bytes.
QByteArray docxBody(const QString& body)
{
    return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document ") + QLatin1String(kW)
            + QStringLiteral("><w:body>") + body + QStringLiteral("<w:sectPr/></w:body></w:document>"))
        .toUtf8();
}

// Builds a package with the root relationship pointing at word/document.xml and that part itself;
// the writer's error text becomes the failure message.
void zipDocx(const std::string& path, const QByteArray& document)
{
    std::string error;
    QVERIFY2(WritePackage(path,
                          {{QStringLiteral("_rels/.rels"),
                            "<?xml version=\"1.0\"?><Relationships "
                            "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                            "Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                            "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>"},
                           {QStringLiteral("word/document.xml"), document}},
                          error),
             error.c_str());
}

// A 30418 subentry 002 DATA table: 7 columns, 41 rows.
DataTable realTable()
{
    // Reads the entry file, analyses it and loads the DATA section of subentry 30418002 with a new
    // prompter; a read or load failure stops the run. With no matching subentry the table comes
    // back empty, which the callers' counts reveal.
    std::string text, error;
    if (!ReadTextFile(CALDERA_EXFOR_DIR "/entries/30418.x4", text, error))
        qFatal("%s", error.c_str());
    MemoryDocument doc(text);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    DataTable t;
    ScriptedPrompter p;
    for (const auto& s : a.subents) {
        if (s.subaccession == "30418002" && !LoadDataSection(t, doc, s, p))
            qFatal("30418.002 not loaded");
    }
    return t;
}

// The raw DATA records of the same subentry, cut to the text columns and stripped of trailing
// blanks, which is what an export with the EXFOR rules has to reproduce. The read error is ignored
// here because realTable reads the same file first and stops the run on failure.
std::vector<std::string> dataRecords()
{
    std::string text, error;
    (void)ReadTextFile(CALDERA_EXFOR_DIR "/entries/30418.x4", text, error);
    MemoryDocument doc(text);
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    std::vector<std::string> out;
    for (const auto& s : a.subents) {
        if (s.subaccession == "30418002") {
            // The range includes both ends, so the last record taken is the closing one that the
            // test replaces with a bare "ENDDATA".
            for (int L = s.dataLine; L <= s.enddataLine; ++L)
                out.emplace_back(TrimRight(Columns(doc.line(L), 1, kTextLast)));
        }
    }
    return out;
}

} // namespace

class TstOfficeFiles : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QtOfficeFiles m_files;
    NullOpener m_opener;
    ScriptedPrompter m_prompter;
    // Members are built in declaration order, so m_office must stay below the three members it is
    // given; moved above them it would receive objects not yet constructed.
    OfficeService m_office{m_files, m_opener, m_prompter};
    CorrectionDialog m_noCorrection = [](const CorrectionRequest&) { return std::optional<std::string>(); };
    std::string file(const char* name) const { return m_dir.filePath(QLatin1String(name)).toStdString(); }

private slots:
    // A new prompter per slot, so texts() holds only this slot's messages.
    void init() { m_prompter = ScriptedPrompter(); }

    void realTableRoundTrip_data()
    {
        // The format is stored as an int and cast back to TableFileFormat in the slot.
        QTest::addColumn<int>("format");
        QTest::newRow("EXCEL") << static_cast<int>(TableFileFormat::Excel);
        QTest::newRow("WORD table") << static_cast<int>(TableFileFormat::Word);
    }
    // Exports the real table, imports the file again from row 3 and compares every cell of every
    // row from 2 on: as numbers when both sides parse, otherwise as text.
    void realTableRoundTrip()
    {
        QFETCH(int, format);
        const DataTable original = realTable();
        QCOMPARE(original.columnCount(), 7);
        QCOMPARE(original.dataRowCount(), 41);

        ExportSettings out;
        out.format = static_cast<TableFileFormat>(format);
        out.fileName = file(out.format == TableFileFormat::Excel ? "t.xlsx" : "t.docx");
        // Makes the word-processor export write a table, which the import below reads with
        // wordTable set.
        out.wordTable = true;
        QVERIFY(ExportTable(original, out, m_office, m_prompter));

        ImportSettings in;
        in.format = out.format;
        in.fileName = out.fileName;
        in.sheet = "Sheet 1";
        in.wordTable = true;
        in.startRow = 3;
        DataTable t;
        QVERIFY(ImportTable(t, in, m_office, m_noCorrection, m_prompter));
        // No message in either direction: the round trip produced no warnings.
        QCOMPARE(m_prompter.texts(), Strings{});
        QCOMPARE(t.columnCount(), 7);
        QCOMPARE(t.dataRowCount(), 41);
        for (int r = 2; r < t.gridRowCount(); ++r) {
            for (int c = 1; c <= 7; ++c) {
                const std::string a(original.cell(c, r)), b(t.cell(c, r));
                // Numbers are compared by value because a spreadsheet gives them back in its own
                // spelling; in writersKeepTextsAndLayout "1.E-3" returns as "0.001", equal as
                // numbers but not as text.
                const auto x = ParseNumber(a), y = ParseNumber(b);
                QVERIFY2(x.has_value() == y.has_value(), (a + " / " + b).c_str());
                if (x)
                    QCOMPARE(*y, *x);
                else
                    QCOMPARE(b, a);
            }
        }
        if (out.format == TableFileFormat::Excel) {
            // The headings came back as texts, the values as numbers.
            TextTable used;
            std::string error;
            // Sheet index 0 is the only sheet written; the heading comes back as text and a value
            // without its decimal point.
            QVERIFY(m_files.readSheet(out.fileName, 0, used, error));
            QCOMPARE(std::string(used.cell(1, 1)), std::string("ELEMENT"));
            QCOMPARE(std::string(used.cell(3, 3)), std::string("1223"));
            QCOMPARE(m_opener.opened, Strings{out.fileName});
        }
    }

    void exforRulesGiveTheEntryRecords_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("Text") << static_cast<int>(TableFileFormat::Text);
        QTest::newRow("WORD text") << static_cast<int>(TableFileFormat::Word);
    }
    // For plain text and for word-processor text, the export with the EXFOR rules must equal the
    // entry's own DATA records line by line, once trailing blanks are removed on both sides.
    void exforRulesGiveTheEntryRecords()
    {
        QFETCH(int, format);
        ExportSettings out;
        out.format = static_cast<TableFileFormat>(format);
        out.fileName = file(out.format == TableFileFormat::Text ? "t.txt" : "rules.docx");
        out.exforRules = true;
        QVERIFY(ExportTable(realTable(), out, m_office, m_prompter));
        std::vector<std::string> lines;
        if (out.format == TableFileFormat::Text) {
            std::string text, error;
            QVERIFY(ReadTextFile(out.fileName, text, error));
            lines = splitLines(text);
            // Dropping the last element of the split is what lets the line count match the
            // records.
            lines.pop_back();
        } else {
            WordDocument doc;
            std::string error;
            QVERIFY(m_files.readDocument(out.fileName, doc, error));
            lines = doc.lines();
        }
        for (auto& l : lines)
            l.resize(TrimRight(l).size());
        auto expected = dataRecords();
        // The export's ENDDATA carries no count, as the section writer's.
        expected.back() = "ENDDATA";
        QCOMPARE(lines.size(), expected.size());
        for (size_t k = 0; k < lines.size(); ++k)
            QCOMPARE(QString::fromLatin1(lines[k]), QString::fromLatin1(expected[k]));
    }

    // Reads a hand-built document to fix how text is gathered: runs join in body order, tabs and
    // breaks become tab and new line, deleted text and field instructions drop out while field
    // results stay, merged cells give empty cells, and a nested table is not counted separately.
    void docxBodyOrderRunsAndMergedCells()
    {
        const QString body = QStringLiteral(
            "<w:p><w:r><w:t>Cross sections</w:t></w:r></w:p>"
            "<w:p><w:r><w:t>1.0</w:t></w:r><w:r><w:tab/><w:t>2.0</w:t></w:r><w:r><w:br/>"
            "<w:t xml:space=\"preserve\">3.0 </w:t></w:r><w:del w:id=\"1\"><w:r><w:delText>99</w:delText></w:r></w:del>"
            "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>4.0</w:t></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>"
            "<w:tbl><w:tblPr/><w:tblGrid><w:gridCol/><w:gridCol/><w:gridCol/></w:tblGrid>"
            "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr><w:p><w:r><w:t>EN</w:t></w:r></w:p></w:tc>"
            "<w:tc><w:p><w:r><w:t>DATA</w:t></w:r></w:p></w:tc></w:tr>"
            "<w:tr><w:tc><w:p><w:r><w:t>1.5</w:t></w:r></w:p></w:tc>"
            "<w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>"
            "<w:tc><w:p><w:r><w:t>\u22121.5</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
            "<w:p><w:r><w:t>after\u00a0it</w:t></w:r></w:p>"
            "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>2.5</w:t></w:r></w:p>"
            "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>nested</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:tc></w:tr></w:tbl>");
        zipDocx(file("in.docx"), docxBody(body));
        WordDocument doc;
        std::string error;
        QVERIFY2(m_files.readDocument(file("in.docx"), doc, error), error.c_str());
        QCOMPARE(doc.tableCount(), 2);
        // Worked lines: "3.0 " with its preserved blank plus the field result "4.0" gives "3.0
        // 4.0"; the cell spanning two grid columns adds an empty cell after "EN", giving
        // "EN\t\tDATA"; the nested table's text joins its outer cell as "2.5 nested".
        QCOMPARE(doc.lines(), (Strings{"Cross sections", "1.0\t2.0", "3.0 4.0", "EN\t\tDATA", "1.5\t\t-1.5",
                                       "after it", "2.5 nested"}));

        // Table 1 from its second row: the minus sign arrives as "-".
        ImportSettings in;
        // Table 1 read from its second row; the vertically merged cell in the middle comes back as
        // an empty string.
        in.format = TableFileFormat::Word;
        in.fileName = file("in.docx");
        in.wordTable = true;
        in.startRow = 2;
        DataTable t;
        QVERIFY(ImportTable(t, in, m_office, m_noCorrection, m_prompter));
        QCOMPARE(std::string(t.cell(1, 2)), std::string("1.5"));
        QCOMPARE(std::string(t.cell(2, 2)), std::string(""));
        QCOMPARE(std::string(t.cell(3, 2)), std::string("-1.5"));

        // The document's text with the tab separator.
        in.wordTable = false;
        in.separator = Separator::Tab;
        in.startRow = 2;
        in.rowCount = 1;
        in.toEndOfFile = false;
        DataTable u;
        QVERIFY(ImportTable(u, in, m_office, m_noCorrection, m_prompter));
        QCOMPARE(u.columnCount(), 2);
        QCOMPARE(std::string(u.cell(2, 2)), std::string("2.0"));
    }

    // A workbook whose sheets are listed in a different order from their relationship ids, one
    // target relative and one absolute, shared strings with several runs and a phonetic part,
    // formula cells with cached values, and a used range starting at B2 with a row missing.
    void xlsxStringsFormulasAndUsedRange()
    {
        // Turns a literal into the QByteArray the package writer takes.
        const auto part = [](const char* xml) { return QByteArray(xml); };
        std::string error;
        QVERIFY(WritePackage(
            file("in.xlsx"),
            {{QStringLiteral("_rels/.rels"),
              part("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"r\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
                   "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>")},
             {QStringLiteral("xl/workbook.xml"),
              part("<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                   "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                   "<sheet name=\"Notes\" sheetId=\"1\" r:id=\"rId2\"/><sheet name=\"Data\" sheetId=\"2\" "
                   "r:id=\"rId1\"/></sheets></workbook>")},
             {QStringLiteral("xl/_rels/workbook.xml.rels"),
              part("<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                   "<Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/data.xml\"/>"
                   "<Relationship Id=\"rId2\" Type=\"x/worksheet\" Target=\"/xl/worksheets/notes.xml\"/>"
                   "<Relationship Id=\"rId3\" Type=\"x/sharedStrings\" Target=\"strings.xml\"/></Relationships>")},
             {QStringLiteral("xl/strings.xml"),
              part("<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>EN</t></si>"
                   "<si><r><t>DA</t></r><r><t>TA</t></r><rPh><t>x</t></rPh></si></sst>")},
             {QStringLiteral("xl/worksheets/notes.xml"),
              part("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData/>"
                   "</worksheet>")},
             {QStringLiteral("xl/worksheets/data.xml"),
              part("<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>"
                   "<row r=\"1\"><c r=\"A1\"/></row>"
                   "<row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c><c r=\"C2\" t=\"s\"><v>1</v></c></row>"
                   "<row r=\"3\"><c r=\"B3\"><v>1.5</v></c><c r=\"C3\"><f>B3*2</f><v>3</v></c>"
                   "<c r=\"D3\" t=\"inlineStr\"><is><t>note</t></is></c></row>"
                   "<row r=\"4\"><c r=\"B4\"><v>0.30000000000000004</v></c><c r=\"C4\"><v>1E-5</v></c>"
                   "<c r=\"D4\" t=\"str\"><f>\"a\"</f><v>abc</v></c></row>"
                   "<row r=\"6\"><c r=\"C6\"><v>-12345678901234567</v></c></row>"
                   "</sheetData></worksheet>")}},
            error));
        std::vector<std::string> names;
        QVERIFY(m_files.readSheetNames(file("in.xlsx"), names, error));
        // Names follow the workbook's sheet list, not the relationship ids.
        QCOMPARE(names, (Strings{"Notes", "Data"}));
        TextTable used;
        QVERIFY(m_files.readSheet(file("in.xlsx"), 1, used, error));
        // Worked range: row 1 has only an empty A1, so reading starts at B2 and spans B to D and
        // rows 2 to 6; the missing row 5 is a row of empty cells. "DA" and "TA" join to "DATA"
        // without the phonetic "x", formulas give their cached values, and numbers come back as
        // "0.3", "1E-05" and "-1.23456789012346E+16".
        QCOMPARE(used.rows, (std::vector<Strings>{{"EN", "DATA", ""},
                                                  {"1.5", "3", "note"},
                                                  {"0.3", "1E-05", "abc"},
                                                  {"", "", ""},
                                                  {"", "-1.23456789012346E+16", ""}}));
        // The empty sheet gives a table with no rows, and the call still succeeds.
        QVERIFY(m_files.readSheet(file("in.xlsx"), 0, used, error));
        QCOMPARE(used.rowCount(), 0);
    }

    // A file that is not a zip package fails in both formats with the matching open error, and the
    // table passed in keeps its cell and stays unmodified.
    void legacyAndDamagedFilesGiveTheOpenError()
    {
        QFile legacy(m_dir.filePath(QStringLiteral("old.xls")));
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        legacy.write("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 binary workbook");
        legacy.close();
        DataTable t;
        // The table gets one data cell first so that the checks below can show a failed import
        // leaves it untouched.
        t.reset(1, 1);
        t.setEmpty(false);
        t.setCell(1, 2, "5.");
        ImportSettings in;
        in.format = TableFileFormat::Excel;
        in.fileName = file("old.xls");
        in.sheet = "Sheet1";
        QVERIFY(!ImportTable(t, in, m_office, m_noCorrection, m_prompter));
        in.format = TableFileFormat::Word;
        QVERIFY(!ImportTable(t, in, m_office, m_noCorrection, m_prompter));
        QCOMPARE(m_prompter.texts(),
                 (Strings{"EXCEL Open Error of File: " + in.fileName, "WORD Open Error of File: " + in.fileName}));
        QCOMPARE(std::string(t.cell(1, 2)), std::string("5."));
        QVERIFY(!t.isModified());
    }

    // Writes a document and a workbook with the writers and reads both back: blank runs, a tab and
    // a non-ASCII byte survive in paragraphs, table cells come back unchanged, and numeric texts
    // in the workbook return as numbers in the spreadsheet's spelling.
    void writersKeepTextsAndLayout()
    {
        WordDocument doc;
        doc.addParagraph("DATA                 2          1");
        doc.addParagraph("caf\xE9\ttab");
        TextTable grid;
        grid.rows = {{"EN", "DATA"}, {"MEV", "MB"}, {"1.5", ""}};
        doc.addTable(grid);
        std::string error;
        QVERIFY(m_files.writeDocument(file("out.docx"), doc, error));
        WordDocument back;
        QVERIFY(m_files.readDocument(file("out.docx"), back, error));
        // A document ends with a paragraph, also after a table.
        Strings expected = doc.lines();
        // The read-back document has one more, empty line, from the paragraph that follows the
        // table.
        expected.emplace_back();
        QCOMPARE(back.lines(), expected);
        QCOMPARE(back.table(1)->rows, grid.rows);

        TextTable cells;
        cells.rows = {{"ELEMENT", "caf\xE9"}, {"40.", "1.E-3"}, {"", "-2.5"}};
        QVERIFY(m_files.writeWorkbook(file("out.xlsx"), "Sheet 1", cells, error));
        std::vector<std::string> names;
        QVERIFY(m_files.readSheetNames(file("out.xlsx"), names, error));
        QCOMPARE(names, Strings{"Sheet 1"});
        TextTable used;
        QVERIFY(m_files.readSheet(file("out.xlsx"), 0, used, error));
        // Texts stay as they were; "40." returns as "40" and "1.E-3" as "0.001", because they were
        // stored as numbers.
        QCOMPARE(used.rows, (std::vector<Strings>{{"ELEMENT", "caf\xE9"}, {"40", "0.001"}, {"", "-2.5"}}));
    }
};

QTEST_MAIN(TstOfficeFiles)
#include "tst_officefiles.moc"

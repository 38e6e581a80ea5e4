// The "Import", "Table Export" and "Preview of File " dialogs and the office
// hookup: import and export through the window's prompter and file chooser,
// and TRANS Information written as a word-processor table.
#include "datatable/datatable.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatableframe.h"
#include "datatable/datatabledialog.h"
#include "office/officehookup.h"
#include "office/officeservice.h"
#include "office/filepreviewdialog.h"
#include "office/tableexportdialog.h"
#include "office/tableimportdialog.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "tablefixture.h"
#include "testwindow.h"
#include "trans/transinfo.h"
#include "whenmodal.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>

using namespace caldera;
using test::ScriptedFileChooser;
using test::ScriptedPrompter;
using test::WhenModal;

namespace {

using Strings = std::vector<std::string>;

// Finds the descendant of parent with this object name and type W, searching all levels, so
// widgets inside group boxes are found too. A missing one stops the whole run with qFatal instead
// of failing one check, so a renamed widget is reported at once by its name.
template <typename W>
W* child(QObject* parent, const char* name)
{
    auto* w = parent->findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Creates or truncates the file and writes the bytes; a file that cannot be opened stops the run.
// The QFile closes when the function returns, so the data is complete on disk before a test reads
// it back.
void writeFile(const QString& path, const QByteArray& data)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(data);
}

} // namespace

// Each slot starts from a new window, prompter, file chooser and office hookup made in init, so
// the texts the prompter records and the files in the work folder belong to that slot alone.
class TstOffice : public QObject {
    Q_OBJECT

private:
    // Both folders are recreated by freshFolders in init; m_work holds every file the tests write
    // and is also the export and import catalog.
    std::unique_ptr<QTemporaryDir> m_config, m_work;
    // Handed to the window and to each dialog, so texts() collects the messages of all of them in
    // order, and answer() supplies the reply to the next question.
    ScriptedPrompter m_prompter;
    // Queued openAnswers and saveAnswers take the place of the user's picks in file dialogs; each
    // is used by the next matching request.
    ScriptedFileChooser m_chooser;
    std::unique_ptr<MainWindow> m_window;
    OfficeHookup* m_hookup = nullptr;
    // Collects in opened the paths the hookup asks to open after an export; init empties it.
    NullOpener m_opener;
    // Absolute path of name inside m_work; expected messages and settings are built with it so
    // they match the absolute names the dialogs produce.
    QString path(const char* name) const { return m_work->filePath(QLatin1String(name)); }

private slots:
    // Rebuilds everything a slot touches. Pointing both catalogs at m_work makes the import and
    // export dialogs start in the folder that path() resolves against, so a bare name like "out"
    // ends up there.
    void init()
    {
        test::freshFolders(m_config, m_work);
        m_prompter = ScriptedPrompter();
        m_chooser = ScriptedFileChooser();
        m_opener.opened.clear();
        m_window = test::newTestWindow(m_prompter, m_chooser);
        m_window->settings().dataExportCatalog = m_work->path().toStdString();
        m_window->settings().dataImportCatalog = m_work->path().toStdString();
        // A new hookup on the new window; setOpener sends the open request that follows a
        // successful export to m_opener.
        m_hookup = new OfficeHookup(*m_window, nullptr);
        m_hookup->setOpener(&m_opener);
    }
    // The window goes after each slot; the next init builds another.
    void cleanup() { m_window.reset(); }

    // Steps through the export dialog's format choices: the sheet name is shown only for the
    // spreadsheet, the EXFOR-rules box only for word-processor text, and checking the rules
    // disables the spreadsheet format.
    void exportDialogFollowsTheFormat()
    {
        std::string folder = m_work->path().toStdString();
        TableExportDialog dlg(m_prompter, m_chooser, folder);
        dlg.show();
        auto* name = child<QLineEdit>(&dlg, "FlNmEdt");
        auto* sheet = child<QLineEdit>(&dlg, "ShtNmEdt");
        auto* rules = child<QCheckBox>(&dlg, "ExfRlsChBx");
        auto* excel = child<QRadioButton>(&dlg, "FrmtExclRb");
        QCOMPARE(name->text(), QStringLiteral("Table"));
        QCOMPARE(sheet->text(), QStringLiteral("Sheet 1"));
        // The default format is not the spreadsheet, so the sheet name is hidden although it
        // already holds "Sheet 1".
        QVERIFY(!sheet->isVisible());

        // Switching to the word-processor format clears the file name; the following OK relies on
        // that empty name.
        child<QRadioButton>(&dlg, "FrmtWordRb")->click();
        QVERIFY(name->text().isEmpty());
        QVERIFY(rules->isVisible());
        child<QRadioButton>(&dlg, "WrdTblRb")->click();
        QVERIFY(!rules->isVisible());
        // setChecked emits no clicked signal, unlike click, so this only restores the text layout
        // for the later steps.
        child<QRadioButton>(&dlg, "WrdTxtRb")->setChecked(true);

        excel->click();
        QVERIFY(sheet->isVisible());
        QVERIFY(!rules->isVisible());
        // The EXFOR rules take the spreadsheet away and fall back to text.
        child<QRadioButton>(&dlg, "FrmtTxtRb")->click();
        rules->setChecked(true);
        // The rules must be unchecked again before the next click, since a disabled radio button
        // ignores clicks.
        QVERIFY(!excel->isEnabled());
        rules->setChecked(false);
        excel->click();

        // OK: empty names are refused, a bare name gets folder and extension.
        QTest::mouseClick(child<QPushButton>(&dlg, "OKBtn"), Qt::LeftButton);
        // The first OK fails on the name cleared above; with a name but an empty sheet the second
        // fails on the sheet, giving the two texts in that order, and the dialog stays open after
        // both.
        sheet->clear();
        name->setText(QStringLiteral("out"));
        QTest::mouseClick(child<QPushButton>(&dlg, "OKBtn"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_prompter.texts(), (Strings{"Empty File Name", "Empty EXCEL Sheet Name"}));
        sheet->setText(QStringLiteral("Data"));
        QTest::mouseClick(child<QPushButton>(&dlg, "OKBtn"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // Example: name "out", folder m_work and the spreadsheet format give path("out.XLSX"), the
        // folder and an upper-case extension added to the bare name.
        QCOMPARE(dlg.settings().fileName, path("out.XLSX").toStdString());
        QCOMPARE(dlg.settings().sheetName, std::string("Data"));
    }

    // With the last constructor argument true only a new table is offered; with false the existing
    // table is chosen and the format controls the visible options.
    void importDialogOptionsAndRefusals()
    {
        OfficeService office(m_hookup->files(), m_opener, m_prompter);
        std::string folder = m_work->path().toStdString();
        {
            TableImportDialog empty(office, m_prompter, m_chooser, folder, true);
            empty.show();
            QVERIFY(child<QRadioButton>(&empty, "NwTblRb")->isChecked());
            QVERIFY(!child<QRadioButton>(&empty, "ExstTblRb")->isVisible());
            QVERIFY(!child<QGroupBox>(&empty, "ExstTblBx")->isVisible());
        }
        TableImportDialog dlg(office, m_prompter, m_chooser, folder, false);
        dlg.show();
        auto* columns = child<QSpinBox>(&dlg, "ClmnNmbrEdt");
        auto* sheet = child<QComboBox>(&dlg, "ShtCmbBx");
        QVERIFY(child<QRadioButton>(&dlg, "ExstTblRb")->isChecked());
        QVERIFY(!columns->isVisible()); // text: no column choice
        QVERIFY(!sheet->isVisible());
        // A word-processor table shows the column count and table number but hides the separator
        // buttons; the count stays disabled while ClmnEndChBx is checked.
        child<QRadioButton>(&dlg, "FrmtWordRb")->click();
        child<QRadioButton>(&dlg, "WrdTblRb")->click();
        QVERIFY(columns->isVisible());
        QVERIFY(!columns->isEnabled());
        QVERIFY(child<QSpinBox>(&dlg, "TblNmbrEdt")->isVisible());
        QVERIFY(!child<QRadioButton>(&dlg, "SprRb0")->isVisible());
        child<QCheckBox>(&dlg, "ClmnEndChBx")->setChecked(false);
        QVERIFY(columns->isEnabled());
        // Adding to the end of the table disables the destination row.
        child<QCheckBox>(&dlg, "AddEndChBx")->setChecked(true);
        QVERIFY(!child<QSpinBox>(&dlg, "DstRwEdt")->isEnabled());

        // A workbook chosen with "Browse" fills the sheet list.
        OfficeService writer(m_hookup->files(), m_opener, m_prompter);
        // A one-cell workbook written through a second service gives Browse a real file whose
        // sheet list can be read.
        TextTable cells;
        cells.setCell(1, 1, "1.");
        // The && chain stops at the first failing step, so any failure makes the check fail.
        QVERIFY(writer.NewWorkbook("Sheet 1") && writer.WriteBlock(cells) && writer.SaveWorkbook(path("b.xlsx").toStdString()));
        child<QRadioButton>(&dlg, "FrmtExclRb")->click();
        QVERIFY(sheet->isVisible());
        // The queued answer is used by the open dialog that the Browse click asks for.
        m_chooser.openAnswers.enqueue({path("b.xlsx")});
        QTest::mouseClick(child<QPushButton>(&dlg, "BrwsBtn"), Qt::LeftButton);
        QCOMPARE(sheet->count(), 1);
        QCOMPARE(sheet->currentText(), QStringLiteral("Sheet 1"));
        // settings() reflects the controls set above: the format, the sheet from the list,
        // ClmnEndChBx unchecked as toEndOfLine false and AddEndChBx as addToEnd true.
        const ImportSettings s = dlg.settings();
        QCOMPARE(s.format, TableFileFormat::Excel);
        QCOMPARE(s.sheet, std::string("Sheet 1"));
        QVERIFY(!s.toEndOfLine);
        QVERIFY(s.addToEnd);

        // A name for a file that does not exist is refused on OK with the full path in the
        // message, and the dialog stays open.
        dlg.setFileName(path("none.txt"));
        QTest::mouseClick(child<QPushButton>(&dlg, "OKBtn"), Qt::LeftButton);
        QVERIFY(dlg.isVisible());
        QCOMPARE(m_prompter.texts().back(), "File " + path("none.txt").toStdString() + " does not exist");
    }

    void previewShowsTheTextFile()
    {
        writeFile(path("a.txt"), "1.0 2.0\n3.0 4.0\n");
        OfficeService office(m_hookup->files(), m_opener, m_prompter);
        std::string folder = m_work->path().toStdString();
        TableImportDialog dlg(office, m_prompter, m_chooser, folder, true);
        dlg.setFileName(path("a.txt"));
        bool seen = false;
        // The preview is modal, so its checks run in the callback registered before the click;
        // reject closes it so the click returns and seen can be tested.
        WhenModal<FilePreviewDialog>([&](FilePreviewDialog* p) {
            seen = p->windowTitle() == QStringLiteral("Preview of File ") + path("a.txt")
                && p->text() == QStringLiteral("1.0 2.0\n3.0 4.0\n");
            p->reject();
        });
        QTest::mouseClick(child<QPushButton>(&dlg, "PrvwBtn"), Qt::LeftButton);
        QVERIFY(seen);
    }

    // Goes through the hookup itself: an empty table is refused before any dialog, a table
    // exported to the spreadsheet is opened afterwards, and importing that file gives the same
    // values back.
    void hookupImportsAndExports()
    {
        DataTable empty;
        QVERIFY(!m_hookup->exportTable(empty, nullptr));
        QCOMPARE(m_prompter.texts(), Strings{"Data Table is empty"});

        // Two heading rows, names and units, above two data rows of two columns.
        DataTable t = test::makeTable({{"EN", "MEV"}, {"DATA", "MB"}}, {{"1.5", "120."}, {"2.", "135."}});
        WhenModal<TableExportDialog>([](TableExportDialog* d) {
            child<QRadioButton>(d, "FrmtExclRb")->click();
            child<QLineEdit>(d, "FlNmEdt")->setText(QStringLiteral("t"));
            QTest::mouseClick(child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        });
        QVERIFY(m_hookup->exportTable(t, nullptr));
        // A successful export asks the opener exactly once, with the full name the dialog built.
        QCOMPARE(m_opener.opened, Strings{path("t.XLSX").toStdString()});

        DataTable back;
        WhenModal<TableImportDialog>([this](TableImportDialog* d) {
            child<QRadioButton>(d, "FrmtExclRb")->click();
            d->setFileName(path("t.XLSX"));
            // The file's first two rows hold the exported headings and units, so reading starts at
            // row 3; in the table the first value of each column then lands in row 2 and the
            // second in row 3.
            child<QSpinBox>(d, "RwStrtEdt")->setValue(3);
            QTest::mouseClick(child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        });
        // Declines every correction request.
        const CorrectionDialog none = [](const CorrectionRequest&) { return std::optional<std::string>(); };
        QVERIFY(m_hookup->importTable(back, none, nullptr));
        QCOMPARE(back.dataRowCount(), 2);
        QCOMPARE(std::string(back.cell(1, 2)), std::string("1.5"));
        QCOMPARE(std::string(back.cell(2, 3)), std::string("135."));
    }

    // Runs import and export from the Data Table dialog's own buttons: export of the new empty
    // table is refused, a text file fills the table and its grid and enables undo, and export
    // writes a text file.
    void importAndExportFromTheDataTableDialog()
    {
        QFile f(path("a.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first line separates its values by three blanks and the second by one; both must
        // still give two columns.
        f.write("1.0   2.0\n3.0 4.0\n");
        f.close();
        auto* tables = new DataTableHookup(*m_window);
        DataTableDialog dlg(tables->services());
        dlg.show();
        QPushButton* import = dlg.button(DataTableDialog::Button::Import);
        QPushButton* exportButton = dlg.button(DataTableDialog::Button::Export);
        QVERIFY(import->isVisible());
        QVERIFY(exportButton->isVisible());

        // Export of the fresh table is refused before any dialog.
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QCOMPARE(m_prompter.texts(), Strings{"Data Table is empty"});

        WhenModal<TableImportDialog>([this](TableImportDialog* d) {
            // A new empty table makes the import dialog start with "new table" chosen.
            QVERIFY(child<QRadioButton>(d, "NwTblRb")->isChecked());
            d->setFileName(path("a.txt"));
            QTest::mouseClick(child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(import, Qt::LeftButton);
        QCOMPARE(dlg.table().dataRowCount(), 2);
        QCOMPARE(std::string(dlg.table().cell(2, 3)), std::string("4.0"));
        QCOMPARE(dlg.tableFrame()->grid()->model()->rowCount(), 2);
        QVERIFY(dlg.findButton("UndoBtn")->isEnabled());

        WhenModal<TableExportDialog>([](TableExportDialog* d) {
            child<QLineEdit>(d, "FlNmEdt")->setText(QStringLiteral("out"));
            QTest::mouseClick(child<QPushButton>(d, "OKBtn"), Qt::LeftButton);
        });
        QTest::mouseClick(exportButton, Qt::LeftButton);
        QFile out(path("out.TXT"));
        QVERIFY(out.open(QIODevice::ReadOnly));
        // The whole file is compared byte for byte: lines end in CR LF, two empty lines come
        // first, and each value is padded so the second column starts at the same place on every
        // line.
        QCOMPARE(out.readAll(), QByteArray("\r\n\r\n1.0        2.0\r\n3.0        4.0\r\n"));
        dlg.table().setModified(false);
    }

    // A chosen name without extension gets .DOCX; table 1 has a heading row and then one row per
    // record with the identifier and short date put in front. A second export answered No must
    // leave the file as it was.
    void transInformationAsAWordTable()
    {
        TransInformation info;
        info.identifier = "1470";
        info.date = Date{2026, 12, 13};
        // One record of five fields; with the identifier and date in front it becomes a row of
        // seven cells, matching the seven headings.
        info.rows = {{"11681", "C", "R.Fulwood", "P,KAPL-1770,65,195704", "checked"}};
        m_chooser.saveAnswers.enqueue(path("DateBase_TRANS"));
        m_hookup->exportTransDatabase(info, nullptr);
        WordDocument doc;
        std::string error;
        QVERIFY(m_hookup->files().readDocument(path("DateBase_TRANS.DOCX").toStdString(), doc, error));
        const TextTable* t = doc.table(1);
        QVERIFY(t);
        QCOMPARE(t->rows.front(), (Strings{"TRANS", "DATE", "ENTRY", "FLAG", "FIRST AUTHOR", "REFERENCE", "COMMENT"}));
        QCOMPARE(t->rows.back(), (Strings{"1470", ShortDate(info.date), "11681", "C", "R.Fulwood",
                                          "P,KAPL-1770,65,195704", "checked"}));
        // An existing file is replaced only after the question.
        m_chooser.saveAnswers.enqueue(path("DateBase_TRANS.DOCX"));
        // The question is answered No; since the rows were cleared, a replacement would hold only
        // the heading, so two rows still found shows the old file was kept.
        m_prompter.answer(Answer::No);
        info.rows.clear();
        m_hookup->exportTransDatabase(info, nullptr);
        QCOMPARE(m_prompter.texts().back(), "File " + path("DateBase_TRANS.DOCX").toStdString() + " exists. Replace it?");
        QVERIFY(m_hookup->files().readDocument(path("DateBase_TRANS.DOCX").toStdString(), doc, error));
        QCOMPARE(doc.table(1)->rowCount(), 2);
    }
};

QTEST_MAIN(TstOffice)
#include "tst_office.moc"

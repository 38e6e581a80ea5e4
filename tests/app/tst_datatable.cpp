// The "Data Table" and "Input of Common Data" dialogs driven through the main
// window: EDIT of DATA, NODATA and COMMON records, new DATA and COMMON input
// with their placement questions, the grid keys, undo and the button seam.
#include "datatable/columntitledialog.h"
#include "datatable/commondatadialog.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatablemodel.h"
#include "datatable/datatableframe.h"
#include "datatable/columntitleframe.h"
#include "datatable/countdialogs.h"
#include "datatable/wrongvaluedialog.h"
#include "datatable/updownedit.h"
#include "datatable/tableoperationdialogs.h"
#include "datatable/datatabledialog.h"
#include "entry/numbertext.h"
#include "datatable/precisiondialogs.h"
#include "datatable/precisionframe.h"
#include "datatable/entrytabledialogs.h"
#include "datatable/validationoptionsdialog.h"
#include "entry/analysis.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/keywordpanel.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "whenmodal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTreeWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::WhenModal;

namespace {

// Reads an entry file from the entries folder under CALDERA_EXFOR_DIR, so a test can compare the
// edited document with the file on disk. If the read fails it only warns and returns whatever
// ReadTextFile left in text, so the later comparison fails instead of the run aborting.
std::string fileText(const char* name)
{
    std::string text, error;
    if (!ReadTextFile(std::string(CALDERA_EXFOR_DIR "/entries/") + name, text, error))
        qWarning("%s", error.c_str());
    return text;
}

// The cell editor the grid has open.
QLineEdit* openEditor(QTableView* grid)
{
    // Walks every QLineEdit under the grid's viewport and keeps the last visible one. Hidden
    // editors from earlier edits are skipped. When no editor is open the result is null, which
    // every caller checks with QVERIFY.
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

// Types a cell through the grid's own editor and commits it with Enter.
void typeCell(DataTableFrame* f, int row, int col, const QString& text)
{
    // Row and col use the table's 1-based numbering and become a 0-based model index here, so
    // typeCell(f, 1, 1, ...) edits model index (0, 0), the first data cell.
    QTableView* grid = f->grid();
    const QModelIndex i = grid->model()->index(row - 1, col - 1);
    grid->setCurrentIndex(i);
    // edit() opens the delegate's editor on the current index; this goes through the same path a
    // user's double click would take.
    grid->edit(i);
    QLineEdit* editor = openEditor(grid);
    QVERIFY(editor);
    // Selecting everything first makes the typed text replace what the cell held instead of being
    // appended to it.
    editor->selectAll();
    QTest::keyClicks(editor, text);
    // Return commits the editor's text to the model; without it the value would stay in the editor
    // and the table would not change.
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor goes with a deferred delete
}

// Titles a column through "Add" of the column group and its title dialog.
void addColumn(QWidget* dlg, const QString& heading, const QString& unit)
{
    // The handler must be registered before the click, because the click runs the title dialog
    // modally and blocks until it closes. The flag proves the handler really ran.
    bool titled = false;
    WhenModal<ColumnTitleDialog>([&](ColumnTitleDialog* t) {
        t->frame()->setTitle(heading, unit);
        QTest::mouseClick(t->okButton(), Qt::LeftButton);
        titled = true;
    });
    // "ClAddBtn" is looked up by object name anywhere inside the dialog, so one helper serves both
    // the Data Table and the Common Data dialogs.
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ClAddBtn")), Qt::LeftButton);
    QVERIFY(titled);
}

// Returns the first descendant push button whose object name matches, or null when the dialog has
// none.
QPushButton* buttonOf(QWidget* dlg, const char* name)
{
    return dlg->findChild<QPushButton*>(QString::fromLatin1(name));
}

// findText uses exact, case-sensitive matching by default. A missing entry fails the test with the
// wanted text as the message instead of setting index -1.
void chooseText(QComboBox* box, const QString& text)
{
    const int k = box->findText(text);
    QVERIFY2(k >= 0, qPrintable(text));
    box->setCurrentIndex(k);
}

// Every numeric field of lines first..last, parsed, in order.
std::vector<double> fieldValues(const TextDocument& doc, int first, int last)
{
    std::vector<double> values;
    for (int L = first; L <= last; ++L)
        for (int k = 1; k <= 6; ++k) {
            const std::string f = ReadExforNumber(doc.line(L), k);
            // Blank fields are skipped. A field that does not parse still counts as -1e300, so the
            // before and after counts stay comparable.
            if (!f.empty())
                values.push_back(ParseNumber(f).value_or(-1e300));
        }
    return values;
}

std::vector<std::string> column(const DataTable& t, int col)
{
    // Grid rows 0 and 1 hold a column's heading and unit, so data starts at row 2. For a table
    // with three data rows, gridRowCount() is 5 and rows 2 to 4 are collected.
    std::vector<std::string> out;
    for (int r = 2; r < t.gridRowCount(); ++r)
        out.emplace_back(t.cell(col, r));
    return out;
}

} // namespace

// Every slot works on a fresh main window built in init() and closed in cleanup(). Its questions
// are answered from m_prompter's queue, and dialogs are driven by WhenModal handlers registered
// before the action that opens them.
class TestDataTable : public QObject {
    Q_OBJECT
private slots:
    // Settings go to a temporary folder for the whole run. The variable is set before any window
    // exists, so every window built later reads and writes there.
    void initTestCase()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
    }

    void init()
    {
        // The prompter and chooser are created before the window because newTestWindow takes them
        // by reference. A queue left over from an earlier test would otherwise answer questions in
        // this one.
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        // Both hookups attach to the window just built and wire the data-table and composer
        // actions the tests trigger.
        m_composers = std::make_unique<ComposerHookup>(*m_window);
        m_tables = new DataTableHookup(*m_window);
        m_window->show();
    }

    void cleanup()
    {
        // Each document is marked unmodified before it is closed, so closing does not depend on
        // what the test left unsaved. The loop ends once no document remains.
        while (m_window->documentCount() > 0) {
            m_window->activeEditor()->document().setModified(false);
            m_window->closeActive();
        }
        // The composers were built on the window reference, so they are released before the window
        // itself.
        m_composers.reset();
        m_window.reset();
    }

    void editDataShowsTheSectionAndAnUnchangedSaveWritesNothing()
    {
        // The caret sits on a DATA record of 11345.x4, so EDIT opens that section in the Data
        // Table dialog without the save options shown for new input.
        open("11345.x4", 24);
        bool seen = false;
        WhenModal<DataTableDialog>([&seen](DataTableDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Data Table"));
            QVERIFY(!dlg->saveOptions()->isVisible());
            QAbstractItemModel* m = dlg->tableFrame()->grid()->model();
            QCOMPARE(m->columnCount(), 3);
            QCOMPARE(m->rowCount(), 1);
            // A column header is the heading and the unit joined by a newline, for example
            // "EN-DUMMY\nMEV".
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EN-DUMMY\nMEV"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DATA\nB"));
            QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DATA-ERR\nB"));
            QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("2.53E-08"));
            QCOMPARE(dlg->tableFrame()->statusPanel(2)->text(), QStringLiteral("Total: 1"));
            // Import, Export and Chart stay hidden until their features wire them.
            for (auto b : {DataTableDialog::Button::Import, DataTableDialog::Button::Export, DataTableDialog::Button::Chart})
                QVERIFY(!dlg->button(b)->isVisible());
            // Saving a table that was never changed must leave the text byte-for-byte equal to the
            // file, keep the document unmodified and raise no message.
            QTest::mouseClick(buttonOf(dlg, "SaveBtn"), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QCOMPARE(doc().text(), fileText("11345.x4"));
        QVERIFY(!doc().isModified());
        QVERIFY(m_prompter->messages().empty());
    }

    void editNodataWritesANewSection()
    {
        // The caret is on a NODATA record of 10319.x4, so the dialog opens with an empty table.
        open("10319.x4", 87);
        const int before = doc().lineCount();
        bool seen = false;
        WhenModal<DataTableDialog>([&seen](DataTableDialog* dlg) {
            QVERIFY(dlg->table().isEmpty());
            addColumn(dlg, QStringLiteral("ANG"), QStringLiteral("ADEG"));
            addColumn(dlg, QStringLiteral("DATA"), QStringLiteral("B/SR"));
            QCOMPARE(dlg->table().columnCount(), 2);
            typeCell(dlg->tableFrame(), 1, 1, QStringLiteral("10"));
            typeCell(dlg->tableFrame(), 1, 2, QStringLiteral("0.5"));
            // cell(column, gridRow): grid row 2 is the first data row, and it holds the "10" typed
            // into column 1.
            QCOMPARE(std::string(dlg->table().cell(1, 2)), std::string("10"));
            QTest::mouseClick(buttonOf(dlg, "SaveBtn"), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        // One NODATA line becomes five lines: DATA, headings, units, one data row and ENDDATA.
        // That is a net gain of 4 lines.
        QCOMPARE(doc().lineCount(), before + 4);
        QCOMPARE(std::string(Trim(doc().line(87))), std::string("DATA                 2          1"));
        QCOMPARE(std::string(TrimRight(doc().line(88))), std::string("ANG        DATA"));
        QCOMPARE(std::string(TrimRight(doc().line(89))), std::string("ADEG       B/SR"));
        // Each value is right-aligned in an 11-character field and given a decimal point, so "10"
        // becomes "        10." and "0.5" becomes "        0.5".
        QCOMPARE(QString::fromStdString(std::string(doc().line(90))), QStringLiteral("        10.        0.5"));
        QCOMPARE(std::string(RecordKey(doc().line(91))), std::string("ENDDATA"));
        QCOMPARE(std::string(RecordKey(doc().line(92))), std::string("ENDSUBENT"));
        // After the write, each subentry of the new analysis must report an empty problem text.
        for (const SubentStructure& s : m_window->analysis().subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
    }

    void newDataInTheCurrentSubentryAsksTheInputMode()
    {
        // Subentry 10319002 already holds a DATA section, so new DATA there shows the placement
        // choice with choice 1 preset.
        open("10319.x4", 34);
        const std::string original = doc().text();
        // One line with four numbers gives four untitled columns and a single data row once the
        // paste dialog is accepted.
        QApplication::clipboard()->setText(QStringLiteral("18. 1.9 0.5 3.5\n"));
        // The first pass cancels at the placement question and must leave the text unchanged. The
        // second pass adds the table.
        for (const bool cancel : {true, false}) {
            bool seen = false;
            WhenModal<DataTableDialog>([&seen](DataTableDialog* dlg) {
                QVERIFY(dlg->saveOptions()->isVisible());
                QVERIFY(dlg->saveChoice(1)->isEnabled());
                QVERIFY(dlg->saveChoice(1)->isChecked());
                QVERIFY(dlg->selectedBox()->isVisible());
                QCOMPARE(dlg->selectedBox()->itemText(0), QStringLiteral("SUBENT 10319002"));
                QCOMPARE(dlg->subentLabel()->text(), QStringLiteral("10319002"));
                // Four untitled columns from the clipboard.
                QVERIFY(buttonOf(dlg, "PasteBtn")->isEnabled());
                WhenModal<QDialog>([](QDialog* paste) {
                    QCOMPARE(paste->windowTitle(), QStringLiteral("Paste "));
                    QTest::mouseClick(buttonOf(paste, "OKBtn"), Qt::LeftButton);
                });
                QTest::mouseClick(buttonOf(dlg, "PasteBtn"), Qt::LeftButton);
                QCOMPARE(dlg->table().columnCount(), 4);
                QCOMPARE(dlg->table().dataRowCount(), 1);
                QTest::mouseClick(buttonOf(dlg, "SaveBtn"), Qt::LeftButton);
                seen = true;
            });
            // Answers are used in the order the questions come: first Yes to keep the untitled
            // columns, then Cancel or choice 2 for the placement question.
            m_prompter->answer(Answer::Yes); // the untitled columns
            if (cancel)
                m_prompter->answer(Answer::Cancel);
            else
                m_prompter->choice(2); // "Add Data Table without Column Titles"
            m_window->action(QStringLiteral("inpDATA"))->trigger();
            QVERIFY(seen);
            // scriptDone() confirms every queued answer was used, so neither question was skipped.
            QVERIFY(m_prompter->scriptDone());
            const auto& m = m_prompter->messages();
            QCOMPARE(m.back().text, std::string("DATA Input Mode|This SUBENTRY already contains DATA section! "));
            QCOMPARE(m[m.size() - 2].text,
                     std::string("Table contains columns with no headers or units. Continue saving?"));
            // Messages are cleared between passes so the second pass's checks see only its own
            // questions.
            m_prompter->clear();
            if (cancel)
                QCOMPARE(doc().text(), original);
        }
        // The integer at columns 23 to 33 of this record must read 7 after the second pass has
        // added the section.
        QCOMPARE(FieldInt(doc().line(37), 23, 33), 7);
        QCOMPARE(std::string(doc().line(46)), std::string("        18.        1.9        0.5        3.5"));
        QCOMPARE(std::string(RecordKey(doc().line(47))), std::string("ENDDATA"));
        // The whole insertion is one undo step.
        m_window->updateActions();
        m_window->action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(doc().text(), original);
    }

    void selectedSubentSkipsNosubentsAndEndOfFileIsPreset()
    {
        // In 30739.x4 only choice 0 is enabled and checked. The subentry list is empty and the
        // subentry label is blank.
        open("30739.x4", 20);
        bool seen = false;
        WhenModal<DataTableDialog>([&seen](DataTableDialog* dlg) {
            QVERIFY(!dlg->saveChoice(1)->isEnabled());
            QVERIFY(!dlg->saveChoice(2)->isEnabled());
            QVERIFY(dlg->saveChoice(0)->isChecked());
            QCOMPARE(dlg->selectedBox()->count(), 0);
            QCOMPARE(dlg->subentLabel()->text(), QString());
            // reject() closes the dialog without saving.
            dlg->reject();
            seen = true;
        });
        m_window->action(QStringLiteral("inpDATA"))->trigger();
        QVERIFY(seen);
    }

    void gridKeysUndoAndTheClosingQuestion()
    {
        // The caret is inside a DATA section of 10319.x4 with six data rows and four columns.
        open("10319.x4", 40);
        const std::string original = doc().text();
        bool seen = false;
        WhenModal<DataTableDialog>([&seen, this](DataTableDialog* dlg) {
            DataTableFrame* f = dlg->tableFrame();
            QPushButton* undo = buttonOf(dlg, "UndoBtn");
            QVERIFY(!undo->isEnabled());
            QCOMPARE(f->grid()->model()->rowCount(), 6);
            // setCurrent takes (column, dataRow). Shift+Insert at data row 2 leaves an empty row
            // at data row 2, which is grid row 3, and raises the count to 7.
            f->setCurrent(1, 2);
            QTest::keyClick(f->grid(), Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(dlg->table().dataRowCount(), 7);
            QVERIFY(dlg->table().isModified());
            QVERIFY(undo->isEnabled());
            QVERIFY(std::string(dlg->table().cell(1, 3)).empty());
            // A single Undo restores both the table and the grid model to six rows.
            QTest::mouseClick(undo, Qt::LeftButton);
            QCOMPARE(dlg->table().dataRowCount(), 6);
            QCOMPARE(f->grid()->model()->rowCount(), 6);

            // With a cell editor open the grid keys do nothing.
            const QModelIndex i = f->grid()->model()->index(0, 0);
            f->grid()->setCurrentIndex(i);
            f->grid()->edit(i);
            // runGridKey returns false and leaves the rows alone while an editor is open. Keys
            // typed into a cell must not reach the grid's row operations.
            QVERIFY(!f->runGridKey(Qt::Key_Delete, Qt::ShiftModifier));
            QCOMPARE(dlg->table().dataRowCount(), 6);
            QLineEdit* editor = openEditor(f->grid());
            QVERIFY(editor);
            // Escape closes the editor without committing, so later keys go to the grid again.
            QTest::keyClick(editor, Qt::Key_Escape);

            // Ctrl+Shift+Delete removes a column, Ctrl+Shift+Insert adds one back.
            f->setCurrent(2, 1);
            // With column 2 current, Ctrl+Shift+Delete drops it from 4 columns to 3.
            // Ctrl+Shift+Insert brings the count back to 4.
            QTest::keyClick(f->grid(), Qt::Key_Delete, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(dlg->table().columnCount(), 3);
            QTest::keyClick(f->grid(), Qt::Key_Insert, Qt::ControlModifier | Qt::ShiftModifier);
            QCOMPARE(dlg->table().columnCount(), 4);

            // Closing a modified table asks; No keeps it open.
            m_prompter->answer(Answer::No);
            QTest::mouseClick(buttonOf(dlg, "CancelBtn"), Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QCOMPARE(m_prompter->texts().back(), std::string("Close without Data Table Saving?"));
            m_prompter->answer(Answer::Yes);
            QTest::keyClick(dlg, Qt::Key_Escape);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QVERIFY(m_prompter->scriptDone());
        QCOMPARE(doc().text(), original);
    }

    void buttonsOfOtherFeaturesShowOnceWired()
    {
        int imports = 0;
        // The default handler is shared by every DataTableDialog built afterwards, and setting it
        // makes that button visible. This handler writes a heading into grid row 0 of column 1 and
        // calls tableChanged so the grid redraws.
        DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Import, [&imports](DataTableDialog& dlg) {
            ++imports;
            dlg.table().setCell(1, 0, "EN");
            dlg.tableChanged();
        });
        DataTableDialog dlg(m_tables->services());
        dlg.show();
        QPushButton* import = dlg.button(DataTableDialog::Button::Import);
        QCOMPARE(import->objectName(), QStringLiteral("ImportBtn"));
        QVERIFY(import->isVisible());
        QVERIFY(!dlg.button(DataTableDialog::Button::Chart)->isVisible());
        QTest::mouseClick(import, Qt::LeftButton);
        QCOMPARE(imports, 1);
        // The handler set only a heading, so the header reads "EN" followed by an empty unit line.
        QCOMPARE(dlg.tableFrame()->grid()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("EN\n"));
        // A per-dialog handler shows the button on that dialog only.
        dlg.setButtonHandler(DataTableDialog::Button::Chart, [](DataTableDialog&) {});
        QVERIFY(dlg.button(DataTableDialog::Button::Chart)->isVisible());
        // Clearing the default is needed because it outlives this dialog. The plain dialog, built
        // after the clear, must show Import hidden again.
        DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Import, nullptr);
        DataTableDialog plain(m_tables->services());
        plain.show();
        QVERIFY(!plain.button(DataTableDialog::Button::Import)->isVisible());
    }

    void commonEditAndNewCommon()
    {
        // The caret is on a COMMON record of subentry 001, so EDIT opens the Common Data dialog
        // without the placement options. OK with no change leaves the file unchanged.
        open("10319.x4", 27);
        bool seen = false;
        WhenModal<CommonDataDialog>([&seen](CommonDataDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Input of Common Data"));
            QVERIFY(!dlg->panel()->optionsVisible());
            QAbstractItemModel* m = dlg->commonFrame()->tableFrame()->grid()->model();
            QCOMPARE(m->columnCount(), 3);
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EN\nMEV"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("EN-RSL\nKEV"));
            QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("EN-ERR\nKEV"));
            QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("7.55"));
            QCOMPARE(m->index(0, 1).data().toString(), QStringLiteral("260."));
            QCOMPARE(m->index(0, 2).data().toString(), QStringLiteral("30."));
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QCOMPARE(doc().text(), fileText("10319.x4"));

        // "COMMON..." in subentry 002 replaces its NOCOMMON.
        m_window->activeEditor()->setCursorPosition(33, 0);
        seen = false;
        WhenModal<CommonDataDialog>([&seen, this](CommonDataDialog* dlg) {
            QVERIFY(dlg->panel()->optionsVisible());
            // New COMMON input shows the placement options, with option 2 preset for this
            // subentry.
            QCOMPARE(dlg->panel()->chosen(), 2);
            // OK on an empty table is refused.
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QCOMPARE(m_prompter->texts().back(), std::string("Code doesn't exist"));
            addColumn(dlg, QStringLiteral("EN"), QStringLiteral("MEV"));
            typeCell(dlg->commonFrame()->tableFrame(), 1, 1, QStringLiteral("9"));
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpCOMMON"))->trigger();
        QVERIFY(seen);
        // The new section replaces NOCOMMON: a COMMON record, the headings and units, the value
        // "9." (the typed 9 with its decimal point) and ENDCOMMON, with DATA directly after.
        QCOMPARE(std::string(Trim(doc().line(36))), std::string("COMMON               1          3"));
        QCOMPARE(std::string(Trim(doc().line(39))), std::string("9."));
        QCOMPARE(std::string(Trim(doc().line(40))), std::string("ENDCOMMON"));
        QCOMPARE(std::string(RecordKey(doc().line(41))), std::string("DATA"));

        // EDIT on the NOCOMMON record of subentry 003 opens an empty table whose
        // section takes the record's place.
        const int nocommon = m_window->analysis().subents[2].commonLine;
        QCOMPARE(std::string(RecordKey(doc().line(nocommon))), std::string("NOCOMMON"));
        m_window->activeEditor()->setCursorPosition(nocommon - 1, 0);
        // updateStatus lets the window take in the moved caret before EDIT decides which record to
        // open.
        m_window->updateStatus();
        seen = false;
        WhenModal<CommonDataDialog>([&seen](CommonDataDialog* dlg) {
            QVERIFY(dlg->table().isEmpty());
            addColumn(dlg, QStringLiteral("EN"), QStringLiteral("MEV"));
            typeCell(dlg->commonFrame()->tableFrame(), 1, 1, QStringLiteral("12.5"));
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QCOMPARE(std::string(Trim(doc().line(nocommon))), std::string("COMMON               1          3"));
        // The section starts where NOCOMMON stood: COMMON, headings, units, then the value, so the
        // value is three lines below.
        QCOMPARE(std::string(Trim(doc().line(nocommon + 3))), std::string("12.5"));
        for (const SubentStructure& s : m_window->analysis().subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
    }


    void sortFromTheMainWindowKeepsEveryValue()
    {
        open("13735.x4", 1);
        TextDocument& d = doc();
        const int lines = d.lineCount();
        const std::string original = d.text();
        std::vector<double> before = fieldValues(d, 34, 13073);
        for (const bool yes : {false, true}) {
            bool seen = false;
            WhenModal<DataSortDialog>([&seen, yes, this](DataSortDialog* dlg) {
                QCOMPARE(dlg->subentBox()->currentText(), QStringLiteral("SUBENTRY 13735001"));
                // Sort stays disabled until a key is chosen, and Save stays disabled until a sort
                // has run.
                QVERIFY(!dlg->sortButton()->isEnabled());
                dlg->subentBox()->setCurrentIndex(1);
                QCOMPARE(dlg->table().dataRowCount(), 13040);
                chooseText(dlg->keyBox(0), QStringLiteral("EN"));
                QVERIFY(dlg->sortButton()->isEnabled());
                QVERIFY(!dlg->saveButton()->isEnabled());
                QTest::mouseClick(dlg->sortButton(), Qt::LeftButton);
                QCOMPARE(m_prompter->texts().back(), std::string("Sorting is completed. Don't forget to save results."));
                QCOMPARE(dlg->pages()->currentIndex(), 1);
                QVERIFY(dlg->saveButton()->isEnabled());
                // The sort table maps rows one to one: the grid keys refuse.
                dlg->tableFrame()->setCurrent(1, 3);
                QTest::keyClick(dlg->tableFrame()->grid(), Qt::Key_Delete, Qt::ShiftModifier);
                QCOMPARE(dlg->table().dataRowCount(), 13040);
                // The first pass answers No to "Replace source table?" and must leave the text
                // unchanged. The second answers Yes and writes the sorted rows.
                m_prompter->answer(yes ? Answer::Yes : Answer::No);
                QTest::mouseClick(dlg->saveButton(), Qt::LeftButton);
                QCOMPARE(m_prompter->texts().back(), std::string("Replace source table?"));
                QTest::mouseClick(dlg->exitButton(), Qt::LeftButton);
                seen = true;
            });
            m_window->action(QStringLiteral("prcSort"))->trigger();
            QVERIFY(seen);
            if (!yes)
                QCOMPARE(d.text(), original);
        }
        QCOMPARE(d.lineCount(), lines);
        std::vector<double> after = fieldValues(d, 34, 13073);
        QCOMPARE(after.size(), before.size());
        // Every third value is taken as a row's energy, so the stride of 3 assumes three fields to
        // a row, as the count equality above supports.
        std::vector<double> energies;
        for (size_t k = 0; k < after.size(); k += 3)
            energies.push_back(after[k]);
        QVERIFY(std::is_sorted(energies.begin(), energies.end()));
        std::vector<double> beforeEnergies;
        for (size_t k = 0; k < before.size(); k += 3)
            beforeEnergies.push_back(before[k]);
        // Sorting must only reorder rows. The smallest and largest energies match the source, and
        // the two sorted value lists are equal.
        QCOMPARE(energies.front(), *std::min_element(beforeEnergies.begin(), beforeEnergies.end()));
        QCOMPARE(energies.back(), *std::max_element(beforeEnergies.begin(), beforeEnergies.end()));
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        QVERIFY(before == after);
    }

    void numericCheckFlagsGroupsAndLaterSubentriesStillLoad()
    {
        open("30950.x4", 1);
        TextDocument& d = doc();
        const int lines = d.lineCount();
        bool seen = false;
        // In 30950.x4 the check runs on the second subentry. The check button and the results tab
        // stay unavailable until a key column is chosen.
        WhenModal<EqualAbscissaDialog>([&seen, this](EqualAbscissaDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Data Table Check For Equal Abscissa"));
            dlg->subentBox()->setCurrentIndex(1);
            QVERIFY(!dlg->checkButton()->isEnabled());
            QVERIFY(!dlg->pages()->isTabVisible(1));
            chooseText(dlg->keyBox(0), QStringLiteral("ELEMENT"));
            QTest::mouseClick(dlg->checkButton(), Qt::LeftButton);
            QCOMPARE(m_prompter->texts().back(), std::string("ATTENTION! Equal X-values were found."));
            QCOMPARE(dlg->state().result().groups, 7);
            QVERIFY(dlg->pages()->isTabVisible(1));
            // The check appends a FLAG column after the existing ones, so its index equals the new
            // column count.
            const int flag = dlg->table().columnCount();
            QCOMPARE(std::string(dlg->table().heading(flag)), std::string("FLAG"));
            // Grouped rows are drawn yellow.
            QAbstractItemModel* m = dlg->tableFrame()->grid()->model();
            int highlighted = 0;
            for (int r = 0; r < m->rowCount(); ++r)
                if (m->index(r, 0).data(Qt::BackgroundRole).value<QBrush>().color() == Qt::yellow) {
                    ++highlighted;
                    // Model row r is grid row r + 2, skipping the heading and unit rows. Every
                    // yellow row must carry a flag.
                    QVERIFY(!std::string(dlg->table().cell(flag, r + 2)).empty());
                }
            QVERIFY(highlighted >= 14);
            // Saving with the flag box checked writes the flagged table back. Save is then
            // disabled and the subentry selection stays where it was.
            dlg->saveFlagBox()->setChecked(true);
            m_prompter->answer(Answer::Yes);
            QTest::mouseClick(dlg->saveButton(), Qt::LeftButton);
            QVERIFY(!dlg->saveButton()->isEnabled());
            QCOMPARE(dlg->subentBox()->currentIndex(), 1);

            // Subentry 004 below the grown section still loads its 20 rows.
            dlg->subentBox()->setCurrentIndex(3);
            QCOMPARE(dlg->table().dataRowCount(), 20);
            const SubentStructure* s = dlg->subent();
            QVERIFY(s);
            // Grid row 2 is the first data row and grid row 21 is the 20th, matching
            // firstDataRowLine and firstDataRowLine + 19.
            QCOMPARE(std::string(dlg->table().cell(1, 2)), ReadExforNumber(doc().line(s->firstDataRowLine), 1));
            QCOMPARE(std::string(dlg->table().cell(6, 21)),
                     ReadExforNumber(doc().line(s->firstDataRowLine + 19), 6));
            QTest::mouseClick(dlg->okButton(), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("srvChDgt"))->trigger();
        QVERIFY(seen);
        // The saved FLAG column grows the document by 24 lines. The DATA record and the FLAG
        // heading show where the written section lies.
        QCOMPARE(d.lineCount(), lines + 24);
        QCOMPARE(std::string(Trim(d.line(69))), std::string("DATA                 7         22"));
        QVERIFY(std::string(d.line(71)).find("FLAG") != std::string::npos);
        for (const SubentStructure& s : m_window->analysis().subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
    }

    void precisionOfOneColumnAndOfTheTable()
    {
        open("10319.x4", 40);
        bool seen = false;
        WhenModal<DataTableDialog>([&seen, this](DataTableDialog* dlg) {
            // Column 3 of this section is DATA-CM. Its precision dialog opens fixed-point with 3
            // decimals.
            dlg->tableFrame()->setCurrent(3, 1);
            WhenModal<ColumnPrecisionDialog>([](ColumnPrecisionDialog* p) {
                QCOMPARE(p->windowTitle(), QStringLiteral("Precision for column DATA-CM"));
                PrecisionFrame* f = p->frame();
                QVERIFY(f->fixedButton()->isChecked());
                QCOMPARE(f->decimalEdit()->text(), QStringLiteral("3"));
                f->decimalEdit()->setText(QStringLiteral("2"));
                // With 2 decimals the example shows "1.01", and the column is rewritten to two
                // decimals, for example "0.69".
                QCOMPARE(f->fixedExample()->text(), QStringLiteral("Example:  1.01"));
                QTest::mouseClick(p->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(buttonOf(dlg, "ClPrecBtn"), Qt::LeftButton);
            QCOMPARE(column(dlg->table(), 3),
                     (std::vector<std::string>{"0.69", "0.62", "0.61", "0.61", "0.59", "0.54"}));
            QVERIFY(buttonOf(dlg, "UndoBtn")->isEnabled());

            // Table precision without a change rewrites nothing.
            const DataTable before = dlg->table();
            // Picking list item 2 retitles the precision box for DATA-CM. OK with nothing changed
            // must leave every column equal to the copy taken before.
            WhenModal<TablePrecisionDialog>([](TablePrecisionDialog* p) {
                QCOMPARE(p->windowTitle(), QStringLiteral("Set Precision for DATA Table"));
                QCOMPARE(p->list()->topLevelItemCount(), 4);
                QCOMPARE(p->precisionBox()->title(), QStringLiteral("Precision for ANG-CM"));
                QVERIFY(!p->defaultsBox()->isVisible());
                p->list()->setCurrentItem(p->list()->topLevelItem(2));
                QCOMPARE(p->precisionBox()->title(), QStringLiteral("Precision for DATA-CM"));
                QTest::mouseClick(p->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(buttonOf(dlg, "TblPrecBtn"), Qt::LeftButton);
            for (int c = 1; c <= 4; ++c)
                QVERIFY(column(dlg->table(), c) == column(before, c));
            // The table was changed, so closing asks. Yes closes it, and the document keeps the
            // file's text.
            m_prompter->answer(Answer::Yes);
            dlg->reject();
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QCOMPARE(doc().text(), fileText("10319.x4"));
        // The working precision of the run goes to the settings written at exit.
        QCOMPARE(m_tables->precision().working.decimal, 2);
        QCOMPARE(m_window->settings().precision.decimal, 2);
    }

    void rowColumnValueAndCalculationDialogs()
    {
        std::vector<std::pair<std::string, std::string>> titles{{"EN", "MEV"}, {"DATA", "B"}, {"DATA-ERR", "PER-CENT"}};
        DataTableDialog dlg(m_tables->services());
        // The table is built by hand: reset(3, 3) gives three columns and three data rows. Rows 0
        // and 1 take headings and units, and data rows hold "1.", "2." and "3.".
        dlg.table() = DataTable();
        dlg.table().reset(3, 3);
        dlg.table().setEmpty(false);
        for (int c = 1; c <= 3; ++c) {
            dlg.table().setCell(c, 0, titles[static_cast<size_t>(c - 1)].first);
            dlg.table().setCell(c, 1, titles[static_cast<size_t>(c - 1)].second);
            for (int r = 2; r <= 4; ++r)
                dlg.table().setCell(c, r, std::to_string(r - 1) + ".");
        }
        // reload() redraws the grid from the table, which was filled directly and not through the
        // grid.
        dlg.tableFrame()->reload();
        dlg.show();
        DataTable& t = dlg.table();

        // Copy row 2 twice: rows 2, 3, 4 the same, the old row 3 moves to 5.
        dlg.tableFrame()->setCurrent(1, 2);
        // Copying data row 2 twice gives rows 2 to 4 equal. The old row 3 moves to 5, and the
        // current row becomes 4, the last copy.
        WhenModal<RowCountDialog>([](RowCountDialog* r) {
            QCOMPARE(r->windowTitle(), QStringLiteral("Copy Row"));
            QCOMPARE(r->currentLabel()->text(), QStringLiteral("Current row : 2"));
            r->countEdit()->setText(QStringLiteral("2"));
            QTest::mouseClick(r->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "RwCopyBtn"), Qt::LeftButton);
        QCOMPARE(column(t, 1), (std::vector<std::string>{"1.", "2.", "2.", "2.", "3."}));
        QCOMPARE(dlg.tableFrame()->currentRow(), 4);

        // A count that is no integer keeps the delete dialogs open.
        WhenModal<DeleteRowsDialog>([this](DeleteRowsDialog* r) {
            // From current row 4 of 5 rows, at most 2 rows can be deleted. "x" is refused with the
            // dialog kept open, and "to end" then removes rows 4 and 5, leaving 3.
            QCOMPARE(r->countEdit()->maximum(), 2);
            r->countEdit()->setText(QStringLiteral("x"));
            QTest::mouseClick(r->okButton(), Qt::LeftButton);
            QVERIFY(r->isVisible());
            QCOMPARE(m_prompter->texts().back(), std::string("Wrong number of rows"));
            r->toEndBox()->setChecked(true);
            QTest::mouseClick(r->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "RwDelBtn"), Qt::LeftButton);
        QCOMPARE(t.dataRowCount(), 3);
        WhenModal<DeleteColumnsDialog>([this](DeleteColumnsDialog* c) {
            // A fractional count is refused as well. Cancel then keeps all three columns.
            c->countEdit()->setText(QStringLiteral("1.5"));
            QTest::mouseClick(c->okButton(), Qt::LeftButton);
            QCOMPARE(m_prompter->texts().back(), std::string("Error in number of columns"));
            QTest::mouseClick(c->cancelButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "ClDelBtn"), Qt::LeftButton);
        QCOMPARE(t.columnCount(), 3);

        // Set Value from row 3 up to row 1 writes 7. into rows 1 to 3.
        WhenModal<ColumnValueDialog>([](ColumnValueDialog* a) {
            QCOMPARE(a->windowTitle(), QStringLiteral("Column Value Set"));
            a->columnBox()->setCurrentIndex(1);
            a->constantEdit()->setText(QStringLiteral("7"));
            a->startEdit()->setText(QStringLiteral("3"));
            a->endEdit()->setText(QStringLiteral("1"));
            QTest::mouseClick(a->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "ClSetBtn"), Qt::LeftButton);
        QCOMPARE(column(t, 2), (std::vector<std::string>{"7.", "7.", "7."}));

        // Per cent to absolute units, then a division by zero.
        WhenModal<ColumnCalculationDialog>([](ColumnCalculationDialog* c) {
            c->argumentBox()->setCurrentIndex(2);
            QVERIFY(c->convertGroup()->isVisible());
            QCOMPARE(c->convertBox()->text(), QStringLiteral("To Absolute Units"));
            c->convertBox()->setChecked(true);
            c->baseBox()->setCurrentIndex(1);
            c->resultBox()->setCurrentIndex(2);
            QCOMPARE(c->formulaLabel()->text(), QStringLiteral("DATA-ERR = Convert DATA-ERR To Absolute Units for DATA"));
            QTest::mouseClick(c->okButton(), Qt::LeftButton);
            QVERIFY(!c->isVisible());
        });
        QTest::mouseClick(buttonOf(&dlg, "ClCalcBtn"), Qt::LeftButton);
        QCOMPARE(std::string(t.unit(3)), std::string("B"));
        QCOMPARE(ParseNumber(t.cell(3, 2)).value_or(0), 0.07);
        // Dividing column 1 by the constant 0 must post "Error in calculations".
        WhenModal<ColumnCalculationDialog>([this](ColumnCalculationDialog* c) {
            c->argumentBox()->setCurrentIndex(0);
            chooseText(c->functionBox(), QStringLiteral("/"));
            QVERIFY(c->constantEdit()->isVisible());
            c->constantEdit()->setText(QStringLiteral("0"));
            c->resultBox()->setCurrentIndex(0);
            QTest::mouseClick(c->okButton(), Qt::LeftButton);
            QCOMPARE(m_prompter->texts().back(), std::string("Error in calculations"));
        });
        QTest::mouseClick(buttonOf(&dlg, "ClCalcBtn"), Qt::LeftButton);

        // Move Left on column 1 is refused; the table sort orders by a key.
        dlg.tableFrame()->setCurrent(1, 1);
        QTest::mouseClick(buttonOf(&dlg, "ClLeftBtn"), Qt::LeftButton);
        QCOMPARE(m_prompter->texts().back(), std::string("Left shift is impossible"));
        // These cells are set directly to 3, 1, 2 so the sort has something to reorder. The Undo
        // afterwards must restore that order.
        t.setCell(1, 2, "3.");
        t.setCell(1, 3, "1.");
        t.setCell(1, 4, "2.");
        WhenModal<TableSortDialog>([](TableSortDialog* s) {
            // OK stays disabled until a sort key is chosen.
            QVERIFY(!s->okButton()->isEnabled());
            s->keyBox(0)->setCurrentIndex(1);
            QTest::mouseClick(s->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "SortBtn"), Qt::LeftButton);
        QCOMPARE(column(t, 1), (std::vector<std::string>{"1.", "2.", "3."}));
        QTest::mouseClick(buttonOf(&dlg, "UndoBtn"), Qt::LeftButton);
        QCOMPARE(column(t, 1), (std::vector<std::string>{"3.", "1.", "2."}));
        m_prompter->answer(Answer::Yes);
        dlg.reject();
    }

    void validationAndPasteDialogs()
    {
        DataTableDialog dlg(m_tables->services());
        DataTable& t = dlg.table();
        // 2 columns by 1200 data rows. All angles are 10 except data row 2, which is grid row 3,
        // and holds 190, past the 180 limit shown by the options.
        t.reset(2, 1200);
        t.setEmpty(false);
        t.setCell(1, 0, "ANG");
        t.setCell(1, 1, "ADEG");
        t.setCell(2, 0, "DATA");
        t.setCell(2, 1, "B");
        for (int r = 2; r < t.gridRowCount(); ++r) {
            t.setCell(1, r, "10.");
            t.setCell(2, r, "1.");
        }
        t.setCell(1, 3, "190.");
        // The paste start row is preset to 1100 so the paste dialog opens at that row.
        t.setPasteRow(1100);
        dlg.tableFrame()->reload();
        dlg.show();

        // The angle 190 is corrected to 19.
        WhenModal<ValidationOptionsDialog>([](ValidationOptionsDialog* o) {
            QCOMPARE(o->windowTitle(), QStringLiteral("Options for DATA Validation"));
            QCOMPARE(o->cellText(0, 0), QStringLiteral("ANG"));
            QCOMPARE(o->cellText(0, 7), QStringLiteral("180"));
            QCOMPARE(o->checkButton()->text(), QStringLiteral("CHECK"));
            // The wrong-value dialog shows 190 next to neighbouring values. Entering 19 corrects
            // grid row 3, and the check then ends with "Checking is finished".
            WhenModal<WrongValueDialog>([](WrongValueDialog* c) {
                QCOMPARE(c->windowTitle(), QStringLiteral("Wrong  Value"));
                QCOMPARE(c->messageLabel()->text(),
                         QStringLiteral("ATTENTION! Correct wrong value (Absolute value in column ANG must be >= 0. <= 180. )"));
                QCOMPARE(c->valueEdit()->text(), QStringLiteral("190."));
                QCOMPARE(c->neighbour(0)->text(), QStringLiteral("10."));
                QCOMPARE(c->neighbour(2)->text(), QStringLiteral("1."));
                c->valueEdit()->setText(QStringLiteral("19."));
                QTest::mouseClick(c->okButton(), Qt::LeftButton);
            });
            QTest::mouseClick(o->checkButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "ClCheckBtn"), Qt::LeftButton);
        QCOMPARE(std::string(t.cell(1, 3)), std::string("19."));
        QCOMPARE(m_prompter->texts().back(), std::string("Checking is finished"));

        // Paste reaches every row of a long table; two lines inserted at row 1100.
        QApplication::clipboard()->setText(QStringLiteral("20 2\n30 3\n"));
        WhenModal<PasteDialog>([](PasteDialog* p) {
            // The start-row field must allow every row up to 1200 and open on the preset 1100.
            QCOMPARE(p->startRowEdit()->maximum(), 1200);
            QCOMPARE(p->startRowEdit()->text(), QStringLiteral("1100"));
            p->memo()->setPlainText(QStringLiteral("20 2\n30 3"));
            QTest::mouseClick(p->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(buttonOf(&dlg, "PasteBtn"), Qt::LeftButton);
        QCOMPARE(t.dataRowCount(), 1202);
        QCOMPARE(std::string(t.cell(1, 1101)), std::string("20."));
        QCOMPARE(std::string(t.cell(2, 1102)), std::string("3."));
        QCOMPARE(std::string(t.cell(1, 1103)), std::string("10."));
        m_prompter->answer(Answer::Yes);
        dlg.reject();
    }

private:
    // Opens an entry and expects it to be the only document. caretLine is 1-based and the editor's
    // is 0-based. updateStatus and updateActions let the window's actions follow the caret before
    // a test triggers them.
    void open(const char* name, int caretLine)
    {
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + QString::fromLatin1(name)});
        QCOMPARE(m_window->documentCount(), 1);
        m_window->activeEditor()->setCursorPosition(caretLine - 1, 0);
        m_window->updateStatus();
        m_window->updateActions();
    }

    // The document of the active editor, which every test both edits and checks.
    TextDocument& doc() { return m_window->activeEditor()->document(); }

    std::unique_ptr<QTemporaryDir> m_config;
    // Queued answers and the record of posted messages, replaced for each test in init().
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_composers;
    // Created in init() on each new window. Tests use it for dialog services and for the working
    // precision.
    DataTableHookup* m_tables = nullptr;
};

// QTEST_MAIN builds the application and runs each private slot, with init() before and cleanup()
// after every test.
QTEST_MAIN(TestDataTable)
#include "tst_datatable.moc"

// The "Data Table" and "Input of Common Data" dialogs driven through the main
// window: EDIT of DATA, NODATA and COMMON records, new DATA and COMMON input
// with their placement questions, the grid keys, undo and the button seam.
#include "datatable/clmntitldlg.h"
#include "datatable/cmndlg.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatablemodel.h"
#include "datatable/dttblfrm.h"
#include "datatable/hdfrm.h"
#include "datatable/newdtdlg.h"
#include "entry/analysis.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/tpnl.h"
#include "main/composerhookup.h"
#include "main/exfeditor.h"
#include "main/mainfrm.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "whenmodal.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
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
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    return editor;
}

// Types a cell through the grid's own editor and commits it with Enter.
void typeCell(TDtTblFrm* f, int row, int col, const QString& text)
{
    QTableView* grid = f->grid();
    const QModelIndex i = grid->model()->index(row - 1, col - 1);
    grid->setCurrentIndex(i);
    grid->edit(i);
    QLineEdit* editor = openEditor(grid);
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the editor goes with a deferred delete
}

// Titles a column through "Add" of the column group and its title dialog.
void addColumn(QWidget* dlg, const QString& heading, const QString& unit)
{
    bool titled = false;
    WhenModal<TClmnTitlDlg>([&](TClmnTitlDlg* t) {
        t->frame()->setTitle(heading, unit);
        QTest::mouseClick(t->okButton(), Qt::LeftButton);
        titled = true;
    });
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ClAddBtn")), Qt::LeftButton);
    QVERIFY(titled);
}

QPushButton* buttonOf(QWidget* dlg, const char* name)
{
    return dlg->findChild<QPushButton*>(QString::fromLatin1(name));
}

} // namespace

class TestDataTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
    }

    void init()
    {
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        m_composers = std::make_unique<TComposerHookup>(*m_window);
        m_tables = new TDataTableHookup(*m_window);
        m_window->show();
    }

    void cleanup()
    {
        while (m_window->documentCount() > 0) {
            m_window->activeEditor()->document().setModified(false);
            m_window->closeActive();
        }
        m_composers.reset();
        m_window.reset();
    }

    void editDataShowsTheSectionAndAnUnchangedSaveWritesNothing()
    {
        open("11345.x4", 24);
        bool seen = false;
        WhenModal<TNewDtDlg>([&seen](TNewDtDlg* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("Data Table"));
            QVERIFY(!dlg->saveOptions()->isVisible());
            QAbstractItemModel* m = dlg->tableFrame()->grid()->model();
            QCOMPARE(m->columnCount(), 3);
            QCOMPARE(m->rowCount(), 1);
            QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("EN-DUMMY\nMEV"));
            QCOMPARE(m->headerData(1, Qt::Horizontal).toString(), QStringLiteral("DATA\nB"));
            QCOMPARE(m->headerData(2, Qt::Horizontal).toString(), QStringLiteral("DATA-ERR\nB"));
            QCOMPARE(m->index(0, 0).data().toString(), QStringLiteral("2.53E-08"));
            QCOMPARE(dlg->tableFrame()->statusPanel(2)->text(), QStringLiteral("Total: 1"));
            // Import, Export and Chart stay hidden until their features wire them.
            for (auto b : {TNewDtDlg::Button::Import, TNewDtDlg::Button::Export, TNewDtDlg::Button::Chart})
                QVERIFY(!dlg->button(b)->isVisible());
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
        open("10319.x4", 87);
        const int before = doc().lineCount();
        bool seen = false;
        WhenModal<TNewDtDlg>([&seen](TNewDtDlg* dlg) {
            QVERIFY(dlg->table().isEmpty());
            addColumn(dlg, QStringLiteral("ANG"), QStringLiteral("ADEG"));
            addColumn(dlg, QStringLiteral("DATA"), QStringLiteral("B/SR"));
            QCOMPARE(dlg->table().columnCount(), 2);
            typeCell(dlg->tableFrame(), 1, 1, QStringLiteral("10"));
            typeCell(dlg->tableFrame(), 1, 2, QStringLiteral("0.5"));
            QCOMPARE(std::string(dlg->table().cell(1, 2)), std::string("10"));
            QTest::mouseClick(buttonOf(dlg, "SaveBtn"), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(seen);
        QCOMPARE(doc().lineCount(), before + 4);
        QCOMPARE(std::string(Trim(doc().line(87))), std::string("DATA                 2          1"));
        QCOMPARE(std::string(TrimRight(doc().line(88))), std::string("ANG        DATA"));
        QCOMPARE(std::string(TrimRight(doc().line(89))), std::string("ADEG       B/SR"));
        QCOMPARE(QString::fromStdString(std::string(doc().line(90))), QStringLiteral("        10.        0.5"));
        QCOMPARE(std::string(RecordKey(doc().line(91))), std::string("ENDDATA"));
        QCOMPARE(std::string(RecordKey(doc().line(92))), std::string("ENDSUBENT"));
        for (const TSubent& s : m_window->analysis().subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
    }

    void newDataInTheCurrentSubentryAsksTheInputMode()
    {
        open("10319.x4", 34);
        const std::string original = doc().text();
        QApplication::clipboard()->setText(QStringLiteral("18. 1.9 0.5 3.5\n"));
        for (const bool cancel : {true, false}) {
            bool seen = false;
            WhenModal<TNewDtDlg>([&seen](TNewDtDlg* dlg) {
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
            m_prompter->answer(Answer::Yes); // the untitled columns
            if (cancel)
                m_prompter->answer(Answer::Cancel);
            else
                m_prompter->choice(2); // "Add Data Table without Column Titles"
            m_window->action(QStringLiteral("inpDATA"))->trigger();
            QVERIFY(seen);
            QVERIFY(m_prompter->scriptDone());
            const auto& m = m_prompter->messages();
            QCOMPARE(m.back().text, std::string("DATA Input Mode|This SUBENTRY already contains DATA section! "));
            QCOMPARE(m[m.size() - 2].text,
                     std::string("Table contains columns with no headers or units. Continue saving?"));
            m_prompter->clear();
            if (cancel)
                QCOMPARE(doc().text(), original);
        }
        QCOMPARE(FieldInt(doc().line(37), 23, 33), 7);
        QCOMPARE(std::string(doc().line(46)), std::string("        18.        1.9        0.5        3.5"));
        QCOMPARE(std::string(RecordKey(doc().line(47))), std::string("ENDDATA"));
    }

    void selectedSubentSkipsNosubentsAndEndOfFileIsPreset()
    {
        open("30739.x4", 20);
        bool seen = false;
        WhenModal<TNewDtDlg>([&seen](TNewDtDlg* dlg) {
            QVERIFY(!dlg->saveChoice(1)->isEnabled());
            QVERIFY(!dlg->saveChoice(2)->isEnabled());
            QVERIFY(dlg->saveChoice(0)->isChecked());
            QCOMPARE(dlg->selectedBox()->count(), 0);
            QCOMPARE(dlg->subentLabel()->text(), QString());
            dlg->reject();
            seen = true;
        });
        m_window->action(QStringLiteral("inpDATA"))->trigger();
        QVERIFY(seen);
    }

    void gridKeysUndoAndTheClosingQuestion()
    {
        open("10319.x4", 40);
        const std::string original = doc().text();
        bool seen = false;
        WhenModal<TNewDtDlg>([&seen, this](TNewDtDlg* dlg) {
            TDtTblFrm* f = dlg->tableFrame();
            QPushButton* undo = buttonOf(dlg, "UndoBtn");
            QVERIFY(!undo->isEnabled());
            QCOMPARE(f->grid()->model()->rowCount(), 6);
            f->setCurrent(1, 2);
            QTest::keyClick(f->grid(), Qt::Key_Insert, Qt::ShiftModifier);
            QCOMPARE(dlg->table().dataRowCount(), 7);
            QVERIFY(dlg->table().isModified());
            QVERIFY(undo->isEnabled());
            QVERIFY(std::string(dlg->table().cell(1, 3)).empty());
            QTest::mouseClick(undo, Qt::LeftButton);
            QCOMPARE(dlg->table().dataRowCount(), 6);
            QCOMPARE(f->grid()->model()->rowCount(), 6);

            // With a cell editor open the grid keys do nothing.
            const QModelIndex i = f->grid()->model()->index(0, 0);
            f->grid()->setCurrentIndex(i);
            f->grid()->edit(i);
            QVERIFY(!f->runGridKey(Qt::Key_Delete, Qt::ShiftModifier));
            QCOMPARE(dlg->table().dataRowCount(), 6);
            QLineEdit* editor = openEditor(f->grid());
            QVERIFY(editor);
            QTest::keyClick(editor, Qt::Key_Escape);

            // Ctrl+Shift+Delete removes a column, Ctrl+Shift+Insert adds one back.
            f->setCurrent(2, 1);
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
        TNewDtDlg::setDefaultButtonHandler(TNewDtDlg::Button::Import, [&imports](TNewDtDlg& dlg) {
            ++imports;
            dlg.table().setCell(1, 0, "EN");
            dlg.tableChanged();
        });
        TNewDtDlg dlg(m_tables->services());
        dlg.show();
        QPushButton* import = dlg.button(TNewDtDlg::Button::Import);
        QCOMPARE(import->objectName(), QStringLiteral("ImportBtn"));
        QVERIFY(import->isVisible());
        QVERIFY(!dlg.button(TNewDtDlg::Button::Chart)->isVisible());
        QTest::mouseClick(import, Qt::LeftButton);
        QCOMPARE(imports, 1);
        QCOMPARE(dlg.tableFrame()->grid()->model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("EN\n"));
        dlg.setButtonHandler(TNewDtDlg::Button::Chart, [](TNewDtDlg&) {});
        QVERIFY(dlg.button(TNewDtDlg::Button::Chart)->isVisible());
        TNewDtDlg::setDefaultButtonHandler(TNewDtDlg::Button::Import, nullptr);
        TNewDtDlg plain(m_tables->services());
        plain.show();
        QVERIFY(!plain.button(TNewDtDlg::Button::Import)->isVisible());
    }

    void commonEditAndNewCommon()
    {
        open("10319.x4", 27);
        bool seen = false;
        WhenModal<TCmnDlg>([&seen](TCmnDlg* dlg) {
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
        WhenModal<TCmnDlg>([&seen, this](TCmnDlg* dlg) {
            QVERIFY(dlg->panel()->optionsVisible());
            QCOMPARE(dlg->panel()->chosen(), 2);
            // OK on an empty table is refused.
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            QVERIFY(dlg->isVisible());
            QCOMPARE(m_prompter->texts().back(), std::string("Code doesn`t exist"));
            addColumn(dlg, QStringLiteral("EN"), QStringLiteral("MEV"));
            typeCell(dlg->commonFrame()->tableFrame(), 1, 1, QStringLiteral("9"));
            QTest::mouseClick(dlg->panel()->okButton(), Qt::LeftButton);
            seen = true;
        });
        m_window->action(QStringLiteral("inpCOMMON"))->trigger();
        QVERIFY(seen);
        QCOMPARE(std::string(Trim(doc().line(36))), std::string("COMMON               1          3"));
        QCOMPARE(std::string(Trim(doc().line(39))), std::string("9."));
        QCOMPARE(std::string(Trim(doc().line(40))), std::string("ENDCOMMON"));
        QCOMPARE(std::string(RecordKey(doc().line(41))), std::string("DATA"));
    }

private:
    void open(const char* name, int caretLine)
    {
        m_window->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + QString::fromLatin1(name)});
        QCOMPARE(m_window->documentCount(), 1);
        m_window->activeEditor()->setCursorPosition(caretLine - 1, 0);
        m_window->updateStatus();
        m_window->updateActions();
    }

    TextDocument& doc() { return m_window->activeEditor()->document(); }

    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    std::unique_ptr<TMainFrm> m_window;
    std::unique_ptr<TComposerHookup> m_composers;
    TDataTableHookup* m_tables = nullptr;
};

QTEST_MAIN(TestDataTable)
#include "tst_datatable.moc"

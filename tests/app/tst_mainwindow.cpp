// The main window's actions: enabling rules, mode switch, menus and the edit
// commands.
#include "main/actioncatalogue.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/printtext.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace caldera;

namespace {

// The same sample folder as in the live tests, built by joining string literals.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

// Collects the titles of top-level menus whose menu action is visible, in menu bar order, so the
// comparisons check the order as well.
QStringList visibleMenus(QMenuBar* bar)
{
    QStringList titles;
    for (QAction* a : bar->actions()) {
        if (a->menu() && a->isVisible())
            titles << a->text();
    }
    return titles;
}

} // namespace

// One scripted prompter and file chooser serve every window; m_config is the config folder for the
// whole run.
class TestMainWindow : public QObject {
    Q_OBJECT
private:
    // The window is shown because the visibility checks read false for a widget that has never
    // been shown.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = caldera::test::newTestWindow(m_prompter, m_chooser);
        w->show();
        return w;
    }
    // Closes the documents unsaved, then the window, so the next window of the
    // test starts without them.
    void discard(MainWindow& w)
    {
        // Clearing the modified flag first means closeAll meets no unsaved changes.
        for (int k = 0; k < w.documentCount(); ++k)
            w.editor(k)->document().setModified(false);
        w.closeAll();
        w.close();
    }

    test::ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    QTemporaryDir m_config;

private slots:
    // Pointing the config folder at a temporary directory keeps the settings written by the
    // windows, such as the remembered mode, out of the real profile.
    void initTestCase() { qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit()); }

    // Each row gives a window state, an action or widget name and whether it must be enabled. The
    // states are: none (no document), document (the sample open), and selection, clipboard or
    // modified (the sample plus that change).
    void enablingRules_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("enabled");
        const struct {
            const char* state;
            const char* action;
            bool enabled;
        } rows[] = {
            {"none", "flClose", false},       {"none", "FileSaveAs", false}, {"none", "EditUndo", false},
            {"none", "PrntDlg", false},       {"none", "EditPaste", false},  {"none", "FileOpen", true},
            {"none", "FileNewEmpt", true},    {"none", "InpAngSec", true},   {"none", "InpStatToAllSbnt", true},
            {"none", "UsePstnChck", false},   {"none", "NmbChBx", false},    {"document", "flClose", true},
            {"document", "flCloseAll", true}, {"document", "FileMrg", true}, {"document", "FileSaveAs", true},
            {"document", "FileSv", false},    {"document", "PrntDlg", true}, {"document", "EditSelectAll", true},
            {"document", "EditCopy", false},  {"document", "EditCut", false}, {"document", "EditPaste", false},
            {"document", "UsePstnChck", true}, {"document", "NmbChBx", true}, {"document", "inpTitle", true},
            {"selection", "EditCopy", true},  {"selection", "EditCut", true}, {"selection", "EditDelete", true},
            {"selection", "EditPaste", false}, {"clipboard", "EditPaste", true}, {"clipboard", "EditCopy", false},
            {"modified", "FileSv", true},     {"modified", "FileSaveAll", true}, {"modified", "EditUndo", true},
        };
        // Rows are named "state action", for example "none flClose".
        for (const auto& r : rows)
            QTest::newRow(QStringLiteral("%1 %2").arg(r.state, r.action).toLatin1())
                << QString::fromLatin1(r.state) << QString::fromLatin1(r.action) << r.enabled;
    }

    void enablingRules()
    {
        QFETCH(QString, state);
        QFETCH(QString, action);
        QFETCH(bool, enabled);
        // The clipboard is cleared for every row, so paste can be enabled only in the clipboard
        // state.
        QApplication::clipboard()->clear();
        auto w = makeWindow();
        // A hidden action reads as disabled; the features that wire these show them.
        if (w->actions().contains(action))
            w->action(action)->setVisible(true);
        // For every state other than none, the sample is opened and the row's change is applied to
        // it.
        if (state != QLatin1String("none")) {
            w->openFiles({kEntries + "10319.x4"});
            TextDocument& doc = w->activeEditor()->document();
            if (state == QLatin1String("selection"))
                doc.setSelection(2, 1, 2, 7);
            if (state == QLatin1String("clipboard"))
                QApplication::clipboard()->setText(QStringLiteral("text"));
            if (state == QLatin1String("modified"))
                doc.insertLines(3, {"COMMENT"});
        }
        // The enabling is recomputed before it is read, so each row sees its own state.
        w->updateActions();
        bool on;
        // Names not among the window's actions are looked up as child widgets by object name.
        if (w->actions().contains(action))
            on = w->action(action)->isEnabled();
        else
            on = w->findChild<QWidget*>(action)->isEnabled();
        QCOMPARE(on, enabled);
        // The entry number group is shown only when a document is open.
        QCOMPARE(w->findChild<QGroupBox*>(QStringLiteral("NewEntrNmbBx"))->isVisible(), state != "none");
        discard(*w);
    }

    void laterFeaturesAreHiddenAndMenusFollowTheMode()
    {
        auto w = makeWindow();
        // Nothing that does nothing: actions of later features are hidden,
        // and so are menus without a visible item.
        QVERIFY(!w->action(QStringLiteral("inpTitle"))->isVisible());
        QVERIFY(!w->action(QStringLiteral("SrchFnd"))->isVisible());
        QVERIFY(w->action(QStringLiteral("FileOpen"))->isVisible());
        // The window's own bookkeeping commands fill "Keywords/Bookkeeping".
        QCOMPARE(visibleMenus(w->menuBar()),
                 (QStringList{"ENTRY File", "Keywords", "Edit", "Tools", "Help"}));
        QVERIFY(w->menus().menu(QStringLiteral("Keywords/Bookkeeping"))->menuAction()->isVisible());
        QVERIFY(!w->menus().menu(QStringLiteral("Keywords/Bibliography"))->menuAction()->isVisible());
        // Shown once a feature wires it.
        w->action(QStringLiteral("inpTitle"))->setVisible(true);
        QCoreApplication::processEvents();
        QVERIFY(w->menus().menu(QStringLiteral("Keywords/Bibliography"))->menuAction()->isVisible());
        QVERIFY(!w->menus().menu(QStringLiteral("Keywords/Physics"))->menuAction()->isVisible());

        // Switching to TRANS mode checks its item, unchecks ENTRY, trims the menus and shows
        // TabSheet2.
        w->action(QStringLiteral("rgmTRANS"))->trigger();
        QVERIFY(w->transMode());
        QVERIFY(w->action(QStringLiteral("rgmTRANS"))->isChecked());
        QVERIFY(!w->action(QStringLiteral("rgmENTRY"))->isChecked());
        QCOMPARE(visibleMenus(w->menuBar()), (QStringList{"TRANS File", "Edit", "Help"}));
        QVERIFY(w->findChild<QWidget*>(QStringLiteral("TabSheet2"))->isVisible());
        // Shortcuts belong to the shown mode only, so twins never collide.
        QCOMPARE(w->action(QStringLiteral("EditUndTrns"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QVERIFY(w->action(QStringLiteral("EditUndo"))->shortcut().isEmpty());
        w->action(QStringLiteral("rgmENTRY"))->trigger();
        QVERIFY(!w->transMode());
        QCOMPARE(w->action(QStringLiteral("EditUndo"))->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
        QCOMPARE(w->action(QStringLiteral("SrchFndAgn"))->shortcut(), QKeySequence(QStringLiteral("F3")));
        // Each shortcut is checked by name: FileOpen has none, and FileSv has F2.
        QVERIFY(w->action(QStringLiteral("FileOpen"))->shortcut().isEmpty());
        QCOMPARE(w->action(QStringLiteral("FileSv"))->shortcut(), QKeySequence(QStringLiteral("F2")));

        // The mode is remembered at exit.
        w->action(QStringLiteral("rgmTRANS"))->trigger();
        w->close();
        auto again = makeWindow();
        QVERIFY(again->transMode());
        again->setTransMode(false);
        again->close();
    }

    void panelsAndToolbarsToggle()
    {
        auto w = makeWindow();
        QAction* tree = w->action(QStringLiteral("pnlTree"));
        QVERIFY(tree->isChecked());
        tree->trigger();
        QVERIFY(!w->treeBox()->isVisible());
        tree->trigger();
        QVERIFY(w->treeBox()->isVisible());
        // The close button hides the box and unchecks the item.
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("DicPnlClose")), Qt::LeftButton);
        QVERIFY(!w->dictionaryPanel()->isVisible());
        QVERIFY(!w->action(QStringLiteral("pnlDict"))->isChecked());

        // Hiding the second toolbar clears showToolbars[1] and lowers the bar area's maximum
        // height from 93 to 62.
        QWidget* bars = w->findChild<QWidget*>(QStringLiteral("ControlBar3"));
        QCOMPARE(bars->height(), 93);
        w->action(QStringLiteral("pnlKeys2"))->trigger();
        QVERIFY(!w->toolBar(QStringLiteral("ToolBr"))->isVisible());
        QVERIFY(!w->settings().showToolbars[1]);
        QCOMPARE(bars->maximumHeight(), 62);
        // Turned back on, since the settings persist in the shared config folder.
        w->action(QStringLiteral("pnlKeys2"))->trigger();
        w->close();
    }

    void editCommands()
    {
        auto w = makeWindow();
        w->openFiles({kEntries + "10319.x4"});
        ExforEditor* ed = w->activeEditor();
        TextDocument& doc = ed->document();
        const int lines = doc.lineCount();
        // The line and analysis counts before the paste are the baseline for what follows.
        const int analyses = w->analysisCount();

        // Pasted tabs become blanks at the 11-column stops; the tree follows.
        QApplication::clipboard()->setText(QStringLiteral("COMMENT\tA\tB\nX\tY\n"));
        doc.setCaret(4, 1);
        QCoreApplication::processEvents();
        w->action(QStringLiteral("EditPaste"))->trigger();
        QCOMPARE(doc.line(4), std::string_view("COMMENT    A          B"));
        QCOMPARE(doc.line(5), std::string_view("X          Y"));
        QCOMPARE(doc.lineCount(), lines + 2);
        // The paste triggers a new analysis whose line count matches the document.
        QVERIFY(w->analysisCount() > analyses);
        QVERIFY(doc.isModified());
        QCOMPARE(w->analysis().lineCount, lines + 2);

        // One undo takes the whole paste back.
        w->updateActions();
        w->action(QStringLiteral("EditUndo"))->trigger();
        QCOMPARE(doc.lineCount(), lines);
        QCOMPARE(w->analysis().lineCount, lines);
        w->updateActions();
        w->action(QStringLiteral("EditRedo"))->trigger();
        QCOMPARE(doc.lineCount(), lines + 2);

        // Cut and delete of a selection, and select all.
        doc.setSelection(4, 1, 6, 1);
        w->updateActions();
        w->action(QStringLiteral("EditCut"))->trigger();
        QCOMPARE(doc.lineCount(), lines);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("COMMENT    A          B\nX          Y\n"));
        w->action(QStringLiteral("EditSelectAll"))->trigger();
        QVERIFY(doc.hasSelection());
        w->updateActions();
        // Deleting everything leaves one empty line and an empty tree.
        w->action(QStringLiteral("EditDelete"))->trigger();
        QCOMPARE(doc.lineCount(), 1);
        QCOMPARE(w->entryTree()->tree().size(), 0);

        // The editor's own keys run the window's commands.
        QApplication::setActiveWindow(w.get());
        ed->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("A\tB"));
        QCoreApplication::processEvents();
        QTest::keyClick(ed, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(doc.line(1), std::string_view("A          B"));
        // The stops are absolute columns: the second paste starts at column 13, so its tab gives 9
        // blanks and B lands at column 23.
        QTest::keyClick(ed, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(doc.line(1), std::string_view("A          BA         B"));
        discard(*w);
    }

    // A tree click puts its record in the middle of the editor.
    void treeClickCentresTheRecord()
    {
        auto w = makeWindow();
        w->resize(1280, 860);
        w->openFiles({kEntries + "10333.x4"});
        ExforEditor* ed = w->activeEditor();
        QCoreApplication::processEvents();
        // The number of lines the editor can show, read from Scintilla after events have run.
        const int onScreen = static_cast<int>(ed->SendScintilla(QsciScintillaBase::SCI_LINESONSCREEN));
        QVERIFY(onScreen > 10);
        for (int line : {600, 300, 2}) {
            emit w->entryTree()->nodeActivated(line);
            QCOMPARE(ed->document().caretLine(), line);
            const int row = line - 1 - ed->firstVisibleLine(); // the record's row on screen
            QVERIFY2(line < onScreen / 2 ? row == line - 1 : std::abs(row - onScreen / 2) <= 1,
                     qPrintable(QStringLiteral("line %1 shown in row %2 of %3").arg(line).arg(row).arg(onScreen)));
        }
        discard(*w);
    }

    // The "Entry Number" and "Entry Date" groups are wide enough for the whole
    // number, date and calendar arrow in the font of the desktop.
    void entryGroupsShowTheirWholeContents()
    {
        auto w = makeWindow();
        w->openFiles({kEntries + "10319.x4"});
        QCoreApplication::processEvents();
        QDateEdit* date = w->entryDateEdit();
        QLineEdit* number = w->entryNumberEdit();
        QVERIFY(date->isVisible() && number->isVisible());
        QVERIFY(date->width() >= date->sizeHint().width());
        // Five W characters serve as the width floor for the entry number.
        QVERIFY(number->width() >= number->fontMetrics().horizontalAdvance(QStringLiteral("WWWWW")));
        // Side by side, the date group after the number group.
        QVERIFY(date->parentWidget()->geometry().left() > number->parentWidget()->geometry().right());
        discard(*w);
    }

    // Ctrl+S saves, as F2 does.
    void ctrlSSaves()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("10319.x4"));
        QVERIFY(QFile::copy(kEntries + "10319.x4", path));
        // The owner gets read and write permission on the copy, so the save can overwrite it.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        auto w = makeWindow();
        w->openFiles({path});
        ExforEditor* ed = w->activeEditor();
        TextDocument& doc = ed->document();
        // The edit marks the document modified; Ctrl+S in the editor must clear the flag and write
        // the new line to disk.
        doc.replaceLine(4, "INSTITUTE  (1USABNL)");
        QVERIFY(doc.isModified());
        const QList<QKeySequence> keys = w->action(QStringLiteral("FileSv"))->shortcuts();
        QVERIFY(keys.contains(QKeySequence(QStringLiteral("F2"))));
        QApplication::setActiveWindow(w.get());
        ed->setFocus();
        w->updateActions();
        QTest::keyClick(ed, Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!doc.isModified());
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("INSTITUTE  (1USABNL)"));
        discard(*w);
    }

    void stripColumns67to80()
    {
        auto w = makeWindow();
        w->openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/trans/prelim.1470")});
        TextDocument& doc = w->activeEditor()->document();
        QVERIFY(doc.line(2).size() > 66);
        doc.setCaret(3, 5);
        w->useIdColumnsBox()->setChecked(false);
        QVERIFY(doc.line(2).size() <= 66);
        QCOMPARE(doc.caretLine(), 3);
        QCOMPARE(doc.caretColumn(), 5);
        // A tab change checks the box again.
        w->openFiles({kEntries + "10319.x4"});
        QVERIFY(w->useIdColumnsBox()->isChecked());
        discard(*w);
    }

    void printsToPdf()
    {
        QTemporaryDir dir;
        // Prints to a PDF file; more than 1000 bytes is taken as proof that something was printed.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        auto w = makeWindow();
        w->openFiles({kEntries + "10319.x4"});
        PrintLines(printer, w->activeEditor()->document(), w->activeEditor()->font());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("out.pdf"))).size() > 1000);
        discard(*w);
    }
};

// The test runner for this class; the moc include follows because the Q_OBJECT class is declared
// in this file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"

// TRANS mode through the main window: new TRANS files, opening, saving,
// adding and taking out entries, TRANS Information, the tree, start-up and
// exit, and the outside programs on the TRANS document.
#include "entry/areatable.h"
#include "entry/clock.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "whenmodal.h"
#include "tools/checkresultframe.h"
#include "tools/toolcommands.h"
#include "tools/toolshookup.h"
#include "tools/orderresultsdialog.h"
#include "entry/centeridbox.h"
#include "trans/newtrans.h"
#include "trans/transidentifierframe.h"
#include "trans/newexchangefiledialog.h"
#include "trans/transdocument.h"
#include "trans/transedit.h"
#include "trans/transhookup.h"
#include "trans/transinformationdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <filesystem>
#include <functional>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Root folder of the reference EXFOR data, fixed at build time through CALDERA_EXFOR_DIR.
// copyEntry and copyPrelim copy from its entries and trans folders, and several tests compare
// their output with files under it byte for byte.
const QString kExfor = QStringLiteral(CALDERA_EXFOR_DIR);

// Returns the whole file text, or an empty string when ReadTextFile fails. The error text is
// dropped, so an unreadable file and an empty file compare equal here.
std::string readFile(const QString& path)
{
    std::string text, error;
    return ReadTextFile(path.toStdString(), text, error) ? text : std::string();
}

// Counts only the nodes of kind Entry, so SUBENT and other nodes do not change the count. Tests
// use it to see whether the tree view followed each change made to the TRANS text.
int entryNodes(const StructureTree& tree)
{
    int n = 0;
    for (const auto& node : tree.nodes)
        n += node.kind == NodeKind::Entry ? 1 : 0;
    return n;
}

} // namespace

// Each slot gets new config and work folders from init. Prompts and file dialogs are answered from
// the queues in m_prompter and m_chooser. Those queues must be filled before the action that reads
// them runs, because the action blocks until its question or dialog is answered.
class TestTrans : public QObject {
    Q_OBJECT
private:
    // Builds a window wired to the scripted prompter and chooser, then attaches the tools and
    // TRANS hookups that provide the actions tested here. When a work folder exists, the last
    // TRANS catalogue is set to that folder and the entry catalogue to its entries subfolder. New
    // TRANS files and file dialogs then start inside the temporary folders. For example,
    // FileNewEmptTrns names TRANS.000 in the work folder.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = test::newTestWindow(m_prompter, m_chooser);
        new ToolsHookup(*w);
        new TransHookup(*w);
        if (m_work) {
            QDir().mkpath(entriesFolder());
            w->settings().lastTransCatalog = m_work->path().toStdString();
            w->settings().lastEntryForTransCatalog = entriesFolder().toStdString();
        }
        w->show();
        return w;
    }
    // Dereferences findChild without a check, so it needs a window from makeWindow, where
    // TransHookup was attached. doc() reaches the TRANS document through it.
    TransHookup& trans(MainWindow& w) { return *w.findChild<TransHookup*>(); }
    TransDocument& doc(MainWindow& w) { return trans(w).document(); }
    QString entriesFolder() const { return m_work->filePath(QStringLiteral("entries")); }
    // Any earlier copy is removed first because QFile::copy will not overwrite an existing file.
    // The copy is then made owner read and write, so tests can edit it or have it replaced
    // whatever the reference file's mode is.
    QString copyEntry(const QString& name)
    {
        QDir().mkpath(entriesFolder());
        const QString to = entriesFolder() + QLatin1Char('/') + name;
        QFile::remove(to);
        QFile::copy(kExfor + QStringLiteral("/entries/") + name, to);
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
    // Same steps as copyEntry, but prelim.1470 goes to the top of the work folder, where TRANS
    // files live in these tests.
    QString copyPrelim()
    {
        const QString to = m_work->filePath(QStringLiteral("prelim.1470"));
        QFile::remove(to);
        QFile::copy(kExfor + QStringLiteral("/trans/prelim.1470"), to);
        QFile(to).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }
    // The path is queued before FileOpenTrns runs because the action's open dialog takes the next
    // queued answer.
    void openTrans(MainWindow& w, const QString& path)
    {
        m_chooser.openAnswers.enqueue({path});
        run(w, "FileOpenTrns");
    }
    // The caret into a line of the TRANS editor, as a click would put it.
    void caretTo(MainWindow& w, int line)
    {
        w.transEditor()->document().setCaret(line, 1);
        emit w.transEditor()->clicked();
    }
    // Triggers an action as the user would once the enabling rules ran.
    static void run(MainWindow& w, const char* name)
    {
        // updateActions runs first so the enabled state matches the current document and mode. A
        // disabled action fails the check, which names the action, and returns from this helper
        // without triggering it.
        w.updateActions();
        QAction* a = w.action(QString::fromLatin1(name));
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }
    // Looks the action up by object name in the tree's popup menu. findChild gives null for an
    // unknown name, and callers trigger the result directly.
    QAction* popupItem(MainWindow& w, const char* name)
    {
        return trans(w).treePopup()->findChild<QAction*>(QString::fromLatin1(name));
    }
    // The other documents are discarded and the TRANS text is marked unmodified before closing.
    // This keeps a save question about the TRANS text from coming up with no scripted answer left.
    void closeQuietly(MainWindow& w)
    {
        test::discardDocuments(w);
        if (TextDocument* t = doc(w).document())
            t->setModified(false);
        w.close();
    }

    // Returns queued answers and choices in order and records each message text, which tests
    // compare with texts() and messages().
    ScriptedPrompter m_prompter;
    // Holds separate queues for open, save and folder answers, and records each dialog title in
    // titles.
    test::ScriptedFileChooser m_chooser;
    // Both temporary folders are created again by init for each test, so files and settings never
    // carry over from one test to the next.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;

private slots:
    // The date is fixed so the ordering output matches the reference file prelim.1470.ord compared
    // in checkAndOrderOnTheTransDocument.
    void initTestCase()
    {
        // The ordering program dates its TRANS label from the clock.
        qputenv("CALDERA_TODAY", "20261212");
    }
    // Resetting the prompter and chooser clears any queued answers and recorded texts that an
    // earlier test left unused.
    void init()
    {
        test::freshFolders(m_config, m_work);
        m_prompter = ScriptedPrompter();
        m_chooser = test::ScriptedFileChooser();
    }

    void actionsAreShownOnceWired()
    {
        // Checks all twelve TRANS actions are visible once both hookups are attached.
        auto w = makeWindow();
        for (const char* name : {"flNewTRANStrns", "FileNewEmptTrns", "FileOpenTrns", "FileSvTrns", "FileSaveAsTrns",
                                 "flCloseTrns", "flAddEntrTrns", "srvDtBsTrns", "inpAddTRANS", "prcCheckTrns",
                                 "srvCheckerTrns", "prcNumbLnTrns"})
            QVERIFY2(w->action(QString::fromLatin1(name))->isVisible(), name);
        // Nothing open: Close and Add Entry wait for a TRANS file.
        QVERIFY(!w->action(QStringLiteral("flCloseTrns"))->isEnabled());
        QVERIFY(!w->action(QStringLiteral("flAddEntrTrns"))->isEnabled());
        // Add to TRANS without a TRANS file says so.
        run(*w, "inpAddTRANS");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"WARNING: no TRANS file is opened"});
        closeQuietly(*w);
    }

    // New TRANS "TRANS", area 3, number 001 from three entries; then each
    // entry taken out gives its file back byte for byte.
    void newTransFromThreeEntriesAndTakeOutEach()
    {
        // The scoped clock fixes the date, which the TRANS record written below carries as
        // 20261212.
        ScopedClock clock(Date{2026, 12, 12});
        const QStringList files = {copyEntry(QStringLiteral("30083.x4")), copyEntry(QStringLiteral("30348.x4")),
                                   copyEntry(QStringLiteral("30418.x4"))};
        auto w = makeWindow();
        w->setTransMode(true);
        // These three paths answer the chooser opened by the dialog's Add Entries button.
        m_chooser.openAnswers.enqueue(files);
        // The handler is set up before run because the dialog is modal and run does not return
        // until it closes.
        test::WhenModal<NewExchangeFileDialog>([](NewExchangeFileDialog* d) {
            NewExchangeFileDialog& dlg = *d;
            QCOMPARE(dlg.windowTitle(), QStringLiteral("New Exchange File"));
            QCOMPARE(dlg.prefixList()->currentText(), QStringLiteral("PRELIM"));
            // Index 1 picks the TRANS prefix, so the file is named TRANS.3001 rather than the
            // default PRELIM.3001.
            dlg.prefixList()->setCurrentIndex(1);
            dlg.identifierFrame()->centerList()->setCurrentIndex(AreaIndex('3'));
            QCOMPARE(dlg.identifierFrame()->numberEdit()->text(), QStringLiteral("000"));
            dlg.identifierFrame()->downButton()->click(); // 000 -> 999
            dlg.identifierFrame()->upButton()->click();   // 999 -> 001
            QCOMPARE(dlg.identifierFrame()->numberEdit()->text(), QStringLiteral("001"));
            dlg.button(QStringLiteral("Add Entries"))->click();
            // Entries added from files are listed checked, so OK takes all three.
            QCOMPARE(dlg.entryList()->topLevelItemCount(), 3);
            QCOMPARE(dlg.entryList()->topLevelItem(0)->checkState(0), Qt::Checked);
            QDialogButtonBox* box = dlg.findChild<QDialogButtonBox*>();
            box->button(QDialogButtonBox::Ok)->click();
        });
        run(*w, "flNewTRANStrns");
        // An empty record shows the whole creation asked no question and reported no error.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        const QString path = m_work->filePath(QStringLiteral("TRANS.3001"));
        QVERIFY(QFile::exists(path));
        QCOMPARE(w->settings().centerId, AreaIndex('3'));
        QVERIFY(w->transMode());
        QCOMPARE(doc(*w).path(), path.toStdString());
        QCOMPARE(doc(*w).state(), TransState::Named);
        QCOMPARE(w->transBox()->title(), path);
        QCOMPARE(entryNodes(w->transTree()->tree()), 3);
        // The first record holds the prefix, area 3 with number 001 as 3001, and the clock's date.
        // The last record closes the file.
        const std::vector<std::string> written = TextRecords(readFile(path));
        QCOMPARE(written.front(), std::string("TRANS             3001   20261212"));
        QCOMPARE(written.back(), std::string("ENDTRANS"));

        // Each take-out switches the window to entry mode, so TRANS mode is turned back on at the
        // start of every pass.
        for (int k = 0; k < 3; ++k) {
            w->setTransMode(true);
            const TransEntry e = doc(*w).analysis().entries[static_cast<size_t>(k)];
            // Puts the caret three lines into the k-th entry. inpEditTrns takes out the entry
            // under the caret and writes it to the entries folder as its number followed by
            // _Trns.EXF.
            caretTo(*w, e.entryLine + 3);
            popupItem(*w, "inpEditTrns")->trigger();
            const QString out = entriesFolder() + QLatin1Char('/') + QString::fromStdString(e.entryNumber)
                + QStringLiteral("_Trns.EXF");
            QVERIFY2(QFile::exists(out), qPrintable(out));
            // The taken-out text must equal the source file exactly, so building the TRANS and
            // taking out entries loses no bytes.
            QCOMPARE(readFile(out), readFile(files[k]));
            QVERIFY(!w->transMode());
            // The file opens in a new active tab in state Created, with the caret on its first
            // line.
            QCOMPARE(w->workspace().slot(w->activeIndex()).fileName, out.toStdString());
            QCOMPARE(w->workspace().slot(w->activeIndex()).state, DocState::Created);
            QCOMPARE(w->activeDocument()->caretLine(), 1);
        }
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        closeQuietly(*w);
    }

    // The dialog refuses OK while the number is empty or 0; a folder chosen
    // without a trailing separator still gets the name in it.
    void newTransDialogRefusalsAndFolder()
    {
        const QString file = copyEntry(QStringLiteral("30083.x4"));
        const QString folder = m_work->filePath(QStringLiteral("out"));
        QDir().mkpath(folder);
        auto w = makeWindow();
        w->setTransMode(true);
        m_chooser.openAnswers.enqueue({file});
        // Answers the folder chooser opened by the path button. The chosen folder has no trailing
        // separator.
        m_chooser.folderAnswers.enqueue(folder);
        test::WhenModal<NewExchangeFileDialog>([this, folder](NewExchangeFileDialog* d) {
            NewExchangeFileDialog& dlg = *d;
            QCOMPARE(dlg.pathButton()->toolTip(), QStringLiteral("Path name search"));
            dlg.pathButton()->click();
            QCOMPARE(dlg.pathLabel()->text(), folder);
            dlg.identifierFrame()->centerList()->setCurrentIndex(AreaIndex('3'));
            auto ok = [&dlg] { dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); };
            // This first refused OK gives only the message about identification 000, even though
            // the entry list is also empty at this point.
            ok(); // 000 and no entries
            dlg.identifierFrame()->numberEdit()->clear();
            dlg.button(QStringLiteral("Add Entries"))->click();
            ok();
            QVERIFY(dlg.isVisible());
            // A one-digit number is padded to three digits, so 5 gives PRELIM.3005 under area 3.
            dlg.identifierFrame()->numberEdit()->setText(QStringLiteral("5"));
            dlg.button(QStringLiteral("Deselect All"))->click();
            ok();
            QVERIFY(dlg.isVisible());
            dlg.button(QStringLiteral("Select All"))->click();
            ok();
            QVERIFY(!dlg.isVisible());
        });
        run(*w, "flNewTRANStrns");
        // Each of the three refused OK clicks leaves one message, in this order. The last click,
        // with entries selected, closes the dialog.
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"Attention: File identification is 000",
                                                               "Error in TRANS number", "No selected Entries"}));
        QVERIFY(QFile::exists(folder + QStringLiteral("/PRELIM.3005")));
        // Checks the name was not joined to the folder without a separator.
        QVERIFY(!QFile::exists(m_work->filePath(QStringLiteral("outPRELIM.3005"))));
        // The chosen folder becomes the last TRANS catalogue.
        QCOMPARE(QString::fromStdString(w->settings().lastTransCatalog), folder);
        closeQuietly(*w);
    }

    // The file is read from disk, so an open entry with unsaved edits is
    // offered for saving first; Cancel stops before anything is written.
    void newTransAsksToSaveEditedOpenEntries()
    {
        const QString file = copyEntry(QStringLiteral("30083.x4"));
        auto w = makeWindow();
        w->openFiles({file});
        // Changes the title line, so the open entry has edits that are not yet on disk.
        w->activeDocument()->replaceLine(5, "TITLE      Edited before the TRANS was made");
        w->setTransMode(true);
        // The dialog script is run twice, once for each answer to the save question.
        auto makeTrans = [&] {
            test::WhenModal<NewExchangeFileDialog>([](NewExchangeFileDialog* d) {
            // No file answers are queued, so the only listed entry is the document that is already
            // open.
            NewExchangeFileDialog& dlg = *d;
                // The open document is listed unchecked.
                QCOMPARE(dlg.entryList()->topLevelItemCount(), 1);
                QCOMPARE(dlg.entryList()->topLevelItem(0)->checkState(0), Qt::Unchecked);
                dlg.identifierFrame()->centerList()->setCurrentIndex(AreaIndex('3'));
                dlg.identifierFrame()->numberEdit()->setText(QStringLiteral("7"));
                dlg.button(QStringLiteral("Select All"))->click();
                dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            });
            run(*w, "flNewTRANStrns");
        };
        const QString path = m_work->filePath(QStringLiteral("PRELIM.3007"));
        // Cancel on the save question must stop the command before any TRANS file is written.
        m_prompter.answer(Answer::Cancel);
        makeTrans();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Save changes to file " + file.toStdString() + "?"});
        QVERIFY(!QFile::exists(path));
        // Yes saves the entry first. The new TRANS then holds the edited title, which proves it
        // read the saved file, and the tab is no longer modified.
        m_prompter.answer(Answer::Yes);
        makeTrans();
        QVERIFY(QFile::exists(path));
        QVERIFY(readFile(path).find("Edited before the TRANS was made") != std::string::npos);
        QVERIFY(!w->activeDocument()->isModified());
        closeQuietly(*w);
    }

    // prelim.1470: 13 entries (13337 twice), its identifier, the first row of
    // TRANS Information and its text export, and a byte-identical "Save as".
    void openPrelimInformationAndSaveAs()
    {
        const QString path = copyPrelim();
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        // The chooser records each dialog title, so the last one shows which dialog took the path.
        QCOMPARE(m_chooser.titles.last(), QStringLiteral("Open TRANS file"));
        const TransAnalysis& a = doc(*w).analysis();
        QCOMPARE(a.entries.size(), size_t(13));
        QCOMPARE(a.transIdentifier, std::string("1470"));
        // The duplicated entry number stays as two separate entries at indexes 4 and 5, and the
        // tree shows all 13.
        QCOMPARE(a.entries[4].entryNumber, std::string("13337"));
        QCOMPARE(a.entries[5].entryNumber, std::string("13337"));
        QCOMPARE(entryNodes(w->transTree()->tree()), 13);
        // The TRANS status line shows the opened path in its file panel.
        QCOMPARE(w->transStatusLine()->panel(kPanelFile), path);
        QVERIFY(w->action(QStringLiteral("flCloseTrns"))->isEnabled());

        const QString txt = m_work->filePath(QStringLiteral("info.txt"));
        // Answers the save dialog opened by the dialog's text file button.
        m_chooser.saveAnswers.enqueue(txt);
        test::WhenModal<TransInformationDialog>([](TransInformationDialog* d) {
            TransInformationDialog& dlg = *d;
            QCOMPARE(dlg.group()->title(), QStringLiteral("Information from: prelim.1470"));
            QCOMPARE(dlg.identifierLabel()->text(), QStringLiteral("1470"));
            // No ScopedClock is active, so the date field shows the real current date.
            QCOMPARE(dlg.dateEdit()->date(), QDate::currentDate());
            QTableWidget* g = dlg.grid();
            QCOMPARE(g->rowCount(), 13);
            QStringList first;
            for (int c = 0; c < 4; ++c)
                first << g->item(0, c)->text();
            // The first four columns of row 0, joined with bars, come from the first entry, 11681.
            QCOMPARE(first.join(QStringLiteral(" | ")), QStringLiteral("11681 | C | R.Fulwood | P,KAPL-1770,65,195704"));
            // An author list of one name: the name without its parenthesis.
            QCOMPARE(g->item(6, 0)->text() + QStringLiteral(" | ") + g->item(6, 2)->text(),
                     QStringLiteral("14627 | L.Winsberg"));
            QCOMPARE(g->item(11, 2)->text(), QStringLiteral("W.J.Maeck"));
            // The database button stays hidden because no exporter has been given to the hookup.
            QVERIFY(!dlg.databaseButton()->isVisible());
            // Column 4 takes the user's comment, and the export below carries it at the end of the
            // first row.
            g->item(0, 4)->setText(QStringLiteral("first"));
            dlg.textFileButton()->click();
            dlg.accept();
        });
        run(*w, "srvDtBsTrns");
        QCOMPARE(m_chooser.titles.last(), QStringLiteral("Export TRANS Information to Text File"));
        // Confirmation that the export file was saved, with the path chosen above.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{txt.toStdString() + " was saved"});
        const auto lines = TextRecords(readFile(txt));
        QCOMPARE(lines.size(), size_t(16));
        QCOMPARE(lines[0], std::string("Exchange File Identification: 1470"));
        QVERIFY(lines[3].starts_with("11681   C     R.Fulwood           P,KAPL-1770,65,195704         first"));
        // The second column of that row is blank, so the author starts after spaces.
        QVERIFY2(lines[9].starts_with("14627         L.Winsberg          "), lines[9].c_str());

        const QString copy = m_work->filePath(QStringLiteral("copy.1470"));
        m_chooser.saveAnswers.enqueue(copy);
        run(*w, "FileSaveAsTrns");
        // Save As writes the document unchanged, and the document's path and group box title move
        // to the copy.
        QCOMPARE(readFile(copy), readFile(kExfor + QStringLiteral("/trans/prelim.1470")));
        QCOMPARE(doc(*w).path(), copy.toStdString());
        QCOMPARE(w->transBox()->title(), copy);
        closeQuietly(*w);
    }

    // "Data Base" shows once the office feature gives an exporter, which gets
    // the rows with the user's comments.
    void databaseExportSeam()
    {
        const QString path = copyPrelim();
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        std::vector<std::vector<std::string>> table;
        // Installing an exporter is what makes the database button visible. The lambda stores the
        // table TransInfoTable builds so the test can inspect it.
        trans(*w).setDatabaseExport(
            [&table](const TransInformation& info, QWidget*) { table = TransInfoTable(info); });
        test::WhenModal<TransInformationDialog>([](TransInformationDialog* dlg) {
            QVERIFY(dlg->databaseButton()->isVisible());
            dlg->grid()->item(1, 4)->setText(QStringLiteral("note"));
            dlg->databaseButton()->click();
            dlg->accept();
        });
        run(*w, "srvDtBsTrns");
        // The table has 14 rows for 13 entries, so grid row 1 comes out as table row 2. That row
        // holds identifier 1470 in column 0, entry 13053 in column 2 and the typed note in column
        // 6.
        QCOMPARE(table.size(), size_t(14));
        QCOMPARE(table[2][0], std::string("1470"));
        QCOMPARE(table[2][2], std::string("13053"));
        QCOMPARE(table[2][6], std::string("note"));
        closeQuietly(*w);
    }

    // Take out 14627, edit it and add it back: Yes keeps 13 entries with the
    // edit in place, No gives 14 with the new version after the old one.
    void takeOutEditAndAddBack_data()
    {
        // Each row gives the answer to the question about deleting the old version: Yes deletes
        // it, No keeps it.
        QTest::addColumn<bool>("deleteOld");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void takeOutEditAndAddBack()
    {
        QFETCH(bool, deleteOld);
        const QString path = copyPrelim();
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        caretTo(*w, 790);
        // A double click runs the TRANS EDIT: the entry comes out.
        emit w->transEditor()->doubleClicked();
        QVERIFY(!w->transMode());
        const QString out = entriesFolder() + QStringLiteral("/14627_Trns.EXF");
        QCOMPARE(QString::fromStdString(w->workspace().slot(w->activeIndex()).fileName), out);
        TextDocument* entry = w->activeDocument();
        // The tab holds only the taken-out entry, starting with its ENTRY record.
        QCOMPARE(std::string(entry->line(1)).substr(0, 22), std::string("ENTRY            14627"));
        const std::string edited = "TITLE      An edited title";
        const int titleLine = 5;
        entry->replaceLine(titleLine, edited);

        // Answers are queued in the order the two questions come: delete the old version, then
        // close the taken-out file.
        m_prompter.answer(deleteOld ? Answer::Yes : Answer::No);
        m_prompter.answer(Answer::Yes); // "Close file ...?"
        run(*w, "inpAddTRANS");
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"File 1470 contains ENTRY 14627. Delete old version?",
                                                               "Close file " + out.toStdString() + "?"}));
        QVERIFY(w->transMode());
        // Yes to the close question closes the entry tab and returns to TRANS mode.
        QCOMPARE(w->documentCount(), 0);
        const TransAnalysis& a = doc(*w).analysis();
        QCOMPARE(a.entries.size(), size_t(deleteOld ? 13 : 14));
        // With Yes the new version takes the old index 6. With No the old one stays at 6 and the
        // new one lands right after it at 7. Either way 14628 follows.
        const TransEntry& added = a.entries[deleteOld ? 6 : 7];
        QCOMPARE(added.entryNumber, std::string("14627"));
        QCOMPARE(std::string(doc(*w).document()->line(added.entryLine + titleLine - 1)), edited);
        QCOMPARE(a.entries[deleteOld ? 7 : 8].entryNumber, std::string("14628"));
        // The caret ends on the first line of the added entry, and the TRANS text is left modified
        // and unsaved.
        QCOMPARE(doc(*w).document()->caretLine(), added.entryLine);
        QVERIFY(doc(*w).modified());
        closeQuietly(*w);
    }

    // Text from the file never names a path: an ENTRY record whose number is
    // "../../../x" is refused and nothing is created.
    void takeOutRefusesAPathAsEntryNumber()
    {
        std::string text = readFile(copyPrelim());
        const std::string old = "ENTRY            14627";
        text.replace(text.find(old), old.size(), "ENTRY      ../../../x");
        const QString path = m_work->filePath(QStringLiteral("bad.1470"));
        std::string error;
        QVERIFY(WriteFileAtomic(path.toStdString(), text, error));
        QDir().mkpath(entriesFolder());
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        // A listing taken before the command lets the test show that nothing at all was created in
        // the work folder.
        const QStringList before = QDir(m_work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        caretTo(*w, 790);
        popupItem(*w, "inpEditTrns")->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Error in ENTRY number"});
        QVERIFY(w->transMode());
        QCOMPARE(w->documentCount(), 0);
        QCOMPARE(QDir(m_work->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QVERIFY(QDir(entriesFolder()).isEmpty());
        // Also checks the file name the unchecked number would have produced.
        QVERIFY(!QFile::exists(entriesFolder() + QStringLiteral("/../../../x_Trns.EXF")));
        closeQuietly(*w);
    }

    // A taken-out file that exists is not silently emptied: closed, it is
    // asked about (No keeps it); open in a tab, its text is replaced on Yes.
    void takeOutAsksAboutAnExistingFile()
    {
        const QString path = copyPrelim();
        const QString out = entriesFolder() + QStringLiteral("/14627_Trns.EXF");
        auto w = makeWindow();
        std::string error;
        // A file already exists where the take-out will write.
        QVERIFY(WriteFileAtomic(out.toStdString(), "keep me\n", error));
        w->setTransMode(true);
        openTrans(*w, path);
        caretTo(*w, 790);
        // No keeps the existing file. Its content stays, and no tab is opened.
        m_prompter.answer(Answer::No);
        popupItem(*w, "inpEditTrns")->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"File " + out.toStdString() + " exists. Replace it?"});
        QCOMPARE(readFile(out), std::string("keep me\n"));
        QCOMPARE(w->documentCount(), 0);
        QVERIFY(w->transMode());

        // The same file is now open in a tab, so the question changes to replacing the tab's
        // contents.
        w->openFiles({out});
        const std::string before = w->activeDocument()->text();
        w->setTransMode(true);
        m_prompter.clear();
        m_prompter.answer(Answer::Yes);
        popupItem(*w, "inpEditTrns")->trigger();
        QCOMPARE(m_prompter.texts(),
                 std::vector<std::string>{"File " + out.toStdString() + " is already opened. Replace its context?"});
        QCOMPARE(w->documentCount(), 1);
        QVERIFY(!w->transMode());
        // Index 6 is entry 14627, and the tab now holds exactly that entry's text taken from the
        // TRANS document.
        const TransEntry& e = doc(*w).analysis().entries[6];
        QCOMPARE(w->activeDocument()->text(), TransEntryText(*doc(*w).document(), e));
        QVERIFY(w->activeDocument()->isModified());
        QCOMPARE(w->workspace().slot(0).state, DocState::Created);
        // One undo step gives the old text back.
        w->activeDocument()->undo();
        QCOMPARE(w->activeDocument()->text(), before);
        closeQuietly(*w);
    }

    // An unreadable second file answered No leaves the existing TRANS file as
    // it was, and no TRANS document is opened.
    void unreadableEntryLeavesAnExistingTransUntouched()
    {
        const QString a = copyEntry(QStringLiteral("30083.x4"));
        // This path is never created, so loading it fails.
        const QString gone = entriesFolder() + QStringLiteral("/30999.x4");
        // Default prefix PRELIM, area 3 and number 001 name the target, which the test writes
        // beforehand with other text.
        const QString target = m_work->filePath(QStringLiteral("PRELIM.3001"));
        std::string error;
        QVERIFY(WriteFileAtomic(target.toStdString(), "old TRANS\n", error));
        auto w = makeWindow();
        w->setTransMode(true);
        m_chooser.openAnswers.enqueue({a, gone});
        test::WhenModal<NewExchangeFileDialog>([](NewExchangeFileDialog* d) {
            NewExchangeFileDialog& dlg = *d;
            dlg.identifierFrame()->centerList()->setCurrentIndex(AreaIndex('3'));
            dlg.identifierFrame()->numberEdit()->setText(QStringLiteral("001"));
            dlg.button(QStringLiteral("Add Entries"))->click();
            dlg.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        // Answers are queued in the order the questions come: replace the existing file, then
        // continue after the load error.
        m_prompter.answer(Answer::Yes); // replace it?
        m_prompter.answer(Answer::No);  // continue?
        run(*w, "flNewTRANStrns");
        QCOMPARE(m_prompter.texts(),
                 (std::vector<std::string>{"File " + target.toStdString() + " exists. Replace it?",
                                           "Loading error of " + gone.toStdString() + ". Continue?"}));
        // Although replacing was accepted, stopping at the load error leaves the old file
        // untouched.
        QCOMPARE(readFile(target), std::string("old TRANS\n"));
        QVERIFY(!doc(*w).isOpen());
        closeQuietly(*w);
    }

    // Add Entry: after, before or at the end; a file that cannot be read
    // stops the rest but keeps what went in; the state becomes 2.
    void addEntryFromDisk()
    {
        const QString path = copyPrelim();
        const QString a = copyEntry(QStringLiteral("30083.x4"));
        const QString b = copyEntry(QStringLiteral("30418.x4"));
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        caretTo(*w, 790);
        // The middle file does not exist. Reading stops there, so the third file is not added by
        // this command.
        m_chooser.openAnswers.enqueue({a, entriesFolder() + QStringLiteral("/gone.x4"), b});
        // Choice index 1 is the second option offered in the ENTRY Add Options message.
        m_prompter.choice(1); // Before current ENTRY
        run(*w, "flAddEntrTrns");
        QCOMPARE(m_chooser.titles.last(), QStringLiteral("Select Entries forTRANS"));
        QCOMPARE(m_prompter.messages()[0].group, std::string("ENTRY Add Options"));
        QCOMPARE(m_prompter.texts()[1], "Error Of ENTRY add " + entriesFolder().toStdString() + "/gone.x4");
        const TransAnalysis& an = doc(*w).analysis();
        QCOMPARE(an.entries.size(), size_t(14));
        QCOMPARE(an.entries[6].entryNumber, std::string("30083"));
        QCOMPARE(an.entries[6].entryLine, 780);
        QCOMPARE(an.entries[7].entryNumber, std::string("14627"));
        QCOMPARE(doc(*w).state(), TransState::Added);
        QCOMPARE(doc(*w).document()->caretLine(), 780);

        // On the TRANS record only "End of TRANS" is offered: before ENDTRANS.
        m_prompter.clear();
        caretTo(*w, 1);
        m_chooser.openAnswers.enqueue({b});
        m_prompter.choice(0);
        run(*w, "flAddEntrTrns");
        QCOMPARE(doc(*w).analysis().entries.size(), size_t(15));
        QCOMPARE(doc(*w).analysis().entries.back().entryNumber, std::string("30418"));
        // ENDTRANS follows directly after the ENDENTRY of the new last entry.
        QCOMPARE(doc(*w).analysis().endtransLine, doc(*w).analysis().entries.back().endentryLine + 1);
        // One undo step takes the whole command back, and the tree follows.
        run(*w, "EditUndTrns");
        QCOMPARE(doc(*w).analysis().entries.size(), size_t(14));
        QCOMPARE(entryNodes(w->transTree()->tree()), 14);
        closeQuietly(*w);
    }

    // Without ENDTRANS the new entry goes after the last record, never inside
    // the last entry, and whole records are inserted.
    void addToTransWithoutEndtrans()
    {
        const QString path = m_work->filePath(QStringLiteral("TRANS.3002"));
        std::string error;
        // The TRANS file has one empty entry, no ENDTRANS record and no final newline.
        QVERIFY(WriteFileAtomic(path.toStdString(), "TRANS             3002\nENTRY            30001\nENDENTRY", error));
        const QString entry = copyEntry(QStringLiteral("30418.x4"));
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        // Entry mode with the entry file open makes it the active document that inpAddTRANS adds
        // to the TRANS.
        w->setTransMode(false);
        w->openFiles({entry});
        m_prompter.choice(0); // the TRANS caret is on the TRANS record: End of TRANS
        run(*w, "inpAddTRANS");
        const TextDocument& t = *doc(*w).document();
        QCOMPARE(std::string(t.line(3)), std::string("ENDENTRY"));
        QCOMPARE(std::string(t.line(4)).substr(0, 22), std::string("ENTRY            30418"));
        QCOMPARE(doc(*w).analysis().entries.size(), size_t(2));
        // After the command, the clipboard holds the entry file's full text.
        QCOMPARE(QApplication::clipboard()->text().toStdString(), readFile(entry));
        // Not a taken-out file: no question about closing it.
        QCOMPARE(m_prompter.messages().size(), size_t(1));
        closeQuietly(*w);
    }

    // Empty file, Save (state 0 asks for a name), Close with its question,
    // the reopen list and Reopen.
    void emptyFileSaveCloseAndReopen()
    {
        auto w = makeWindow();
        w->setTransMode(true);
        run(*w, "FileNewEmptTrns");
        QCOMPARE(doc(*w).state(), TransState::New);
        // An empty file gets the default name TRANS.000 in the last TRANS catalogue, but nothing
        // is written until it is saved.
        QCOMPARE(doc(*w).path(), (std::filesystem::path(m_work->path().toStdString()) / "TRANS.000").string());
        QVERIFY(!QFile::exists(m_work->filePath(QStringLiteral("TRANS.000"))));
        // Inserting lines makes the document modified, so Close asks about saving.
        doc(*w).document()->insertLines(1, {"TRANS             3003", "ENDTRANS"});

        // Close: Cancel keeps it; Yes on a new document asks for a name.
        m_prompter.answer(Answer::Cancel);
        // Cancel on the close question keeps the document open.
        run(*w, "flCloseTrns");
        QVERIFY(doc(*w).isOpen());
        const QString named = m_work->filePath(QStringLiteral("TRANS.3003"));
        m_chooser.saveAnswers.enqueue(named);
        // In state New, Save asks for a name through the save dialog and moves the state to Named.
        run(*w, "FileSvTrns");
        QCOMPARE(m_chooser.titles.last(), QStringLiteral("Save TRANS file"));
        QCOMPARE(doc(*w).state(), TransState::Named);
        QVERIFY(QFile::exists(named));
        // The first save makes no backup because no file existed yet. The save during Close below
        // makes a .bak of it.
        QVERIFY(!QFile::exists(named + QStringLiteral(".bak")));
        doc(*w).document()->insertLines(2, {"ENTRY            30001", "ENDENTRY"});
        m_prompter.answer(Answer::Yes);
        run(*w, "flCloseTrns");
        QVERIFY(!doc(*w).isOpen());
        QVERIFY(readFile(named).find("30001") != std::string::npos);
        QVERIFY(QFile::exists(named + QStringLiteral(".bak")));
        // The closed file is put at the front of the reopen list. The tree and the group box title
        // are cleared.
        QCOMPARE(w->settings().reopenTrans.front(), named.toStdString());
        QVERIFY(w->transTree()->tree().nodes.empty());
        QCOMPARE(w->transBox()->title(), QString());
        QAction* item = w->menus().transReopenItems().first();
        QVERIFY(item->isVisible());
        QCOMPARE(item->text(), named);
        // Reopening a file takes it out of the list, which leaves the list empty.
        item->trigger();
        QVERIFY(doc(*w).isOpen());
        QCOMPARE(doc(*w).path(), named.toStdString());
        QVERIFY(w->settings().reopenTrans.empty());
        // A missing file is reported and stays in the list.
        doc(*w).close();
        QFile::remove(named);
        m_prompter.clear();
        w->menus().transReopenItems().first()->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"File " + named.toStdString() + " does not exist"});
        QCOMPARE(w->settings().reopenTrans.size(), size_t(1));
        closeQuietly(*w);
    }

    // A modified TRANS asks at exit; after a restart the TRANS file is open
    // again in TRANS mode.
    void exitAsksAndRestartReopens()
    {
        const QString path = copyPrelim();
        {
            auto w = makeWindow();
            w->setTransMode(true);
            openTrans(*w, path);
            // Changing the TRANS record makes the document modified, so exit asks about saving.
            doc(*w).document()->replaceLine(1, "TRANS             1470   20261212");
            // No to the exit question makes close return false before any save question is asked.
            m_prompter.answer(Answer::No); // Exit the program?
            QVERIFY(!w->close());
            QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Exit the program?"});
            // Yes to exit, then Cancel to the save question, still keeps the window open.
            m_prompter.answer(Answer::Yes);
            m_prompter.answer(Answer::Cancel); // Save changes?
            QVERIFY(!w->close());
            QCOMPARE(m_prompter.texts().back(), "Save changes to file " + path.toStdString() + "?");
            // Yes to exit and No to saving closes the window without writing, so the file still
            // equals the reference.
            m_prompter.answer(Answer::Yes);
            m_prompter.answer(Answer::No);
            QVERIFY(w->close());
        }
        QCOMPARE(readFile(path), readFile(kExfor + QStringLiteral("/trans/prelim.1470")));
        m_prompter.clear();
        // The new window uses the same config folder, so it reopens the TRANS file in TRANS mode
        // without asking anything.
        auto w = makeWindow();
        QVERIFY(w->transMode());
        QVERIFY(doc(*w).isOpen());
        QCOMPARE(doc(*w).path(), path.toStdString());
        QCOMPARE(entryNodes(w->transTree()->tree()), 13);
        QVERIFY(m_prompter.messages().empty());
        closeQuietly(*w);
    }

    // Check and Order run on the TRANS document; their results go to the
    // TRANS panel and the TRANS text. Order gives the reference records.
    void checkAndOrderOnTheTransDocument()
    {
        const QString path = copyPrelim();
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        auto* tools = w->findChild<ToolsHookup*>();
        // The TRANS text is unmodified, so Check runs without asking. Its results show in the
        // TRANS result frame, not the main one, and an .err file is written next to the TRANS
        // file.
        run(*w, "prcCheckTrns");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        QVERIFY(w->transCheckResultFrame()->isVisible());
        QCOMPARE(tools->transResults()->caption(), QStringLiteral("Errors for ") + path);
        QVERIFY(!w->checkResultFrame()->isVisible());
        QVERIFY(QFile::exists(path + QStringLiteral(".err")));
        // The checker service shows its results on the table page of the same TRANS frame.
        run(*w, "srvCheckerTrns");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        QVERIFY(tools->transResults()->tablePageActive());
        QVERIFY(w->transCheckResultFrame()->isVisible());

        QCheckBox* box = w->findChild<QCheckBox*>(QStringLiteral("ChckUseEndClTrns"));
        // The timer is queued before the modal ordering dialog opens and fires once that dialog's
        // event loop runs. It queues Yes for the question the save button raises, then closes the
        // dialog.
        QTimer::singleShot(0, [this] {
            auto* dlg = qobject_cast<OrderResultsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            m_prompter.answer(Answer::Yes);
            dlg->saveButton()->click();
            dlg->closeButton()->click();
        });
        run(*w, "prcNumbLnTrns");
        // Each reference record is normalised to 80 columns before comparing. A trailing empty
        // line of the document is dropped first.
        const std::vector<std::string> expected =
            TextRecords(readFile(kExfor + QStringLiteral("/reference/prelim.1470.ord")));
        const TextDocument& t = *doc(*w).document();
        std::vector<std::string> got;
        for (int k = 1; k <= t.lineCount(); ++k)
            got.push_back(std::string(t.line(k)));
        if (!got.empty() && got.back().empty())
            got.pop_back();
        std::vector<std::string> want;
        for (const auto& l : expected)
            want.push_back(NormaliseTo80(l));
        QCOMPARE(got, want);
        QVERIFY(box->isChecked());
        QCOMPARE(t.caretLine(), 1);
        QCOMPARE(t.caretColumn(), kTextFirst);
        QCOMPARE(entryNodes(w->transTree()->tree()), 13);

        // A modified TRANS asks before the program runs; Cancel stops it.
        m_prompter.clear();
        // Ordering left the TRANS modified, so Check first asks about saving, and Cancel stops it.
        m_prompter.answer(Answer::Cancel);
        run(*w, "prcCheckTrns");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Save TRANS before processing?"});
        closeQuietly(*w);
    }

    // Tree Delete of an ENTRY node, the refusal for other nodes, and "Use
    // 67-80  Columns" of TRANS mode.
    void treeDeleteAndIdColumns()
    {
        const QString path = copyPrelim();
        auto w = makeWindow();
        w->setTransMode(true);
        openTrans(*w, path);
        StructureTreeView* tree = w->transTree();
        int entryNode = -1, subentNode = -1;
        for (int k = 0; k < tree->tree().size(); ++k) {
            const TreeNode& n = tree->tree().nodes[static_cast<size_t>(k)];
            if (n.kind == NodeKind::Entry && n.line == 780)
                entryNode = k;
            if (n.kind == NodeKind::Subent && subentNode < 0)
                subentNode = k;
        }
        tree->selectNode(subentNode);
        // Delete on a SUBENT node is refused with a message and changes nothing.
        popupItem(*w, "cmDelTrns")->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Delete is not provided for SUBENT"});
        tree->selectNode(entryNode);
        // The line count is taken before the delete, so the check below measures the Delete and
        // the uncheck together.
        const int lines = doc(*w).document()->lineCount();
        m_prompter.answer(Answer::Yes);
        popupItem(*w, "cmDelTrns")->trigger();
        // Deleting an ENTRY node asks for confirmation, and Yes removes it, leaving 12 entries.
        QCOMPARE(m_prompter.texts().back(), std::string("Delete ENTRY 14627"));
        QCOMPARE(doc(*w).analysis().entries.size(), size_t(12));
        // FindTransEntry gives -1 when no entry has that number.
        QCOMPARE(FindTransEntry(doc(*w).analysis(), "14627"), -1);
        QCOMPARE(entryNodes(tree->tree()), 12);

        QCheckBox* box = w->findChild<QCheckBox*>(QStringLiteral("ChckUseEndClTrns"));
        QVERIFY(box->isEnabled());
        // Unchecking the box turns off columns 67 to 80 in TRANS mode. The TRANS record then reads
        // as its text left-justified to kTextLast.
        box->setChecked(false);
        const TextDocument& t = *doc(*w).document();
        QCOMPARE(std::string(t.line(1)), LeftJustify("TRANS             1470   20200624", kTextLast));
        QCOMPARE(t.lineCount(), lines - 39);
        closeQuietly(*w);
    }
};

// Creates the application and runs every private slot in declaration order. For
// takeOutEditAndAddBack, it runs once for each row of its _data function.
QTEST_MAIN(TestTrans)
#include "tst_trans.moc"

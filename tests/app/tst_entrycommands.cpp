// The bookkeeping and structure commands of the main window, driven through
// its actions on a real sample entry: flags, HISTORY A, STATUS to each SUBENT,
// tree Delete and Edit, entry number and date Set, ENTRY+ENDENTRY. Every
// command must be undone by one Undo.
#include "entry/clock.h"
#include "entry/confirmdeletiondialog.h"
#include "edit/entryidentity.h"
#include "entry/subentrychooserdialog.h"
#include "entry/statustoeachdialog.h"
#include "entry/textdocument.h"
#include "keywords/codedkeyworddialogs.h"
#include "keywords/entryrecordsdialog.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/caseformatdialog.h"
#include "main/exforeditor.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/qtprompter.h"
#include "main/structuretreeview.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "scriptedprompter.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Sample entries are opened as kEntries + name, so the trailing slash is part of the constant.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");
// init installs this date through ScopedClock, which is why every rewritten date field is expected
// as 20260312.
constexpr Date kToday{2026, 3, 12};

// Runs act on the next modal dialog as soon as it is shown (the command that
// opens it blocks in its own event loop).
void whenDialog(std::function<void(QDialog*)> act)
{
    // The timer is created on the heap and deletes itself with deleteLater once it finds a dialog.
    // It polls every 5 ms because the command that opens the dialog blocks, and timer events still
    // fire inside the dialog's nested event loop.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        // activeModalWidget is null until the dialog is shown, and a null cast just waits for the
        // next tick.
        auto* dlg = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        // The timer stops before act runs, so a tick during act, which may click buttons and spin
        // event loops, cannot run act a second time.
        timer->stop();
        timer->deleteLater();
        act(dlg);
    });
    timer->start();
}

// resize pads with spaces up to 80 columns (or cuts longer text). For example, a 66-character
// SUBENT record gains 14 blanks, so index 79 exists and can hold the column-80 flag.
std::string pad80(std::string s)
{
    s.resize(80, ' ');
    return s;
}

} // namespace

class TestEntryCommands : public QObject {
    Q_OBJECT
private:
    // init resets the scripted prompter for every test and data row, so texts() holds only the
    // messages of the current test.
    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    // Held by unique_ptr so init can replace both directories with fresh empty ones before each
    // test.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;
    // Lives from init to cleanup, so every command run by a test sees kToday as the current date.
    std::unique_ptr<ScopedClock> m_clock;

    // A window with a copy of a sample entry open and active.
    std::unique_ptr<MainWindow> open(const QString& name)
    {
        // The window is built around the scripted prompter and file chooser, so messages and file
        // questions never open real dialogs.
        auto w = caldera::test::newTestWindow(m_prompter, m_chooser);
        w->show();
        const QString target = m_work->filePath(name);
        // QFile::copy fails when the target already exists, so any leftover copy is removed first.
        QFile::remove(target);
        QFile::copy(kEntries + name, target);
        // The copy is made owner-writable so the window can save it, whatever permissions the
        // sample file carries.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        w->openFiles({target});
        return w;
    }
    // Dereferences the active document without a check, so it needs a document to be open.
    static TextDocument& doc(MainWindow& w) { return *w.activeDocument(); }
    static std::string line(MainWindow& w, int k) { return std::string(doc(w).line(k)); }
    static void caretTo(MainWindow& w, int line)
    {
        doc(w).setCaret(line, 1);
        // Lets the window take in the new caret position before the next command reads it.
        w.updateStatus();
    }
    static void trigger(MainWindow& w, const char* name)
    {
        // The enabling rules run when the event loop is idle.
        w.updateActions();
        // Actions are looked up by their internal names, which are the strings the tests pass in.
        QAction* a = w.action(QString::fromLatin1(name));
        QVERIFY2(a->isVisible(), name);
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }
    // One Undo gives back the text as it was before the command.
    static void checkOneUndo(MainWindow& w, const std::string& before)
    {
        // The command must have changed the text; otherwise comparing after Undo would prove
        // nothing.
        QVERIFY(doc(w).text() != before);
        trigger(w, "EditUndo");
        QCOMPARE(doc(w).text(), before);
    }
    void closeQuietly(MainWindow& w)
    {
        // Clearing the modified flag lets closeActive close without a save question, which would
        // otherwise land in the scripted prompter.
        while (w.documentCount() > 0) {
            w.activeEditor()->document().setModified(false);
            w.closeActive();
        }
        w.close();
    }

private slots:
    // Qt Test calls init before each test function and before each data row, so every row gets new
    // directories, a new prompter and the fixed clock.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        // Points the settings at a temporary directory so one test's saved settings cannot reach
        // the next.
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        m_prompter = ScriptedPrompter();
        m_chooser = test::ScriptedFileChooser();
        m_clock = std::make_unique<ScopedClock>(kToday);
    }
    // Only the clock is restored here; the temporary directories stay until the next init replaces
    // them.
    void cleanup() { m_clock.reset(); }

    void flagCOnCurrentSubentry_data()
    {
        QTest::addColumn<bool>("in80");
        QTest::newRow("flag in column 80") << true;
        QTest::newRow("blank column 80") << false;
    }
    void flagCOnCurrentSubentry()
    {
        QFETCH(bool, in80);
        auto w = open(QStringLiteral("10319.x4"));
        // This setting alone decides whether column 80 of the flagged SUBENT record gets 'C' or
        // stays blank.
        w->settings().inputCSymbolIn80 = in80;
        const std::string before = doc(*w).text();
        caretTo(*w, 41); // a DATA record of SUBENT 10319002
        trigger(*w, "inpCSbnt");
        // The expected record has 'C' in column 11 and today's date in the first date field; the
        // other fields keep the sample's values.
        std::string expected = pad80("SUBENT    C   10319002   20260312   20020925   20050926       0000");
        expected[79] = in80 ? 'C' : ' ';
        QCOMPARE(line(*w, 32), expected);
        // The ENTRY record keeps its old date and has no flag: this command alters only the
        // current subentry.
        QCOMPARE(line(*w, 1), std::string("ENTRY            10319   20020823   20020925   20050926       0000"));
        QCOMPARE(doc(*w).caretLine(), 41);
        QVERIFY(m_prompter.messages().empty());
        checkOneUndo(*w, before);

        // Outside any subentry the command refuses.
        caretTo(*w, 1);
        // The refusal is checked with the inpISbnt action; with the caret on the ENTRY record it
        // gives the message below and changes nothing.
        trigger(*w, "inpISbnt");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Select SUBENTRY in file"});
        QCOMPARE(doc(*w).text(), before);
        closeQuietly(*w);
    }

    void flagCOnSelectedSubentriesThroughTheChooser()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        QString caption;
        int count = 0;
        // The handler must be armed before trigger, because trigger does not return until the
        // dialog closes.
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<SubentryChooserDialog*>(d);
            QVERIFY(dlg);
            caption = dlg->windowTitle();
            count = dlg->list()->count();
            // Rows are 0-based, so rows 1 and 3 are SUBENT 002 and 004. SUBENT 003 keeps its old
            // date, and the ENTRY record is flagged as well.
            dlg->setChecked(1, true);
            dlg->setChecked(3, true);
            dlg->okButton()->click();
        });
        trigger(*w, "inpCSbntSel");
        QCOMPARE(caption, QStringLiteral("Select SUBENT Lines for Alteration Flag"));
        // Eight rows, one for each SUBENT of the sample.
        QCOMPARE(count, 8);
        QCOMPARE(line(*w, 1).substr(0, 33), std::string("ENTRY     C      10319   20260312"));
        QCOMPARE(line(*w, 32).substr(0, 33), std::string("SUBENT    C   10319002   20260312"));
        QCOMPARE(line(*w, 48).substr(0, 33), std::string("SUBENT        10319003   20020823"));
        QCOMPARE(line(*w, 64).substr(0, 33), std::string("SUBENT    C   10319004   20260312"));
        checkOneUndo(*w, before);

        // Cancel changes nothing.
        whenDialog([](QDialog* d) { d->reject(); });
        trigger(*w, "inpISbntSel");
        QCOMPARE(doc(*w).text(), before);
        closeQuietly(*w);
    }

    void historyCodeAOnCurrentSubentry()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        caretTo(*w, 82); // REACTION of SUBENT 10319005, whose HISTORY has two records
        trigger(*w, "inpASbnt");
        QCOMPARE(line(*w, 83), std::string("HISTORY    (19780831A) Data deleted, see AN/SAN 10556/6 for this"));
        QCOMPARE(line(*w, 84), std::string("           (20260312A)"));
        QCOMPARE(line(*w, 85), std::string("            data and additional data."));
        // 127 lines: one more than the 126 of the sample. Analysis is checked as well, to show
        // that it was refreshed.
        QCOMPARE(doc(*w).lineCount(), 127);
        QCOMPARE(w->analysis().lineCount, 127);
        checkOneUndo(*w, before);
        closeQuietly(*w);
    }

    void statusToEachSubentThroughItsGrid()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        QString author, reference, header;
        int rows = 0;
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<StatusToEachDialog*>(d);
            QVERIFY(dlg);
            // The dialog comes prefilled with the author and reference read here; the test only
            // records them.
            author = dlg->authorEdit()->text();
            reference = dlg->referenceEdit()->text();
            // Seven rows, one fewer than the eight subentries the chooser lists.
            rows = dlg->grid()->rowCount();
            header = dlg->grid()->horizontalHeaderItem(2)->text();
            dlg->grid()->item(0, 2)->setText(QStringLiteral("2 and 3"));
            dlg->codeBox(1)->setCurrentText(QStringLiteral("CURVE"));
            dlg->okButton()->click();
        });
        trigger(*w, "InpStatToAllSbnt");
        QCOMPARE(author, QStringLiteral("C.E.Hollandsworth+"));
        QCOMPARE(reference, QStringLiteral("R,BRL-R-1764,197503"));
        QCOMPARE(rows, 7);
        QCOMPARE(header, QStringLiteral("#TABLE (FIG.)"));
        // SUBENT 002 had no STATUS: one before its ENDBIB.
        QCOMPARE(line(*w, 35), std::string("STATUS     (TABLE,,C.E.Hollandsworth+,R,BRL-R-1764,197503)"));
        QCOMPARE(line(*w, 36), std::string("           Tables 2 and 3"));
        QCOMPARE(line(*w, 37).substr(0, 6), std::string("ENDBIB"));
        QCOMPARE(line(*w, 53), std::string("STATUS     (CURVE,,C.E.Hollandsworth+,R,BRL-R-1764,197503)"));
        checkOneUndo(*w, before);

        whenDialog([](QDialog* d) { d->reject(); });
        trigger(*w, "InpStatToAllSbnt");
        QCOMPARE(doc(*w).text(), before);
        closeQuietly(*w);
    }

    void treeDeleteOfADataNodeReplacesItByNodata()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        StructureTreeView* tree = w->entryTree();
        int node = -1;
        for (int k = 0; k < tree->tree().size(); ++k) {
            const TreeNode& n = tree->tree().nodes[static_cast<std::size_t>(k)];
            // rfind(prefix, 0) == 0 is a starts-with test. If several nodes match, the last one is
            // kept.
            if (n.line == 37 && n.text.rfind("DATA", 0) == 0)
                node = k;
        }
        QVERIFY(node >= 0);
        tree->selectNode(node);

        QString title, label, replace;
        bool replaceShown = false, replaceChecked = false;
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<ConfirmDeletionDialog*>(d);
            QVERIFY(dlg);
            title = dlg->windowTitle();
            label = dlg->label()->text();
            replace = dlg->replaceBox()->text();
            replaceShown = !dlg->replaceBox()->isHidden();
            replaceChecked = dlg->replaceBox()->isChecked();
            dlg->okButton()->click();
        });
        trigger(*w, "cmDel");
        QCOMPARE(title, QStringLiteral("Confirm Deletion"));
        QCOMPARE(label, QStringLiteral("Delete Selected Section?"));
        QCOMPARE(replace, QStringLiteral("Replace by NODATA"));
        QVERIFY(replaceShown);
        QVERIFY(replaceChecked);
        // The whole DATA section, ten lines from 37 on, became one NODATA record: 126 - 10 + 1 =
        // 117 lines.
        QCOMPARE(line(*w, 36).substr(0, 8), std::string("NOCOMMON"));
        QCOMPARE(line(*w, 37), std::string("NODATA"));
        QCOMPARE(line(*w, 38).substr(0, 9), std::string("ENDSUBENT"));
        QCOMPARE(doc(*w).lineCount(), 117);
        // The tree follows at once.
        bool nodataNode = false;
        // The tree is read right after the command, with no idle pass in between, so it must
        // already be rebuilt.
        for (const TreeNode& n : tree->tree().nodes)
            nodataNode = nodataNode || (n.line == 37 && n.text.rfind("NODATA", 0) == 0);
        QVERIFY(nodataNode);
        checkOneUndo(*w, before);

        // A keyword node: its own question, no "Replace by".
        for (int k = 0; k < tree->tree().size(); ++k) {
            const TreeNode& n = tree->tree().nodes[static_cast<std::size_t>(k)];
            if (n.line == 110)
                tree->selectNode(k);
        }
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<ConfirmDeletionDialog*>(d);
            QVERIFY(dlg);
            label = dlg->label()->text();
            replaceShown = !dlg->replaceBox()->isHidden();
            dlg->okButton()->click();
        });
        trigger(*w, "cmDel");
        QCOMPARE(label, QStringLiteral("Delete Keyword SAMPLE?"));
        QVERIFY(!replaceShown);
        QCOMPARE(line(*w, 110).substr(0, 10), std::string("CORRECTION"));
        checkOneUndo(*w, before);
        closeQuietly(*w);
    }

    void entryNumberSetSavesUnderTheNewName()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        w->entryNumberEdit()->setText(QStringLiteral("12345"));
        // Scripted answer to "Save file under new name?"; it is consumed when the command asks.
        m_prompter.answer(Answer::Yes);
        trigger(*w, "EntrNmbSet");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Save file under new name?"});
        QCOMPARE(line(*w, 1), std::string("ENTRY            12345   20020823   20020925   20050926       0000"));
        QCOMPARE(line(*w, 2), std::string("SUBENT        12345001   20020823   20020925   20050926       0000"));
        // Each SUBENT number takes the new entry number and keeps its own three-digit suffix; for
        // example, 10319008 becomes 12345008.
        QCOMPARE(line(*w, 107), std::string("SUBENT        12345008   20020823   20020925   20050926       0000"));
        QCOMPARE(doc(*w).caretLine(), 1);
        // Saving under the new name renames the tab and clears the modified flag; the original
        // file stays on disk.
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("12345.x4"));
        QVERIFY(!doc(*w).isModified());
        QVERIFY(QFile::exists(m_work->filePath(QStringLiteral("10319.x4"))));
        QFile saved(m_work->filePath(QStringLiteral("12345.x4")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readLine().startsWith("ENTRY            12345   20020823"));
        // Undo after the save still returns the text to the old number, in one step.
        checkOneUndo(*w, before);
        closeQuietly(*w);
    }

    void entryNumberSetWithoutSavingAndEntryDateSet()
    {
        auto w = open(QStringLiteral("10319.x4"));
        const std::string before = doc(*w).text();
        w->entryNumberEdit()->setText(QStringLiteral("1234")); // too short: nothing
        trigger(*w, "EntrNmbSet");
        QCOMPARE(doc(*w).text(), before);

        // Five characters with a letter are accepted, unlike the four digits above.
        w->entryNumberEdit()->setText(QStringLiteral("D1234"));
        // Answering No keeps the file name, so the tab stays "10319.x4" and the document stays
        // modified.
        m_prompter.answer(Answer::No);
        trigger(*w, "EntrNmbSet");
        QCOMPARE(line(*w, 48).substr(0, 22), std::string("SUBENT        D1234003"));
        QVERIFY(doc(*w).isModified());
        QCOMPARE(w->documentTabs()->tabText(0), QStringLiteral("10319.x4"));
        checkOneUndo(*w, before);

        // EntrDtSet writes this date into the first date field of ENTRY and every SUBENT record;
        // the other dates stay as they were.
        w->entryDateEdit()->setDate(QDate(2025, 1, 31));
        trigger(*w, "EntrDtSet");
        QCOMPARE(line(*w, 1), std::string("ENTRY            10319   20250131   20020925   20050926       0000"));
        QCOMPARE(line(*w, 89), std::string("SUBENT        10319006   20250131   20020925   20050926       0000"));
        // before still holds the original text, because the Undo above restored it.
        checkOneUndo(*w, before);
        closeQuietly(*w);
    }

    void entryAndEndentryAroundAnEntryWithoutThem()
    {
        auto w = open(QStringLiteral("10319.x4"));
        // The hookup stays in scope for the whole test, while the command that opens
        // EntryRecordsDialog runs.
        ComposerHookup hookup(*w);
        doc(*w).deleteLines(125, 1);
        doc(*w).deleteLines(1, 1);
        // Refreshing makes the window's analysis see an entry with no ENTRY and no ENDENTRY before
        // the command runs.
        w->refresh();
        const std::string before = doc(*w).text();
        QString preset;
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<EntryRecordsDialog*>(d);
            QVERIFY(dlg);
            preset = dlg->numberEdit()->text();
            dlg->cBox()->setChecked(true);
            dlg->okButton()->click();
        });
        trigger(*w, "inpENTRTtl");
        // The number is proposed from the remaining SUBENT records, which still carry 10319.
        QCOMPARE(preset, QStringLiteral("10319"));
        QCOMPARE(line(*w, 1), std::string("ENTRY     C      10319   20260312"));
        QCOMPARE(line(*w, 125), std::string("ENDENTRY   "));
        QCOMPARE(doc(*w).caretLine(), 1);
        // Column 12 is the first column after the 11-character keyword field of the new ENTRY
        // record.
        QCOMPARE(doc(*w).caretColumn(), 12);
        QCOMPARE(w->analysis().entryLine, 1);
        checkOneUndo(*w, before);
        closeQuietly(*w);
    }

    // ENTRY+ENDENTRY writes only the record that is missing, asks for the
    // number only when it writes ENTRY, and with both present says so.
    void entryAndEndentryAddsOnlyWhatIsMissing_data()
    {
        QTest::addColumn<bool>("dropEntry");
        QTest::addColumn<bool>("dropEndentry");
        QTest::newRow("both present") << false << false;
        QTest::newRow("ENDENTRY missing") << false << true;
        QTest::newRow("ENTRY missing, subentries and ENDENTRY there") << true << false;
    }
    void entryAndEndentryAddsOnlyWhatIsMissing()
    {
        QFETCH(bool, dropEntry);
        QFETCH(bool, dropEndentry);
        auto w = open(QStringLiteral("10319.x4"));
        ComposerHookup hookup(*w);
        if (dropEndentry)
            doc(*w).deleteLines(125, 1);
        if (dropEntry)
            doc(*w).deleteLines(1, 1);
        // Cleared here so the "both present" row can show that a refused command leaves the
        // document unmodified.
        doc(*w).setModified(false);
        w->refresh();
        const std::string before = doc(*w).text();

        bool asked = false;
        // A stack timer, stopped below, is used instead of whenDialog: when no dialog appears,
        // whenDialog's timer would keep polling and act on a later test's dialog.
        QTimer dialogs;
        dialogs.setInterval(5);
        connect(&dialogs, &QTimer::timeout, [&] {
            if (auto* dlg = qobject_cast<EntryRecordsDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                dlg->numberEdit()->setText(QStringLiteral("10319"));
                dlg->okButton()->click();
            }
        });
        dialogs.start();
        trigger(*w, "inpENTRTtl");
        dialogs.stop();
        // The number dialog appears only when ENTRY has to be written.
        QCOMPARE(asked, dropEntry);

        int entries = 0, endentries = 0;
        for (int k = 1; k <= doc(*w).lineCount(); ++k) {
            // The trailing space keeps "ENTRY " from matching other keywords that merely begin
            // with ENTRY.
            entries += line(*w, k).starts_with("ENTRY ");
            endentries += line(*w, k).starts_with("ENDENTRY");
        }
        QCOMPARE(entries, 1);
        QCOMPARE(endentries, 1);
        QVERIFY(line(*w, 1).starts_with("ENTRY "));
        if (!dropEntry && !dropEndentry) {
            // With both records present, the only output is the kEntryRecordsPresent message.
            QCOMPARE(m_prompter.texts(), std::vector<std::string>{std::string(kEntryRecordsPresent)});
            QCOMPARE(doc(*w).text(), before);
            QVERIFY(!doc(*w).isModified());
        } else {
            QVERIFY(m_prompter.texts().empty());
            QCOMPARE(w->analysis().entryLine, 1);
            checkOneUndo(*w, before);
        }
        closeQuietly(*w);
    }

    // The "Entry Number" box shows the number of the ENTRY record after every
    // command that changes it, so "Set" never writes a stale number back.
    void entryNumberBoxFollowsTheEntryRecord()
    {
        const QString target = m_work->filePath(QStringLiteral("noentry.x4"));
        {
            QFile in(kEntries + QStringLiteral("10319.x4"));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QByteArray text = in.readAll();
            // Every SUBENT record begins with this text, so all of them are renumbered to A1224.
            text.replace("SUBENT        10319", "SUBENT        A1224");
            text.remove(0, text.indexOf('\n') + 1); // no ENTRY record
            QFile out(target);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text);
        }
        auto w = caldera::test::newTestWindow(m_prompter, m_chooser);
        w->show();
        w->openFiles({target});
        ComposerHookup hookup(*w);
        // With no ENTRY record, the box shows 00000.
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("00000"));

        // OK accepts the proposed number, which comes from the A1224 SUBENT records.
        whenDialog([](QDialog* d) { qobject_cast<EntryRecordsDialog*>(d)->okButton()->click(); });
        trigger(*w, "inpENTRTtl");
        QCOMPARE(line(*w, 1).substr(0, 22), std::string("ENTRY            A1224"));
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("A1224"));

        // "Set" keeps the entry's own number.
        m_prompter.answer(Answer::No);
        trigger(*w, "EntrNmbSet");
        QCOMPARE(line(*w, 1).substr(0, 22), std::string("ENTRY            A1224"));
        QCOMPARE(line(*w, 2).substr(0, 22), std::string("SUBENT        A1224001"));

        // Typing in the box survives a refresh that leaves the record alone;
        // Undo of the ENTRY record brings the box back to "00000".
        w->entryNumberEdit()->setText(QStringLiteral("12345"));
        w->refresh();
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("12345"));
        for (int i = 0; i < 3 && line(*w, 1).starts_with("ENTRY "); ++i)
            trigger(*w, "EditUndo");
        QVERIFY(!line(*w, 1).starts_with("ENTRY "));
        QCOMPARE(w->entryNumberEdit()->text(), QStringLiteral("00000"));
        closeQuietly(*w);
    }

    // "Case Format" through the window keeps the converted text selected.
    void caseFormatKeepsTheSelection()
    {
        auto w = open(QStringLiteral("10319.x4"));
        ComposerHookup hookup(*w);
        ExforEditor* ed = w->activeEditor();
        ed->setSelection(6, 11, 7, 30); // TITLE text into its continuation
        whenDialog([](QDialog* d) {
            auto* dlg = qobject_cast<CaseFormatDialog*>(d);
            QVERIFY(dlg);
            dlg->setFormat(CaseFormat::Upper);
            dlg->accept();
        });
        trigger(*w, "edCaseFormat");
        QCOMPARE(line(*w, 7), std::string("TITLE      CROSS SECTIONS FOR FORWARD-ANGLE ELASTIC SCATTERING OF"));
        // Only the selected part is upper-cased; " A survey." past column 30 keeps its case.
        QCOMPARE(line(*w, 8), std::string("            7.55 MEV NEUTRONS- A survey."));
        int l1 = 0, i1 = 0, l2 = 0, i2 = 0;
        ed->getSelection(&l1, &i1, &l2, &i2);
        QCOMPARE((std::vector<int>{l1, i1, l2, i2}), (std::vector<int>{6, 11, 7, 30}));
        QVERIFY(ed->selectedText().startsWith(QStringLiteral("CROSS SECTIONS")));
        closeQuietly(*w);
    }

    void treeEditOpensTheComposerAndReplacesTheBlock()
    {
        auto w = open(QStringLiteral("10319.x4"));
        ComposerHookup hookup(*w);
        w->updateActions();
        const std::string before = doc(*w).text();
        StructureTreeView* tree = w->entryTree();
        int node = -1;
        for (int k = 0; k < tree->tree().size(); ++k)
            if (tree->tree().nodes[static_cast<std::size_t>(k)].line == 14)
                node = k;
        QVERIFY(node >= 0);
        // A right click on the CORRECTION node puts the caret there; its
        // pop-up "Edit..." runs EDIT.
        const QRect at = tree->visualRect(tree->treeModel()->indexOfNode(node));
        // Clicking the centre of the node's visual rectangle makes the click land on that node's
        // row.
        QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, at.center());
        QCOMPARE(doc(*w).caretLine(), 14);
        QAction* edit = nullptr;
        // The "Edit..." entry is found by its visible text in the tree's pop-up menu.
        for (QAction* a : w->menus().treePopup()->actions())
            if (a->text() == QStringLiteral("Edit..."))
                edit = a;
        QVERIFY(edit && edit->isVisible() && edit->isEnabled());

        QString caption;
        std::vector<std::string> loaded;
        whenDialog([&](QDialog* d) {
            auto* dlg = qobject_cast<FreeTextDialog*>(d);
            QVERIFY(dlg);
            caption = dlg->windowTitle();
            // The composer loads both lines of the CORRECTION record, the second being its
            // continuation.
            loaded = dlg->frame()->lines();
            dlg->frame()->setLines({"Data corrected for multiple scattering."});
            dlg->panel()->okButton()->click();
        });
        edit->trigger();
        QCOMPARE(caption, QStringLiteral("Correction Edit"));
        QCOMPARE(loaded, (std::vector<std::string>{"Data corrected for multiple scattering effects, finite",
                                                   " geometry."}));
        QCOMPARE(line(*w, 14), std::string("CORRECTION Data corrected for multiple scattering."));
        QCOMPARE(line(*w, 15).substr(0, 10), std::string("ERR-ANALYS"));
        // Two lines were replaced by one: 126 - 2 + 1 = 125.
        QCOMPARE(doc(*w).lineCount(), 125);
        QCOMPARE(w->analysis().lineCount, 125);
        checkOneUndo(*w, before);

        // EDIT on ENDBIB is refused.
        caretTo(*w, 25);
        trigger(*w, "inpEdit");
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Edit is not provided for this keyword"});
        QCOMPARE(doc(*w).text(), before);
        closeQuietly(*w);
    }

    void inputModeShowsItsGroupCaption()
    {
        // A real QtPrompter, not the scripted one: choose builds a modal dialog with a group box,
        // a label and one radio button per option.
        QtPrompter prompter;
        QString label, group;
        whenDialog([&](QDialog* d) {
            group = d->findChild<QGroupBox*>()->title();
            label = d->findChild<QLabel*>()->text();
            // Checking the second radio button makes choose return 1.
            d->findChildren<QRadioButton*>().at(1)->setChecked(true);
            d->accept();
        });
        const int k = prompter.choose(ChoiceRequest{"Input Mode", "This SUBENTRY already contains METHOD",
                                                    "What to Do:", {"Replace Information", "Add Information"}, 0});
        QCOMPARE(k, 1);
        QCOMPARE(group, QStringLiteral("What to Do:"));
        QCOMPARE(label, QStringLiteral("This SUBENTRY already contains METHOD"));
    }
};

// QTEST_MAIN supplies main with a QApplication; the .moc include is needed because the Q_OBJECT
// class is declared in this .cpp.
QTEST_MAIN(TestEntryCommands)
#include "tst_entrycommands.moc"

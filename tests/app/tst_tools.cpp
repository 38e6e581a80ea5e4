// The outside programs in the main window: Check through the checker script
// with its findings and their clicks, Checker's table, Order with its result
// dialog, the save question and the path rules.
#include "entry/record.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "scriptedfilechooser.h"
#include "testwindow.h"
#include "scriptedprompter.h"
#include "config/programpaths.h"
#include "tools/checkresult.h"
#include "tools/processrunner.h"
#include "tools/checkresultframe.h"
#include "tools/toolcommands.h"
#include "tools/toolshookup.h"
#include "tools/orderresultsdialog.h"
#include "tools/x4plusviewerdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>

#include <fstream>

using namespace caldera;
using test::ScriptedPrompter;

namespace {

// Sample entries live under the compile-time CALDERA_EXFOR_DIR folder; the trailing slash lets a
// bare file name be appended, as in kEntries + "A1224.x4".
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");
// The reference folder holds the expected program outputs, such as A1224.x4.ord, that the Order
// tests compare the dialog and document against.
const QString kReference = QStringLiteral(CALDERA_EXFOR_DIR "/reference/");

// Gives an empty string when the read fails, so a caller cannot tell a missing file from an empty
// one; checks like the .err test therefore assert non-emptiness rather than existence alone.
std::string readFile(const QString& path)
{
    std::string text, error;
    return ReadTextFile(path.toStdString(), text, error) ? text : std::string();
}

// Starts the real programs and remembers what it started.
class CountingRunner : public ProcessRunner {
public:
    // Records only the program name, not its arguments, and then really runs it, so a test can
    // prove that nothing was started while the real scripts still do their work.
    ProcessResult run(const std::string& program, const std::vector<std::string>& args) override
    {
        calls.push_back(program);
        return m_system.run(program, args);
    }
    // The trailing " &" marks detached starts in the same call list, so one list shows both kinds
    // of start in order.
    ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args) override
    {
        calls.push_back(program + " &");
        return m_system.startDetached(program, args);
    }
    std::vector<std::string> calls;

private:
    // Every real start goes through this runner; CountingRunner only adds the bookkeeping around
    // it.
    SystemProcessRunner m_system;
};

// Plays a program: `effect` does what it would leave behind.
class FakeRunner : public ProcessRunner {
public:
    // Records the program and its arguments joined by single spaces, for example "conv a.x4
    // a.htm", and then lets effect stand in for the files the program would write; it always
    // reports a started run with exit code 0.
    ProcessResult run(const std::string& program, const std::vector<std::string>& args) override
    {
        std::string call = program;
        for (const auto& a : args)
            call += " " + a;
        calls.push_back(call);
        if (effect)
            effect(args);
        ProcessResult r;
        r.started = true;
        r.exitCode = 0;
        return r;
    }
    // Reuses run so the call is logged and the effect happens in one place, then tags the logged
    // call with " &" and reports exit code -1 instead of 0.
    ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args) override
    {
        ProcessResult r = run(program, args);
        calls.back() += " &";
        r.exitCode = -1;
        return r;
    }
    // An empty effect leaves nothing behind, which is how a test makes a program seem to produce
    // no output.
    std::function<void(const std::vector<std::string>&)> effect;
    std::vector<std::string> calls;
};

// Plays the TRANS checker: writes a fixed report as BASE.xml.
class XmlRunner : public FakeRunner {
public:
    XmlRunner()
    {
        // Takes the second argument as the base name and writes the held report to it with ".xml"
        // appended; at() throws if the program is given fewer than two arguments. In the table
        // test the report lands as A1224.xml in the work folder, where the result frame expects
        // it.
        effect = [this](const std::vector<std::string>& args) { std::ofstream(args.at(1) + ".xml") << xml; };
    }
    std::string xml;
};

} // namespace

class TestTools : public QObject {
    Q_OBJECT
private:
    // The hookup is created without an owner here; tools() finds it with findChild, so it must sit
    // among the window's children. The window is shown so that the isVisible checks on its frames
    // and actions can become true.
    std::unique_ptr<MainWindow> makeWindow()
    {
        auto w = caldera::test::newTestWindow(m_prompter, m_chooser);
        new ToolsHookup(*w);
        w->show();
        return w;
    }
    // Dereferences the lookup without a null check, so it is only valid on windows built by
    // makeWindow.
    ToolsHookup& tools(MainWindow& w) { return *w.findChild<ToolsHookup*>(); }

    // A sample entry copied into the work folder, with lines replaced (1-based).
    QString copyOf(const QString& name, const std::vector<std::pair<int, std::string>>& edits = {},
                   const QString& folder = {})
    {
        // An optional subfolder is created and entered first, which lets a test put a space in the
        // path, for example "my entries".
        QDir dir(m_work->path());
        if (!folder.isEmpty()) {
            dir.mkpath(folder);
            dir.cd(folder);
        }
        const QString target = dir.filePath(name);
        // When the split leaves an empty last element, that element is dropped, so the rejoined
        // text ends in exactly one line end instead of an extra blank line.
        std::vector<std::string> lines = splitLines(readFile(kEntries + name));
        if (!lines.empty() && lines.back().empty())
            lines.pop_back();
        // Edits use 1-based line numbers: the pair {8, "INSTITUTE  (9ZZZZZZ)"} overwrites index 7.
        for (const auto& [k, text] : edits)
            lines[static_cast<size_t>(k - 1)] = text;
        std::string text;
        // Every line, the last one included, gets a CRLF, so "A" and "B" become "A\r\nB\r\n".
        for (const auto& l : lines)
            text += l + "\r\n";
        std::string error;
        // A failed write only warns; the test then fails later on the missing or stale file.
        if (!WriteFileAtomic(target.toStdString(), text, error))
            qWarning("%s", error.c_str());
        return target;
    }
    // Clearing the modified flag before each close keeps closing from stopping on the save
    // question, which would otherwise use up scripted prompter answers.
    void closeQuietly(MainWindow& w)
    {
        while (w.documentCount() > 0) {
            w.activeEditor()->document().setModified(false);
            w.closeActive();
        }
        w.close();
    }
    // Clicks line k (0-based) of the text page as a user would.
    static void clickTextLine(QPlainTextEdit* box, int k)
    {
        // Putting the caret on block k first lets cursorRect report where that line is drawn.
        QTextCursor c(box->document()->findBlockByNumber(k));
        box->setTextCursor(c);
        // The click lands 4 pixels right of the caret rectangle's centre, inside the line's text,
        // and goes to the viewport, which is where QPlainTextEdit receives mouse events.
        const QPoint at = box->cursorRect(c).center() + QPoint(4, 0);
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, at);
    }
    // Runs `handle` on the ORDER result dialog once it is up.
    static void onOrderDialog(std::function<void(OrderResultsDialog&)> handle)
    {
        // The dialog is modal, so trigger() does not return until it closes; the zero-delay timer
        // is queued before the trigger and fires inside the dialog's own event loop. A failing
        // QVERIFY only leaves this lambda, not the test.
        QTimer::singleShot(0, [handle] {
            auto* dlg = qobject_cast<OrderResultsDialog*>(QApplication::activeModalWidget());
            QVERIFY(dlg);
            handle(*dlg);
            // Closing a dialog the handler left open is what lets trigger() return, so the test
            // cannot hang on it.
            if (dlg->isVisible())
                dlg->closeButton()->click();
        });
    }

    // The scripted prompter answers questions from queued answers and records every message text;
    // tests compare those texts.
    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    // Both temporary folders are replaced before every test in init, so the previous test's
    // folders and files are removed then.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;

private slots:
    void initTestCase()
    {
        // The ordering program dates its TRANS label from the clock.
        qputenv("CALDERA_TODAY", "20261212");
    }
    void init()
    {
        // init runs before every test slot; the settings are pointed at a fresh empty config
        // folder through CALDERA_CONFIG_DIR, so nothing carries over between tests.
        m_config = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        // Resetting the prompter and chooser drops queued answers and recorded texts left over
        // from the previous test.
        m_prompter = ScriptedPrompter();
        m_chooser = test::ScriptedFileChooser();
    }

    void actionsAreWired()
    {
        auto w = makeWindow();
        // The entry-document twins of the four commands are visible as soon as the window exists.
        for (const char* name : {"prcCheck", "srvChecker", "prcNumbLn", "prcCheckView"})
            QVERIFY2(w->action(QString::fromLatin1(name))->isVisible(), name);
        // No TRANS document yet: its twins stay hidden.
        for (const char* name : {"prcCheckTrns", "srvCheckerTrns", "prcNumbLnTrns"})
            QVERIFY2(!w->action(QString::fromLatin1(name))->isVisible(), name);
        // The result frame stays hidden until a program has run.
        QVERIFY(!w->checkResultFrame()->isVisible());
        QCOMPARE(tools(*w).entryResults()->closeButton()->toolTip(), QStringLiteral("Close CHEX Results"));
        w->close();
    }

    // Check runs the checker script on the file; a click on a finding selects
    // the record it quotes.
    void checkShowsFindingsAndClicksSelectRecords()
    {
        auto w = makeWindow();
        // This test runs the real checker script, so the configured script must exist on disk.
        QVERIFY(QFile::exists(QString::fromStdString(w->settings().paths.zchexScript)));
        const QString path = copyOf(QStringLiteral("A1224.x4"), {{8, "INSTITUTE  (9ZZZZZZ)"}});
        w->openFiles({path});
        QCOMPARE(w->documentCount(), 1);

        w->action(QStringLiteral("prcCheck"))->trigger();
        // No message is expected: the document is unmodified, so there is no save question, and
        // the path has no blank.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        CheckResultFrame* frm = tools(*w).entryResults();
        QVERIFY(w->checkResultFrame()->isVisible());
        QVERIFY(!frm->tablePageActive());
        QCOMPARE(frm->caption(), QStringLiteral("Errors for ") + path);
        // The script leaves its findings beside the entry as path.err, and the frame shows exactly
        // CheckResultLines of that file.
        const std::string err = readFile(path + QStringLiteral(".err"));
        QVERIFY(!err.empty());
        QCOMPARE(frm->textLines(), CheckResultLines(err));
        const QString shown = frm->textBox()->toPlainText();
        QVERIFY(shown.contains(QStringLiteral("**  Code not in dictionary 3")));
        QVERIFY(!shown.contains(QStringLiteral("Label invalid or missing")));
        // The result text opens at its start, with the caret at position 0.
        QCOMPARE(frm->textBox()->textCursor().position(), 0);

        // "**" line: the record on the next line is selected.
        const auto& lines = frm->textLines();
        int fault = -1;
        // The loop keeps the last matching line if the text repeats.
        for (int k = 0; k < static_cast<int>(lines.size()); ++k)
            if (lines[static_cast<size_t>(k)].find("Code not in dictionary 3") != std::string::npos)
                fault = k;
        QVERIFY(fault >= 0);
        TextDocument& doc = w->activeEditor()->document();
        clickTextLine(frm->textBox(), fault);
        QCOMPARE(doc.selectedText(), std::string("INSTITUTE  (9ZZZZZZ)"));

        // A quoted record line selects itself; a warning line has no key.
        int extinct = -1;
        for (int k = 0; k < static_cast<int>(lines.size()); ++k)
            if (lines[static_cast<size_t>(k)].find("REFERENCE  (J,PR,93,825,1954)") != std::string::npos)
                extinct = k;
        // Requiring a positive index guarantees that the line just above the quoted record exists
        // for the next click.
        QVERIFY(extinct > 0);
        clickTextLine(frm->textBox(), extinct);
        QCOMPARE(doc.selectedText(), std::string("REFERENCE  (J,PR,93,825,1954)"));
        // Selecting a quoted record also moves the caret to that record's line in the document.
        QCOMPARE(doc.caretLine(), 7);
        // Clicking the line above the quoted record still leaves the same record selected.
        clickTextLine(frm->textBox(), extinct - 1);
        QCOMPARE(doc.selectedText(), std::string("REFERENCE  (J,PR,93,825,1954)"));

        frm->closeButton()->click();
        QVERIFY(!w->checkResultFrame()->isVisible());
        // Close only hides the text page; the .err file stays on disk, unlike the XML file that a
        // close on the table page deletes.
        QVERIFY(QFile::exists(path + QStringLiteral(".err")));
        closeQuietly(*w);
    }

    // The same record in two subentries: a click selects the one in the
    // subentry the finding names.
    void clickOnARepeatedRecordSelectsItsSubentry()
    {
        auto w = makeWindow();
        const std::string status = "STATUS     (CURVE,,G.Freier+,J,PR,93,825,1954) Figure 1";
        const QString path = copyOf(QStringLiteral("A1224.x4"), {{58, status}});
        w->openFiles({path});
        w->action(QStringLiteral("prcCheck"))->trigger();
        CheckResultFrame* frm = tools(*w).entryResults();
        const auto& lines = frm->textLines();
        std::vector<std::pair<int, int>> clicks; // shown line, record line
        for (int k = 0; k < static_cast<int>(lines.size()); ++k) {
            const std::string& l = lines[static_cast<size_t>(k)];
            if (l.find(status) != std::string::npos)
                clicks.emplace_back(k, l.find("A1224003") != std::string::npos ? 58 : 28);
        }
        // Exactly one finding per subentry is expected.
        QCOMPARE(clicks.size(), size_t(2));
        TextDocument& doc = w->activeEditor()->document();
        // Each click must land on its own subentry's copy; selecting the text alone would pass for
        // either line.
        for (const auto& [k, record] : clicks) {
            clickTextLine(frm->textBox(), k);
            QCOMPARE(doc.caretLine(), record);
            QCOMPARE(doc.selectedText(), status);
        }
        closeQuietly(*w);
    }

    // Paths the programs cannot take are refused before anything starts.
    void blankInPathIsRefusedBeforeStart()
    {
        auto w = makeWindow();
        // A real runner is used, so if the refusal did not happen, the script would really run and
        // leave an .err file behind.
        CountingRunner runner;
        tools(*w).setProcessRunner(&runner);
        const QString path = copyOf(QStringLiteral("A1224.x4"), {}, QStringLiteral("my entries"));
        w->openFiles({path});
        // The refusal names the full path that contains the blank.
        const std::string refusal = "Spaces are prohibited in Source File Path and File Name " + path.toStdString();
        // The prompter is cleared on each pass, so every command must give exactly one refusal and
        // no save question.
        for (const char* name : {"prcCheck", "srvChecker", "prcNumbLn"}) {
            m_prompter.clear();
            w->action(QString::fromLatin1(name))->trigger();
            QCOMPARE(m_prompter.texts(), std::vector<std::string>{refusal});
        }
        // Nothing at all was started, not even detached.
        QVERIFY(runner.calls.empty());
        QVERIFY(!QFile::exists(path + QStringLiteral(".err")));
        QVERIFY(!w->checkResultFrame()->isVisible());
        closeQuietly(*w);
    }

    void saveQuestionComesFirst()
    {
        auto w = makeWindow();
        CountingRunner runner;
        tools(*w).setProcessRunner(&runner);
        const QString path = copyOf(QStringLiteral("A1224.x4"));
        w->openFiles({path});
        TextDocument& doc = w->activeEditor()->document();
        doc.replaceLines(5, 1, {"           the 18.6 MeV level of 5Li"});
        QVERIFY(doc.isModified());

        // Cancel stops before any program starts.
        m_prompter.answer(Answer::Cancel);
        w->action(QStringLiteral("prcCheck"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Save file before processing?"});
        QVERIFY(runner.calls.empty());

        // No: the program runs on the file as it is on disk.
        m_prompter.clear();
        m_prompter.answer(Answer::No);
        w->action(QStringLiteral("prcCheck"))->trigger();
        // CountingRunner logs program names only, so a single script entry means that exactly one
        // program ran.
        QCOMPARE(runner.calls, std::vector<std::string>{w->settings().paths.zchexScript});
        // No leaves the edit unsaved: the program works on the file as it is on disk.
        QVERIFY(doc.isModified());
        QVERIFY(w->checkResultFrame()->isVisible());
        closeQuietly(*w);
    }

    // Order: the result without its TRANS label; Save puts the ordered records
    // in place of the text and checks "Use 67-80  Columns"; Close rebuilds.
    void orderSaveReplacesTheText()
    {
        auto w = makeWindow();
        const QString path = copyOf(QStringLiteral("A1224.x4"));
        w->openFiles({path});
        TextDocument& doc = w->activeEditor()->document();
        const std::string before = doc.text();
        // The box starts unchecked so that the check made by Save can be seen.
        w->useIdColumnsBox()->setChecked(false);
        // The analysis count before Order is the baseline for the rebuild that Close triggers.
        const int analyses = w->analysisCount();

        std::vector<std::string> shown;
        // The handler must be queued before the trigger, which blocks in the dialog.
        onOrderDialog([&](OrderResultsDialog& dlg) {
            QCOMPARE(dlg.windowTitle(), QStringLiteral("ORDER Results for ") + path);
            QCOMPARE(dlg.saveButton()->toolTip(), QStringLiteral("Replace EXFOR file with ordered results"));
            QVERIFY(dlg.helpButton()->isVisible());
            shown = dlg.lines();
            // Declined: nothing changes.
            m_prompter.answer(Answer::No);
            dlg.saveButton()->click();
            QCOMPARE(doc.text(), before);
            QVERIFY(!w->useIdColumnsBox()->isChecked());
            m_prompter.answer(Answer::Yes);
            dlg.saveButton()->click();
        });
        w->action(QStringLiteral("prcNumbLn"))->trigger();

        // Both Save clicks asked the same question, one for each scripted answer.
        QCOMPARE(m_prompter.texts(), (std::vector<std::string>{"Replace Source File?", "Replace Source File?"}));
        // The reference .ord is read with true as the second argument; the resulting lines must
        // start with ENTRY and end with ENDENTRY.
        const std::vector<std::string> expected = OrderResultLines(readFile(kReference + "A1224.x4.ord"), true);
        QCOMPARE(shown, expected);
        QVERIFY(expected.front().starts_with("ENTRY "));
        QVERIFY(expected.back().starts_with("ENDENTRY"));
        // The records, and the final line end the ordered file has.
        QCOMPARE(doc.lineCount(), static_cast<int>(expected.size()) + 1);
        for (size_t k = 0; k < expected.size(); ++k)
            QCOMPARE(std::string(doc.line(static_cast<int>(k) + 1)), NormaliseTo80(expected[k]));
        QCOMPARE(std::string(doc.line(doc.lineCount())), std::string());
        QVERIFY(doc.isModified());
        QVERIFY(w->useIdColumnsBox()->isChecked());
        // More analyses and a tree of more than one node show that the structure was rebuilt after
        // Close.
        QVERIFY(w->analysisCount() > analyses);
        QVERIFY(w->entryTree()->tree().nodes.size() > 1);
        QVERIFY(w->saveActive());
        const std::string saved = readFile(path);
        // Saving writes the last record followed by CRLF at the end of the file.
        QVERIFY(saved.ends_with(NormaliseTo80(expected.back()) + "\r\n"));
        closeQuietly(*w);
    }

    void orderRenumbersFirstWhenAsked()
    {
        auto w = makeWindow();
        const QString path = copyOf(
            QStringLiteral("A1224.x4"),
            {{25, "SUBENT        A1224005   20250825   20251017   20251017       A123"}});
        w->openFiles({path});
        w->renumberBox()->setChecked(true);
        std::vector<std::string> shown;
        onOrderDialog([&](OrderResultsDialog& dlg) { shown = dlg.lines(); });
        w->action(QStringLiteral("prcNumbLn"))->trigger();
        // No save question appears even though renumbering edits the document.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        // Renumbered and saved before the program ran on the file.
        QVERIFY(readFile(path).find("SUBENT        A1224002") != std::string::npos);
        QVERIFY(!w->activeEditor()->document().isModified());
        QVERIFY(shown.size() > 25);
        QVERIFY(shown[24].starts_with("SUBENT        A1224002"));
        closeQuietly(*w);
    }

    // A refused Order renumbers and saves nothing: the path is checked before
    // "Renumber Subentries before Ordering" touches any document.
    void refusedOrderRenumbersNothing()
    {
        auto w = makeWindow();
        const std::string renumbered = "SUBENT        A1224005   20250825   20251017   20251017       A123";
        const QString refused = copyOf(QStringLiteral("A1224.x4"), {{25, renumbered}}, QStringLiteral("my folder"));
        const QString other = copyOf(QStringLiteral("A1224.x4"));
        const std::string otherOnDisk = readFile(other);
        const std::string refusedOnDisk = readFile(refused);
        // The refused file is opened last and so is the active document; editor 0 holds the other
        // file.
        w->openFiles({other, refused});
        const std::string opened = w->activeEditor()->document().text();
        // An unsaved edit in the other document would be written out if renumbering or saving
        // reached documents beyond the refused one.
        w->editor(0)->document().insertLines(4, {"COMMENT    Not to be saved yet"});
        w->renumberBox()->setChecked(true);
        w->action(QStringLiteral("prcNumbLn"))->trigger();
        // Only the blank refusal appears, with no save question before it.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{
                                         "Spaces are prohibited in Source File Path and File Name " +
                                         refused.toStdString()});
        QCOMPARE(readFile(refused), refusedOnDisk);
        QCOMPARE(readFile(other), otherOnDisk);
        QVERIFY(w->editor(0)->document().isModified());
        QCOMPARE(std::string(w->activeEditor()->document().line(25)), renumbered);
        QCOMPARE(w->activeEditor()->document().text(), opened);
        closeQuietly(*w);
    }

    // Checker: the XML report as a table; exception rows in light red; a row
    // click selects the line before the one it names.
    void checkerTableShowsFindings()
    {
        auto w = makeWindow();
        XmlRunner runner;
        tools(*w).setProcessRunner(&runner);
        const QString path = copyOf(QStringLiteral("A1224.x4"));
        w->openFiles({path});
        const QString xml = m_work->filePath(QStringLiteral("A1224.xml"));
        runner.xml = "<?xml version=\"1.0\"?>\n<!-- checker -->\n<report>\n"
                     "<exception msg1=\"Bad code\" msg2=\"null\"><exforrefs accession_number=\"A1224\" "
                     "subaccession_number=\"1\"/><position line=\"9\"/></exception>\n"
                     "<warning msg1=\"Odd value\" msg2=\"see data\"><exforrefs accession_number=\"A1224\" "
                     "subaccession_number=\"2\"/><position line=\"1\"/></warning>\n"
                     "<warning msg1=\"Other\" msg2=\"x\"><exforrefs accession_number=\"A1224\" "
                     "subaccession_number=\"2\"/><position line=\"30\"/></warning>\n</report>\n";
        w->action(QStringLiteral("srvChecker"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});

        CheckResultFrame* frm = tools(*w).entryResults();
        QVERIFY(frm->tablePageActive());
        QCOMPARE(frm->xmlFile(), xml.toStdString());
        QTableWidget* grid = frm->grid();
        QVERIFY(grid->isVisible());
        QCOMPARE(grid->rowCount(), 3);
        QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("EXCEPTION"));
        // The subentry column joins the accession with the subaccession padded to three digits:
        // "A1224" and "1" give "A1224001".
        QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("A1224001"));
        // A msg2 of "null" is shown as an empty cell.
        QCOMPARE(grid->item(0, 3)->text(), QString());
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("WARNING"));
        // Only exception rows get the light-red background; warning rows keep no brush.
        QCOMPARE(grid->item(0, 2)->background().color(), QColor(255, 166, 166));
        QVERIFY(grid->item(1, 2)->background().style() == Qt::NoBrush);
        QCOMPARE(frm->errorCount()->text(), QStringLiteral("1"));
        QCOMPARE(frm->warningCount()->text(), QStringLiteral("2"));
        QVERIFY(!frm->okLabel()->isVisible());

        TextDocument& doc = w->activeEditor()->document();
        const std::string line8(doc.line(8));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 2)).center());
        QCOMPARE(doc.selectedText(), line8);
        frm->selectForTableRow(1); // line 1: only clears the selection
        QVERIFY(!doc.hasSelection());

        // Close on the table page deletes the XML result.
        QVERIFY(QFile::exists(xml));
        frm->closeButton()->click();
        // A close on the table page deletes the XML report and forgets its path.
        QVERIFY(!QFile::exists(xml));
        QVERIFY(frm->xmlFile().empty());

        // No findings: "It's OK!" and no grid.
        runner.xml = "<?xml version=\"1.0\"?>\n<!-- checker -->\n<report/>\n";
        w->action(QStringLiteral("srvChecker"))->trigger();
        QVERIFY(frm->okLabel()->isVisible());
        QVERIFY(!grid->isVisible());
        QCOMPARE(frm->errorCount()->text(), QStringLiteral("0"));

        // A result without a document element.
        runner.xml = "not xml";
        w->action(QStringLiteral("srvChecker"))->trigger();
        // The prompter was never cleared in this test, so this one message is the only text it has
        // recorded.
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Error in XML-file " + xml.toStdString()});
        // The held result goes with the window.
        QVERIFY(QFile::exists(xml));
        closeQuietly(*w);
        w.reset();
        QVERIFY(!QFile::exists(xml));
    }

    // X4+ Viewer: the converter's page goes to the X4PLUS viewer, started
    // without waiting; without one it shows in the program.
    void x4ViewerConvertsThenShows()
    {
        auto w = makeWindow();
        FakeRunner runner;
        tools(*w).setProcessRunner(&runner);
        const QString path = copyOf(QStringLiteral("A1224.x4"));
        w->openFiles({path});
        // A program folder of its own: the page is written into it.
        QDir(m_work->path()).mkpath(QStringLiteral("prog/x4plus"));
        w->settings().paths = MakeProgramPaths(m_work->filePath(QStringLiteral("prog")).toStdString(),
                                               m_config->path().toStdString());
        const ProgramPaths& p = w->settings().paths;
        // The page is named after the entry file with .htm appended, inside x4plusDir.
        const std::string page = p.x4plusDir + "A1224.x4.htm";
        const std::string convert = p.x4plusConvert + " " + path.toStdString() + " " + page;

        // With an empty effect the converter writes no page, which gives the configuration error
        // and no viewer dialog.
        w->action(QStringLiteral("prcCheckView"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Error in configuration of program X4PLUS"});
        QCOMPARE(runner.calls, std::vector<std::string>{convert});
        QVERIFY(!w->findChild<X4PlusViewerDialog*>());

        m_prompter.clear();
        runner.calls.clear();
        // The converter's call has two arguments, source and page, and only such a call writes the
        // page.
        runner.effect = [](const std::vector<std::string>& args) {
            if (args.size() == 2)
                std::ofstream(args[1]) << "<html><body><h1>ENTRY A1224</h1></body></html>";
        };
        w->action(QStringLiteral("prcCheckView"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        QCOMPARE(runner.calls, std::vector<std::string>{convert});
        auto* frm = w->findChild<X4PlusViewerDialog*>();
        // With no viewer installed, the page opens inside the program in a non-modal dialog.
        QVERIFY(frm && frm->isVisible() && !frm->isModal());
        QCOMPARE(frm->page(), QString::fromStdString(page));
        QVERIFY(frm->browser()->toPlainText().contains(QStringLiteral("ENTRY A1224")));
        frm->closeButton()->click();
        QVERIFY(!frm->isVisible());

        // An installed viewer gets the page through its script, detached.
        const QString viewer = QString::fromStdString(p.x4plusDir + "x4plusview");
        // An executable file at x4plusDir/x4plusview counts as an installed viewer; the empty
        // shell script is enough.
        QFile v(viewer);
        QVERIFY(v.open(QIODevice::WriteOnly));
        v.write("#!/bin/sh\n");
        v.close();
        // The owner execute bit is set, as a program file needs to be started.
        v.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        runner.calls.clear();
        w->action(QStringLiteral("prcCheckView"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        // Conversion runs first and waits; the viewer script is then started detached with the
        // page as its only argument, and the built-in dialog stays hidden.
        QCOMPARE(runner.calls, (std::vector<std::string>{convert, p.x4plusView + " " + page + " &"}));
        QVERIFY(!frm->isVisible());
        closeQuietly(*w);
    }

    // With a TRANS document attached, its Order keeps the TRANS records and
    // checks the TRANS "Use 67-80  Columns" box.
    void transOrderOnceAttached()
    {
        auto w = makeWindow();
        const QString path = m_work->filePath(QStringLiteral("prelim.1470"));
        QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/trans/prelim.1470"), path));
        ExforEditor* ed = w->transEditor();
        // The TRANS editor is opened and filled directly from the copied file rather than through
        // the file chooser.
        w->setTransOpen(true);
        ed->loadText(readFile(path));
        // The TRANS box starts unchecked so that the check made by Save can be seen.
        auto* box = w->findChild<QCheckBox*>(QStringLiteral("ChckUseEndClTrns"));
        box->setChecked(false);
        int rebuilt = 0;
        // The target gives the hookup everything it uses for the TRANS side: the document, its
        // path, its own answer on saving first, a callback after Order, and the box to check.
        ToolTarget target;
        target.document = [ed]() -> TextDocument* { return &ed->document(); };
        target.path = [path] { return path.toStdString(); };
        target.saveBeforeProcessing = [] { return true; };
        target.afterOrder = [&rebuilt] { ++rebuilt; };
        target.useIdColumns = box;
        // Attaching the target is what makes the TRANS commands visible.
        tools(*w).attachTrans(target);
        QVERIFY(w->action(QStringLiteral("prcNumbLnTrns"))->isVisible());

        onOrderDialog([&](OrderResultsDialog& dlg) {
            m_prompter.answer(Answer::Yes);
            dlg.saveButton()->click();
        });
        w->action(QStringLiteral("prcNumbLnTrns"))->trigger();
        // The reference is read with false as the second argument, and its first line must start
        // with TRANS.
        const std::vector<std::string> expected = OrderResultLines(readFile(kReference + "prelim.1470.ord"), false);
        QVERIFY(expected.front().starts_with("TRANS "));
        // The records and the final line end.
        QCOMPARE(ed->document().lineCount(), static_cast<int>(expected.size()) + 1);
        QCOMPARE(std::string(ed->document().line(1)), NormaliseTo80(expected.front()));
        QCOMPARE(std::string(ed->document().line(ed->document().lineCount() - 1)), NormaliseTo80(expected.back()));
        QCOMPARE(std::string(ed->document().line(ed->document().lineCount())), std::string());
        QVERIFY(box->isChecked());
        // afterOrder ran exactly once, for the one accepted Save.
        QCOMPARE(rebuilt, 1);
        closeQuietly(*w);
    }

    // The stand-in TRANS checker through its script, end to end.
    void checkerRunsThroughTheScript()
    {
        auto w = makeWindow();
        const QString path = copyOf(QStringLiteral("A1224.x4"), {{8, "INSTITUTE  (9ZZZZZZ)"}});
        w->openFiles({path});
        // No runner is set here, so the checker really runs through its configured script and
        // writes the XML report.
        w->action(QStringLiteral("srvChecker"))->trigger();
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{});
        CheckResultFrame* frm = tools(*w).entryResults();
        QVERIFY(frm->tablePageActive());
        QVERIFY(frm->grid()->rowCount() > 0);
        QVERIFY(frm->errorCount()->text().toInt() >= 1);
        bool found = false;
        for (int r = 0; r < frm->grid()->rowCount(); ++r)
            found = found || frm->grid()->item(r, 4)->text() == QStringLiteral("9");
        QVERIFY(found);
        closeQuietly(*w);
    }
};

// QTEST_MAIN builds the QApplication and runs every private slot in turn, with init called before
// each test.
QTEST_MAIN(TestTools)
#include "tst_tools.moc"

// The entry creators driven through the main window: "New ENTRY File",
// "New SUBENTRY001" and "New SUBENTRY" with real clicks and keys.
#include "create/createhookup.h"
#include "create/patternboxes.h"
#include "create/skeleton.h"
#include "create/newentryfiledialog.h"
#include "create/newsubentrydialog.h"
#include "create/entryidentifierframe.h"
#include "create/newsubentry001dialog.h"
#include "entry/analysis.h"
#include "entry/areatable.h"
#include "entry/centeridbox.h"
#include "entry/clock.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "entry/memorydocument.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "whenmodal.h"
#include "widgetinput.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace caldera;
using test::readBytes;
using test::retype;
using test::WhenModal;

namespace {

// Turns a file's text into its record keys in order, so the structure of a created file can be
// compared in one step.
std::vector<std::string> keysOf(const std::string& text)
{
    std::vector<std::string> k;
    for (std::string_view r : SplitRecords(text))
        k.emplace_back(RecordKey(r));
    return k;
}

// A null button records a failure and skips the click; only the helper returns, and the calling
// lambda goes on.
void click(QAbstractButton* b)
{
    QVERIFY(b);
    test::clickButton(b);
}

} // namespace

class TestCreate : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test, so each gets fresh folders, a fresh prompter and chooser, and a new
    // window wired to them; the last catalog points at the work folder, so created files land
    // where the tests read them.
    void init()
    {
        test::freshFolders(m_config, m_work);
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        new CreateHookup(*m_window);
        m_window->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        m_window->show();
    }

    // Documents are discarded while the window still exists, and the window is then destroyed so
    // the next init starts clean.
    void cleanup()
    {
        test::discardDocuments(*m_window);
        m_window.reset();
    }

    void newEntryFileWithDefaults()
    {
        // Fixes the clock so the HISTORY record's date in the created file is known in advance.
        ScopedClock clock({2026, 12, 13});
        QVERIFY(m_window->action(QStringLiteral("FileNewExf"))->isVisible());
        bool seen = false;
        WhenModal<NewEntryFileDialog>([&](NewEntryFileDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("New ENTRY File"));
            // Area '3' is the first digit of the entry number, so center 3 with number 0001 gives
            // the file 30001.exf.
            dlg->entryId()->centerList()->setCurrentIndex(AreaIndex('3'));
            // A number too long for four digits is refused and the dialog stays.
            retype(dlg->entryId()->numberEdit(), QStringLiteral("12345"));
            click(dlg->createButton());
            QVERIFY(dlg->isVisible());
            retype(dlg->entryId()->numberEdit(), QStringLiteral("9999"));
            // Stepping up from 9999 wraps round to 0001.
            click(dlg->entryId()->upButton()); // wraps to 0001
            QCOMPARE(dlg->entryId()->numberEdit()->text(), QStringLiteral("0001"));
            click(dlg->createButton());
            seen = true;
        });
        m_window->action(QStringLiteral("FileNewExf"))->trigger();
        QVERIFY(seen);
        QCOMPARE(m_prompter->texts(), std::vector<std::string>{"Error in ENTRY number"});
        const std::string path = m_work->path().toStdString() + "/30001.exf";
        const std::string text = readBytes(path);
        // With default choices, two subentries are created: one with its BIB records and one with
        // REACTION and STATUS.
        const std::vector<std::string> expected = {
            "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "HISTORY", "ENDBIB",
            "NOCOMMON", "ENDSUBENT", "SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA",
            "ENDSUBENT", "ENDENTRY"};
        QCOMPARE(keysOf(text), expected);
        QVERIFY(text.find("HISTORY    (20261213C)") != std::string::npos);
        QCOMPARE(m_window->documentCount(), 1);
        QCOMPARE(m_window->activeDocument()->text().substr(0, 22), std::string("ENTRY            30001"));
        QCOMPARE(m_window->workspace().slot(0).state, DocState::Created);
    }

    void newEntryFileChoicesAndAnExistingFile()
    {
        QFile existing(m_work->path() + QStringLiteral("/30002.exf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old\n");
        existing.close();
        // Two answers are queued in order: the first refuses to replace the existing file, the
        // second allows it.
        m_prompter->answer(Answer::No);  // keep the old file: the dialog stays open
        m_prompter->answer(Answer::Yes); // then replace it
        int creates = 0;
        WhenModal<NewEntryFileDialog>([&](NewEntryFileDialog* dlg) {
            dlg->entryId()->centerList()->setCurrentIndex(AreaIndex('3'));
            retype(dlg->entryId()->numberEdit(), QStringLiteral("2"));
            click(dlg->firstBoxes()->box(QStringLiteral("TITLE")));
            QVERIFY(!dlg->firstBoxes()->box(QStringLiteral("TITLE"))->isChecked());
            click(dlg->firstBoxes()->box(QStringLiteral("COMMENT")));
            click(dlg->firstCommon()->activeBox());
            dlg->firstCommon()->columnsEdit()->setFocus();
            // Ctrl+A selects the spin box text, so typing 7 replaces the value instead of
            // appending to it.
            QTest::keyClick(dlg->firstCommon()->columnsEdit(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(dlg->firstCommon()->columnsEdit(), QStringLiteral("7"));
            // The data section's column count stays disabled until its active box is checked.
            QVERIFY(!dlg->dataSection()->columnsEdit()->isEnabled());
            click(dlg->dataSection()->activeBox());
            QVERIFY(dlg->dataSection()->columnsEdit()->isEnabled());
            dlg->dataSection()->columnsEdit()->setValue(18);
            dlg->dataSection()->rowsEdit()->setValue(50);
            QTest::keyClick(dlg->countEdit(), Qt::Key_Up); // three subentries
            click(dlg->createButton());
            ++creates;
            QVERIFY(dlg->isVisible());
            click(dlg->createButton());
            ++creates;
        });
        m_window->action(QStringLiteral("FileNewExf"))->trigger();
        QCOMPARE(creates, 2);
        const auto& msgs = m_prompter->messages();
        // The test expects three messages, the TITLE warning first and then one beginning "File ".
        QCOMPARE(msgs.size(), std::size_t(3));
        QCOMPARE(msgs[0].text, std::string("TITLE: this field is obligatory."));
        QCOMPARE(msgs[1].text.substr(0, 5), std::string("File "));
        const std::string text = readBytes(m_work->path().toStdString() + "/30002.exf");
        const auto records = SplitRecords(text);
        QCOMPARE(std::string(RecordKey(records[3])), std::string("AUTHOR"));
        // With TITLE unchecked, no TITLE record is written and AUTHOR moves to fourth place.
        QVERIFY(std::find(records.begin(), records.end(), std::string_view("TITLE      ")) == records.end());
        MemoryDocument doc(text);
        const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
        QCOMPARE(a.subents.size(), std::size_t(3));
        QCOMPARE(a.subents[0].commonFieldCount, 7);
        QCOMPARE(a.subents[0].findKeyword("COMMENT") > 0, true);
        QCOMPARE(a.subents[2].columnCount, 18);
        QCOMPARE(a.subents[2].dataRowCount, 50);
        // Each generated subentry must pass the structural check with no problem text.
        for (const auto& s : a.subents)
            QCOMPARE(SubentProblem(s), std::string());
    }

    void newSubentryProposalsPlacesAndUndo()
    {
        // The copy is edited, and the unchanged original text lets undo be checked byte for byte.
        const QString copy = copyOf("10319.x4");
        const std::string original = readBytes(copy.toStdString());
        m_window->openFiles({copy});
        m_window->activeEditor()->setCursorPosition(39, 0); // line 40, in SUBENT 002
        bool seen = false;
        WhenModal<NewSubentryDialog>([&](NewSubentryDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("New SUBENTRY"));
            QVERIFY(dlg->afterCurrentButton()->isChecked());
            // After the current subentry the proposal is 003, and at the end of the file it is
            // 009; switching back brings 003 again.
            QCOMPARE(dlg->numberEdit()->text(), QStringLiteral("003"));
            click(dlg->endOfFileButton());
            QCOMPARE(dlg->numberEdit()->text(), QStringLiteral("009"));
            click(dlg->afterCurrentButton());
            QCOMPARE(dlg->numberEdit()->text(), QStringLiteral("003"));
            // STATUS is obligatory: the warning, and no STATUS record.
            click(dlg->boxes()->box(QStringLiteral("STATUS")));
            click(dlg->boxes()->box(QStringLiteral("COMMENT")));
            QTest::keyClick(dlg->numberEdit(), Qt::Key_Return);
            seen = true;
        });
        m_window->action(QStringLiteral("inpSubentry"))->trigger();
        QVERIFY(seen);
        QCOMPARE(m_prompter->texts(), std::vector<std::string>{"This field is obligatory."});
        TextDocument& doc = m_window->activeEditor()->document();
        QCOMPARE(std::string(Trim(SubaccessionOf(doc.line(48)))), std::string("10319003"));
        QCOMPARE(std::string(RecordKey(doc.line(50))), std::string("REACTION"));
        QCOMPARE(std::string(RecordKey(doc.line(51))), std::string("COMMENT"));
        QCOMPARE(std::string(RecordKey(doc.line(52))), std::string("ENDBIB"));
        QVERIFY(doc.isModified());
        // A single undo restores the original text, so the whole insertion is one undo step.
        undo();
        QCOMPARE(doc.text(), original);

        // End of File: before ENDENTRY; a typed number survives switching.
        m_prompter->clear();
        WhenModal<NewSubentryDialog>([&](NewSubentryDialog* dlg) {
            click(dlg->endOfFileButton());
            retype(dlg->numberEdit(), QStringLiteral("1000"));
            click(dlg->findChild<QPushButton*>(QStringLiteral("OkBtn")));
            // 1000 does not fit three digits, so the dialog stays open and the error message is
            // expected.
            QVERIFY(dlg->isVisible()); // refused: it would not fit three digits
            retype(dlg->numberEdit(), QStringLiteral("12"));
            click(dlg->afterCurrentButton());
            // A typed number survives switching the placement, where the proposals above would
            // replace it.
            QCOMPARE(dlg->numberEdit()->text(), QStringLiteral("12"));
            click(dlg->endOfFileButton());
            click(dlg->findChild<QPushButton*>(QStringLiteral("OkBtn")));
        });
        m_window->action(QStringLiteral("inpSubentry"))->trigger();
        QCOMPARE(m_prompter->texts(), std::vector<std::string>{"Error in SUBENT Number value: 1000"});
        // The number 12 is zero-padded into the subaccession 10319012.
        QCOMPARE(std::string(Trim(SubaccessionOf(doc.line(125)))), std::string("10319012"));
        QCOMPARE(std::string(RecordKey(doc.line(doc.lineCount() - 1))), std::string("ENDENTRY"));
        undo();
        QCOMPARE(doc.text(), original);
    }

    void newSubent001ReplacesOrAdds()
    {
        const QString copy = copyOf("10319.x4");
        const std::string original = readBytes(copy.toStdString());
        m_window->openFiles({copy});
        m_window->activeEditor()->setCursorPosition(60, 0);
        // Choice 0 answers the prompt that appears because the entry already has SUBENTRY001.
        m_prompter->choice(0); // "Replace Information"
        WhenModal<NewSubentry001Dialog>([&](NewSubentry001Dialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("New SUBENTRY001"));
            click(dlg->boxes()->box(QStringLiteral("FACILITY")));
            click(dlg->findChild<QPushButton*>(QStringLiteral("OkBtn")));
        });
        m_window->action(QStringLiteral("inpSubentry001"))->trigger();
        QCOMPARE(m_prompter->messages().size(), std::size_t(1));
        QCOMPARE(m_prompter->messages()[0].text, std::string("Input Mode|This ENTRY already contains SUBENTRY1"));
        TextDocument& doc = m_window->activeEditor()->document();
        const auto before = splitLines(original);
        // SUBENT 001 (lines 2-31) became 11 records; the rest is unchanged.
        QCOMPARE(doc.lineCount(), static_cast<int>(before.size()) - 30 + 11);
        QCOMPARE(std::string(Trim(SubaccessionOf(doc.line(2)))), std::string("10319001"));
        QCOMPARE(std::string(RecordKey(doc.line(8))), std::string("FACILITY"));
        QCOMPARE(std::string(RecordKey(doc.line(12))), std::string("ENDSUBENT"));
        for (int k = 32; k <= static_cast<int>(before.size()); ++k)
            QCOMPARE(std::string(doc.line(k - 19)), before[k - 1]);
        undo();
        QCOMPARE(doc.text(), original);

        // With Cancel queued, OK inserts nothing and the text stays as the original.
        m_prompter->answer(Answer::Cancel); // "Cancel" in Input Mode inserts nothing
        WhenModal<NewSubentry001Dialog>([&](NewSubentry001Dialog* dlg) { click(dlg->findChild<QPushButton*>(QStringLiteral("OkBtn"))); });
        m_window->action(QStringLiteral("inpSubentry001"))->trigger();
        QCOMPARE(doc.text(), original);
        // scriptDone confirms each queued answer was used.
        QVERIFY(m_prompter->scriptDone());
    }

private:
    // "Undo" as the user reaches it: enabled by the window's rules, then pressed.
    void undo()
    {
        // The enabled state is refreshed first, because the window computes it by its own rules
        // instead of changing it on each edit.
        m_window->updateActions();
        QAction* a = m_window->action(QStringLiteral("EditUndo"));
        QVERIFY(a->isEnabled());
        a->trigger();
    }

    QString copyOf(const char* name)
    {
        const QString to = m_work->path() + QStringLiteral("/") + QString::fromLatin1(name);
        // QFile::copy does not overwrite; the fresh work folder from init keeps the target absent.
        QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + QString::fromLatin1(name), to);
        // Owner read and write make the copy writable even if the source file was not.
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }

    // Each of these is replaced in init, so no state passes from one test to the next.
    std::unique_ptr<QTemporaryDir> m_config, m_work;
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    std::unique_ptr<MainWindow> m_window;
};

QTEST_MAIN(TestCreate)
#include "tst_create.moc"

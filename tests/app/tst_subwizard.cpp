// The three subentry wizards driven through the main window with real clicks
// and keys on a copy of a real entry: "SUBENTRY001 Wizard", "SUBENTRY
// Wizard" and the SUPPL-INF subentry wizard.
#include "create/subentrywizardhookup.h"
#include "create/subentry001wizard.h"
#include "create/subentrywizard.h"
#include "create/supplinfsubentrywizard.h"
#include "create/subentryplacement.h"
#include "create/wizardpages.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatableframe.h"
#include "datatable/columntitleframe.h"
#include "entry/numbertext.h"
#include "entry/analysis.h"
#include "entry/clock.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/codepickerframe.h"
#include "main/composerhookup.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "reaction/reactionpickerframe.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "supplinf/supplinfframe.h"
#include "testwindow.h"
#include "tools/exforchecker.h"
#include "whenmodal.h"
#include "widgetinput.h"

#include <QAction>
#include <QLabel>
#include <QTableWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cmath>

using namespace caldera;
using test::readBytes;
using test::retype;
using test::WhenModal;

namespace {

// A free text longer than one record; the SUPPL-INF wizard test types it, with the apostrophe
// swapped for a backquote, and reassembles it from the HISTORY record and its continuation lines.
const char* const kHistoryText =
    "Compiled from doi:10.1103/PhysRevC.99.012345678901234567890123456789012345/abcdef with the authors' table";

// A failed check inside a dialog returns early: the dialog is closed anyway
// so the test reports instead of waiting.
struct CloseWhenDone {
    // Not owned; the guard only rejects the dialog when it is still visible on leaving the lambda.
    QDialog* dlg;
    // A failing QVERIFY or QCOMPARE returns from the lambda early; rejecting the still open dialog
    // ends its modal run, so the trigger call returns and the failure is reported.
    ~CloseWhenDone()
    {
        if (dlg->isVisible())
            dlg->reject();
    }
};

// Requires a non-null, visible button before clicking, so a wizard page that hides or lacks the
// button fails the test here.
void click(QAbstractButton* b)
{
    QVERIFY(b);
    QVERIFY(b->isVisible());
    test::clickButton(b);
}

// Focus is moved first so the keys go to this widget, whichever widget of the dialog had focus
// before; the text is typed at the widget's cursor.
void type(QWidget* w, const QString& text)
{
    QVERIFY(w);
    w->setFocus();
    QTest::keyClicks(w, text);
}

// The records of lines [first, first + count) of a document.
std::vector<std::string> linesOf(const TextDocument& doc, int first, int count)
{
    std::vector<std::string> out;
    for (int L = first; L < first + count; ++L)
        out.emplace_back(doc.line(L));
    return out;
}

} // namespace

// init builds, for every slot, a fresh window with the composer, data-table and subentry-wizard
// hookups; cleanup discards the documents, then destroys the composers before the window they were
// built on.
class TestSubWizard : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::freshFolders(m_config, m_work);
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        m_composers = std::make_unique<ComposerHookup>(*m_window);
        // The same table hookup instance is handed by reference to the subentry-wizard hookup.
        auto* tables = new DataTableHookup(*m_window);
        new SubentryWizardHookup(*m_window, *tables, nullptr);
        m_window->show();
    }

    void cleanup()
    {
        test::discardDocuments(*m_window);
        m_composers.reset();
        m_window.reset();
    }

    void subent001WizardReplacesTheFirstSubentry()
    {
        // Fixes the date as 2026-12-13 for this slot; it appears as 20261213 in the HISTORY record
        // checked below.
        ScopedClock clock({2026, 12, 13});
        const std::string original = open("10319.x4", 60);
        const auto before = splitLines(original);
        m_prompter->answer(Answer::Cancel); // "Input Mode": Cancel keeps the wizard open
        m_prompter->choice(0);              // then "Replace Information"
        // Set only after the lambda's last step, so a check that returns early leaves it false and
        // the QVERIFY after trigger fails.
        bool seen = false;
        // Registered before trigger, because the wizard runs modally inside the triggered action
        // and the lambda drives it while it is open.
        WhenModal<Subentry001Wizard>([&](Subentry001Wizard* dlg) {
            const CloseWhenDone closer(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("SUBENTRY001 Wizard"));
            // The first page has no Back step.
            QVERIFY(!dlg->backButton()->isEnabled());
            WizardObligatoryPage* p = dlg->obligatoryPage();
            type(p->titleFrame()->editor(), QStringLiteral("Fission cross sections of U-235"));
            // Lower-case names separated by blanks; the written AUTHOR record below shows them as
            // (J.Smith,A.B.Jones).
            type(p->authorFrame()->frame()->editor(), QStringLiteral("j. smith, a. b. jones"));
            type(p->instituteFrame()->frame()->editor(), QStringLiteral("(1USALAS)"));
            type(p->referenceFrame()->frame()->editor(), QStringLiteral("(J,PR,10,100,1960)"));
            click(dlg->nextButton());
            QCOMPARE(dlg->currentPage(), static_cast<QWidget*>(dlg->contextPage()));
            // A box toggled from the keyboard counts at once.
            dlg->contextPage()->box(QStringLiteral("FACILITY"))->setFocus();
            QTest::keyClick(dlg->contextPage()->box(QStringLiteral("FACILITY")), Qt::Key_Space);
            QVERIFY(dlg->keywordsPage()->isKeywordEnabled(QStringLiteral("FACILITY")));
            QVERIFY(dlg->keywordsPage()->notSelectedLabel()->isHidden());
            // COMMON is off: its step leads back to the context.
            click(dlg->nextButton());
            QCOMPARE(dlg->currentPage(), static_cast<QWidget*>(dlg->keywordsPage()));
            click(dlg->nextButton());
            QCOMPARE(dlg->currentPage(), static_cast<QWidget*>(dlg->contextPage()));
            // From the context page, Next leads to the keywords page, where the FACILITY text is
            // entered.
            click(dlg->nextButton());
            type(dlg->keywordsPage()->textFrame(QStringLiteral("FACILITY"))->editor(), QStringLiteral("(LINAC,1USALAS)"));
            // METHOD was not ticked, so its editor is disabled; the keys typed into it must leave
            // no METHOD record, as the expected lines confirm.
            QVERIFY(!dlg->keywordsPage()->textFrame(QStringLiteral("METHOD"))->editor()->isEnabled());
            type(dlg->keywordsPage()->textFrame(QStringLiteral("METHOD"))->editor(), QStringLiteral("(TOF)"));
            click(dlg->okButton());
            QVERIFY(dlg->isVisible()); // Cancel in "Input Mode"
            // The second OK takes the scripted choice 0 and writes the subentry.
            click(dlg->okButton());
            seen = true;
        });
        trigger("inpSub001Wizard");
        QVERIFY(seen);
        // Both scripted replies must have been used.
        QVERIFY(m_prompter->scriptDone());
        TextDocument& doc = m_window->activeEditor()->document();
        const std::vector<std::string> expected = {
            "SUBENT        10319001",
            "BIB",
            "TITLE      Fission cross sections of U-235",
            "AUTHOR     (J.Smith,A.B.Jones)",
            "INSTITUTE  (1USALAS)",
            "REFERENCE  (J,PR,10,100,1960)",
            "FACILITY   (LINAC,1USALAS)",
            "HISTORY    (20261213C)",
            "ENDBIB",
            "NOCOMMON",
            "ENDSUBENT"};
        // Each written line is right-trimmed and cut to the expected length, so the columns after
        // the text are not compared.
        const auto written = linesOf(doc, 2, static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i)
            QCOMPARE(QString::fromStdString(std::string(TrimRight(written[i]).substr(0, expected[i].size()))),
                     QString::fromStdString(expected[i]));
        // The old SUBENT 001 (lines 2-31) is gone; the rest is unchanged.
        QCOMPARE(doc.lineCount(), static_cast<int>(before.size()) - 30 + 11);
        for (int k = 32; k <= static_cast<int>(before.size()); ++k)
            QCOMPARE(std::string(doc.line(k - 19)), before[static_cast<std::size_t>(k - 1)]);
        expectSound(doc, 2, 11);
        // One undo restores the file exactly, so the whole replacement forms a single undo step.
        undo();
        QCOMPARE(doc.text(), original);
    }

    void subentWizardPlacesNumbersAndCommon()
    {
        const std::string original = open("10319.x4", 40); // in SUBENT 002
        m_prompter->clear();
        bool seen = false;
        WhenModal<SubentryWizard>([&](SubentryWizard* dlg) {
            const CloseWhenDone closer(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral("SUBENTRY Wizard"));
            QVERIFY(dlg->placement()->afterCurrentButton()->isChecked());
            // After Current proposes 003 and End of File 009; switching back to After Current
            // restores 003.
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("003"));
            click(dlg->placement()->endOfFileButton());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("009"));
            click(dlg->placement()->afterCurrentButton());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("003"));
            // End of File is the placement kept for the write, before ENDENTRY.
            click(dlg->placement()->endOfFileButton());

            click(dlg->contextPage()->box(QStringLiteral("STATUS")));
            click(dlg->contextPage()->box(QStringLiteral("COMMON section")));
            click(dlg->nextButton()); // REACTION
            QCOMPARE(dlg->currentPage(), static_cast<QWidget*>(dlg->reactionPage()));
            type(dlg->reactionPage()->frame()->editor(), QStringLiteral("(92-U-235(N,F),,SIG)"));
            click(dlg->nextButton()); // BIB SECTION
            // STATUS was ticked on the context page and takes text; METHOD was not, so its editor
            // stays disabled.
            QVERIFY(!dlg->bibPage()->textFrame(QStringLiteral("METHOD"))->editor()->isEnabled());
            type(dlg->bibPage()->textFrame(QStringLiteral("STATUS"))->editor(), QStringLiteral("(TABLE)"));
            click(dlg->nextButton()); // COMMON SECTION, now in use
            CommonColumnsFrame* common = dlg->commonFrame();
            QCOMPARE(dlg->currentPage(), static_cast<QWidget*>(common));
            // A value too long for its field that is a number keeps its value.
            addColumn(common, QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("1234567890123."));
            addColumn(common, QStringLiteral("EN-ERR"), QStringLiteral("MEV"), QStringLiteral("0.5"));
            // Once the COMMON page is reached, Next is disabled.
            QVERIFY(!dlg->nextButton()->isEnabled());

            // A number that does not fit three digits is refused.
            retype(dlg->placement()->numberEdit(), QStringLiteral("1000"));
            // OK with 1000 is refused: the wizard stays open and the prompter records the message
            // checked after trigger.
            click(dlg->okButton());
            QVERIFY(dlg->isVisible());
            // 9 is accepted and written as 009, giving subaccession 10319009.
            retype(dlg->placement()->numberEdit(), QStringLiteral("9"));
            // Return in the number edit is OK (it once opened the help).
            QTest::keyClick(dlg->placement()->numberEdit(), Qt::Key_Return);
            QVERIFY(!dlg->isVisible());
            seen = true;
        });
        trigger("inpSubWizard");
        QVERIFY(seen);
        // The refusal of 1000 is the only message; the over-long EN value raised none.
        QCOMPARE(m_prompter->texts(), std::vector<std::string>{"Error in SUBENT Number value: 1000"});
        TextDocument& doc = m_window->activeEditor()->document();
        // Before the closing ENDENTRY (line 125).
        const auto written = linesOf(doc, 125, 13);
        QCOMPARE(std::string(Trim(SubaccessionOf(written[0]))), std::string("10319009"));
        QCOMPARE(std::string(RecordKey(written[2])), std::string("REACTION"));
        QCOMPARE(std::string(TrimRight(written[2])), std::string("REACTION   (92-U-235(N,F),,SIG)"));
        QCOMPARE(std::string(TrimRight(written[3])), std::string("STATUS     (TABLE)"));
        QCOMPARE(std::string(RecordKey(written[4])), std::string("ENDBIB"));
        QCOMPARE(std::string(RecordKey(written[5])), std::string("COMMON"));
        QCOMPARE(std::string(TrimRight(written[6])), std::string("EN         EN-ERR"));
        QCOMPARE(std::string(TrimRight(written[7])), std::string("MEV        MEV"));
        // The first 11-column field of the values record.
        const std::string value = std::string(Trim(written[8].substr(0, 11)));
        // Fitted into the field: the value stays, to the digits 11 columns hold.
        const std::optional<double> fitted = ParseNumber(ExforToENotation(value));
        QVERIFY2(fitted && std::abs(*fitted - 1234567890123.0) / 1234567890123.0 < 1e-6, value.c_str());
        QCOMPARE(std::string(RecordKey(written[9])), std::string("ENDCOMMON"));
        QCOMPARE(std::string(RecordKey(written[10])), std::string("ENDSUBENT"));
        QCOMPARE(std::string(RecordKey(written[11])), std::string("ENDENTRY"));
        expectSound(doc, 125, 11);
        undo();
        QCOMPARE(doc.text(), original);
    }

    void subentWizardWithoutSubentriesAndTextRefused()
    {
        // A document holding only its ENTRY record: only "End of File", 002.
        const QString path = m_work->path() + QStringLiteral("/bare.x4");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // CRLF line ends and no SUBENT at all, so the wizard can only append: After Current is
        // disabled and 002 is proposed.
        f.write("ENTRY            10319   20020823\r\nENDENTRY             0\r\n");
        f.close();
        m_window->openFiles({path});
        const std::string original = m_window->activeDocument()->text();
        WhenModal<SubentryWizard>([&](SubentryWizard* dlg) {
            const CloseWhenDone closer(dlg);
            QVERIFY(!dlg->placement()->afterCurrentButton()->isEnabled());
            QVERIFY(dlg->placement()->endOfFileButton()->isChecked());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("002"));
            click(dlg->contextPage()->box(QStringLiteral("COMMON section")));
            dlg->selectNode(3);
            addColumn(dlg->commonFrame(), QStringLiteral("EN"), QStringLiteral("MEV"), QStringLiteral("1.5"));
            // Text that is no number and too long for its field is refused:
            // the wizard stays open with everything typed.
            addColumn(dlg->commonFrame(), QStringLiteral("EN-ERR"), QStringLiteral("MEV"),
                      QStringLiteral("ABOUT-ONE-PERCENT"));
            // OK is refused because of the text value: the wizard stays open with everything
            // typed.
            click(dlg->okButton());
            QVERIFY(dlg->isVisible());
            // Cancel closes the wizard without writing, so the document still equals original.
            click(dlg->cancelButton());
        });
        trigger("inpSubWizard");
        // Exactly one message, and it names the refused text.
        QCOMPARE(m_prompter->texts().size(), std::size_t(1));
        QVERIFY(m_prompter->texts()[0].find("ABOUT-ONE-PERCENT") != std::string::npos);
        QCOMPARE(m_window->activeDocument()->text(), original);
    }

    void supplInfWizardCodesHistoryAndTable()
    {
        // Fixes the date as 2024-03-05 for the history date edit and the HISTORY record
        // (20240305C).
        ScopedClock clock({2024, 3, 5});
        const std::string original = open("10319.x4", 40);
        m_prompter->clear();
        WhenModal<SupplInfSubentryWizard>([&](SupplInfSubentryWizard* dlg) {
            const CloseWhenDone closer(dlg);
            QCOMPARE(dlg->windowTitle(), QStringLiteral(" Wizard of Subentry with Supplemental  Information"));
            QVERIFY(dlg->placement()->endOfFileButton()->isChecked());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("009"));
            QCOMPARE(dlg->historyDateEdit()->date(), QDate(2024, 3, 5));
            QVERIFY(dlg->historyCodeList()->count() > 1);
            // The first history code is blank, so index 0 means no code; the check after the
            // selection requires a real index above 0.
            QCOMPARE(dlg->historyCodeList()->itemText(0), QString());
            // The status code defaults to the next-to-last entry of its list.
            QCOMPARE(dlg->statusCodeList()->currentIndex(), dlg->statusCodeList()->count() - 2);
            // Typed numbers survive "After Current SUBENT"; "End of File" puts 009 back.
            retype(dlg->placement()->numberEdit(), QStringLiteral("12"));
            click(dlg->placement()->afterCurrentButton());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("12"));
            click(dlg->placement()->endOfFileButton());
            QCOMPARE(dlg->placement()->numberEdit()->text(), QStringLiteral("009"));

            // findText gives -1 when a code is absent; for STATUS, the written record checked
            // below shows whether TABLE was chosen.
            dlg->statusCodeList()->setCurrentIndex(dlg->statusCodeList()->findText(QStringLiteral("TABLE")));
            dlg->historyCodeList()->setCurrentIndex(dlg->historyCodeList()->findText(QStringLiteral("C")));
            QVERIFY(dlg->historyCodeList()->currentIndex() > 0);
            // A long free text with a DOI: continued from column 13, never past 66.
            type(dlg->historyTextEdit(), QString::fromLatin1(kHistoryText).replace(QLatin1Char('\''), QLatin1Char('`')));
            // The OK button is looked up by its object name.
            click(dlg->findChild<QPushButton*>(QStringLiteral("OkBtn")));
        });
        trigger("inpSubSuppl");
        TextDocument& doc = m_window->activeEditor()->document();
        QCOMPARE(std::string(Trim(SubaccessionOf(doc.line(125)))), std::string("10319009"));
        QCOMPARE(std::string(TrimRight(doc.line(127))), std::string("STATUS     (TABLE)"));
        QCOMPARE(std::string(RecordKey(doc.line(128))), std::string("SUPPL-INF"));
        int history = 0;
        for (int L = 129; L <= doc.lineCount(); ++L)
            if (RecordKey(doc.line(L)) == "HISTORY")
                history = L;
        QVERIFY(history > 0);
        // 23 columns: the 11-column key, (20240305C) in 11 more, and one blank, after which the
        // free text starts.
        QCOMPARE(std::string(doc.line(history).substr(0, 23)), std::string("HISTORY    (20240305C) "));
        // Every character is kept (blanks at breaks aside), no record passes column 66.
        QVERIFY(doc.line(history).size() <= 66);
        std::string kept(doc.line(history).substr(23));
        // Continuation records have an empty key; each must start with 12 blanks, end by column 66
        // and hold some text, and the loop stops at the next keyed record.
        for (int L = history + 1; RecordKey(doc.line(L)).empty(); ++L) {
            QCOMPARE(std::string(doc.line(L).substr(0, 12)), std::string(12, ' '));
            QVERIFY(doc.line(L).size() <= 66);
            QVERIFY(!Trim(doc.line(L)).empty());
            kept += doc.line(L).substr(12);
        }
        // Blanks are removed from both sides before comparing, since breaking the text may add or
        // drop blanks at the breaks.
        const auto squeeze = [](std::string t) {
            t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
            return t;
        };
        QCOMPARE(squeeze(kept), squeeze(kHistoryText));
        undo();
        QCOMPARE(doc.text(), original);
    }

private:
    // Copies the fixture entry into the work folder, makes it owner read-write (QFile::copy keeps
    // the source's permissions), opens it, moves the caret to the 1-based caretLine as the
    // editor's 0-based row, and returns the copied bytes.
    std::string open(const char* name, int caretLine)
    {
        const QString to = m_work->path() + QStringLiteral("/") + QString::fromLatin1(name);
        QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/entries/") + QString::fromLatin1(name), to);
        QFile::setPermissions(to, QFile::ReadOwner | QFile::WriteOwner);
        m_window->openFiles({to});
        m_window->activeEditor()->setCursorPosition(caretLine - 1, 0);
        return readBytes(to.toStdString());
    }

    // Refreshes the action states first so they match the caret set by open; a hidden or disabled
    // action fails with its name.
    void trigger(const char* name)
    {
        m_window->updateActions();
        QAction* a = m_window->action(QString::fromLatin1(name));
        QVERIFY2(a->isVisible() && a->isEnabled(), name);
        a->trigger();
    }

    // Undo must be enabled after the wizard's write, or the test fails before triggering it.
    void undo()
    {
        m_window->updateActions();
        QAction* a = m_window->action(QStringLiteral("EditUndo"));
        QVERIFY(a->isEnabled());
        a->trigger();
    }

    // Units are refreshed after the heading is typed, so the unit box matches that heading before
    // the unit is entered; retype replaces any earlier value before Add.
    void addColumn(CommonColumnsFrame* common, const QString& heading, const QString& unit, const QString& value)
    {
        type(common->headingFrame()->headingBox(), heading);
        common->headingFrame()->refreshUnits();
        type(common->headingFrame()->unitBox(), unit);
        retype(common->valueEdit(), value);
        click(common->addButton);
    }

    // The analysis finds no faulty subentry, and the checker no error in the
    // records written.
    void expectSound(const TextDocument& doc, int first, int count)
    {
        // Every subentry must give an empty problem text; checker errors count only inside [first,
        // first + count), so findings elsewhere in the real entry do not fail the test.
        const EntryAnalysis a = AnalyseEntry(doc, m_window->keywordLookup());
        for (const auto& s : a.subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
        const CheckReport report = CheckExforText(doc.text(), nullptr);
        for (const auto& f : report.findings)
            if (f.severity == Severity::Error && f.line >= first && f.line < first + count)
                QFAIL(("line " + std::to_string(f.line) + ": " + f.message).c_str());
    }

    // Fields are declared in this order, so they are destroyed in reverse: composers first, then
    // the window, before the prompter, chooser and folders it was built over.
    std::unique_ptr<QTemporaryDir> m_config, m_work;
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_composers;
};

QTEST_MAIN(TestSubWizard)
#include "tst_subwizard.moc"

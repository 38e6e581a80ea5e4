// REFERENCE, HISTORY, STATUS and MONIT-REF composers in the running window,
// on copies of real entries and with the dictionary store beside the program.
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "entry/clock.h"
#include "keywords/bookkeepingdialogs.h"
#include "keywords/codepickerframe.h"
#include "keywords/referenceinfoframe.h"
#include "keywords/referencedialogs.h"
#include "keywords/referencefieldframe.h"
#include "keywords/statuscomposerdialog.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "entrycopy.h"
#include "scriptedprompter.h"
#include "whenmodal.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>


using namespace caldera;
using Strings = std::vector<std::string>;
using test::WhenModal;

namespace {

// Every subentry of the analysed entry must report an empty problem. The QString conversion makes
// a failing comparison print the text.
void ExpectNoProblems(const MainWindow& w, const TextDocument& doc)
{
    for (const auto& s : AnalyseEntry(doc, w.keywordLookup()).subents)
        QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
}

} // namespace

// One temporary directory lasts for the whole test object and holds both the config folder and the
// entry copies. init() builds a new window and hookup for each test, and cleanup() tears them
// down.
class TestReferences : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any window exists, so every window reads its settings from the temporary
    // config folder.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        qputenv("CALDERA_CONFIG_DIR", (m_dir.path() + QStringLiteral("/config")).toLocal8Bit());
    }

    void init()
    {
        m_window = std::make_unique<MainWindow>();
        m_hookup = std::make_unique<ComposerHookup>(*m_window);
        // The window asks its questions through the scripted prompter.
        m_window->setPrompter(&m_prompter);
        m_window->show();
        // The dictionary must be open before any composer is used.
        QVERIFY(m_hookup->dictionary().IsOpen());
    }

    void cleanup()
    {
        // Each open editor is marked unmodified and closed until none is active.
        while (ExforEditor* ed = m_window->activeEditor()) {
            ed->document().setModified(false);
            m_window->closeActive();
        }
        m_window->close();
        // The hookup goes before the window it was built on.
        m_hookup.reset();
        m_window.reset();
        // Clears answers and recorded texts for the next test.
        m_prompter = {};
    }

    // EDIT then OK gives the block back byte for byte; a new reference with
    // its DOI is assembled from its parts and added to SUBENT 001.
    void referenceEditAndNewRecord()
    {
        TextDocument& doc = open("23468.x4");
        const std::string before = doc.text();
        bool seen = false;
        // Armed before edit(13), which opens the dialog with the caret on the REFERENCE record.
        WhenModal<ReferenceDialog>([&seen](ReferenceDialog* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("REFERENCE Edit"));
            // The REFERENCE block of this entry is one record plus its "#doi:" line.
            QCOMPARE(dlg->frame()->lines(),
                     (Strings{"(J,PR/C,99,015801,2019)", "#doi:10.1103/PhysRevC.99.015801"}));
            QVERIFY(!dlg->panel()->optionGroup()->isVisible());
            dlg->panel()->okButton()->click();
            seen = true;
        });
        edit(13);
        QVERIFY(seen);
        QCOMPARE(doc.text(), before);

        // A second reference, typed into the edited block.
        seen = false;
        WhenModal<ReferenceDialog>([&seen](ReferenceDialog* dlg) {
            ReferenceFieldFrame* f = dlg->referenceFrame();
            QCOMPARE(f->typeList()->currentText(), QStringLiteral("Journal"));
            // New Record stays off until a code is entered.
            QVERIFY(!f->newRecordButton()->isEnabled());
            f->codeList()->setEditText(QStringLiteral("PR/C"));
            QVERIFY(f->newRecordButton()->isEnabled());
            f->volumeEdit()->setText(QStringLiteral("100"));
            f->pageEdit()->setText(QStringLiteral("12"));
            // The two-digit date "05" is expected to come out as year 2005 in the record.
            f->dateEdit()->setText(QStringLiteral("05"));
            dlg->doiEdit()->setText(QStringLiteral("10.1/abc"));
            f->newRecordButton()->click();
            // Adding a record clears the DOI field.
            QCOMPARE(dlg->doiEdit()->text(), QString());
            // A refused code adds nothing and keeps what was typed.
            f->codeList()->setEditText(QStringLiteral("NOSUCH"));
            f->newRecordButton()->click();
            QCOMPARE(f->codeList()->currentText(), QStringLiteral("NOSUCH"));
            QCOMPARE(f->volumeEdit()->text(), QStringLiteral("100"));
            // Four frame lines: the original record and DOI line plus the new pair; the refused
            // code added none.
            QCOMPARE(dlg->frame()->lines().size(), 4u);
            dlg->panel()->okButton()->click();
            seen = true;
        });
        edit(13);
        QVERIFY(seen);
        QCOMPARE(std::string(doc.line(15)), std::string("           (J,PR/C,100,12,2005)"));
        QCOMPARE(std::string(doc.line(16)), std::string("           #doi:10.1/abc"));
        QCOMPARE(m_prompter.texts(), Strings{"Code does not exist"});
        ExpectNoProblems(*m_window, doc);
    }

    // HISTORY on a fixed day: the dated code, the duplicate question, and the
    // four old records kept.
    void historyWithFixedClock()
    {
        // Fixes today's date for this scope; the HISTORY dialog's date and the dated code
        // "20250305C" are built from it.
        const ScopedClock clock({2025, 3, 5});
        TextDocument& doc = open("10333.x4");
        const std::string before = doc.text();
        WhenModal<HistoryDialog>([](HistoryDialog* dlg) {
            // The four existing records of the HISTORY block.
            QCOMPARE(dlg->frame()->lines().size(), 4u);
            QCOMPARE(dlg->dateEdit()->date(), QDate(2025, 3, 5));
            dlg->panel()->okButton()->click();
        });
        edit(17);
        QCOMPARE(doc.text(), before);

        // Scripted before edit(16): the duplicate "C - Compiled" below asks whether to continue,
        // and No adds nothing.
        m_prompter.answer(Answer::No); // the duplicate question
        WhenModal<HistoryDialog>([](HistoryDialog* dlg) {
            QVERIFY(!dlg->newCodeButton()->isEnabled());
            // Code "C" with the fixed date gives "(20250305C)"; the button is off again afterward.
            dlg->codeList()->setEditText(QStringLiteral("C"));
            dlg->newCodeButton()->click();
            QCOMPARE(dlg->frame()->lines().back(), std::string("(20250305C)"));
            QVERIFY(!dlg->newCodeButton()->isEnabled());
            dlg->codeList()->setEditText(QStringLiteral("C - Compiled"));
            dlg->newCodeButton()->click();
            // Still five lines after the duplicate is declined.
            QCOMPARE(dlg->frame()->lines().size(), 5u);
            // "Q" is not a known code: the "Code doesn't exist" message and no line added.
            dlg->codeList()->setEditText(QStringLiteral("Q"));
            dlg->newCodeButton()->click();
            dlg->panel()->okButton()->click();
        });
        edit(16);
        QCOMPARE(std::string(doc.line(19)), std::string("           (20201113A) On. 002-007 superseded. 009-015 added."));
        QCOMPARE(std::string(doc.line(20)), std::string("           (20250305C)"));
        QCOMPARE(m_prompter.texts(), (Strings{"This code is already entered. Continue to add?", "Code doesn't exist"}));
        // Every scripted answer was used.
        QVERIFY(m_prompter.scriptDone());
        ExpectNoProblems(*m_window, doc);
    }

    // STATUS: the references of SUBENT 001, the subaccession group, and the
    // block of a data subentry given back unchanged.
    void statusReferencesAndSubaccession()
    {
        TextDocument& doc = open("30083.x4");
        const std::string before = doc.text();
        WhenModal<StatusComposerDialog>([](StatusComposerDialog* dlg) {
            StatusReferenceFrame* ref = dlg->referenceFrame();
            // The typed reference field stays hidden; the list offers the two references of SUBENT
            // 001.
            QVERIFY(!ref->referenceEdit()->isVisibleTo(dlg));
            QComboBox* list = ref->referenceList();
            QCOMPARE(list->count(), 2);
            QCOMPARE(list->itemText(0), QStringLiteral("J,NIM,44,292,196610"));
            QCOMPARE(list->itemText(1), QStringLiteral("R,NIJS-R-470,196511"));
            QCOMPARE(ref->authorEdit()->text(), QStringLiteral("F.Cvelbar+"));
            QVERIFY(dlg->picker()->list()->currentText().contains(QStringLiteral("TABLE")));
            QVERIFY(ref->isVisibleTo(dlg));
            QVERIFY(!dlg->subaccessionGroup()->isVisibleTo(dlg));
            dlg->panel()->okButton()->click();
        });
        edit(95);
        QCOMPARE(doc.text(), before);

        WhenModal<StatusComposerDialog>([](StatusComposerDialog* dlg) {
            // "DEP" switches the dialog to mode 1: the subaccession group replaces the reference
            // frame.
            dlg->picker()->list()->setEditText(QStringLiteral("DEP"));
            QCOMPARE(dlg->mode(), 1);
            QVERIFY(dlg->subaccessionGroup()->isVisibleTo(dlg));
            QVERIFY(!dlg->referenceFrame()->isVisibleTo(dlg));
            // With 7 characters Add stays off; 9 characters enable it, but the number is refused
            // with "Incorrect Subentry Number"; the 8-character "30083003" is accepted.
            dlg->subentryEdit()->setText(QStringLiteral("1234500"));
            QVERIFY(!dlg->subentryAddButton()->isEnabled());
            dlg->subentryEdit()->setText(QStringLiteral("123450021"));
            dlg->subentryAddButton()->click();
            dlg->subentryEdit()->setText(QStringLiteral("30083003"));
            dlg->subentryAddButton()->click();
            QCOMPARE(dlg->picker()->frame()->lines().back(), std::string("(DEP,30083003)"));
            dlg->panel()->okButton()->click();
        });
        edit(95);
        QCOMPARE(std::string(doc.line(96)), std::string("           (DEP,30083003)"));
        QCOMPARE(m_prompter.texts(), Strings{"Incorrect Subentry Number"});
        ExpectNoProblems(*m_window, doc);
        // Closed before the next entry is opened, so open() makes 10333 the active document.
        m_window->activeEditor()->document().setModified(false);
        m_window->closeActive();

        // (PENTZ) and (DEP,10333003) of a subentry of 10333.
        TextDocument& other = open("10333.x4");
        // Both records' trailing free text must survive the round trip.
        const std::string text = other.text();
        WhenModal<StatusComposerDialog>([](StatusComposerDialog* dlg) {
            QCOMPARE(dlg->picker()->frame()->lines(),
                     (Strings{"(PENTZ) GMA input #556", "(DEP,10333003) 800 keV absolute measurement"}));
            dlg->panel()->okButton()->click();
        });
        edit(742);
        QCOMPARE(other.text(), text);
    }

    // The MONIT-REF dialog lists headings of every status while it is open;
    // the heading lists of the other dialogs are the same afterwards.
    void monitRefLeavesHeadingListsAlone()
    {
        // Options off: obsolete headings are hidden from the other dialogs.
        m_window->settings().obsoleteUse = false;
        // Snapshots of the heading list, the error-analysis list and its filter, taken before any
        // dialog opens.
        DictionaryData& dict = m_hookup->dictionary();
        const Strings headings = dict.HdTbl().listNames();
        const Strings errors = dict.ErrAnlTbl().listNames();
        const bool errorFilter = dict.ErrAnlTbl().filtered();
        TextDocument& doc = open("30348.x4");
        const std::string before = doc.text();
        WhenModal<MonitorReferenceDialog>([](MonitorReferenceDialog* dlg) {
            QCOMPARE(dlg->frame()->lines().size(), 3u);
            bool obsolete = false;
            // While the dialog is open, its heading list includes the obsolete STAND1 heading.
            for (int i = 0; i < dlg->headingList()->count(); ++i)
                obsolete = obsolete || dlg->headingList()->itemText(i).startsWith(QStringLiteral("STAND1 "));
            QVERIFY(obsolete);
            dlg->panel()->okButton()->click();
        });
        edit(38);
        QCOMPARE(doc.text(), before);
        // After the dialog closes, the heading list matches the snapshot and, with obsoleteUse
        // off, no heading starts with "STAND1 ".
        QCOMPARE(dict.HdTbl().listNames(), headings);
        for (const auto& h : headings)
            QVERIFY(h.rfind("STAND1 ", 0) != 0);
        // Closed before 10333 is opened for the ERR-ANALYS check.
        doc.setModified(false);
        m_window->closeActive();

        // ERR-ANALYS: the 14 aligned records in "User's Format"; its filter
        // is put back when the dialog closes.
        TextDocument& errs = open("10333.x4");
        const std::string text = errs.text();
        WhenModal<ErrorAnalysisDialog>([](ErrorAnalysisDialog* dlg) {
            QCOMPARE(dlg->picker()->frame()->lines().size(), 14u);
            QRadioButton* user = nullptr;
            // The radio button is found by its visible text; the last match wins.
            for (auto* r : dlg->findChildren<QRadioButton*>())
                if (r->text() == QStringLiteral("User's Format"))
                    user = r;
            QVERIFY(user && user->isVisibleTo(dlg));
            user->setChecked(true);
            dlg->panel()->okButton()->click();
        });
        edit(60);
        QCOMPARE(errs.text(), text);
        // Filter state and both name lists must match the snapshots taken before the dialogs.
        QCOMPARE(dict.ErrAnlTbl().filtered(), errorFilter);
        QCOMPARE(dict.ErrAnlTbl().listNames(), errors);
        QCOMPARE(dict.HdTbl().listNames(), headings);
    }

private:
    // Copies the named entry into m_dir and opens it.
    TextDocument& open(const char* file)
    {
        return test::openEntryCopy(*m_window, m_dir.path(), QString::fromLatin1(file));
    }

    // EDIT with the caret on a record (1-based line).
    void edit(int line) { test::editAtLine(*m_window, line); }

    // Holds the config folder and the entry copies for every test.
    QTemporaryDir m_dir;
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_hookup;
};

// The moc include compiles the meta-object code of the Q_OBJECT class declared here.
QTEST_MAIN(TestReferences)
#include "tst_references.moc"

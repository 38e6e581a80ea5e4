// The "ENTRY File Wizard" and the "EXFOR Dummy Wizard" driven through the
// main window with real clicks and keys.
#include "create/createhookup.h"
#include "create/dummyentrywizard.h"
#include "create/entryidentifierframe.h"
#include "create/entrywizard.h"
#include "create/wizardpages.h"
#include "entry/analysis.h"
#include "entry/areatable.h"
#include "entry/centeridbox.h"
#include "entry/clock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "keywords/codepickerframe.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/facilityframe.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "main/mainwindow.h"
#include "reaction/reactioncomposerframe.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "tools/exforchecker.h"
#include "whenmodal.h"
#include "widgetinput.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace caldera;
using test::readBytes;
using test::retype;
using test::WhenModal;

namespace {

// Each record view from SplitRecords is copied into an owned string. The result can then be
// indexed by a checker's 1-based line number, and it stays valid apart from the views into text.
std::vector<std::string> recordsOf(const std::string& text)
{
    std::vector<std::string> r;
    for (std::string_view s : SplitRecords(text))
        r.emplace_back(s);
    return r;
}

// A null or disabled button fails the check, and the failure message carries the button's text.
// QVERIFY returns only from this helper, so the calling test goes on, already marked failed.
void click(QAbstractButton* b)
{
    QVERIFY(b);
    QVERIFY2(b->isEnabled(), qPrintable(b->text()));
    test::clickButton(b);
}

// The editor gets focus before the key clicks, so the text arrives through the same key handling a
// user's typing would take; a disabled editor fails the check instead.
void type(KeywordTextFrame* frame, const QString& text)
{
    QVERIFY(frame);
    QVERIFY(frame->editor()->isEnabled());
    frame->editor()->setFocus();
    QTest::keyClicks(frame->editor(), text);
}

// The item is scrolled into view first, so its visual rectangle lies inside the viewport and the
// click at its centre, in viewport coordinates, lands on that row.
void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QVERIFY(item);
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
}

// Area '3' plus the typed number make up the entry name the tests read back, so number "1" leads
// to 30001.exf and "7" to 30007.exf.
void setEntryNumber(EntryIdentifierFrame* id, const QString& number)
{
    id->centerList()->setCurrentIndex(AreaIndex('3'));
    retype(id->numberEdit(), number);
}

// The analysis finds no faulty subentry, and the checker no error beyond the
// TRANS wrapper a lone entry lacks and the empty fields it is given.
void expectSound(const std::string& text, const std::vector<std::string>& emptyKeywords = {})
{
    MemoryDocument doc(text);
    // Every analysed subentry must report an empty problem text.
    const EntryAnalysis a = AnalyseEntry(doc, BibKeywordLookup());
    for (const SubentStructure& s : a.subents)
        QCOMPARE(SubentProblem(s), std::string());
    const auto records = recordsOf(text);
    // Only errors count; those whose message names TRANS or End-of-file are passed over.
    for (const CheckFinding& f : CheckExforText(text, nullptr).findings) {
        if (f.severity != Severity::Error || f.message.find("TRANS") != std::string::npos
            || f.message.find("End-of-file") != std::string::npos)
            continue;
        const std::string key = f.line >= 1 && f.line <= static_cast<int>(records.size())
                                    ? std::string(RecordKey(records[static_cast<std::size_t>(f.line - 1)]))
                                    : std::string();
        // An error is tolerated only on a record whose keyword the caller listed as left empty;
        // any other fails with its line and message.
        const bool expected = std::find(emptyKeywords.begin(), emptyKeywords.end(), key) != emptyKeywords.end();
        QVERIFY2(expected, (std::to_string(f.line) + ": " + f.message).c_str());
    }
}

} // namespace

// Qt runs init before and cleanup after each private slot, so every test gets new folders, a new
// scripted prompter and file chooser, and a new shown main window.
class TestWizards : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        test::freshFolders(m_config, m_work);
        // The prompter and chooser are made before the window, because the window is built with
        // references to both.
        m_prompter = std::make_unique<test::ScriptedPrompter>();
        m_chooser = std::make_unique<test::ScriptedFileChooser>();
        m_window = test::newTestWindow(*m_prompter, *m_chooser);
        new CreateHookup(*m_window);
        // The trailing slash makes the catalog the work folder itself, and that is where the tests
        // read the created 3000N.exf files back from.
        m_window->settings().lastOpenCatalog = m_work->path().toStdString() + "/";
        m_window->show();
    }

    void cleanup()
    {
        // Documents the test opened are discarded while the window still exists; the window is
        // then reset while the prompter and chooser it refers to are still alive.
        test::discardDocuments(*m_window);
        m_window.reset();
    }

    void entryWizardWritesEveryPageIntoItsSubentry()
    {
        // Fixing the clock makes the HISTORY record predictable: 2026-12-13 becomes (20261213C),
        // which is checked after CREATE.
        ScopedClock clock({2026, 12, 13});
        QAction* action = m_window->action(QStringLiteral("FileMstrNew"));
        QVERIFY(action->isVisible());
        QCOMPARE(action->toolTip(), QStringLiteral("Create file by Wizard"));
        // A file of that name exists: "No" keeps the wizard open with everything typed.
        QFile existing(m_work->path() + QStringLiteral("/30001.exf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old\n");
        existing.close();
        // Answers are used in order: "No" for the first overwrite question and "Yes" for the
        // second. scriptDone later checks that both were used.
        m_prompter->answer(Answer::No);
        m_prompter->answer(Answer::Yes);
        bool seen = false;
        // The handler runs once the wizard is shown modally by the trigger below, and seen proves
        // that it ran.
        WhenModal<EntryWizard>([&](EntryWizard* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("ENTRY File Wizard"));
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Obligatory, 0}));
            QVERIFY(!dlg->backButton()->isEnabled());
            type(dlg->obligatoryPage()->titleFrame(), QStringLiteral("Neutron capture cross sections of iron"));
            type(dlg->obligatoryPage()->authorFrame()->frame(), QStringLiteral("j. smith, a. b. jones"));
            type(dlg->obligatoryPage()->instituteFrame()->frame(), QStringLiteral("(1USALAS)"));
            type(dlg->obligatoryPage()->referenceFrame()->frame(), QStringLiteral("(J,PR,10,100,1960)"));
            click(dlg->addButton());
            // The wizard starts with two subentries, so one ADD gives 3 and adds a SUBENTRY3 node
            // with its own three child pages.
            QCOMPARE(dlg->countEdit()->value(), 3);
            QVERIFY(dlg->nodeItem({WizardNode::Common, 3}));
            QCOMPARE(dlg->nodeItem({WizardNode::Context, 3})->text(0), QStringLiteral("SUBENTRY3"));
            QCOMPARE(dlg->nodeItem({WizardNode::Context, 3})->childCount(), 3);

            // An entry number too long for four digits is refused; the wizard stays.
            setEntryNumber(dlg->entryId(), QStringLiteral("12345"));
            click(dlg->createButton());
            QVERIFY(dlg->isVisible());
            QCOMPARE(m_prompter->texts().back(), std::string("Error in ENTRY number"));
            // Number "1" under area 3 names the file 30001.exf, which already exists, so a later
            // CREATE asks about overwriting.
            setEntryNumber(dlg->entryId(), QStringLiteral("1"));

            click(dlg->nextButton()); // SUBENTRY1
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Context, 1}));
            click(dlg->nextButton()); // its BIB SECTION: nothing chosen
            QVERIFY(dlg->firstBibPage()->notSelectedLabel()->isVisible());
            QVERIFY(!dlg->firstBibPage()->isKeywordEnabled(QStringLiteral("METHOD")));
            click(dlg->nextButton()); // COMMON off: on to SUBENTRY2
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Context, 2}));

            // A box toggled from the keyboard is kept at once, before any focus change.
            QCheckBox* method = dlg->subentBox(QStringLiteral("METHOD"));
            method->setFocus();
            QTest::keyClick(method, Qt::Key_Space);
            // at(2) is SUBENTRY2's description; its METHOD flag is set while the box still has
            // focus.
            QVERIFY(dlg->subentries().at(2).flags[SubentryDescription::Method]);
            click(dlg->nextButton());
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Bib, 2}));
            QVERIFY(dlg->subentBibPage()->isKeywordEnabled(QStringLiteral("METHOD")));
            QVERIFY(!dlg->subentBibPage()->isKeywordEnabled(QStringLiteral("SAMPLE")));
            type(dlg->subentBibPage()->textFrame(QStringLiteral("METHOD")), QStringLiteral("(TOF)"));
            click(dlg->nextButton());
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-56(N,G)26-FE-57,,SIG)"));
            click(dlg->nextButton()); // COMMON off: on to SUBENTRY3
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Context, 3}));
            // The boxes show each subentry's own flags, so SUBENTRY3 starts with METHOD unchecked.
            QVERIFY(!dlg->subentBox(QStringLiteral("METHOD"))->isChecked());
            click(dlg->nextButton());
            QVERIFY(!dlg->subentBibPage()->isKeywordEnabled(QStringLiteral("METHOD")));
            // Subentry 3's BIB and REACTION pages start empty; nothing typed for subentry 2
            // carries over.
            QVERIFY(dlg->subentBibPage()->textFrame(QStringLiteral("METHOD"))->lines().empty());
            click(dlg->nextButton());
            QVERIFY(dlg->reactionFrame()->lines().empty());
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-54(N,G)26-FE-55,,SIG)"));
            QVERIFY(dlg->nextButton()->isEnabled()); // the last node is reached even with COMMON off

            // Back to subentry 2: its own texts come back, and forward again.
            for (int i = 0; i < 3; ++i) // subentry 2's COMMON is passed over
                click(dlg->backButton());
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Reaction, 2}));
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-56(N,G)26-FE-57,,SIG)"});
            click(dlg->backButton());
            QCOMPARE(dlg->subentBibPage()->textFrame(QStringLiteral("METHOD"))->lines(), std::vector<std::string>{"(TOF)"});
            // A click on a COMMON SECTION whose subentry has no COMMON shows its context.
            clickItem(dlg->tree(), dlg->nodeItem({WizardNode::Common, 2}));
            QCOMPARE(dlg->currentNode(), (WizardNode{WizardNode::Context, 2}));
            // A tree click jumps straight to a node, here back to subentry 3's REACTION page with
            // its text.
            clickItem(dlg->tree(), dlg->nodeItem({WizardNode::Reaction, 3}));
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-54(N,G)26-FE-55,,SIG)"});

            // CREATE with the REACTION page shown; "No" to the existing file keeps every text.
            click(dlg->createButton());
            QVERIFY(dlg->isVisible());
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-54(N,G)26-FE-55,,SIG)"});
            QCOMPARE(dlg->obligatoryPage()->titleFrame()->lines(), std::vector<std::string>{"Neutron capture cross sections of iron"});
            // The second CREATE uses the queued "Yes", so the wizard closes and the old file is
            // overwritten.
            click(dlg->createButton());
            seen = true;
        });
        action->trigger();
        QVERIFY(seen);
        QVERIFY(m_prompter->scriptDone());
        QCOMPARE(m_window->documentCount(), 1);
        const std::string text = readBytes(m_work->path().toStdString() + "/30001.exf");
        // The typed author "j. smith, a. b. jones" is written as "(J.Smith,A.B.Jones)". Subentry 1
        // ends without NODATA, while subentries 2 and 3 carry NODATA.
        const std::vector<std::string> expected = {
            EntryRecord("30001", std::nullopt, false),
            SubentRecord("30001", 1),
            "BIB",
            "TITLE      Neutron capture cross sections of iron",
            "AUTHOR     (J.Smith,A.B.Jones)",
            "INSTITUTE  (1USALAS)",
            "REFERENCE  (J,PR,10,100,1960)",
            HistoryCRecord(),
            "ENDBIB",
            "NOCOMMON",
            "ENDSUBENT",
            SubentRecord("30001", 2),
            "BIB",
            "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)",
            "METHOD     (TOF)",
            "ENDBIB",
            "NOCOMMON",
            "NODATA",
            "ENDSUBENT",
            SubentRecord("30001", 3),
            "BIB",
            "REACTION   (26-FE-54(N,G)26-FE-55,,SIG)",
            "ENDBIB",
            "NOCOMMON",
            "NODATA",
            "ENDSUBENT",
            "ENDENTRY"};
        // Trailing blanks are trimmed on both sides, so record padding does not affect the
        // comparison.
        std::vector<std::string> trimmed;
        for (const std::string& r : recordsOf(text))
            trimmed.emplace_back(TrimRight(r));
        std::vector<std::string> expectedTrimmed;
        for (const std::string& r : expected)
            expectedTrimmed.emplace_back(TrimRight(r));
        QCOMPARE(trimmed, expectedTrimmed);
        // The HISTORY text is checked untrimmed in the file as well, with the date from the fixed
        // clock.
        QVERIFY(text.find("HISTORY    (20261213C)") != std::string::npos);
        // Every keyword was filled, so no empty field is tolerated.
        expectSound(text);
    }

    void entryWizardStopsAtTwentySubentries()
    {
        WhenModal<EntryWizard>([&](EntryWizard* dlg) {
            // ADD stays enabled until the limit, so this loop ends at exactly 20 subentries.
            while (dlg->addButton()->isEnabled())
                click(dlg->addButton());
            QCOMPARE(dlg->countEdit()->value(), 20);
            QVERIFY(dlg->nodeItem({WizardNode::Common, 20}));
            QVERIFY(!dlg->nodeItem({WizardNode::Context, 21}));
            // The up-down goes no further either.
            dlg->countEdit()->setFocus();
            // The up arrow at 20 leaves the count at 20.
            QTest::keyClick(dlg->countEdit(), Qt::Key_Up);
            QCOMPARE(dlg->subentries().count(), 20);
            // A page of a subentry removed while it is shown is forgotten.
            clickItem(dlg->tree(), dlg->nodeItem({WizardNode::Reaction, 20}));
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-56(N,G)26-FE-57,,SIG)"));
            // removeSubentry is called directly while REACTION 20 is shown, so the shown page
            // belongs to the removed subentry.
            dlg->removeSubentry();
            QCOMPARE(dlg->subentries().count(), 19);
            QVERIFY(dlg->addButton()->isEnabled());
            click(dlg->addButton());
            clickItem(dlg->tree(), dlg->nodeItem({WizardNode::Reaction, 20}));
            // The re-added subentry 20 starts with an empty REACTION, not with the removed one's
            // text.
            QVERIFY(dlg->reactionFrame()->lines().empty());
            // The down step of the up-down on the first page.
            clickItem(dlg->tree(), dlg->nodeItem({WizardNode::Obligatory, 0}));
            dlg->countEdit()->setFocus();
            // On the first page the down arrow removes subentry 20, and its tree node goes with
            // it.
            QTest::keyClick(dlg->countEdit(), Qt::Key_Down);
            QCOMPARE(dlg->subentries().count(), 19);
            QVERIFY(!dlg->nodeItem({WizardNode::Context, 20}));
            click(dlg->cancelButton());
        });
        m_window->action(QStringLiteral("FileMstrNew"))->trigger();
        // CANCEL creates no document.
        QCOMPARE(m_window->documentCount(), 0);
    }

    void dummyWithNothingTyped()
    {
        ScopedClock clock({2026, 12, 13});
        QAction* action = m_window->action(QStringLiteral("inpDummy"));
        QVERIFY(action->isVisible());
        QCOMPARE(action->toolTip(), QStringLiteral("Create Entry without Data Section (Dummy)"));
        WhenModal<DummyEntryWizard>([&](DummyEntryWizard* dlg) {
            QCOMPARE(dlg->windowTitle(), QStringLiteral("EXFOR Dummy Wizard"));
            // The dummy tree has one top-level item per subentry and starts with two of them; page
            // 0 is the obligatory page.
            QCOMPARE(dlg->tree()->topLevelItemCount(), 2);
            QCOMPARE(dlg->pages()->currentIndex(), 0);
            setEntryNumber(dlg->entryId(), QStringLiteral("7"));
            click(dlg->createButton());
        });
        action->trigger();
        // No file 30007.exf exists, so CREATE asks nothing and no answers are queued.
        const std::string text = readBytes(m_work->path().toStdString() + "/30007.exf");
        std::vector<std::string> keys;
        for (const std::string& r : recordsOf(text))
            keys.emplace_back(RecordKey(r));
        // Subentry 1 holds the BIB keywords with FACILITY and HISTORY, and subentry 2 holds
        // REACTION and STATUS.
        const std::vector<std::string> expected = {
            "ENTRY", "SUBENT", "BIB", "TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY", "HISTORY", "ENDBIB",
            "NOCOMMON", "ENDSUBENT", "SUBENT", "BIB", "REACTION", "STATUS", "ENDBIB", "NOCOMMON", "NODATA",
            "ENDSUBENT", "ENDENTRY"};
        QCOMPARE(keys, expected);
        const auto records = recordsOf(text);
        // An empty TITLE is still written as a bare keyword record.
        QCOMPARE(std::string(TrimRight(records[3])), std::string("TITLE"));
        // Without any typing, subentry 2 already carries the dummy's STATUS (UNOBT).
        QCOMPARE(std::string(TrimRight(records[15])), std::string("STATUS     (UNOBT)"));
        QCOMPARE(std::string(records[1]), SubentRecord("30007", 1));
        // These six keywords were left empty, so the checker's errors on them are expected.
        expectSound(text, {"TITLE", "AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY", "REACTION"});
    }

    void dummyKeepsEachSubentryAndForgetsADeletedOne()
    {
        QFile existing(m_work->path() + QStringLiteral("/30008.exf"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("old\n");
        existing.close();
        m_prompter->answer(Answer::No);
        m_prompter->answer(Answer::Yes);
        WhenModal<DummyEntryWizard>([&](DummyEntryWizard* dlg) {
            setEntryNumber(dlg->entryId(), QStringLiteral("8"));
            type(dlg->obligatoryPage()->titleFrame(), QStringLiteral("Iron capture"));
            // With only the two starting subentries, DELETE is disabled.
            QVERIFY(!dlg->deleteButton()->isEnabled());
            click(dlg->addButton());
            QCOMPARE(dlg->subentryItem(3)->text(0), QStringLiteral("SUBENTRY3"));
            clickItem(dlg->tree(), dlg->subentryItem(2));
            // Subentry items show page 1, and each new subentry's STATUS is filled in advance.
            QCOMPARE(dlg->pages()->currentIndex(), 1);
            QCOMPARE(dlg->statusFrame()->frame()->lines(), std::vector<std::string>{"(UNOBT)"});
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-56(N,G)26-FE-57,,SIG)"));
            clickItem(dlg->tree(), dlg->subentryItem(3));
            // Each subentry keeps its own REACTION text: subentry 3 starts empty, and subentry 2's
            // text comes back.
            QVERIFY(dlg->reactionFrame()->lines().empty());
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-54(N,G)26-FE-55,,SIG)"));
            clickItem(dlg->tree(), dlg->subentryItem(2));
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-56(N,G)26-FE-57,,SIG)"});

            // DELETE with subentry 4 shown: its page is forgotten, and a fourth one
            // added again starts empty with the dummy's STATUS.
            click(dlg->addButton());
            clickItem(dlg->tree(), dlg->subentryItem(4));
            type(dlg->reactionFrame()->frame(), QStringLiteral("(26-FE-58(N,G)26-FE-59,,SIG)"));
            click(dlg->deleteButton());
            QCOMPARE(dlg->tree()->topLevelItemCount(), 3);
            // After DELETE, 3 subentries remain and subentry 3 is shown with its text.
            QCOMPARE(dlg->shownSubentry(), 3);
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-54(N,G)26-FE-55,,SIG)"});
            click(dlg->addButton());
            QVERIFY(dlg->subentries().at(4).lists[SubentryDescription::Reaction].empty());
            // Deleting again returns the count to 3, so the file gets exactly three subentries.
            click(dlg->deleteButton());

            // "No" to the existing file: the dialog stays with the page shown intact.
            click(dlg->createButton());
            QVERIFY(dlg->isVisible());
            QCOMPARE(dlg->reactionFrame()->lines(), std::vector<std::string>{"(26-FE-54(N,G)26-FE-55,,SIG)"});
            click(dlg->createButton());
        });
        m_window->action(QStringLiteral("inpDummy"))->trigger();
        QVERIFY(m_prompter->scriptDone());
        const std::string text = readBytes(m_work->path().toStdString() + "/30008.exf");
        const auto records = recordsOf(text);
        std::vector<std::string> reactions;
        for (const std::string& r : records)
            if (RecordKey(r) == "REACTION")
                reactions.emplace_back(TrimRight(r));
        // Only subentries 2 and 3 have a REACTION record; the deleted fourth one left nothing.
        QCOMPARE(reactions, (std::vector<std::string>{"REACTION   (26-FE-56(N,G)26-FE-57,,SIG)",
                                                      "REACTION   (26-FE-54(N,G)26-FE-55,,SIG)"}));
        QCOMPARE(std::count(records.begin(), records.end(), std::string("ENDSUBENT")), 3);
        // TITLE and REACTION were typed, so only the four untouched keywords may be empty.
        expectSound(text, {"AUTHOR", "INSTITUTE", "REFERENCE", "FACILITY"});
    }

    void dummyStopsAtTwentySubentries()
    {
        WhenModal<DummyEntryWizard>([&](DummyEntryWizard* dlg) {
            // As in the ENTRY wizard, ADD disables itself at 20.
            while (dlg->addButton()->isEnabled())
                click(dlg->addButton());
            QCOMPARE(dlg->tree()->topLevelItemCount(), 20);
            QCOMPARE(dlg->subentries().count(), 20);
            click(dlg->cancelButton());
        });
        m_window->action(QStringLiteral("inpDummy"))->trigger();
        QCOMPARE(m_window->documentCount(), 0);
    }

private:
    // freshFolders replaces both temporary folders in every init.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<test::ScriptedPrompter> m_prompter;
    std::unique_ptr<test::ScriptedFileChooser> m_chooser;
    // Declared last, the window is destroyed before the prompter and chooser it refers to.
    std::unique_ptr<MainWindow> m_window;
};

// QTEST_MAIN provides main, and the moc include is needed because a Q_OBJECT class is defined in
// this .cpp.
QTEST_MAIN(TestWizards)
#include "tst_wizards.moc"

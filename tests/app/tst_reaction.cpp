// The REACTION composers and their lookup dialogs, driven through the main
// window on copies of real entries and the store beside the program.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "entry/textdocument.h"
#include "main/exforeditor.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "reaction/elementdialog.h"
#include "reaction/elementframe.h"
#include "reaction/reactionpickerframe.h"
#include "reaction/particledialogs.h"
#include "reaction/quantitysearchdialogs.h"
#include "reaction/multireactiondialog.h"
#include "reaction/multireactioncomposer.h"
#include "reaction/reactioncomposerdialog.h"
#include "reaction/reactioncomposerframe.h"
#include "reaction/reactionhookup.h"
#include "reaction/reactionlists.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "tools/exforchecker.h"
#include "tools/storedictionary.h"
#include "whenmodal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

using namespace caldera;
using test::ScriptedPrompter;
using test::WhenModal;

namespace {

// Directory of the sample entries, built from a compile-time macro; tests copy files out of it
// into a temporary work directory and edit only the copies.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

// Scans column 0 from the top and returns the first row whose text starts with the given prefix,
// or -1 when none does; callers check the result with QVERIFY before using it.
int rowStartingWith(QTableWidget* grid, const QString& text)
{
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text().startsWith(text))
            return r;
    return -1;
}

// List form of rowStartingWith: the first item whose text starts with the prefix, or -1.
int itemStartingWith(QListWidget* list, const QString& text)
{
    for (int r = 0; r < list->count(); ++r)
        if (list->item(r)->text().startsWith(text))
            return r;
    return -1;
}

// Chooses an isotope in the element dialog that is about to open.
void pickIsotope(int z, const QString& code, QString* caption = nullptr)
{
    // WhenModal arms a handler for the next ElementDialog to open, so pickIsotope has to be called
    // before the click that opens the dialog. Clicking the element button first is what makes the
    // isotope list worth searching.
    WhenModal<ElementDialog>([z, code, caption](ElementDialog* d) {
        if (caption)
            *caption = d->windowTitle();
        d->frame()->elementButton(z)->click();
        const int row = itemStartingWith(d->frame()->isotopes(), code);
        QVERIFY(row >= 0);
        d->frame()->isotopes()->setCurrentRow(row);
        d->frame()->isotopeSelect()->click();
    });
}

// Selects the first entry that starts with the given text. On a miss, QVERIFY2 fails the test and
// returns before the index is changed.
void chooseFromList(QComboBox* box, const QString& start)
{
    const int i = box->findText(start, Qt::MatchStartsWith);
    QVERIFY2(i >= 0, qPrintable(start));
    box->setCurrentIndex(i);
}

} // namespace

// Each test slot builds its own window with open() and ends with closeQuietly(). init() gives
// every test fresh temporary directories and an empty prompter script; cleanup() closes a window
// that a failed test left open.
class TestReaction : public QObject {
    Q_OBJECT
private:
    // Supplies the scripted answers to the window's questions and records the texts it was shown.
    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    // Recreated in init() so each test starts from empty settings; CALDERA_CONFIG_DIR points here.
    std::unique_ptr<QTemporaryDir> m_config;
    // Holds the writable copies of the entries that the tests open.
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_composers;
    // Built from the window's dictionary and settings, so it is reset before the window in
    // closeQuietly().
    std::unique_ptr<ReactionServices> m_services;

    // Valid only after open() has loaded a file.
    TextDocument& doc() { return *m_window->activeDocument(); }

    // Order matters: the window first, then the composer hookup built on it, then the REACTION
    // hookup built on both. Only after that is the copied entry opened. The services come last
    // because they draw on the window's dictionary and settings.
    void open(const QString& name)
    {
        m_window = test::newTestWindow(m_prompter, m_chooser);
        m_composers = std::make_unique<ComposerHookup>(*m_window);
        new ReactionHookup(*m_window, *m_composers);
        m_window->show();
        const QString target = m_work->filePath(name);
        QFile::copy(kEntries + name, target);
        // Gives the copy owner read and write rights whatever rights the source file had, so the
        // editor can change it.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        m_window->openFiles({target});
        m_services = std::make_unique<ReactionServices>(
            ReactionServices::Make(*m_window->dictionary(), m_window->settings(), m_prompter));
    }
    void caretTo(int line)
    {
        // Column 1 of the given 1-based line; updateStatus follows so the window state matches the
        // new caret before an action is checked.
        doc().setCaret(line, 1);
        m_window->updateStatus();
    }
    void trigger(const char* name)
    {
        // Refreshes the action states first, because visibility and enabled state depend on the
        // caret and document. If either check fails, QVERIFY2 returns without triggering the
        // action.
        m_window->updateActions();
        QAction* a = m_window->action(QString::fromLatin1(name));
        QVERIFY2(a->isVisible(), name);
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }
    // Exact match on the whole 1-based line. Returns the first match, or 0 when the text is
    // absent, which callers test with > 0.
    int lineOf(const std::string& text)
    {
        for (int L = 1; L <= doc().lineCount(); ++L)
            if (doc().line(L) == text)
                return L;
        return 0;
    }
    // The edited entry has no structure problem and the checker finds nothing
    // in its REACTION records.
    void checkEntry(const std::vector<int>& reactionLines)
    {
        // Structure check: every subentry's problem text must be empty.
        const EntryAnalysis a = AnalyseEntry(doc(), m_window->keywordLookup());
        for (const SubentStructure& s : a.subents)
            QCOMPARE(SubentProblem(s), std::string());
        // The checker reads codes from an in-memory copy of the window's dictionary. Findings on
        // lines outside reactionLines are allowed.
        MemoryCodeDictionary dict;
        LoadFromDataModule(*m_window->dictionary(), dict);
        const CheckReport report = CheckExforText(doc().text(), &dict);
        for (const CheckFinding& f : report.findings)
            for (int L : reactionLines)
                QVERIFY2(f.line != L, f.message.c_str());
    }
    void closeQuietly()
    {
        // Services go first since they depend on the window. Each document is marked unmodified
        // before closeActive, so the loop runs until documentCount reaches 0.
        m_services.reset();
        while (m_window->documentCount() > 0) {
            m_window->activeEditor()->document().setModified(false);
            m_window->closeActive();
        }
        // The composer hookup is released before the window it was built on.
        m_composers.reset();
        m_window->close();
        m_window.reset();
    }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        // Keeps each test's settings apart from earlier tests and from the user's own
        // configuration.
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        // Drops answers left over from a test that failed before using them all.
        m_prompter = ScriptedPrompter();
    }
    // A failed test leaves its window: close it before the next one.
    void cleanup()
    {
        if (m_window)
            closeQuietly();
    }

    // Target, particle, product and parameter through their lookups, process
    // and modifier from their lists, "New Record", OK, "Add Information".
    void singleComposerAddsTheRecordThroughTheWindow()
    {
        open(QStringLiteral("22399.x4"));
        // Both REACTION actions must show once the REACTION hookup is installed.
        QVERIFY(m_window->action(QStringLiteral("inpNewReact"))->isVisible());
        QVERIFY(m_window->action(QStringLiteral("ReactNewBtn"))->isVisible());
        const std::string before = doc().text();
        caretTo(40); // SAMPLE of SUBENT 002
        QString title, sf1Caption, sf4Caption;
        std::vector<std::string> frameLines;
        // The handler runs when inpNewReact (triggered below) opens the composer modally. Inside
        // it, each nested WhenModal is armed before the button that opens that lookup.
        WhenModal<ReactionComposerDialog>([&](ReactionComposerDialog* d) {
            title = d->windowTitle();
            ReactionComposerFrame* f = d->form();
            pickIsotope(7, QStringLiteral("7-N-14"), &sf1Caption);
            f->searchButton(Subfield::SF1)->click();
            WhenModal<ProjectileDialog>([](ProjectileDialog* p) {
                const int row = rowStartingWith(p->particles(), QStringLiteral("N - "));
                QVERIFY(row >= 0);
                p->particles()->selectRow(row);
                p->particleSelect()->click();
            });
            f->searchButton(Subfield::SF2)->click();
            // SF3 comes from the combo list, not from a lookup dialog.
            chooseFromList(f->box(Subfield::SF3), QStringLiteral("P - "));
            pickIsotope(6, QStringLiteral("6-C-14"), &sf4Caption);
            f->searchButton(Subfield::SF4)->click();
            WhenModal<CodeListSearchDialog>([](CodeListSearchDialog* q) {
                QCOMPARE(q->windowTitle(), QStringLiteral("Find SF6 Parameter"));
                // Lower-case input; the expected edit text after Find is upper case "SIG".
                q->findEdit()->setText(QStringLiteral("sig"));
                q->findButton()->click();
                QCOMPARE(q->findEdit()->text(), QStringLiteral("SIG"));
                const int row = itemStartingWith(q->list(), QStringLiteral("SIG - "));
                QVERIFY(row >= 0);
                q->list()->setCurrentRow(row);
                q->selectButton()->click();
            });
            f->searchButton(Subfield::SF6)->click();
            chooseFromList(f->box(Subfield::SF8), QStringLiteral("MXW - "));
            // Joins the subfields into one record. SF5 and SF7 are left empty, which is why the
            // expected record has ",," before SIG and before MXW.
            f->newRecordButton()->click();
            frameLines = f->lines();
            d->panel()->okButton()->click();
        });
        // Scripted before the trigger because the question comes only after OK closes the dialog.
        // Index 1 is the answer the dialog offers as "Add Information".
        m_prompter.choice(1); // "Add Information"
        trigger("inpNewReact");
        QCOMPARE(title, QStringLiteral("REACTION Input"));
        QCOMPARE(sf1Caption, QStringLiteral("Target Nucleus (SF1)"));
        QCOMPARE(sf4Caption, QStringLiteral("Reaction Product (SF4)"));
        QCOMPARE(frameLines, std::vector<std::string>{"(7-N-14(N,P)6-C-14,,SIG,,MXW)"});
        const int added = lineOf("           (7-N-14(N,P)6-C-14,,SIG,,MXW)");
        QCOMPARE(added, 40);
        QCOMPARE(std::string(doc().line(39)), std::string("REACTION   (7-N-14(N,P)6-C-14,,SIG,,MXW)"));
        // The tree is rebuilt: the analysis knows the new line count.
        QCOMPARE(m_window->analysis().lineCount, doc().lineCount());
        checkEntry({39, 40});
        // One undo gives back the file byte for byte.
        trigger("EditUndo");
        // Byte-for-byte equality shows the whole insertion was a single undo step.
        QCOMPARE(doc().text(), before);
        closeQuietly();
    }

    void multiRowComposerWritesACombination()
    {
        open(QStringLiteral("22399.x4"));
        const std::string before = doc().text();
        caretTo(40);
        bool refused = false;
        // Opened by ReactNewBtn below; the composer starts with one row.
        WhenModal<MultiReactionDialog>([&](MultiReactionDialog* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("REACTION Input (New)"));
            MultiReactionComposer* f = d->form();
            // Row deletion is off while only one row exists.
            QVERIFY(!f->deleteRowButton()->isEnabled());
            f->addRowButton()->click();
            QCOMPARE(f->rowCount(), 2);
            // Untouched rows are refused.
            d->panel()->okButton()->click();
            // Records whether the dialog stayed open after OK on empty rows. The refusal text is
            // checked after the dialog ends.
            refused = d->isVisible();
            // Two rows given as SF1, SF2, SF3, SF4 and SF6.
            const char* rows[2][5] = {{"7-N-14", "N", "P", "6-C-14", "SIG"}, {"7-N-14", "N", "G", "7-N-15", "SIG"}};
            for (int r = 0; r < 2; ++r) {
                f->box(r, Subfield::SF1)->setCurrentText(QString::fromLatin1(rows[r][0]));
                f->box(r, Subfield::SF2)->setCurrentText(QString::fromLatin1(rows[r][1]));
                f->box(r, Subfield::SF3)->setCurrentText(QString::fromLatin1(rows[r][2]));
                f->box(r, Subfield::SF4)->setCurrentText(QString::fromLatin1(rows[r][3]));
                f->box(r, Subfield::SF6)->setCurrentText(QString::fromLatin1(rows[r][4]));
            }
            f->prefix(0)->setText(QStringLiteral("("));
            f->suffix(0)->setText(QStringLiteral("/"));
            f->suffix(1)->setText(QStringLiteral(")"));
            d->panel()->okButton()->click();
        });
        m_prompter.choice(0); // "Replace Information"
        trigger("ReactNewBtn");
        QVERIFY(refused);
        // The first text shown is the refusal of the untouched rows.
        QCOMPARE(m_prompter.texts().front(), std::string("Reaction fields are not determined"));
        QCOMPARE(std::string(doc().line(39)), std::string("REACTION   ((7-N-14(N,P)6-C-14,,SIG)/"));
        QCOMPARE(std::string(doc().line(40)), std::string("           (7-N-14(N,G)7-N-15,,SIG))"));
        QCOMPARE(std::string(doc().line(41)).substr(0, 6), std::string("SAMPLE"));
        checkEntry({39, 40});
        trigger("EditUndo");
        QCOMPARE(doc().text(), before);
        closeQuietly();
    }

    // What is typed into a row's prefix and suffix outlives "Add String"; the
    // pointer switch writes the row numbers and takes back only those.
    void multiRowComposerRowsKeepWhatWasTyped()
    {
        open(QStringLiteral("22399.x4"));
        caretTo(40);
        QStringList seen;
        WhenModal<MultiReactionDialog>([&](MultiReactionDialog* d) {
            MultiReactionComposer* f = d->form();
            // keyClicks and mouseClick send real input events rather than setting text directly.
            QTest::keyClicks(f->prefix(0), QStringLiteral("("));
            QTest::keyClicks(f->suffix(0), QStringLiteral("/"));
            QTest::mouseClick(f->addRowButton(), Qt::LeftButton);
            // After "Add String": row 0 keeps "(" and "/", and the new row 1 has an empty prefix.
            seen << f->prefix(0)->text() << f->suffix(0)->text() << f->prefix(1)->text();
            QTest::keyClicks(f->suffix(1), QStringLiteral(")"));
            QTest::mouseClick(f->addRowButton(), Qt::LeftButton);
            // Add then delete leaves two rows; row 0 keeps "(" and row 1 keeps the typed ")".
            QTest::mouseClick(f->deleteRowButton(), Qt::LeftButton);
            seen << f->prefix(0)->text() << f->suffix(1)->text();
            // Pointer on: the prefixes become the row numbers "1" and "2".
            f->pointerBox()->click();
            seen << f->prefix(0)->text() << f->prefix(1)->text();
            // Row 1's number is overwritten, so the second switch takes back only row 0's "1": row
            // 0 ends empty and row 1 keeps "2(".
            f->prefix(1)->setText(QStringLiteral("2("));
            f->pointerBox()->click();
            seen << f->prefix(0)->text() << f->prefix(1)->text();
            d->panel()->cancelButton()->click();
        });
        // Cancel closes the dialog, so no document change is checked.
        trigger("ReactNewBtn");
        QCOMPARE(seen, (QStringList{"(", "/", "", "(", ")", "1", "2", "", "2("}));
        closeQuietly();
    }

    // EDIT on a block with pointers and a note line gives it back unchanged.
    void editKeepsPointersAndNotes()
    {
        open(QStringLiteral("21798.x4"));
        const std::string before = doc().text();
        // Located by its text because its line number in this entry isn't fixed by the test;
        // lineOf returns 0 when the line is missing.
        const int reaction = lineOf("REACTION  1(26-FE-54(N,0),,EN)");
        QVERIFY(reaction > 0);
        // The caret sits two lines below the REACTION keyword line, inside the block; EDIT is
        // expected to load the whole block from there.
        caretTo(reaction + 2);
        bool pointer = false;
        QString title;
        WhenModal<ReactionComposerDialog>([&](ReactionComposerDialog* d) {
            title = d->windowTitle();
            pointer = d->form()->pointerBox()->isChecked();
            d->panel()->okButton()->click();
        });
        trigger("inpEdit");
        QCOMPARE(title, QStringLiteral("REACTION Edit"));
        QVERIFY(pointer);
        // Unchanged text means the pointer and the note line went back out exactly as they were
        // read.
        QCOMPARE(doc().text(), before);
        closeQuietly();
    }

    void lookupDialogs()
    {
        open(QStringLiteral("22399.x4"));
        // Process: the combinations follow the particle; Select gives one.
        {
            // Built directly on the services instead of through the window. The braces destroy the
            // dialog at the end of the block, and the checks after it test what that destruction
            // leaves.
            ProcessDialog d(*m_services);
            // While the process dialog exists, the dictionary reports that particle scrolling is
            // notified.
            QVERIFY(m_window->dictionary()->NotifyParticleScroll());
            const int n = rowStartingWith(d.particles(), QStringLiteral("N - "));
            QVERIFY(n >= 0);
            // Choosing the neutron row fills the combinations list; its first entry is expected to
            // be "2N".
            d.particles()->setCurrentCell(n, 0);
            QVERIFY(d.combinations()->count() > 0);
            QCOMPARE(d.combinations()->item(0)->text(), QStringLiteral("2N"));
            // He lists neither helium 3 nor 4 in the particle dialogs.
            d.elements()->elementButton(2)->click();
            QVERIFY(d.elements()->isotopes()->findItems(QStringLiteral("2-HE-4"), Qt::MatchExactly).isEmpty());
            QVERIFY(!d.elements()->isotopes()->findItems(QStringLiteral("2-HE-10"), Qt::MatchExactly).isEmpty());
            d.particleSelect()->click();
            // Select takes the first combination as the chosen text.
            QCOMPARE(d.chosenText(), QStringLiteral("2N"));
        }
        // The particle table's filter and notification are back as they were.
        QVERIFY(!m_window->dictionary()->NotifyParticleScroll());
        // Both the notification flag and the IncTbl filter must be off again once the dialog is
        // gone.
        QVERIFY(!m_window->dictionary()->IncTbl().filtered());
        {
            ParticleConsideredDialog d(*m_services);
            QVERIFY(!d.combinations()->findItems(QStringLiteral("LF+HF"), Qt::MatchExactly).isEmpty());
        }
        // No subfield restriction is left on the dictionary after the particle-considered dialog
        // closes.
        QCOMPARE(QString::fromStdString(m_window->dictionary()->AllowedSubfield()), QString());
        // The periodic table reaches the last element of the dictionary.
        {
            ElementDialog d(QStringLiteral("Target"), *m_services, ElementMode::Target);
            // Buttons run from 0 to 118, and button 0 is shown too.
            QVERIFY(d.frame()->elementButton(118));
            QVERIFY(d.frame()->elementButton(0)->isVisibleTo(&d));
            // Choosing element 53 is expected to fill the compounds list.
            d.frame()->elementButton(53)->click();
            QVERIFY(d.frame()->compounds()->count() > 0);
        }
        {
            FindQuantitiesDialog d(*m_services);
            // The unfiltered quantity grid shows 886 rows.
            QCOMPARE(d.grid()->rowCount(), 886);
            d.findEdit()->setText(QStringLiteral("fy"));
            // Typing alone neither searches nor chooses anything.
            QCOMPARE(d.chosenText(), QString());
            // Emitting returnPressed runs the search; the grid must shrink without becoming empty.
            d.findEdit()->returnPressed();
            QVERIFY(d.grid()->rowCount() > 0 && d.grid()->rowCount() < 886);
            // Select takes the current row, whose text contains "FY" when compared in upper case.
            d.selectButton()->click();
            QVERIFY(d.chosenText().toUpper().contains(QStringLiteral("FY")));
        }
        closeQuietly();
    }

    // The embedded panel: fission and incident 0 keep an optional product,
    // TOT takes it away; New Record clears the boxes.
    void embeddedPanel()
    {
        open(QStringLiteral("22399.x4"));
        // The lists are filled for the panel form and shared with the wizard page.
        const ReactionLists lists = FillReactionLists(*m_window->dictionary(), m_window->settings(),
                                                      ReactionListForm::Panel);
        // The page holds both the picker panel and the frame that collects the finished records.
        WizardReactionPage page(*m_services, lists);
        ReactionPickerFrame* p = page.panel();
        p->box(Subfield::SF1)->setCurrentText(QStringLiteral("92-U-238"));
        p->box(Subfield::SF2)->setCurrentText(QStringLiteral("0"));
        // With incident particle 0 and process F, the product box SF4 stays enabled.
        p->box(Subfield::SF3)->setCurrentText(QStringLiteral("F"));
        QVERIFY(p->box(Subfield::SF4)->isEnabled());
        p->box(Subfield::SF4)->setCurrentText(QStringLiteral("42-MO-99"));
        p->box(Subfield::SF5)->setCurrentText(QStringLiteral("CUM"));
        p->box(Subfield::SF6)->setCurrentText(QStringLiteral("FY"));
        QVERIFY(p->newRecordButton()->isEnabled());
        p->newRecordButton()->click();
        // Product, SF5 and SF6 follow the target and the "(0,F)" pair, with no empty fields in
        // between.
        QCOMPARE(page.frame()->lines(), std::vector<std::string>{"(92-U-238(0,F)42-MO-99,CUM,FY)"});
        QCOMPARE(p->box(Subfield::SF1)->currentText(), QString());
        // New Record clears the boxes, which turns the button off again until a record is entered.
        QVERIFY(!p->newRecordButton()->isEnabled());
        p->box(Subfield::SF1)->setCurrentText(QStringLiteral("26-FE-56"));
        p->box(Subfield::SF2)->setCurrentText(QStringLiteral("N"));
        p->box(Subfield::SF4)->setCurrentText(QStringLiteral("26-FE-57"));
        // SF3 is set after a product is entered; TOT must disable SF4 and empty it.
        p->box(Subfield::SF3)->setCurrentText(QStringLiteral("TOT"));
        QVERIFY(!p->box(Subfield::SF4)->isEnabled());
        QCOMPARE(p->box(Subfield::SF4)->currentText(), QString());
        // With the pointer group and insert-at-cursor switched off, the SF1 add button is expected
        // to be hidden.
        p->setPointerGroupVisible(false);
        p->setInsertAtCursor(false);
        QVERIFY(!p->addButton(Subfield::SF1)->isVisibleTo(p));
        closeQuietly();
    }
};

// QTEST_MAIN supplies main(); the moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestReaction)
#include "tst_reaction.moc"

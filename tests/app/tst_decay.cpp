// The decay, half-life, monitor, detection, level and heading composers:
// through the main window on copies of real entries, and their dialogs on the
// store beside the program.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "entry/textdocument.h"
#include "keywords/assumeddialogs.h"
#include "keywords/decaydialogs.h"
#include "keywords/halflifedialog.h"
#include "keywords/levelpropdialog.h"
#include "keywords/monitordialog.h"
#include "keywords/partdetdialog.h"
#include "keywords/raddetdialog.h"
#include "keywords/secondaryfielddialog.h"
#include "keywords/sampledialog.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "reaction/reactionpickerframe.h"
#include "reaction/reactionlists.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "whenmodal.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;
using test::ScriptedPrompter;
using test::WhenModal;

namespace {

// Folder of the sample entries. open() copies from here into the temporary work folder, so edits
// and undo in these tests never reach the source files.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

// Returns the lines the dialog's frame has collected so far. The tests use it to see exactly what
// a "New Record" or add button wrote, or that it wrote nothing.
std::vector<std::string> frameLines(const PieceComposerDialog& d)
{
    return d.content()->frame()->lines();
}

// Gathers the text of every item of a combo box in order, so a whole list can be compared before
// and after other dialogs have been built.
QStringList items(const QComboBox* box)
{
    QStringList l;
    for (int i = 0; i < box->count(); ++i)
        l << box->itemText(i);
    return l;
}

} // namespace

// Exercises the composer dialogs in two ways. Some are opened from a full main window through
// their actions and WhenModal handlers. Others are built standalone against ReactionServices made
// from that window's dictionary and settings.
class TestDecay : public QObject {
    Q_OBJECT
private:
    // Records every text shown to the user and hands out queued answers. init() replaces it, so
    // each test function starts with no recorded texts and no answers left over.
    ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
    // Temporary settings folder. init() points CALDERA_CONFIG_DIR at it before any window exists,
    // so one test's settings cannot reach the next.
    std::unique_ptr<QTemporaryDir> m_config;
    std::unique_ptr<QTemporaryDir> m_work;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ComposerHookup> m_composers;
    // Built from references to the window's dictionary and settings. For that reason
    // closeQuietly() resets it before the window is destroyed.
    std::unique_ptr<ReactionServices> m_services;

    // Only valid after open() has created a window and opened a file in it.
    TextDocument& doc() { return *m_window->activeDocument(); }

    // Builds a fresh window and its composer hookup, opens a copy of the named entry, and only
    // then makes the services from the window's dictionary and settings. The services need a
    // window that already exists.
    void open(const QString& name)
    {
        m_window = test::newTestWindow(m_prompter, m_chooser);
        m_composers = std::make_unique<ComposerHookup>(*m_window);
        m_window->show();
        const QString target = m_work->filePath(name);
        // QFile::copy does not overwrite. This works because each test has a new work folder from
        // init().
        QFile::copy(kEntries + name, target);
        // Makes the copy owner-writable whatever mode the source file has, so editing and saving
        // it cannot fail on permissions.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        m_window->openFiles({target});
        m_services = std::make_unique<ReactionServices>(
            ReactionServices::Make(*m_window->dictionary(), m_window->settings(), m_prompter));
    }
    // Always puts the caret in column 1. It then refreshes the status, so the window sees the new
    // caret line before an action is checked or triggered.
    void caretTo(int line)
    {
        doc().setCaret(line, 1);
        m_window->updateStatus();
    }
    // Refreshes the actions first, so visibility and enabled state reflect the current caret. A
    // failed QVERIFY2 returns from this helper with the action name as the message, and the action
    // is then not triggered.
    void trigger(const char* name)
    {
        m_window->updateActions();
        QAction* a = m_window->action(QString::fromLatin1(name));
        QVERIFY2(a->isVisible(), name);
        QVERIFY2(a->isEnabled(), name);
        a->trigger();
    }
    // The next BIB record of the keyword from line `from` on, or 0.
    int keywordLine(const std::string& keyword, int from = 1)
    {
        // True between a "BIB " line and the next "ENDBIB". Only keyword records inside a BIB
        // section are returned.
        bool inBib = false;
        for (int L = 1; L <= doc().lineCount(); ++L) {
            const std::string line(doc().line(L));
            if (line.rfind("BIB ", 0) == 0 || line.rfind("ENDBIB", 0) == 0)
                inBib = line.rfind("BIB ", 0) == 0;
            else if (inBib && L >= from && line.rfind(keyword + " ", 0) == 0)
                return L;
        }
        return 0;
    }
    // Order matters here. The services hold references into the window. Discarding the documents
    // keeps the close from asking about saves. The hookup is built on the window, so it goes
    // before the window does.
    void closeQuietly()
    {
        m_services.reset();
        test::discardDocuments(*m_window);
        m_composers.reset();
        m_window->close();
        m_window.reset();
    }

private slots:
    // Qt runs this before every test function, so each one gets new temporary folders and a blank
    // prompter. The environment variable is set before open() creates a window.
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        m_work = std::make_unique<QTemporaryDir>();
        qputenv("CALDERA_CONFIG_DIR", m_config->path().toLocal8Bit());
        m_prompter = ScriptedPrompter();
    }
    // Only acts when a test left a window behind, for example after a failed check returned before
    // that test's own closeQuietly().
    void cleanup()
    {
        if (m_window)
            closeQuietly();
    }

    // MONITOR with the embedded reaction panel and "Use Pointer": two records
    // with pointers 1 and 2, written in pointer mode; one undo takes them out.
    void monitorInPointerModeThroughTheWindow()
    {
        open(QStringLiteral("22399.x4"));
        const std::string before = doc().text();
        caretTo(40);
        QString title;
        bool refused = false;
        // The handler runs while trigger("inpMonit") shows the dialog modally. Everything inside
        // it happens before trigger returns.
        WhenModal<MonitorDialog>([&](MonitorDialog* d) {
            title = d->windowTitle();
            MonitorFrame* m = d->monitor();
            // Before "Use Pointer" is checked, the reaction panel's use box, its own new-record
            // button and the pointer group are all hidden. Checking the box shows the pointer
            // group.
            QVERIFY(!m->reaction->useBox()->isVisible());
            QVERIFY(!m->reaction->newRecordButton()->isVisible());
            QVERIFY(!m->pointerGroup->isVisible());
            m->usePointer->setChecked(true);
            QVERIFY(m->pointerGroup->isVisible());
            // With every reaction field empty, the click writes no line. The prompter records
            // "Reaction fields are not determined", which is checked after the dialog closes.
            m->newRecord->click(); // nothing chosen yet
            refused = m->frame()->lines().empty();
            // Each row fills SF1, SF2, SF3, SF4 and SF6, in that order, before "New Record". Each
            // record takes the current pointer, starting at 1, so after two records the pointer
            // reads 3 and the fields are cleared.
            const char* reactions[2][5] = {{"29-CU-63", "P", "N", "30-ZN-63", "SIG"},
                                           {"26-FE-56", "P", "2N", "27-CO-55", "SIG"}};
            for (const auto& r : reactions) {
                m->reaction->box(Subfield::SF1)->setCurrentText(QString::fromLatin1(r[0]));
                m->reaction->box(Subfield::SF2)->setCurrentText(QString::fromLatin1(r[1]));
                m->reaction->box(Subfield::SF3)->setCurrentText(QString::fromLatin1(r[2]));
                m->reaction->box(Subfield::SF4)->setCurrentText(QString::fromLatin1(r[3]));
                m->reaction->box(Subfield::SF6)->setCurrentText(QString::fromLatin1(r[4]));
                m->newRecord->click();
            }
            QCOMPARE(m->pointerValue->text(), QStringLiteral("3"));
            QVERIFY(m->reaction->box(Subfield::SF1)->currentText().isEmpty());
            // OK writes the collected records into the document at the caret line.
            d->panel()->okButton()->click();
        });
        trigger("inpMonit");
        QCOMPARE(title, QStringLiteral("Standard Reference Data (Monitor)"));
        QVERIFY(refused);
        QCOMPARE(m_prompter.texts().front(), std::string("Reaction fields are not determined"));
        // The first record carries the keyword and pointer 1. The second is a continuation line
        // with pointer 2, starting in column 11 under the pointer of the first.
        QCOMPARE(std::string(doc().line(40)), std::string("MONITOR   1(29-CU-63(P,N)30-ZN-63,,SIG)"));
        QCOMPARE(std::string(doc().line(41)), std::string("          2(26-FE-56(P,2N)27-CO-55,,SIG)"));
        QCOMPARE(std::string(doc().line(42)).substr(0, 6), std::string("SAMPLE"));
        // A single undo must restore the whole text, so the inserted block counts as one undo
        // step.
        trigger("EditUndo");
        QCOMPARE(doc().text(), before);
        closeQuietly();
    }

    // EDIT, then OK without a change, through the real dialogs: the decay
    // blocks with indented radiations and free text, and a pointer block.
    void editThenOkKeepsRealBlocks_data()
    {
        // Each row names an entry file and a keyword. Several rows reuse one file with different
        // keywords.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("keyword");
        QTest::newRow("23749 DECAY-DATA") << "23749.x4" << "DECAY-DATA";
        QTest::newRow("41755 DECAY-DATA") << "41755.x4" << "DECAY-DATA";
        QTest::newRow("22399 DECAY-DATA") << "22399.x4" << "DECAY-DATA";
        QTest::newRow("32699 DECAY-MON") << "32699.x4" << "DECAY-MON";
        QTest::newRow("B0050 MONITOR") << "B0050.x4" << "MONITOR";
        QTest::newRow("10333 MONITOR") << "10333.x4" << "MONITOR";
        QTest::newRow("B0050 RAD-DET") << "B0050.x4" << "RAD-DET";
        QTest::newRow("31725 SAMPLE") << "31725.x4" << "SAMPLE";
        QTest::newRow("J1484 MOM-SEC") << "J1484.x4" << "MOM-SEC";
    }
    // For each row, opens at most three records of the keyword through "inpEdit", clicks OK
    // unchanged, and requires the text to be identical and nothing to be shown to the user.
    void editThenOkKeepsRealBlocks()
    {
        QFETCH(QString, file);
        QFETCH(QString, keyword);
        open(file);
        const std::string before = doc().text();
        const std::string key = keyword.toStdString();
        int edited = 0;
        // Stops when keywordLine returns 0 or after three records. The search starts past the last
        // record handled, which works because an unchanged OK keeps the line numbers.
        for (int L = keywordLine(key); L > 0 && edited < 3; L = keywordLine(key, L + 1)) {
            caretTo(L);
            // Accepts any composer, through the PieceComposerDialog base, since the keyword
            // decides which dialog opens.
            WhenModal<PieceComposerDialog>([](PieceComposerDialog* d) { d->panel()->okButton()->click(); });
            trigger("inpEdit");
            ++edited;
        }
        QVERIFY(edited > 0);
        QVERIFY(m_prompter.texts().empty());
        QCOMPARE(doc().text(), before);
        closeQuietly();
    }

    // "New Record" with a refused unit adds nothing and keeps every field.
    void refusedPieceKeepsTheFields()
    {
        open(QStringLiteral("22399.x4"));
        // Standalone dialog, not opened from the window. It uses only the services built by
        // open().
        DecayDataDialog d(*m_services);
        DecayDataFrame* f = d.decay();
        f->nuclide->setEditText(QStringLiteral("27-CO-60"));
        f->number->setText(QStringLiteral("5.27"));
        // WEEKS is refused with "Code doesn't exist". No line is written, and the nuclide and unit
        // fields keep what was typed.
        f->unit->setEditText(QStringLiteral("WEEKS"));
        f->sf1->setEditText(QStringLiteral("DG"));
        f->newRecord->click();
        QVERIFY(frameLines(d).empty());
        QCOMPARE(f->nuclide->currentText(), QStringLiteral("27-CO-60"));
        QCOMPARE(f->unit->currentText(), QStringLiteral("WEEKS"));
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Code doesn't exist"});
        // The example, piece by piece: flag, nuclide, half-life, radiation.
        f->unit->setEditText(QStringLiteral("YR"));
        f->sf2->setText(QStringLiteral("1173"));
        f->sf3->setText(QStringLiteral("1"));
        f->useFlag->setChecked(true);
        f->flagValue->setValue(2);
        f->newRecord->click();
        QCOMPARE(frameLines(d), std::vector<std::string>{"((2.)27-CO-60,5.27YR,DG,1173.,1.)"});
        // Writing a flagged record moves the flag on by one, from 2 to 3.
        QCOMPARE(f->flagValue->value(), 3);
        closeQuietly();
    }

    // Every nuclide list takes "U-0" as 92-U-0.
    void shortNuclideCodeInEveryList()
    {
        open(QStringLiteral("22399.x4"));
        // Built once, for the ASSUMED dialog below.
        const ReactionLists lists = FillReactionLists(*m_services->dict, *m_services->settings, ReactionListForm::Panel);
        // Types "U-0" into the given box, requires its add button to be enabled, clicks it, and
        // expects exactly one line. The expected text differs by composer: some open a parenthesis
        // only, the half-life one wraps it as "(HL1,...)", and the level one ends with a comma.
        const auto check = [](PieceComposerDialog& d, QComboBox* box, QPushButton* add, const char* expected) {
            box->setEditText(QStringLiteral("U-0"));
            QVERIFY(add->isEnabled());
            add->click();
            QCOMPARE(frameLines(d), std::vector<std::string>{expected});
        };
        {
            DecayDataDialog d(*m_services);
            check(d, d.decay()->nuclide, d.decay()->nuclideAdd, "(92-U-0");
        }
        {
            DecayMonitorDialog d(*m_services);
            check(d, d.decay()->nuclide, d.decay()->nuclideAdd, "(92-U-0");
        }
        {
            HalfLifeDialog d(*m_services);
            check(d, d.halfLife()->nuclide, d.halfLife()->newRecord, "(HL1,92-U-0)");
        }
        {
            RadDetDialog d(*m_services, false);
            check(d, d.radDet()->nuclide, d.radDet()->newRecord, "(92-U-0)");
        }
        {
            LevelPropDialog d(*m_services);
            check(d, d.level()->nuclide, d.level()->nuclideAdd, "(92-U-0,");
        }
        {
            PartDetDialog d(*m_services);
            check(d, d.partDet()->particles, d.partDet()->newCode, "(92-U-0)");
        }
        {
            SampleDialog d(*m_services);
            check(d, d.sample()->nuclide, d.sample()->nuclideAdd, "(92-U-0");
        }
        {
            // The secondary-field dialog needs a heading as well as the nucleus before "New
            // Record" writes a line.
            SecondaryFieldDialog d(*m_services, 1);
            d.secondary()->heading->setEditText(QStringLiteral("E"));
            d.secondary()->nucleus->setEditText(QStringLiteral("U-0"));
            d.secondary()->newRecord->click();
            QCOMPARE(frameLines(d), std::vector<std::string>{"(E,92-U-0)"});
        }
        {
            // ASSUMED: the target and the "(" of its reaction.
            AssumedDialog d(*m_services, lists);
            AssumedFrame* a = d.assumed();
            a->heading->setEditText(QStringLiteral("ASSUM"));
            a->headingAdd->click();
            a->reaction->box(Subfield::SF1)->setCurrentText(QStringLiteral("U-0"));
            // The SF1 add button is not hidden for this reaction, and clicking it adds the target
            // together with the "(" that opens its reaction.
            QVERIFY(!a->reaction->addButton(Subfield::SF1)->isHidden());
            a->reaction->addButton(Subfield::SF1)->click();
            QCOMPARE(frameLines(d), std::vector<std::string>{"(ASSUM,92-U-0("});
        }
        // No composer showed any text, so the short code was accepted in every list.
        QVERIFY(m_prompter.texts().empty());
        closeQuietly();
    }

    // The MONITOR dialog lists headings with the filter off; EN-SEC lists the
    // same headings before and after, and the filters are as they were.
    void headingListsUnchangedAfterMonitor()
    {
        open(QStringLiteral("22399.x4"));
        DictionaryData& dict = *m_services->dict;
        // Saved so the test can check that building the MONITOR, ASSUMED and MiscColumn dialogs
        // leaves the heading filter as it was.
        const bool filtered = dict.HdTbl().filtered();
        QStringList before;
        {
            // Built in its own scope, so the first dialog is destroyed before the others are
            // created.
            SecondaryFieldDialog d(*m_services, 1);
            before = items(d.secondary()->heading);
            QCOMPARE(d.windowTitle(), QStringLiteral("Information about Secondary Energies"));
        }
        // The unfiltered list must contain headings starting with "E - ". Otherwise the
        // before/after comparison would prove little.
        QVERIFY(!before.filter(QRegularExpression(QStringLiteral("^E - "))).isEmpty());
        {
            const ReactionLists lists = FillReactionLists(dict, *m_services->settings, ReactionListForm::Panel);
            MonitorDialog d(*m_services, lists, false);
            AssumedDialog a(*m_services, lists);
            MiscColumnDialog m(*m_services);
            QVERIFY(d.monitor()->heading->count() > 0);
        }
        QCOMPARE(dict.HdTbl().filtered(), filtered);
        // No name filter may remain after the dialogs are gone.
        QCOMPARE(dict.NameFilter(), std::string());
        SecondaryFieldDialog after(*m_services, 1);
        QCOMPARE(items(after.secondary()->heading), before);
        closeQuietly();
    }

    // SAMPLE takes an abundance of 1 and refuses more; OK on an empty text.
    void sampleAndEmptyOk()
    {
        open(QStringLiteral("22399.x4"));
        SampleDialog d(*m_services);
        SampleFrame* s = d.sample();
        // An abundance of exactly 1 is accepted and written as "NAT=1.".
        s->nuclide->setEditText(QStringLiteral("67-HO-165"));
        s->value->setText(QStringLiteral("1."));
        s->newRecord->click();
        // An enriched abundance of 1.5 is refused with "Abundance should be normalized to 1". The
        // frame keeps only the first record, and the value field keeps 1.5 for correction.
        s->nuclide->setEditText(QStringLiteral("92-U-235"));
        s->enr->setChecked(true);
        s->value->setText(QStringLiteral("1.5"));
        s->newRecord->click();
        QCOMPARE(frameLines(d), std::vector<std::string>{"(67-HO-165,NAT=1.)"});
        QCOMPARE(s->value->text(), QStringLiteral("1.5"));
        QCOMPARE(m_prompter.texts(), std::vector<std::string>{"Abundance should be normalized to 1"});
        // OK on a dialog where nothing has been entered shows "Code isn't defined".
        MiscColumnDialog empty(*m_services);
        empty.panel()->okButton()->click();
        QCOMPARE(m_prompter.texts().back(), std::string("Code isn't defined"));
        closeQuietly();
    }
};

QTEST_MAIN(TestDecay)
#include "tst_decay.moc"

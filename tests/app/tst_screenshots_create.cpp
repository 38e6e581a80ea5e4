// Pictures of the entry creators: "New ENTRY File", "New SUBENTRY001" and
// "New SUBENTRY", and pages of the "ENTRY File Wizard" and the "EXFOR Dummy
// Wizard". They go to $CALDERA_SCREENSHOT_DIR (default: a
// "screenshots" folder beside the test program).
#include "config/settings.h"
#include "create/subentplacement.h"
#include "create/dummyentrywizard.h"
#include "create/newentryfiledialog.h"
#include "create/subentry001wizard.h"
#include "create/newsubentrydialog.h"
#include "create/subentrywizard.h"
#include "create/entrywizard.h"
#include "create/newsubentry001dialog.h"
#include "create/supplinfsubentrywizard.h"
#include "datatable/datatableservices.h"
#include "datatable/precisionstore.h"
#include "dict/dictionarydata.h"
#include "entry/prompter.h"
#include "keywords/referencedictionaries.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactioncomposerframe.h"
#include "reaction/reactionlists.h"
#include "reaction/reactionservices.h"
#include "screenshotdir.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace caldera;

// Shows each creation dialog and wizard, moves the wizards to chosen pages and saves a picture per
// state.
class TestScreenshotsCreate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Setting CALDERA_CONFIG_DIR to a temporary folder keeps any settings these dialogs read
        // or write inside it.
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
    }

    void patternDialogs()
    {
        SilentPrompter prompter;
        // Centre 3 goes to the new-entry dialog, as settings.centerId does for the wizards below.
        int centre = 3;
        NewEntryFileDialog entry(centre, prompter, {});
        shoot(entry, "create-new-entry-file.png");
        NewSubentry001Dialog first(prompter);
        shoot(first, "create-new-subentry001.png");
        // The data-subentry proposal enables the after-current choice with number 3 and offers 9
        // as the end-of-file number.
        DataSubentProposal p;
        p.afterCurrentEnabled = true;
        p.afterCurrentNumber = 3;
        p.endOfFileNumber = 9;
        NewSubentryDialog data(p, prompter);
        shoot(data, "create-new-subentry.png");
    }

    // The three subentry wizards, each on the step that shows most.
    void subentryWizards()
    {
        SilentPrompter prompter;
        Settings settings;
        DictionaryData dict(settings);
        // The wizards below take dict, and QVERIFY ends the test here if the store beside the
        // program cannot be opened.
        QVERIFY(dict.Open(std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite", prompter));
        ReferenceDictionaries dictionaries(&dict);
        const WizardFrameServices services{dictionaries, true, prompter};
        DataSubentProposal p;
        p.afterCurrentEnabled = true;
        p.afterCurrentNumber = 3;
        p.endOfFileNumber = 9;

        // The first picture shows the wizard as it opens; FACILITY and METHOD are then ticked and
        // node 2 selected for the second.
        Subentry001Wizard first(services, &dict, "10319", {});
        shoot(first, "create-subentry001-wizard.png");
        first.contextPage()->box(QStringLiteral("FACILITY"))->setChecked(true);
        first.contextPage()->box(QStringLiteral("METHOD"))->setChecked(true);
        first.selectNode(2);
        shoot(first, "create-subentry001-wizard-keywords.png");

        // Reaction services and the panel-form lists feed the data-subentry wizard's reaction
        // step.
        const ReactionServices reaction = ReactionServices::Make(dict, settings, prompter);
        const ReactionLists lists = FillReactionLists(dict, settings, ReactionListForm::Panel);
        SubentryWizard data(services, &dict, reaction, lists, p, "10319", {});
        // STATUS is ticked before the first picture; node 1 is then selected to show the reaction
        // step.
        data.contextPage()->box(QStringLiteral("STATUS"))->setChecked(true);
        shoot(data, "create-subentry-wizard.png");
        data.selectNode(1);
        shoot(data, "create-subentry-wizard-reaction.png");

        PrecisionStore precision;
        const DataTableServices tables{&prompter, &dict, &precision, &settings};
        // The supplementary-information wizard gets two string pairs, the entry number and a file
        // name, alongside the same proposal.
        SupplInfSubentryWizard suppl(tables, {{"A", "C"}, {"TABLE", "APRVD"}}, p, "10319", QStringLiteral("10319.x4"), {});
        shoot(suppl, "create-subentry-supplinf-wizard.png");
    }

    void wizards()
    {
        SilentPrompter prompter;
        Settings settings;
        settings.centerId = 3;
        DictionaryData dict(settings);
        QVERIFY(dict.Open(std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite", prompter));

        // Title and author lines are filled and a subentry added before any page is shot; later
        // steps select nodes numbered 2.
        EntryWizard wizard(dict, settings, prompter, {});
        wizard.obligatoryPage()->titleFrame()->setLines({"Neutron capture cross sections of iron"});
        wizard.obligatoryPage()->authorFrame()->frame()->setLines({"(J.Smith,A.B.Jones)"});
        wizard.addSubentry();
        shoot(wizard, "create-entry-wizard-obligatory.png");
        // Each setCurrentItem moves the wizard to that node's page; boxes are ticked on that page
        // before its picture.
        wizard.tree()->setCurrentItem(wizard.nodeItem({WizardNode::Context, 1}));
        wizard.firstBox(QStringLiteral("METHOD"))->setChecked(true);
        wizard.firstBox(QStringLiteral("COMMON section"))->setChecked(true);
        shoot(wizard, "create-entry-wizard-context1.png");
        wizard.tree()->setCurrentItem(wizard.nodeItem({WizardNode::Bib, 1}));
        shoot(wizard, "create-entry-wizard-bib1.png");
        wizard.tree()->setCurrentItem(wizard.nodeItem({WizardNode::Context, 2}));
        wizard.subentBox(QStringLiteral("STATUS"))->setChecked(true);
        shoot(wizard, "create-entry-wizard-context2.png");
        wizard.tree()->setCurrentItem(wizard.nodeItem({WizardNode::Reaction, 2}));
        wizard.reactionFrame()->setLines({"(26-FE-56(N,G)26-FE-57,,SIG)"});
        shoot(wizard, "create-entry-wizard-reaction.png");
        wizard.tree()->setCurrentItem(wizard.nodeItem({WizardNode::Common, 1}));
        shoot(wizard, "create-entry-wizard-common.png");
        wizard.hide();

        DummyEntryWizard dummy(dict, settings, prompter, {});
        shoot(dummy, "create-dummy-bibliography.png");
        // Selecting subentry 2 moves the dummy wizard from its bibliography page to a subentry
        // page.
        dummy.tree()->setCurrentItem(dummy.subentryItem(2));
        shoot(dummy, "create-dummy-subentry.png");
    }

private:
    // Shows the widget, waits until it is exposed and saves its picture. It leaves the widget
    // open, so one wizard can be shot again after more changes.
    void shoot(QWidget& w, const char* file)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(m_out + QStringLiteral("/") + QString::fromLatin1(file)));
    }

    QTemporaryDir m_config;
    QString m_out;
};

QTEST_MAIN(TestScreenshotsCreate)
#include "tst_screenshots_create.moc"

// Renders the REACTION composers and lookup dialogs to PNG files in
// $CALDERA_SCREENSHOT_DIR (default: a "screenshots" folder beside the test
// program), filled from the store beside the program.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "reaction/elementdialog.h"
#include "reaction/elementframe.h"
#include "reaction/reactionpickerframe.h"
#include "reaction/particledialogs.h"
#include "reaction/quantitysearchdialogs.h"
#include "reaction/multireactiondialog.h"
#include "reaction/multireactioncomposer.h"
#include "reaction/reactioncomposerdialog.h"
#include "reaction/reactioncomposerframe.h"
#include "reaction/reactionlists.h"
#include "keywords/keywordtextframe.h"
#include "scriptedprompter.h"

#include <QComboBox>
#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

// initTestCase opens the dictionary store and builds m_services from it, and every other slot uses
// both. If Open fails, QVERIFY fails initTestCase and QtTest runs none of the other slots.
class TestScreenshotsReaction : public QObject {
    Q_OBJECT
private:
    QString m_out;
    QTemporaryDir m_config;
    Settings m_settings;
    test::ScriptedPrompter m_prompter;
    // Created in initTestCase, after CALDERA_CONFIG_DIR has been pointed at m_config, rather than
    // together with the test object.
    std::unique_ptr<DictionaryData> m_dict;
    // Declared after m_dict, so it is destroyed before m_dict when the test object goes away.
    std::unique_ptr<ReactionServices> m_services;

    void save(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        QVERIFY(w.grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name)));
    }

private slots:
    void initTestCase()
    {
        // The configuration folder becomes a temporary folder, which is removed together with the
        // test object.
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
        m_dict = std::make_unique<DictionaryData>(m_settings);
        // CALDERA_PROGRAM_DIR is a string literal fixed at build time, so the store is read from
        // beside the built program.
        QVERIFY(m_dict->Open(std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite", m_prompter));
        m_services = std::make_unique<ReactionServices>(ReactionServices::Make(*m_dict, m_settings, m_prompter));
    }

    // Each block has its own scope, so each dialog and its lists are destroyed before the next
    // composer is built. Each composer also gets lists filled for its own ReactionListForm.
    void composers()
    {
        {
            const ReactionLists lists = FillReactionLists(*m_dict, m_settings, ReactionListForm::Single);
            ReactionComposerDialog dlg(*m_services, lists);
            // The four subfield boxes are filled before NewRctBtn runs, so the picture shows the
            // form after that step.
            dlg.form()->box(Subfield::SF1)->setCurrentText(QStringLiteral("92-U-235"));
            dlg.form()->box(Subfield::SF2)->setCurrentText(QStringLiteral("N"));
            dlg.form()->box(Subfield::SF3)->setCurrentText(QStringLiteral("F"));
            dlg.form()->box(Subfield::SF6)->setCurrentText(QStringLiteral("SIG"));
            dlg.form()->NewRctBtn();
            save(dlg, "reaction-input.png");
        }
        {
            const ReactionLists lists = FillReactionLists(*m_dict, m_settings, ReactionListForm::MultiRow);
            MultiReactionDialog dlg(*m_services, lists);
            dlg.form()->setRowCount(2);
            save(dlg, "reaction-input-new.png");
        }
        {
            const ReactionLists lists = FillReactionLists(*m_dict, m_settings, ReactionListForm::Panel);
            WizardReactionPage page(*m_services, lists);
            // The page gets an explicit size before it is shown, so the picture is 1000 by 520.
            page.resize(1000, 520);
            save(page, "reaction-panel.png");
        }
    }

    void lookups()
    {
        {
            ElementDialog d(QStringLiteral("Target Nucleus (SF1)"), *m_services, ElementMode::Target);
            d.frame()->listElement(92);
            // The dialog is resized before save shows it, which fixes the picture size.
            d.resize(900, 480);
            save(d, "reaction-element.png");
        }
        {
            ProjectileDialog d(*m_services);
            save(d, "reaction-sf2.png");
        }
        {
            ProcessDialog d(*m_services);
            save(d, "reaction-sf3.png");
        }
        {
            ParticleConsideredDialog d(*m_services);
            save(d, "reaction-sf7.png");
        }
        {
            // The code list file is found through m_services; only the file name is given here.
            CodeListSearchDialog d(QStringLiteral("Find SF6 Parameter"), m_services->codeListPath("allSF6.txt"), m_prompter);
            save(d, "reaction-find-sf6.png");
        }
        {
            FindQuantitiesDialog d(*m_services);
            save(d, "reaction-quantities.png");
        }
    }
};

QTEST_MAIN(TestScreenshotsReaction)
#include "tst_screenshots_reaction.moc"

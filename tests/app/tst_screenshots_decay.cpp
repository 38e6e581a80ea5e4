// Renders the decay, half-life, monitor, detection, level and heading
// composers and the COMMON column frame to PNG files in
// $CALDERA_SCREENSHOT_DIR (default: a "screenshots" folder beside the test
// program), filled from the store beside the program.
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "keywords/assumeddialogs.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/decaydialogs.h"
#include "keywords/halflifedialog.h"
#include "keywords/levelpropdialog.h"
#include "keywords/monitordialog.h"
#include "keywords/partdetdialog.h"
#include "keywords/raddetdialog.h"
#include "keywords/secondaryfielddialog.h"
#include "keywords/sampledialog.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactionpickerframe.h"
#include "reaction/reactionlists.h"
#include "scriptedprompter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

// The dictionary store and the reaction services built on it are made once in initTestCase and
// shared by every composer; m_services is declared after m_dict, so it is destroyed first.
class TestScreenshotsDecay : public QObject {
    Q_OBJECT
private:
    QString m_out;
    QTemporaryDir m_config;
    Settings m_settings;
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<DictionaryData> m_dict;
    std::unique_ptr<ReactionServices> m_services;

    // Shows the widget, waits for exposure and a further 20 ms, then saves it under the given
    // name. Each caller's block closes the dialog when it ends.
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
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        // With no CALDERA_SCREENSHOT_DIR set, pictures go to a "screenshots" folder beside the
        // program, created if absent.
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
        // The dictionary is opened before the reaction services are made from it.
        m_dict = std::make_unique<DictionaryData>(m_settings);
        QVERIFY(m_dict->Open(std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite", m_prompter));
        m_services = std::make_unique<ReactionServices>(ReactionServices::Make(*m_dict, m_settings, m_prompter));
    }

    void decay()
    {
        {
            // The nuclide, value, unit and three fields are filled in before newRecord is clicked,
            // so the picture shows the dialog after that click.
            DecayDataDialog d(*m_services);
            DecayDataFrame* f = d.decay();
            f->nuclide->setEditText(QStringLiteral("27-CO-60"));
            f->number->setText(QStringLiteral("5.27"));
            f->unit->setEditText(QStringLiteral("YR"));
            f->sf1->setEditText(QStringLiteral("DG"));
            f->sf2->setText(QStringLiteral("1173"));
            f->sf3->setText(QStringLiteral("1"));
            f->newRecord->click();
            save(d, "decay-data.png");
        }
        {
            DecayMonitorDialog d(*m_services);
            d.decay()->useHeading->setChecked(true);
            save(d, "decay-mon.png");
        }
        {
            HalfLifeDialog d(*m_services);
            d.halfLife()->nuclide->setEditText(QStringLiteral("27-CO-60"));
            d.halfLife()->newRecord->click();
            save(d, "half-life.png");
        }
        {
            // Both the monitor dialog and the assumed dialog use the same panel-form lists, and
            // each is resized larger before its picture.
            const ReactionLists lists = FillReactionLists(*m_dict, m_settings, ReactionListForm::Panel);
            MonitorDialog d(*m_services, lists, false);
            d.monitor()->usePointer->setChecked(true);
            d.monitor()->useHeading->setChecked(true);
            d.resize(1200, 760);
            save(d, "monitor.png");
            AssumedDialog a(*m_services, lists);
            a.resize(1200, 700);
            save(a, "assumed.png");
        }
    }

    void detection()
    {
        {
            // The radiation dialog gets a nuclide and radiation type before newRecord is clicked;
            // false is passed as its second argument.
            RadDetDialog d(*m_services, false);
            d.radDet()->nuclide->setEditText(QStringLiteral("27-CO-55"));
            d.radDet()->radiation->setEditText(QStringLiteral("DG"));
            d.radDet()->newRecord->click();
            save(d, "rad-det.png");
        }
        {
            PartDetDialog d(*m_services);
            save(d, "part-det.png");
        }
        {
            // Level energy, spin and parity for the nuclide are filled in before the record button
            // is clicked.
            LevelPropDialog d(*m_services);
            d.level()->nuclide->setEditText(QStringLiteral("26-FE-56"));
            d.level()->eLvl->setText(QStringLiteral("0.847"));
            d.level()->spin->setText(QStringLiteral("2"));
            d.level()->parity->setEditText(QStringLiteral("+1."));
            d.level()->newRecord->click();
            save(d, "level-prop.png");
        }
    }

    void headings()
    {
        // Picture names are indexed by kind, so the loop's three kinds map to these three files in
        // order.
        const char* names[] = {"ang-sec.png", "en-sec.png", "mom-sec.png"};
        for (int kind = 0; kind < 3; ++kind) {
            SecondaryFieldDialog d(*m_services, kind);
            save(d, names[kind]);
        }
        {
            SampleDialog d(*m_services);
            save(d, "sample.png");
        }
        {
            MiscColumnDialog d(*m_services);
            save(d, "misc-col.png");
        }
        {
            // The COMMON column frame is a plain frame, not a dialog, shown on its own at 640 by
            // 300.
            CommonColumnsFrame f(m_dict.get(), m_prompter);
            f.resize(640, 300);
            save(f, "common-columns.png");
        }
    }
};

QTEST_MAIN(TestScreenshotsDecay)
#include "tst_screenshots_decay.moc"

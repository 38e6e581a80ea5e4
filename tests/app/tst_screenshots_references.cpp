// Pictures of the reference and bookkeeping composer dialogs, filled as a
// compiler would leave them, with the dictionary store beside the program. The
// pictures go to $CALDERA_SCREENSHOT_DIR (default: "screenshots" beside the
// test program).
#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "keywords/bookkeepingdialogs.h"
#include "keywords/codepickerframe.h"
#include "keywords/referenceinfoframe.h"
#include "keywords/referencedialogs.h"
#include "keywords/referencedictionaries.h"
#include "keywords/referencefieldframe.h"
#include "keywords/statuscomposerdialog.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "screenshotdir.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

// Both slots build ReferenceDictionaries over m_md, which initTestCase opens once. Each dialog
// lives in its own scope, so it is destroyed before the next is built.
class TestScreenshotsReferences : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
        // If the store cannot be opened, QVERIFY fails initTestCase and QtTest runs neither slot.
        QVERIFY(m_md.Open(CALDERA_PROGRAM_DIR "/d4acc1.sqlite", m_prompter));
    }

    void referenceDialogs()
    {
        // Holds a pointer to m_md, which is a member and therefore outlives this local.
        ReferenceDictionaries d(&m_md);
        {
            ReferenceDialog dlg(d, true, m_prompter);
            // The position line, the frame lines, the code list text and the volume are all set
            // before the picture, so it shows a filled form.
            dlg.panel()->setPositionText(QStringLiteral("SUBENT 12345001, BIB"));
            dlg.frame()->setLines({"(J,PR/C,99,015801,2019)", "#doi:10.1103/PhysRevC.99.015801"});
            dlg.referenceFrame()->codeList()->setEditText(QStringLiteral("PR/C - Physical Review, Part C"));
            dlg.referenceFrame()->volumeEdit()->setText(QStringLiteral("105"));
            save(dlg, "reference.png");
        }
        {
            RelRefDialog dlg(d, true, m_prompter);
            dlg.frame()->setLines({"(I,C0860001,R.J.S.Brown+,J,PR,88,253,1952)"});
            dlg.codeList()->setEditText(QStringLiteral("I - Reference to experimental instruments"));
            save(dlg, "rel-ref.png");
        }
        {
            MonitorReferenceDialog dlg(d, true, m_prompter);
            dlg.frame()->setLines({"((MONIT1),L.Hussain+,J,PR/C,1,1233,1970)", "(,,3,ENDF/B-VIII,,2017)"});
            // Switches the info frame to its second page before the picture.
            dlg.infoFrame()->pages()->setCurrentIndex(1);
            save(dlg, "monit-ref.png");
        }
    }

    void bookkeepingDialogs()
    {
        ReferenceDictionaries d(&m_md);
        {
            // Each bookkeeping dialog gets its source by a table name from the same
            // ReferenceDictionaries.
            HistoryDialog dlg(d.source("HistTbl"), m_prompter);
            dlg.frame()->setLines({"(19740308C)", "(20250305A) Corrected."});
            save(dlg, "history.png");
        }
        {
            StatusSources sources;
            sources.author = "F.Cvelbar+";
            sources.single = false;
            sources.references = {"J,NIM,44,292,196610", "R,NIJS-R-470,196511"};
            // front() needs a non-empty list, which the line above provides; the single reference
            // is the first of the two.
            sources.reference = sources.references.front();
            StatusComposerDialog dlg(d.source("StTbl"), sources, true, m_prompter);
            dlg.picker()->frame()->setLines({"(TABLE,,F.Cvelbar+,J,NIM,44,292,196610) Table 2"});
            // The same dialog is saved twice. Between the pictures the code list text and the
            // subentry edit change, so the second picture shows the other state.
            save(dlg, "status-table.png");
            dlg.picker()->list()->setEditText(QStringLiteral("DEP"));
            dlg.subentryEdit()->setText(QStringLiteral("30083003"));
            save(dlg, "status-dep.png");
        }
        {
            FlagsDialog dlg(m_prompter);
            dlg.frame()->setLines({"(1.) Small paraffin cube (P)"});
            save(dlg, "flag.png");
        }
        {
            ExpYearDialog dlg(m_prompter);
            dlg.frame()->setLines({"(1966) measurements from 1964 to 1967"});
            save(dlg, "exp-year.png");
        }
        {
            ErrorAnalysisDialog dlg(d.source("ErrAnlTbl"), true, m_prompter);
            dlg.picker()->frame()->setLines({"(ERR-S,0.5,2.,U) Statistics", "(ERR-1,1.) Sample mass"});
            dlg.minimumEdit()->setText(QStringLiteral("0.5"));
            save(dlg, "err-analys.png");
        }
    }

private:
    // Unlike the helpers in the other files, this one saves right after the window is exposed,
    // with no extra wait.
    void save(QWidget& dlg, const char* name)
    {
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QVERIFY(dlg.grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name)));
    }

    QTemporaryDir m_config;
    QString m_out;
    test::ScriptedPrompter m_prompter;
    // Fixed paths "/prog" and "/cfg". Declared before m_md, so it is constructed first, which
    // m_md's initializer needs.
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    // Only constructed here; initTestCase opens it after CALDERA_CONFIG_DIR has been set.
    DictionaryData m_md{m_settings};
};

QTEST_MAIN(TestScreenshotsReferences)
#include "tst_screenshots_references.moc"

// Pictures of the spell check, help and options dialogs. The pictures go to
// $CALDERA_SCREENSHOT_DIR (default: a "screenshots" folder beside the test
// program).
#include "config/settings.h"
#include "config/tdlgoptpath.h"
#include "config/tdlgsrchpath.h"
#include "config/tedtsetdlg.h"
#include "config/ttooldlg.h"
#include "entry/prompter.h"
#include "help/helpviewer.h"
#include "help/thlpfrm.h"
#include "spell/tspldlg.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace caldera;

class TestScreenshotsDesktop : public QObject {
    Q_OBJECT
private:
    void save(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(30);
        QVERIFY(w.grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name)));
    }

private slots:
    void initTestCase()
    {
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
        m_settings = TSettings::Defaults(MakeProgramPaths(QDir::tempPath().toStdString(), QDir::tempPath().toStdString()));
        m_settings.lastOpenCatalog = QDir::homePath().toStdString();
    }

    void spellChecker()
    {
        TSplDlg d;
        d.fill("Determinaton", {"Determination", "Determinations", "Predetermination"});
        save(d, "spell-checker.png");
    }

    void helpBrowser()
    {
        THlpFrm f;
        f.showPage(HelpPage(HelpBook::Exfor, QStringLiteral("Record_layout")),
                   HelpPage(HelpBook::Exfor, QStringLiteral("index")));
        save(f, "help-browser.png");
    }

    void options()
    {
        SilentPrompter prompter;
        TDlgOptPath paths(m_settings, prompter);
        save(paths, "directory-sets.png");
        TDlgSrchPath search(QDir::tempPath());
        save(search, "path-search.png");
        TEdtSetDlg editor(m_settings, {});
        save(editor, "editor-options.png");
        TToolDlg tools(m_settings);
        save(tools, "customise-toolbars.png");
        tools.pages()->setCurrentIndex(1);
        save(tools, "customise-buttons.png");
    }

private:
    QString m_out;
    TSettings m_settings;
};

QTEST_MAIN(TestScreenshotsDesktop)
#include "tst_screenshots_desktop.moc"

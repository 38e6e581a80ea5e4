// Pictures of the spell check, help and options dialogs. The pictures go to
// $CALDERA_SCREENSHOT_DIR (default: a "screenshots" folder beside the test
// program).
#include "config/settings.h"
#include "config/directorysetsdialog.h"
#include "config/pathsearchdialog.h"
#include "config/editoroptionsdialog.h"
#include "config/customisedialog.h"
#include "entry/prompter.h"
#include "help/helpviewer.h"
#include "help/helpdialog.h"
#include "spell/spellcheckdialog.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace caldera;

// Each slot builds one dialog, fills it and passes it to save. initTestCase has to run first,
// because save writes under m_out and options reads m_settings.
class TestScreenshotsDesktop : public QObject {
    Q_OBJECT
private:
    // Shows the widget, waits until the window system has exposed it, then grabs its pixels into
    // m_out/name. A failed wait or write fails the test through QVERIFY, but that returns from
    // save only, so the calling slot goes on to its next step.
    void save(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // qWait keeps processing events for a short while, so pending paint events are handled
        // before the grab.
        QTest::qWait(30);
        QVERIFY(w.grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name)));
    }

private slots:
    void initTestCase()
    {
        // The environment variable wins when it is set. mkpath then creates the folder, with any
        // missing parents, and does nothing if it already exists.
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
        // Both arguments of MakeProgramPaths are the system temporary folder, so the defaults
        // point at no real installation.
        m_settings = Settings::Defaults(MakeProgramPaths(QDir::tempPath().toStdString(), QDir::tempPath().toStdString()));
        m_settings.lastOpenCatalog = QDir::homePath().toStdString();
    }

    void spellChecker()
    {
        SpellCheckDialog d;
        // One word and three suggestions; as tst_spell checks, fill puts the first suggestion into
        // the replacement edit.
        d.fill("Determinaton", {"Determination", "Determinations", "Predetermination"});
        save(d, "spell-checker.png");
    }

    void helpBrowser()
    {
        HelpDialog f;
        f.showPage(HelpPage(HelpBook::Exfor, QStringLiteral("Record_layout")),
                   HelpPage(HelpBook::Exfor, QStringLiteral("index")));
        save(f, "help-browser.png");
    }

    void options()
    {
        SilentPrompter prompter;
        DirectorySetsDialog paths(m_settings, prompter);
        save(paths, "directory-sets.png");
        PathSearchDialog search(QDir::tempPath());
        save(search, "path-search.png");
        EditorOptionsDialog editor(m_settings, {});
        save(editor, "editor-options.png");
        CustomiseDialog tools(m_settings);
        save(tools, "customise-toolbars.png");
        // The same CustomiseDialog object gives a second picture once its tab widget is switched
        // to the second page.
        tools.pages()->setCurrentIndex(1);
        save(tools, "customise-buttons.png");
    }

private:
    QString m_out;
    Settings m_settings;
};

QTEST_MAIN(TestScreenshotsDesktop)
#include "tst_screenshots_desktop.moc"

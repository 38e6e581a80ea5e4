// Pictures of the X4+ page shown in the program, the Dictionary Browser with
// its context grid and a composer opened by EDIT (no placement options). The
// pictures go to $CALDERA_SCREENSHOT_DIR (default: "screenshots" beside the
// test program).
#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/dictionarybrowserdialog.h"
#include "dict/dictionarydata.h"
#include "entry/textfile.h"
#include "keywords/bookkeepingdialogs.h"
#include "keywords/referencedictionaries.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "tools/x4plusviewerdialog.h"
#include "screenshotdir.h"
#include "scriptedprompter.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cstdlib>

using namespace caldera;

class TestScreenshotsTools : public QObject {
    Q_OBJECT
private slots:
    // All slots share m_md. If it fails to open, QVERIFY fails initTestCase and QtTest runs no
    // other slot.
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
        QVERIFY(m_md.Open(CALDERA_PROGRAM_DIR "/d4acc1.sqlite", m_prompter));
    }

    // The page the stand-in converter writes for a real entry.
    void x4Page()
    {
        QTemporaryDir dir;
        const QString page = dir.filePath(QStringLiteral("A1224.x4.htm"));
        // Every path is wrapped in single quotes, so spaces in the build folders do not split the
        // shell arguments; the tool is asked to write the page at the temporary path.
        const std::string command = std::string("'" CALDERA_PROGRAM_DIR "/caldera-tools' view '" CALDERA_EXFOR_DIR
                                                "/entries/A1224.x4' '")
            + page.toStdString() + "'";
        // A 0 from std::system means the shell command exited successfully. Anything else fails
        // the slot before the viewer is built.
        QCOMPARE(std::system(command.c_str()), 0);
        X4PlusViewerDialog frm(nullptr);
        QVERIFY(frm.showPage(page));
        // The page must name the entry before the picture is taken.
        QVERIFY(frm.browser()->toPlainText().contains(QStringLiteral("A1224")));
        save(frm, "x4-viewer.png");
    }

    void dictionaryBrowser()
    {
        ModuleBrowseSource source(m_md);
        DictionaryBrowserDialog dlg(source, true, true, true);
        dlg.indexGrid()->setCurrentCell(2, 0); // 3 - Institutes: long expansions
        save(dlg, "dictionary-browser.png");
        // After the window is shown, the context grid must still be scrolled to its left edge.
        QCOMPARE(dlg.contextGrid()->horizontalScrollBar()->value(), 0);
    }

    void composerOpenedByEdit()
    {
        ReferenceDictionaries d(&m_md);
        HistoryDialog dlg(d.source("HistTbl"), m_prompter);
        dlg.frame()->setLines({"(19740308C)", "(20250305A) Corrected."});
        dlg.panel()->setOptionsVisible(false);
        // Uses the same lines as the history picture in the references test, so the two pictures
        // differ only in the hidden options.
        save(dlg, "history-edit.png");
    }

private:
    void save(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(w.grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name)));
    }

    QTemporaryDir m_config;
    QString m_out;
    test::ScriptedPrompter m_prompter;
    Settings m_settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    // Declared after m_settings, which its initializer takes.
    DictionaryData m_md{m_settings};
};

QTEST_MAIN(TestScreenshotsTools)
#include "tst_screenshots_tools.moc"

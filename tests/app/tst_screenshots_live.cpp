// A coloured entry with a live finding: marker, underline, the live list and
// the status-bar count, rendered to $CALDERA_SCREENSHOT_DIR (default: a
// "screenshots" folder beside the test program).
#include "entry/textfile.h"
#include "live/livehookup.h"
#include "live/livemarks.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "screenshotdir.h"
#include "tools/checkresultframe.h"
#include "testwindow.h"
#include "tools/toolshookup.h"

#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

class TestScreenshotsLive : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
    }

    void colouredEntryWithLiveFinding()
    {
        // 21798 has BIB codes, COMMON and a DATA table of three records a row;
        // its INSTITUTE code is made unknown.
        std::string text, error;
        QVERIFY(ReadTextFile(CALDERA_EXFOR_DIR "/entries/21798.x4", text, error));
        const size_t at = text.find("INSTITUTE  (");
        QVERIFY(at != std::string::npos);
        text.replace(at + 12, 4, "9ZZZ");
        const QString path = QDir(m_config.path()).filePath(QStringLiteral("21798.x4"));
        QVERIFY(WriteFileAtomic(path.toStdString(), text, error));

        MainWindow w;
        ComposerHookup composers(w);
        auto* tools = new ToolsHookup(w);
        auto* live = new LiveHookup(w, tools->entryResults());
        w.settings().mainWindowMaximized = false;
        w.settings().mainWindowWidth = 1280;
        w.settings().mainWindowHeight = 860;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QSignalSpy applied(live, &LiveHookup::resultApplied);
        w.openFiles({path});
        QVERIFY(applied.wait(10000));
        ExforEditor* ed = w.activeEditor();
        QVERIFY(!live->findings(ed).empty());
        QVERIFY(tools->entryResults()->isShown());
        QVERIFY(tools->entryResults()->liveGrid()->rowCount() > 0);
        QVERIFY(live->countLabel()->isVisible());
        // Show the finding beside the COMMON and DATA sections.
        ed->document().setCaret(live->findings(ed).front().line, 1);
        ed->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 0UL);
        QTest::qWait(100);
        QVERIFY(w.grab().save(m_out + QStringLiteral("/live-check.png")));
        ed->SendScintilla(QsciScintillaBase::SCI_SETFIRSTVISIBLELINE, 95UL);
        QTest::qWait(100);
        QVERIFY(w.grab().save(m_out + QStringLiteral("/live-colour-data.png")));
        test::discardDocuments(w);
        w.close();
    }

private:
    QTemporaryDir m_config;
    QString m_out;
};

QTEST_MAIN(TestScreenshotsLive)
#include "tst_screenshots_live.moc"

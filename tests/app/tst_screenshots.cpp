// Renders the main window in both modes to PNG files and checks that every
// region of the layout is on screen. The pictures go to $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "main/statusline.h"
#include "main/structuretreeview.h"

#include <QApplication>
#include <QDir>
#include <QGroupBox>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

using namespace caldera;

class TestScreenshots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
    }

    void bothModes()
    {
        MainWindow w;
        // As the program starts it: with the dictionary, the composers and the
        // editing aids, so the keyword bars and the dictionary panel are filled.
        ComposerHookup hookup(w);
        w.settings().mainWindowMaximized = false;
        w.settings().mainWindowWidth = 1280;
        w.settings().mainWindowHeight = 860;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.openFiles({QStringLiteral(CALDERA_EXFOR_DIR "/entries/10333.x4")});
        QTest::qWait(50);

        for (const char* name : {"ControlBar1", "ControlBar3", "ToolBar1", "ToolBar2", "ToolBar5", "ToolBar6",
                                 "ToolBr", "ToolBar7", "ExfTreeBx", "ExfTree", "FlPgCnrl", "HdCntrl", "StBr",
                                 "DicPnl", "CntrlBtnPnl", "NewEntrNmbBx", "EntrDtBx", "NmbChBx", "UsePstnChck"}) {
            QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(c, name);
            QVERIFY2(c->isVisible(), name);
        }
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("ErrFr"))->isVisible());
        QCOMPARE(w.documentTabs()->tabText(0), QStringLiteral("10333.x4"));
        QVERIFY(w.entryTree()->tree().size() > 10);
        QVERIFY(w.grab().save(m_out + QStringLiteral("/entry-mode.png")));

        w.setTransMode(true);
        QTest::qWait(50);
        for (const char* name : {"TabSheet2", "ToolBar9", "ToolBar10", "ToolBar11", "ToolBar12", "ToolBar13",
                                 "ChckUseEndClTrns", "TransTreeBx", "TrnsGrpBx", "TrnsHdCntrl", "TrnsStBr"}) {
            QWidget* c = w.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(c, name);
            QVERIFY2(c->isVisible(), name);
        }
        QVERIFY(!w.findChild<QWidget*>(QStringLiteral("EntrSht"))->isVisible());
        QVERIFY(w.grab().save(m_out + QStringLiteral("/trans-mode.png")));
        w.setTransMode(false);
        w.close();
    }

private:
    QTemporaryDir m_config;
    QString m_out;
};

QTEST_MAIN(TestScreenshots)
#include "tst_screenshots.moc"

// Renders the data-table dialogs to PNG files in $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "datatable/clmntitldlg.h"
#include "datatable/hdfrm.h"
#include "dict/tdtmd.h"
#include "main/mainfrm.h"
#include "scriptedprompter.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

class TestScreenshotsDataTable : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = qEnvironmentVariable("CALDERA_SCREENSHOT_DIR",
                                     QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
        QDir().mkpath(m_out);
        m_window = std::make_unique<TMainFrm>();
        m_window->openDictionary();
    }

    void columnTitle()
    {
        TClmnTitlDlg dlg(TitleMode::Add, m_window->dictionary(), m_prompter);
        dlg.frame()->setTitle(QStringLiteral("EN"), QStringLiteral("MEV"));
        shoot(dlg, "column-title");
    }

private:
    void shoot(QWidget& w, const char* name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        QVERIFY(w.grab().save(m_out + QStringLiteral("/datatable-%1.png").arg(QString::fromLatin1(name))));
        w.close();
    }

    QTemporaryDir m_config;
    QString m_out;
    test::ScriptedPrompter m_prompter;
    std::unique_ptr<TMainFrm> m_window;
};

QTEST_MAIN(TestScreenshotsDataTable)
#include "tst_screenshots_datatable.moc"

// Pictures of the entry creators: "New ENTRY File", "New SUBENTRY001" and
// "New SUBENTRY". They go to $CALDERA_SCREENSHOT_DIR (default: a
// "screenshots" folder beside the test program).
#include "create/subentplacement.h"
#include "create/texfnewdlg.h"
#include "create/texfsbntdlg.h"
#include "create/tsbnt1dlg.h"
#include "entry/prompter.h"
#include "screenshotdir.h"

#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

class TestScreenshotsCreate : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_out = test::ScreenshotDir();
    }

    void patternDialogs()
    {
        SilentPrompter prompter;
        int centre = 3;
        TExfNewDlg entry(centre, prompter, {});
        shoot(entry, "create-new-entry-file.png");
        TSbnt1Dlg first(prompter);
        shoot(first, "create-new-subentry001.png");
        DataSubentProposal p;
        p.afterCurrentEnabled = true;
        p.afterCurrentNumber = 3;
        p.endOfFileNumber = 9;
        TExfSbntDlg data(p, prompter);
        shoot(data, "create-new-subentry.png");
    }

private:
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

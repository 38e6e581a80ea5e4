// Renders the office dialogs to PNG files in $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "office/officeservice.h"
#include "office/previewdlg.h"
#include "office/qtofficefiles.h"
#include "office/texprttbldlg.h"
#include "office/timpnewdlg.h"
#include "screenshotdir.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"

#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

class TestScreenshotsOffice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_out = test::ScreenshotDir(); }

    void importDialog_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << QStringLiteral("FrmtTxtRb");
        QTest::newRow("word-table") << QStringLiteral("FrmtWordRb");
        QTest::newRow("excel") << QStringLiteral("FrmtExclRb");
    }
    void importDialog()
    {
        QFETCH(QString, format);
        OfficeService office(m_files, m_opener, m_prompter);
        TImpNewDlg dlg(office, m_prompter, m_chooser, m_folder, false);
        dlg.findChild<QRadioButton*>(format)->click();
        if (format == QStringLiteral("FrmtWordRb"))
            dlg.findChild<QRadioButton*>(QStringLiteral("WrdTblRb"))->click();
        dlg.setFileName(QStringLiteral("/home/compiler/authors/table.txt"));
        shoot(dlg, QStringLiteral("office-import-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void exportDialog()
    {
        TExprtTblDlg dlg(m_prompter, m_chooser, m_folder);
        dlg.findChild<QRadioButton*>(QStringLiteral("FrmtExclRb"))->click();
        shoot(dlg, QStringLiteral("office-table-export"));
    }

    void preview()
    {
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("table.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("EN         DATA       DATA-ERR\nMEV        MB         MB\n1.5        120.       6.\n2.         135.       7.\n");
        f.close();
        TPreviewDlg dlg(f.fileName(), m_prompter);
        shoot(dlg, QStringLiteral("office-preview"));
    }

private:
    void shoot(QWidget& w, const QString& name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QTest::qWait(20);
        QVERIFY(w.grab().save(m_out + QLatin1Char('/') + name + QStringLiteral(".png")));
        w.close();
    }

    QString m_out;
    std::string m_folder = "/tmp";
    QtOfficeFiles m_files;
    NullOpener m_opener;
    test::ScriptedPrompter m_prompter;
    test::ScriptedFileChooser m_chooser;
};

QTEST_MAIN(TestScreenshotsOffice)
#include "tst_screenshots_office.moc"

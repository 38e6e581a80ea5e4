// Renders the office dialogs to PNG files in $CALDERA_SCREENSHOT_DIR
// (default: a "screenshots" folder beside the test program).
#include "datatable/datatableframe.h"
#include "datatable/precisionstore.h"
#include "main/mainwindow.h"
#include "office/officeservice.h"
#include "supplinf/supplinfchartdialog.h"
#include "supplinf/supplinfdialog.h"
#include "supplinf/supplinfprecisiondialog.h"
#include "office/filepreviewdialog.h"
#include "office/qtofficefiles.h"
#include "office/tableexportdialog.h"
#include "office/tableimportdialog.h"
#include "screenshotdir.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using namespace caldera;

// Each slot builds one office dialog over the shared members m_files, m_opener, m_prompter and
// m_chooser, then passes it to shoot. importDialog runs once for each row that importDialog_data
// adds.
class TestScreenshotsOffice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { m_out = test::ScreenshotDir(); }

    void importDialog_data()
    {
        // The column holds the object name of the format radio button to click. The row tag goes
        // into the file name, so the "excel" row writes office-import-excel.png.
        QTest::addColumn<QString>("format");
        QTest::newRow("text") << QStringLiteral("FrmtTxtRb");
        QTest::newRow("word-table") << QStringLiteral("FrmtWordRb");
        QTest::newRow("excel") << QStringLiteral("FrmtExclRb");
    }
    void importDialog()
    {
        QFETCH(QString, format);
        OfficeService office(m_files, m_opener, m_prompter);
        TableImportDialog dlg(office, m_prompter, m_chooser, m_folder, false);
        // findChild yields null if no button has that object name, and the click would then
        // dereference it.
        dlg.findChild<QRadioButton*>(format)->click();
        // Only the Word row also clicks the second radio button, WrdTblRb.
        if (format == QStringLiteral("FrmtWordRb"))
            dlg.findChild<QRadioButton*>(QStringLiteral("WrdTblRb"))->click();
        // This only sets the text of the file name box; the test creates no file at that path.
        dlg.setFileName(QStringLiteral("/home/compiler/authors/table.txt"));
        shoot(dlg, QStringLiteral("office-import-") + QString::fromLatin1(QTest::currentDataTag()));
    }

    void exportDialog()
    {
        TableExportDialog dlg(m_prompter, m_chooser, m_folder);
        dlg.findChild<QRadioButton*>(QStringLiteral("FrmtExclRb"))->click();
        shoot(dlg, QStringLiteral("office-table-export"));
    }

    void preview()
    {
        // The temporary folder, and the table in it, is removed when dir goes out of scope at the
        // end of the slot, after the picture.
        QTemporaryDir dir;
        QFile f(dir.filePath(QStringLiteral("table.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Four lines in fixed-width columns: a heading row, a units row and two data rows.
        f.write("EN         DATA       DATA-ERR\nMEV        MB         MB\n1.5        120.       6.\n2.         135.       7.\n");
        f.close();
        FilePreviewDialog dlg(f.fileName(), m_prompter);
        shoot(dlg, QStringLiteral("office-preview"));
    }

    void supplInf()
    {
        Settings settings;
        PrecisionStore precision;
        DataTableServices services{&m_prompter, nullptr, &precision, &settings};
        SupplInf content;
        // The column count is set before columns[0] to columns[2] are indexed below.
        SetSupplInfColumnCount(content, 3);
        content.freeText = {"Neutron spectrum at the sample position"};
        content.columns[0].title = "E (MEV)";
        content.columns[1].title = "FACTOR";
        content.columns[2].title = "ERR";
        // setCell takes the column first and the row second, as the chart loop below shows. So all
        // three values go into row 2, one per column.
        content.table.setCell(1, 2, "1.5");
        content.table.setCell(2, 2, "0.98");
        content.table.setCell(3, 2, "0.02");
        // Both callbacks return false without touching the table.
        SupplInfDialog dlg(content, services, [](DataTable&, QWidget*) { return false; },
                       [](DataTable&, QWidget*) { return false; });
        shoot(dlg, QStringLiteral("office-suppl-inf"));
    }

    void supplInfPrecision()
    {
        SupplInfPrecisionDialog dlg(QStringLiteral("Data Precision of  Column E (MEV)"), true);
        shoot(dlg, QStringLiteral("office-suppl-inf-precision"));
    }

    void supplInfChart()
    {
        SupplInf content;
        content.columns[0].title = "E (KEV)";
        content.columns[1].title = "FLUX";
        // Two columns and twenty rows, filled from row 2 by the loop.
        content.table.reset(2, 20);
        content.table.setEmpty(false);
        for (int r = 0; r < 20; ++r) {
            content.table.setCell(1, r + 2, std::to_string(r * 5) + ".");
            // Column 2 holds 0.3 + 0.1r - 0.004r². For r = 10 this is 0.3 + 1.0 - 0.4 = 0.9,
            // written as "0.900000" because std::to_string prints six decimals. Column 1 runs from
            // "0." to "95." in steps of 5.
            content.table.setCell(2, r + 2, std::to_string(0.3 + r * 0.1 - r * r * 0.004));
        }
        ChartServices services{&m_prompter, &m_chooser, &m_folder, nullptr};
        SupplInfChartDialog dlg(content, services);
        dlg.xBox()->setCurrentIndex(1);
        dlg.yBox()->setCurrentIndex(2);
        // plot is called directly so the curve is already drawn before shoot grabs the dialog.
        dlg.plot();
        shoot(dlg, QStringLiteral("office-suppl-inf-chart"));
    }

private:
    // Works like the save helpers in the other files, but adds ".png" to the name and closes the
    // widget afterwards. If a QVERIFY fails, close is skipped, yet the dialog is still destroyed
    // as a local of the calling slot.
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

// Pictures of the chart dialogs for review: the main window's chart with
// curves of two entries (single and multiple axes, logarithmic), the table's
// chart pages and the small dialogs. Written to $CALDERA_SCREENSHOT_DIR
// (default: "screenshots" beside the test program).
#include "chart/buildcurves.h"
#include "chart/curvesource.h"
#include "chart/axisscaledialog.h"
#include "chart/chartframe.h"
#include "chart/addcurvesdialog.h"
#include "chart/tablechartdialog.h"
#include "chart/exportformatdialog.h"
#include "chart/backgrounddialog.h"
#include "chart/datachartdialog.h"
#include "datatable/datatable.h"
#include "datatable/sectionreader.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/textfile.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "screenshotdir.h"

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>

using namespace caldera;

namespace {

// Reads an entry file from the test data folder and analyses it into subentries. A read error only
// prints a warning, and setText then runs on whatever text holds.
struct Sample {
    MemoryDocument doc;
    std::vector<SubentStructure> subents;
    explicit Sample(const char* file)
    {
        std::string text, error;
        if (!ReadTextFile(std::string(CALDERA_EXFOR_DIR "/entries/") + file, text, error))
            qWarning("%s", error.c_str());
        doc.setText(text);
        // The subentry list is kept beside the document because the chart entry and the curve
        // sources read both.
        subents = AnalyseEntry(doc, BibKeywordLookup()).subents;
    }
    // The returned entry points at doc, so the Sample must outlive it.
    ChartEntry entry(const char* label) const { return {label, label, &doc, subents}; }
};

} // namespace

class TestScreenshotsChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        m_out = test::ScreenshotDir();
    }

    void chartDialogs()
    {
        test::ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        // The scripted prompter and chooser fill the first two service slots; the other two are
        // null.
        const ChartServices services{&prompter, &chooser, nullptr, nullptr};
        const Sample l0117("L0117.x4"), o0232("O0232.x4");
        const ChartEntries entries{{l0117.entry("ENTRY L0117"), o0232.entry("ENTRY O0232")}, 0};

        // The dialog asks this lambda for its entries; it captures entries by reference, and
        // entries is declared before the dialog.
        DataChartDialog main([&] { return entries; }, services);
        main.resize(1100, 720);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        ChartModel& m = main.chart()->model();
        SilentPrompter quiet;
        // Curve sources come from the second subentry of each file; the silent prompter keeps any
        // message from reaching the scripted one checked at the end.
        auto s1 = CurveSource::FromSubent(l0117.doc, l0117.subents[1], "L0117002", quiet);
        auto s2 = CurveSource::FromSubent(o0232.doc, o0232.subents[1], "O0232002", quiet);
        // The first entry's curves use x = 2, y = 3, a symmetric y error from 4 and parameter1 =
        // 1; the second build leaves parameter1 at its default.
        QVERIFY(BuildCurves(m, {.x = 2, .y = 3, .yError = {ErrorType::Symmetric, 4, 0}, .parameter1 = 1}, *s1,
                            prompter));
        QVERIFY(BuildCurves(m, {.x = 1, .y = 2, .yError = {ErrorType::Symmetric, 3, 0}}, *s2, prompter));
        // afterBuild runs once, after both builds, before statistics are shown for the first item.
        main.chart()->afterBuild();
        main.chart()->showStatistics(0);
        QTest::qWait(50);
        QVERIFY(main.grab().save(m_out + QStringLiteral("/chart-main.png")));
        // Log scale and values are switched on together for the second picture, then both are
        // turned off so the multiple-axis picture differs only in that setting.
        main.chart()->setLogarithmicY(true);
        main.chart()->setShowValues(true);
        QTest::qWait(50);
        QVERIFY(main.grab().save(m_out + QStringLiteral("/chart-main-log.png")));
        main.chart()->setShowValues(false);
        main.chart()->setLogarithmicY(false);
        main.chart()->setMultipleAxis(true);
        QTest::qWait(50);
        QVERIFY(main.grab().save(m_out + QStringLiteral("/chart-main-multiple.png")));

        // The add-curves dialog works on the same model that already holds both entries' curves.
        AddCurvesDialog select(entries, m, prompter);
        select.show();
        QVERIFY(QTest::qWaitForWindowExposed(&select));
        QVERIFY(select.grab().save(m_out + QStringLiteral("/chart-add-curves.png")));

        DataTable table;
        // The table is loaded from the same subentry that fed the first chart, and the loop below
        // picks the same column choices as that first build.
        QVERIFY(LoadDataSection(table, l0117.doc, l0117.subents[1], quiet));
        TableChartDialog tableChart(table, l0117.subents[1], services);
        tableChart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tableChart));
        for (const auto& [name, index] : {std::pair{"XValCmbBx", 2}, {"YValCmbBx", 3}, {"YErrCmbBx", 4}, {"Prm1CmbBx", 1}})
            tableChart.findChild<QComboBox*>(QString::fromLatin1(name))->setCurrentIndex(index);
        QTest::qWait(20);
        QVERIFY(tableChart.grab().save(m_out + QStringLiteral("/chart-table-options.png")));
        tableChart.showChart();
        QTest::qWait(50);
        QVERIFY(tableChart.grab().save(m_out + QStringLiteral("/chart-table-chart.png")));

        AxisScaleDialog scale;
        scale.setFields({"0", "0.5", "0.1", "4", "#.0\"x10\"E+0##"}, {"20", "32", "2", "4", "0.#####"}, false);
        BackgroundDialog background(services);
        ExportFormatDialog formats;
        // Each of the three small dialogs is shown, waited for and saved under its own name plus
        // ".png".
        for (const auto& [dlg, name] : {std::pair<QDialog*, const char*>{&scale, "chart-scale"},
                                        {&background, "chart-background"},
                                        {&formats, "chart-export"}}) {
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg));
            QVERIFY(dlg->grab().save(m_out + QLatin1Char('/') + QString::fromLatin1(name) + QStringLiteral(".png")));
        }
        // None of the steps may have sent a message through the scripted prompter.
        QVERIFY(prompter.messages().empty());
    }

private:
    QString m_out;
};

QTEST_MAIN(TestScreenshotsChart)
#include "tst_screenshots_chart.moc"

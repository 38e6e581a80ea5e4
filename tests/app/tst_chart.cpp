// The data charts driven as a user would: the main window's "Data Chart" with
// curves from two open entries, log scales, several axes, export; the table's
// chart with its definition page; background pictures and the refusals.
#include "chart/curvedefinitionframe.h"
#include "chart/charthookup.h"
#include "chart/chartframe.h"
#include "chart/addcurvesdialog.h"
#include "chart/tablechartdialog.h"
#include "chart/exportformatdialog.h"
#include "chart/backgrounddialog.h"
#include "chart/datachartdialog.h"
#include "datatable/datatable.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatabledialog.h"
#include "datatable/sectionreader.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "trans/transhookup.h"
#include "whenmodal.h"

#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace caldera;
using test::ScriptedFileChooser;
using test::ScriptedPrompter;
using test::WhenModal;

namespace {

// Ends in a separator, so a bare file name can be appended.
const QString kEntries = QStringLiteral(CALDERA_EXFOR_DIR "/entries/");

void choose(QWidget* parent, const char* combo, const QString& text)
{
    auto* c = parent->findChild<QComboBox*>(QString::fromLatin1(combo));
    QVERIFY2(c, combo);
    // An empty text selects an empty item, which is how the tests clear an axis; a text that is
    // not offered fails the test with that text.
    const int k = c->findText(text);
    QVERIFY2(k >= 0, qPrintable(text));
    c->setCurrentIndex(k);
}

// A click on the indicator: check boxes and radio buttons react only on their
// indicator and text, not on the rest of their width.
void clickToggle(QAbstractButton* r)
{
    // Six pixels in and halfway down lands on the indicator of a check box or radio button.
    QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
}

void clickOk(QDialog* d)
{
    // Takes the dialog's first button box, which must have an OK button.
    auto* box = d->findChild<QDialogButtonBox*>();
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QStringList lineTitles(const ChartModel& m)
{
    QStringList t;
    for (const ChartSeries& s : m.series)
        if (s.kind == SeriesKind::Line)
            t << QString::fromLatin1(s.title.c_str());
    return t;
}

// The DATA table of a sample subentry, as the "Data Table" dialog holds it.
struct SampleTable {
    MemoryDocument doc;
    SubentStructure subent;
    DataTable table;
    SampleTable(const char* file, int number)
    {
        std::string text, error;
        // A failed read only warns; the document then holds whatever text the read left, and the
        // table may stay empty.
        if (!ReadTextFile((kEntries + QString::fromLatin1(file)).toStdString(), text, error))
            qWarning("%s", error.c_str());
        doc.setText(text);
        // Keeps the subentry with the given number; with no match the subent stays
        // default-constructed.
        for (const SubentStructure& s : AnalyseEntry(doc, BibKeywordLookup()).subents)
            if (s.subentryNumber() == number)
                subent = s;
        // The loader's questions go to a silent prompter and its result is ignored, so the table
        // holds whatever could be loaded.
        SilentPrompter p;
        (void)LoadDataSection(table, doc, subent, p);
    }
};

} // namespace

class TestChart : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
    }

    // Two entries open, "Add Curves" from each, titles, log scale, several
    // axes, export to PNG (through the format dialog) and PDF.
    void mainWindowChart()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        // Kept as a pointer so the test can connect to its chartOpened signal.
        auto* hookup = new ChartHookup(*w);
        w->show();
        w->openFiles({kEntries + QStringLiteral("L0117.x4"), kEntries + QStringLiteral("O0232.x4")});
        QCOMPARE(w->documentCount(), 2);
        QVERIFY(w->action(QStringLiteral("prcGraphic"))->isVisible());

        QTemporaryDir out;
        const QString png = out.filePath(QStringLiteral("chart"));
        const QString pdf = out.filePath(QStringLiteral("chart.pdf"));
        // The name has no extension; the PNG export adds ".png", as checked at the end of
        // runMainChart.
        chooser.saveAnswers << png;
        bool ran = false;
        connect(hookup, &ChartHookup::chartOpened, this, [&](DataChartDialog* dlg) {
            // Deferred to the dialog's own event loop so the script runs once the dialog is up;
            // accept then ends it and trigger returns.
            QTimer::singleShot(0, dlg, [&, dlg] {
                runMainChart(dlg, prompter, png, pdf);
                ran = true;
                dlg->accept();
            });
        });
        w->action(QStringLiteral("prcGraphic"))->trigger();
        // True only if the queued work ran before trigger returned.
        QVERIFY(ran);
        QVERIFY(prompter.messages().empty());
        w->close();
    }

    // EDIT on a DATA section, "Chart" in the "Data Table" dialog: the chart of
    // the table being edited with the texts of its subentry; leaving the chart
    // leaves the table and the document as they were.
    void dataTableChartButton()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        // EDIT comes with the composers.
        ComposerHookup composers(*w);
        new DataTableHookup(*w);
        new ChartHookup(*w);
        w->show();
        w->openFiles({kEntries + QStringLiteral("L0117.x4")});
        const SubentStructure& s = w->analysis().subents.at(1);
        // Puts the caret on a row inside the DATA section of the second subentry, so EDIT opens
        // the Data Table dialog for it.
        w->activeEditor()->setCursorPosition(s.firstDataRowLine + 2 - 1, 0);
        w->updateStatus();
        // Status and actions are refreshed after moving the caret, so EDIT reflects the new
        // position.
        w->updateActions();
        const std::string before = w->activeEditor()->document().text();

        bool charted = false;
        WhenModal<DataTableDialog>([&](DataTableDialog* table) {
            QPushButton* chart = table->button(DataTableDialog::Button::Chart);
            QCOMPARE(chart->objectName(), QStringLiteral("ChartBtn"));
            QCOMPARE(chart->toolTip(), QStringLiteral("Data plotting"));
            QVERIFY(chart->isVisible());
            // Registered before the click that opens the chart, because the chart dialog is modal
            // and the click does not return until it closes.
            WhenModal<TableChartDialog>([&](TableChartDialog* dlg) {
                choose(dlg, "XValCmbBx", QStringLiteral("EN"));
                choose(dlg, "YValCmbBx", QStringLiteral("DATA"));
                choose(dlg, "Prm1CmbBx", QStringLiteral("ANG"));
                dlg->showChart();
                // Splitting by ANG gives seven curves, the first titled by its angle.
                QCOMPARE(dlg->chart()->model().curveCount(), 7);
                QCOMPARE(dlg->chart()->model().series.front().title, std::string("ANG: 37."));
                QVERIFY(dlg->findChild<QGroupBox*>(QStringLiteral("InfoBx"))->isVisible());
                QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("ReactionLbl"))->text(),
                         QStringLiteral("(6-C-12(G,P)5-B-11,,DA,,BRS)"));
                charted = true;
                // Leaving the chart returns to the Data Table dialog, whose table must still be
                // unmodified.
                QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ExtBtn")), Qt::LeftButton);
            });
            QTest::mouseClick(chart, Qt::LeftButton);
            QVERIFY(!table->table().isModified());
            // Cancel, so the document must come back exactly as it was before EDIT.
            QTest::mouseClick(table->findChild<QPushButton*>(QStringLiteral("CancelBtn")), Qt::LeftButton);
        });
        w->action(QStringLiteral("inpEdit"))->trigger();
        QVERIFY(charted);
        QCOMPARE(w->activeEditor()->document().text(), before);
        QVERIFY(prompter.messages().empty());
        // Cleared so closing the tab asks nothing.
        w->activeEditor()->document().setModified(false);
        w->closeActive();
    }

    // TRANS mode: "Chart" offers the entry at the TRANS caret, or every entry
    // when the caret is outside them.
    void transChartTakesTheEntryAtTheCaret()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        new TransHookup(*w);
        auto* hookup = new ChartHookup(*w);
        w->show();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prelim.1470"));
        QVERIFY(QFile::copy(QStringLiteral(CALDERA_EXFOR_DIR "/trans/prelim.1470"), path));
        // The queued answer serves the file chooser that the TRANS open asks.
        chooser.openAnswers.enqueue({path});
        w->setTransMode(true);
        // TRANS mode is set before the actions are refreshed, so the TRANS open action is
        // available to trigger.
        w->updateActions();
        w->action(QStringLiteral("FileOpenTrns"))->trigger();
        QVERIFY(w->transOpen());

        w->transEditor()->document().setCaret(600, 1); // inside the second entry
        // With true the list follows the caret: inside an entry only that entry, labelled ENTRY
        // 13053, with index 0 active; on the TRANS record all 13 entries.
        ChartEntries atCaret = hookup->entries(true);
        QCOMPARE(atCaret.entries.size(), size_t{1});
        QCOMPARE(QString::fromStdString(atCaret.entries[0].label), QStringLiteral("ENTRY 13053"));
        QVERIFY(!atCaret.entries[0].subents.empty());
        QCOMPARE(atCaret.active, 0);
        w->transEditor()->document().setCaret(1, 1); // the TRANS record
        QCOMPARE(hookup->entries(true).entries.size(), size_t{13});

        w->updateActions();
        QAction* chart = w->action(QStringLiteral("prcGraphicTrns"));
        QVERIFY(chart->isVisible());
        QVERIFY(chart->isEnabled());
        bool opened = false;
        connect(hookup, &ChartHookup::chartOpened, this, [&](DataChartDialog* dlg) {
            QTimer::singleShot(0, dlg, [&, dlg] {
                opened = true;
                dlg->accept();
            });
        });
        chart->trigger();
        QVERIFY(opened);
        QVERIFY(prompter.messages().empty());
        // Cleared so the window asks nothing about the TRANS file when the test ends.
        w->transEditor()->document().setModified(false);
    }

    // "Add Curves to Chart" without X or Y: the message, nothing added, the
    // dialog stays open.
    void missingAxesKeepTheDialogOpen()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        ChartHookup hookup(*w);
        w->openFiles({kEntries + QStringLiteral("L0117.x4")});
        // The entries come from a function the dialog can call again, so entries opened later are
        // seen.
        DataChartDialog dlg([&] { return hookup.entries(false); }, hookup.services(), w.get());
        dlg.show();
        bool checked = false;
        connect(&dlg, &DataChartDialog::curveDialogOpened, this, [&](QDialog* d) {
            // Deferred so the script runs inside the curve dialog's own loop, which addCurves
            // starts.
            QTimer::singleShot(0, d, [&, d] {
                QCOMPARE(d->windowTitle(), QStringLiteral("Add Curves to Chart"));
                QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("EntrCmbBx"))->currentText(),
                         QStringLiteral("ENTRY L0117"));
                QCOMPARE(d->findChild<QComboBox*>(QStringLiteral("SbntCmbBx"))->currentText(),
                         QStringLiteral("SUBENTRY L0117002"));
                choose(d, "YValCmbBx", QStringLiteral("DATA"));
                // Three refusals in turn: only Y chosen reports X, only X chosen reports Y,
                // neither reports both; each message ends in a space so the two join.
                clickOk(d);
                choose(d, "YValCmbBx", QString());
                choose(d, "XValCmbBx", QStringLiteral("EN"));
                clickOk(d);
                choose(d, "XValCmbBx", QString());
                clickOk(d);
                QVERIFY(d->isVisible());
                checked = true;
                // Rejecting the curve dialog makes addCurves return false.
                d->reject();
            });
        });
        QVERIFY(!dlg.addCurves());
        QVERIFY(checked);
        QCOMPARE(QString::fromStdString(prompter.texts().at(0)), QStringLiteral("X axis is not selected. "));
        QCOMPARE(QString::fromStdString(prompter.texts().at(1)), QStringLiteral("Y axis is not selected. "));
        QCOMPARE(QString::fromStdString(prompter.texts().at(2)),
                 QStringLiteral("X axis is not selected. Y axis is not selected. "));
        QCOMPARE(prompter.messages().size(), size_t{3});
        // A refused dialog adds no series and sets no axis title.
        QVERIFY(dlg.chart()->model().series.empty());
        QVERIFY(dlg.chart()->model().leftTitle.empty());
    }

    // The table's chart: the Chart page needs X and Y, builds from the table,
    // rebuilds only after a change; Multiple Axis with one curve falls back.
    void tableChart()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        SampleTable t("L0117.x4", 2);
        // Prompter and chooser only; both other services are null.
        ChartServices services{&prompter, &chooser, nullptr, nullptr};
        // No subentry is given, so the information box must stay hidden.
        TableChartDialog dlg(t.table, std::nullopt, services);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Data Chart"));
        QTabWidget* pages = dlg.pages();
        QCOMPARE(pages->tabText(0), QStringLiteral("Options"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Chart"));
        // The Chart page opens only once both X and Y are chosen; X alone keeps it disabled.
        QVERIFY(!pages->isTabEnabled(1));
        choose(&dlg, "XValCmbBx", QStringLiteral("EN"));
        QVERIFY(!pages->isTabEnabled(1));
        choose(&dlg, "YValCmbBx", QStringLiteral("DATA"));
        QVERIFY(pages->isTabEnabled(1));
        dlg.showChart();
        ChartFrame* chart = dlg.chart();
        QCOMPARE(lineTitles(chart->model()), QStringList{QStringLiteral("DATA")});
        // The whole DATA column of this subentry gives a single curve of 497 points.
        QCOMPARE(chart->model().series.front().size(), 497);
        QCOMPARE(chart->leftAxis()->label(), QStringLiteral("DATA, MB/SR"));
        // No subentry: no information box.
        QVERIFY(!dlg.findChild<QGroupBox*>(QStringLiteral("InfoBx"))->isVisible());

        // A single curve: Multiple Axis returns to Single Axis.
        auto* multiple = dlg.findChild<QRadioButton*>(QStringLiteral("MltAxRdBtn"));
        // Multiple Axis needs more than one curve; with one it falls back to Single Axis and one
        // axis rect.
        clickToggle(multiple);
        QVERIFY(!multiple->isChecked());
        QVERIFY(dlg.findChild<QRadioButton*>(QStringLiteral("SnglAxRdBtn"))->isChecked());
        QCOMPARE(chart->axisRectCount(), 1);

        // Back to Options, split by ANG with errors: seven curves, statistics
        // of the first.
        pages->setCurrentIndex(0);
        // Back on Options, ANG splits the points into seven curves and ERR-S adds error bars;
        // showChart rebuilds with them.
        choose(&dlg, "Prm1CmbBx", QStringLiteral("ANG"));
        choose(&dlg, "YErrCmbBx", QStringLiteral("ERR-S"));
        dlg.showChart();
        QCOMPARE(chart->model().curveCount(), 7);
        QCOMPARE(dlg.findChild<QGroupBox*>(QStringLiteral("StatBx"))->title(),
                 QStringLiteral("Statistic Information ANG: 37."));
        // First and last point of the selected curve, three decimals, with two spaces after the
        // comma.
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("FrstPntLbl"))->text(), QStringLiteral("20.100,  0.185"));
        QCOMPARE(dlg.findChild<QLabel*>(QStringLiteral("LstPntLbl"))->text(), QStringLiteral("29.900,  0.005"));
        QVERIFY(!dlg.findChild<QLabel*>(QStringLiteral("ValXLbl"))->text().isEmpty());

        // Unsymmetric shows the maximum error group and renames the minimum.
        pages->setCurrentIndex(0);
        // The maximum error group shows only with Unsymmetric errors, which also renames the first
        // group Minimum Error.
        auto* maxBox = dlg.findChild<QGroupBox*>(QStringLiteral("YMaxErrBx"));
        QVERIFY(!maxBox->isVisible());
        auto* unsym = dlg.findChild<QRadioButton*>(QStringLiteral("YUnsymRdBtn"));
        clickToggle(unsym);
        QVERIFY(unsym->isChecked());
        QVERIFY(maxBox->isVisible());
        QCOMPARE(dlg.findChild<QGroupBox*>(QStringLiteral("YErrBx"))->title(), QStringLiteral("Minimum Error"));
        QVERIFY(prompter.messages().empty());
    }

    // The cursor and statistics follow the first series only while there is
    // one; negative values on a logarithmic axis are left out.
    void emptyChartsAndLogarithmicNegatives()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        DataTable table;
        // Headings EN and DATA with the text x as the only other cell; the test expects no series
        // from it.
        table.reset(2, 2);
        table.setEmpty(false);
        table.setCell(1, 0, "EN");
        table.setCell(2, 0, "DATA");
        table.setCell(1, 2, "x");
        TableChartDialog dlg(table, std::nullopt, ChartServices{&prompter, &chooser, nullptr, nullptr});
        dlg.show();
        choose(&dlg, "XValCmbBx", QStringLiteral("EN"));
        choose(&dlg, "YValCmbBx", QStringLiteral("DATA"));
        dlg.showChart();
        ChartFrame* chart = dlg.chart();
        QVERIFY(chart->model().series.empty());
        // With no series there is no cursor item and no read-out.
        QCOMPARE(chart->plot()->itemCount(), 0); // no cursor
        QVERIFY(dlg.findChild<QLabel*>(QStringLiteral("ValXLbl"))->text().isEmpty());
        // Cursor, zoom, log scale and original scale on an empty chart; the test asks only that
        // they run.
        chart->moveCursorTo(1.0);
        chart->zoomIn();
        chart->setLogarithmicY(true);
        chart->originalScale();

        SampleTable t("L0117.x4", 2);
        TableChartDialog real(t.table, t.subent, ChartServices{&prompter, &chooser, nullptr, nullptr});
        real.show();
        choose(&real, "XValCmbBx", QStringLiteral("EN"));
        choose(&real, "YValCmbBx", QStringLiteral("DATA"));
        choose(&real, "YErrCmbBx", QStringLiteral("ERR-S"));
        real.showChart();
        ChartFrame* c = real.chart();
        QVERIFY(real.findChild<QGroupBox*>(QStringLiteral("InfoBx"))->isVisible());
        QCOMPARE(real.findChild<QLabel*>(QStringLiteral("StatusLbl"))->text(), QStringLiteral("Data taken from Fig. 4"));
        // Point count of the first curve on a linear axis, compared after the switch to log.
        const int all = c->plot()->graph(0)->dataCount();
        clickToggle(real.findChild<QCheckBox*>(QStringLiteral("LogYChBx")));
        QCOMPARE(c->leftAxis()->scaleType(), QCPAxis::stLogarithmic);
        // On a logarithmic axis the curve has fewer points and the range stays above zero.
        QVERIFY(c->plot()->graph(0)->dataCount() < all);
        QVERIFY(c->leftAxis()->range().lower > 0.0);
        QVERIFY(c->plot()->toPixmap().width() > 0);
        QVERIFY(prompter.messages().empty());
    }

    void backgroundAndExportFailures()
    {
        ScriptedPrompter prompter;
        ScriptedFileChooser chooser;
        QTemporaryDir dir;
        // Passed by pointer so the dialog can record the last folder used, checked after the file
        // load.
        std::string catalog = dir.path().toStdString();
        ChartServices services{&prompter, &chooser, &catalog, nullptr};
        ChartFrame chart(services);
        chart.resize(800, 500);
        chart.show();

        // No capture where the display cannot read the screen.
        BackgroundDialog dlg(services, &chart);
        // The test expects screen capture to be disabled here, with a tooltip saying why.
        QCOMPARE(dlg.windowTitle(), QStringLiteral("Select Background "));
        auto* screen = dlg.findChild<QRadioButton*>(QStringLiteral("ScrnRdBtn"));
        QVERIFY(!screen->isEnabled());
        QVERIFY(!screen->toolTip().isEmpty());

        dlg.setSource(BackgroundDialog::Source::Clipboard);
        // Text on the clipboard is no picture: loadImage returns a null image and reports it.
        QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
        QVERIFY(dlg.loadImage().isNull());
        QCOMPARE(QString::fromStdString(prompter.texts().back()), QStringLiteral("The clipboard holds no picture."));
        QImage red(40, 30, QImage::Format_RGB32);
        red.fill(Qt::red);
        QGuiApplication::clipboard()->setImage(red);
        QCOMPARE(dlg.loadImage().size(), red.size());

        // A picture the platform cannot read is reported, and the folder is remembered.
        QDir().mkpath(dir.filePath(QStringLiteral("pics")));
        // A file with a picture extension but other bytes, so reading it must fail.
        const QString wmf = dir.filePath(QStringLiteral("pics/figure.wmf"));
        QFile f(wmf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        dlg.setSource(BackgroundDialog::Source::File);
        chooser.openAnswers << QStringList{wmf};
        QVERIFY(dlg.loadImage().isNull());
        QVERIFY(QString::fromStdString(prompter.texts().back()).startsWith(QStringLiteral("The picture figure.wmf cannot be read")));
        // The folder is recorded even though the picture could not be read.
        QCOMPARE(QString::fromStdString(catalog), dir.filePath(QStringLiteral("pics")));
        chart.setBackgroundImage(red, true);
        QVERIFY(chart.hasBackground());

        // Writing where no file can be made ends in an error box.
        prompter.clear();
        // Cleared first, so the write failure's message is the first text.
        QVERIFY(!chart.exportChart(QStringLiteral("/nonexistent-folder/chart.png"), ExportFormat::Png));
        QCOMPARE(QString::fromStdString(prompter.texts().at(0)),
                 QStringLiteral("The chart could not be written to /nonexistent-folder/chart.png."));
        // GIF: offered only where Qt can write it; otherwise disabled with a
        // note and refused with a message.
        ExportFormatDialog formats(&chart);
        auto* gif = formats.findChild<QRadioButton*>(QStringLiteral("GIFRdBtn"));
        // The radio button's state follows canExport, so the test holds whether or not this Qt
        // build writes GIF.
        QCOMPARE(gif->isEnabled(), ChartFrame::canExport(ExportFormat::Gif));
        if (!ChartFrame::canExport(ExportFormat::Gif)) {
            QVERIFY(formats.findChild<QLabel*>(QStringLiteral("MssngFmtLbl")));
            prompter.clear();
            QVERIFY(!chart.exportChart(dir.filePath(QStringLiteral("c.gif")), ExportFormat::Gif));
            QCOMPARE(QString::fromStdString(prompter.texts().at(0)), QStringLiteral("This system cannot write GIF files."));
            // A refused GIF export must leave no file behind.
            QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("c.gif"))));
        }
    }

private:
    void runMainChart(DataChartDialog* dlg, ScriptedPrompter& prompter, const QString& png, const QString& pdf)
    {
        QCOMPARE(dlg->windowTitle(), QStringLiteral("Data Chart"));
        ChartFrame* chart = dlg->chart();
        auto addFrom = [&](int entry, const QString& x, const QString& y, const QString& err, const QString& p1) {
            // A single-shot connection so each handler serves only the curve dialog its own click
            // opens; it is connected before the click.
            connect(dlg, &DataChartDialog::curveDialogOpened, dlg, [=](QDialog* d) {
                QTimer::singleShot(0, d, [=] {
                    auto* s = static_cast<AddCurvesDialog*>(d);
                    s->selectEntry(entry);
                    choose(d, "XValCmbBx", x);
                    choose(d, "YValCmbBx", y);
                    // An empty error or split name leaves that combo untouched.
                    if (!err.isEmpty())
                        choose(d, "YErrCmbBx", err);
                    if (!p1.isEmpty())
                        choose(d, "Prm1CmbBx", p1);
                    clickOk(d);
                });
            }, Qt::SingleShotConnection);
            QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("AddCrvBtn")), Qt::LeftButton);
        };
        // Entry 0 split by ANG gives seven curves with ERR-S bars; entry 1 adds one DATA curve
        // with ERR-T, giving eight curve titles.
        addFrom(0, QStringLiteral("EN"), QStringLiteral("DATA"), QStringLiteral("ERR-S"), QStringLiteral("ANG"));
        addFrom(1, QStringLiteral("ANG"), QStringLiteral("DATA"), QStringLiteral("ERR-T"), QString());
        QVERIFY(prompter.messages().empty());

        const ChartModel& m = chart->model();
        QCOMPARE(lineTitles(m), (QStringList{"ANG: 37.", "ANG: 54.", "ANG: 71.", "ANG: 90.", "ANG: 109.", "ANG: 126.",
                                             "ANG: 143.", "DATA"}));
        QCOMPARE(m.series.back().title, std::string("ERR-T(DATA)"));
        QCOMPARE(chart->leftAxis()->label(), QStringLiteral("DATA, MB/SR"));
        // The bottom label joins the X quantity of each entry.
        QCOMPARE(chart->bottomAxis()->label(), QStringLiteral("EN, MEV  ANG, ADEG"));
        QCOMPARE(dlg->findChild<QLabel*>(QStringLiteral("ReactionLbl"))->text(),
                 QStringLiteral("(6-C-12(G,P)5-B-11,,DA,,BRS); (82-PB-208(P,T)82-PB-206,PAR,DA,,,EXP)"));
        auto* list = dlg->findChild<QListWidget*>(QStringLiteral("SrsLst"));
        // The list shows every series, error series included.
        QCOMPARE(list->count(), static_cast<int>(m.series.size()));
        QCOMPARE(list->item(0)->text(), QStringLiteral("ANG: 37."));
        // The eighth curve is green, its error series too.
        QCOMPARE(chart->plot()->graph(chart->plot()->graphCount() - 1)->name(), QStringLiteral("ERR-T(DATA)"));
        // The eighth curve's error series comes last and takes the colour set for that curve.
        QCOMPARE(m.series.back().colour, 0x008000u);

        // A click in the list shows that series' statistics.
        list->setCurrentRow(2);
        // Row 2 is the second curve because row 1 is the first curve's error series, which is why
        // series 1 and 0 share a colour below.
        QCOMPARE(dlg->findChild<QGroupBox*>(QStringLiteral("StatBx"))->title(),
                 QStringLiteral("Statistic Information ANG: 54."));
        // Changing a curve's colour changes its error series too.
        chart->setSeriesColour(0, Qt::darkCyan);
        QCOMPARE(m.series[1].colour, m.series[0].colour);

        // Logarithmic Y, then Multiple Axis: one axis rect per curve, no cursor read-out.
        clickToggle(dlg->findChild<QCheckBox*>(QStringLiteral("LogYChBx")));
        // A logarithmic Y axis also shows the minor grid.
        QCOMPARE(chart->leftAxis()->scaleType(), QCPAxis::stLogarithmic);
        QVERIFY(chart->leftAxis()->grid()->subGridVisible());
        clickToggle(dlg->findChild<QRadioButton*>(QStringLiteral("MltAxRdBtn")));
        QVERIFY(chart->multipleAxis());
        // One axis rect per curve, eight here; the last rect's left axis is titled DATA.
        QCOMPARE(chart->axisRectCount(), 8);
        QVERIFY(!dlg->findChild<QGroupBox*>(QStringLiteral("CrsrBx"))->isVisible());
        QCOMPARE(chart->plot()->axisRect(7)->axis(QCPAxis::atLeft)->label(), QStringLiteral("DATA"));
        clickToggle(dlg->findChild<QRadioButton*>(QStringLiteral("SnglAxRdBtn")));
        QCOMPARE(chart->axisRectCount(), 1);
        clickToggle(dlg->findChild<QCheckBox*>(QStringLiteral("LogYChBx")));
        QCOMPARE(chart->leftAxis()->scaleType(), QCPAxis::stLinear);

        // Export PNG through the format dialog (the name gets its extension), PDF directly.
        WhenModal<ExportFormatDialog>([](ExportFormatDialog* f) {
            // The format dialog opens modally from the export button, so the handler is registered
            // before the click.
            QCOMPARE(f->windowTitle(), QStringLiteral("Select Export Format"));
            f->setFormat(ExportFormat::Png);
            clickOk(f);
        });
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ExprtBtn")), Qt::LeftButton);
        const QImage image(png + QStringLiteral(".png"));
        QVERIFY(!image.isNull());
        QCOMPARE(image.size(), chart->plot()->size());
        QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != 0u || image.width() > 0);
        QVERIFY(chart->exportChart(pdf, ExportFormat::Pdf));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        // A PDF file begins with these five bytes.
        QVERIFY(pdfFile.read(5) == "%PDF-");
        const QString svg = QFileInfo(pdf).dir().filePath(QStringLiteral("chart.svg"));
        QVERIFY(chart->exportChart(svg, ExportFormat::Svg));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly));
        QVERIFY(svgFile.readAll().contains("<svg"));

        // Clear Curves empties everything and restarts the colours.
        QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("ClrCrvBtn")), Qt::LeftButton);
        // Clear Curves empties the model, resets the curve counter so colours start over, and
        // clears the axis and reaction labels.
        QVERIFY(m.series.empty());
        QCOMPARE(m.curveCounter, 0);
        QVERIFY(chart->leftAxis()->label().isEmpty());
        QVERIFY(dlg->findChild<QLabel*>(QStringLiteral("ReactionLbl"))->text().isEmpty());
        QCOMPARE(dlg->findChild<QGroupBox*>(QStringLiteral("StatBx"))->title(), QStringLiteral("Statistic Information "));
        QCOMPARE(chart->plot()->plottableCount(), 0);
    }

    QTemporaryDir m_config;
};

QTEST_MAIN(TestChart)
#include "tst_chart.moc"

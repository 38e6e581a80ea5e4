// A figure digitised into a DATA table and checked against it, as a compiler
// does it: a chart of known points is rendered to a picture, loaded as the
// background of the Data Table's chart, calibrated by clicking its ticks,
// digitised point by point with error bars, sent "To Data Table" and saved;
// "Show on Figure" then measures the table against the digitised points, and
// the figure comes back when the entry is reopened.
#include "chart/digitisation.h"
#include "chart/figurecalibration.h"
#include "chart/figuredigitiser.h"
#include "chart/figurefile.h"
#include "chart/figuretotabledialog.h"
#include "chart/charthookup.h"
#include "chart/chartframe.h"
#include "chart/tablechartdialog.h"
#include "chart/backgrounddialog.h"
#include "chart/datachartdialog.h"
#include "datatable/datatable.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatableframe.h"
#include "datatable/columntitleframe.h"
#include "datatable/datatabledialog.h"
#include "entry/numbertext.h"
#include "entrycopy.h"
#include "entry/analysis.h"
#include "entry/record.h"
#include "main/composerhookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "screenshotdir.h"
#include "scriptedfilechooser.h"
#include "scriptedprompter.h"
#include "testwindow.h"
#include "tools/codedictionary.h"
#include "tools/exforchecker.h"
#include "tools/storedictionary.h"
#include "whenmodal.h"
#include "widgetinput.h"

#include <qcustomplot.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace caldera;
using test::WhenModal;

namespace {

// The first DATA table of K2115002: EN, DATA, ERR-S in MEV, MB, MB.
struct KnownPoint {
    // Fields 1 to 3 of each DATA row, parsed as numbers.
    double en, data, error;
};

// A picture of the known points: linear EN from 7 to 13 MeV, logarithmic
// cross section from 1 to 100 mb, blue discs with error bars, as the chart
// component draws them. Kept with the pixel positions of what it drew.
struct RenderedFigure {
    QImage image;
    // Pixel positions in the image of each point and of the upper and lower ends of its error bar,
    // in the order of the known points.
    std::vector<PixelPoint> points, upper, lower;
    // Tick positions on the axis lines, used later as the four calibration references.
    PixelPoint x8, x12, y1, y100; // tick marks on the axes
};

RenderedFigure render(const std::vector<KnownPoint>& known)
{
    // An offscreen plot whose viewport starts at 0,0 and matches the pixmap size below, so
    // coordToPixel gives image pixels directly.
    QCustomPlot plot;
    plot.resize(560, 420);
    plot.setViewport(QRect(0, 0, 560, 420));
    QCPGraph* g = plot.addGraph();
    g->setLineStyle(QCPGraph::lsNone);
    g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, Qt::blue, Qt::blue, 7));
    // The error bars are attached to the graph, so each bar is drawn at its point with half-length
    // e above and below.
    auto* bars = new QCPErrorBars(plot.xAxis, plot.yAxis);
    bars->setDataPlottable(g);
    bars->setPen(QPen(Qt::blue));
    QVector<double> x, y, e;
    for (const KnownPoint& k : known) {
        x << k.en;
        y << k.data;
        e << k.error;
    }
    g->setData(x, y);
    bars->setData(e);
    plot.xAxis->setRange(7.0, 13.0);
    plot.yAxis->setScaleType(QCPAxis::stLogarithmic);
    plot.yAxis->setTicker(QSharedPointer<QCPAxisTickerLog>(new QCPAxisTickerLog));
    plot.yAxis->setRange(1.0, 100.0);
    plot.xAxis->setLabel(QStringLiteral("Photon energy (MeV)"));
    plot.yAxis->setLabel(QStringLiteral("Cross section (mb)"));
    plot.replot();
    RenderedFigure f;
    // Rendered at the viewport size, 560 by 420, so no scaling comes between plot coordinates and
    // image pixels.
    f.image = plot.toPixmap(560, 420).toImage();
    const auto at = [&plot](double vx, double vy) {
        return PixelPoint{plot.xAxis->coordToPixel(vx), plot.yAxis->coordToPixel(vy)};
    };
    for (const KnownPoint& k : known) {
        f.points.push_back(at(k.en, k.data));
        // Bar ends lie at data ± error. On the logarithmic axis they are not symmetric in pixels.
        f.upper.push_back(at(k.en, k.data + k.error));
        f.lower.push_back(at(k.en, k.data - k.error));
    }
    // The axes sit at the low ends of the ranges, 1 mb and 7 MeV, so tick marks are taken on those
    // lines.
    const double axisY = plot.yAxis->coordToPixel(1.0);
    const double axisX = plot.xAxis->coordToPixel(7.0);
    f.x8 = {plot.xAxis->coordToPixel(8.0), axisY};
    f.x12 = {plot.xAxis->coordToPixel(12.0), axisY};
    f.y1 = {axisX, plot.yAxis->coordToPixel(1.0)};
    f.y100 = {axisX, plot.yAxis->coordToPixel(100.0)};
    return f;
}

// A mouse click where the position falls, between whole pixels too (as on a
// high-resolution screen).
void clickAt(QWidget* w, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    // A QMouseEvent keeps the QPointF position; QTest::mouseClick would round it to whole pixels.
    // Events are delivered at once with sendEvent.
    QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

void dragFromTo(QWidget* w, QPointF from, QPointF to)
{
    QMouseEvent press(QEvent::MouseButtonPress, from, w->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // During the move no button changes, but the left button is held, as a drag needs.
    QMouseEvent move(QEvent::MouseMove, to, w->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, w->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

QPushButton* button(QWidget* parent, const char* name)
{
    // Buttons are found by object name. A missing one is only warned about, and null is returned.
    auto* b = parent->findChild<QPushButton*>(QString::fromLatin1(name));
    if (!b)
        qWarning("no button %s", name);
    return b;
}

void choose(QWidget* parent, const char* combo, const QString& text)
{
    auto* c = parent->findChild<QComboBox*>(QString::fromLatin1(combo));
    QVERIFY2(c, combo);
    // findText returns -1 when the combo has no such entry.
    const int k = c->findText(text);
    QVERIFY2(k >= 0, qPrintable(text));
    c->setCurrentIndex(k);
}

// Types a cell of the table grid through its own editor.
void typeCell(QTableView* grid, int row, int col, const QString& text)
{
    // Row and column are given 1-based and turned into a 0-based model index.
    const QModelIndex i = grid->model()->index(row - 1, col - 1);
    grid->setCurrentIndex(i);
    grid->edit(i);
    QLineEdit* editor = nullptr;
    // The visible line edit inside the viewport is the editor the delegate opened for this cell.
    for (QLineEdit* e : grid->viewport()->findChildren<QLineEdit*>())
        if (e->isVisible())
            editor = e;
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // Return commits the edit; processing events lets the commit reach the table before the caller
    // reads it.
    QApplication::processEvents();
}

QStringList listTexts(QListWidget* list)
{
    QStringList out;
    for (int k = 0; k < list->count(); ++k)
        out << list->item(k)->text();
    return out;
}

// Counts Error findings whose line lies between first and last, inclusive; the defaults cover
// every line.
int errorCount(const CheckReport& report, int first = 0, int last = 1 << 30)
{
    int n = 0;
    for (const CheckFinding& f : report.findings)
        if (f.severity == Severity::Error && f.line >= first && f.line <= last)
            ++n;
    return n;
}

} // namespace

class TestFigure : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_config.isValid() && m_work.isValid());
        qputenv("CALDERA_CONFIG_DIR", m_config.path().toLocal8Bit());
        m_shots = test::ScreenshotDir();
    }

    void digitiseCheckAndKeepAFigure()
    {
        // The entry with its first DATA table taken out: those values are what
        // the figure shows.
        std::string text = test::readBytes(CALDERA_EXFOR_DIR "/entries/K2115.x4");
        const size_t subent = text.find("SUBENT        K2115002");
        // +1 steps past the newline, so data is the offset of the "D" of the DATA record.
        const size_t data = text.find("\nDATA ", subent) + 1;
        // end is the start of the line after ENDDATA, so [data, end) spans the section from DATA
        // through ENDDATA.
        const size_t end = text.find("\n", text.find("\nENDDATA", data) + 1) + 1;
        std::vector<KnownPoint> known;
        {
            // Three newlines are skipped (the DATA record, headings and units), so line starts at
            // the first row of values.
            size_t line = text.find('\n', text.find('\n', text.find('\n', data) + 1) + 1) + 1;
            // Rows are read until line reaches the newline in front of ENDDATA.
            while (line < text.find("\nENDDATA", data)) {
                const std::string record = text.substr(line, text.find('\n', line) - line);
                known.push_back({*ParseNumber(ReadExforNumber(record, 1)), *ParseNumber(ReadExforNumber(record, 2)),
                                 *ParseNumber(ReadExforNumber(record, 3))});
                line = text.find('\n', line) + 1;
            }
        }
        QCOMPARE(known.size(), size_t(24));
        // The section is replaced with a NODATA record, so the entry has a place for the new
        // table.
        text.replace(data, end - data, "NODATA               0          0\n");
        const QString entry = m_work.filePath(QStringLiteral("K2115.x4"));
        {
            QFile f(entry);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text.data(), qint64(text.size()));
        }
        const RenderedFigure figure = render(known);
        // A sanity check that the rendering drew a blue disc at the first point, before the
        // picture is used.
        const QColor first = figure.image.pixelColor(int(figure.points[0].x), int(figure.points[0].y));
        QVERIFY2(first.blue() > 200 && first.red() < 100, qPrintable(first.name()));
        const QString picture = m_work.filePath(QStringLiteral("fig1.png"));
        QVERIFY(figure.image.save(picture));

        test::ScriptedPrompter prompter;
        test::ScriptedFileChooser chooser;
        auto w = test::newTestWindow(prompter, chooser);
        ComposerHookup composers(*w);
        new DataTableHookup(*w);
        auto* charts = new ChartHookup(*w);
        w->show();
        w->openFiles({entry});
        QCOMPARE(w->documentCount(), 1);
        MemoryCodeDictionary dictionary;
        LoadFromDataModule(*w->dictionary(), dictionary);
        // The error count of the entry before digitising, compared with the count after saving.
        const int errorsBefore = errorCount(CheckExforText(w->activeEditor()->document().text(), &dictionary));
        const int nodata = lineOf(*w, "NODATA               0          0");
        QVERIFY(nodata > 0);

        // --- digitise into a new DATA table
        bool digitised = false;
        WhenModal<DataTableDialog>([&](DataTableDialog* table) {
            QVERIFY(table->table().isEmpty());
            // The chart handler is armed inside the table dialog's handler, because the Chart
            // button is clicked from there and blocks until the chart closes.
            WhenModal<TableChartDialog>([&](TableChartDialog* dlg) {
                dlg->resize(1400, 1000);
                dlg->showChart();
                // showChart must switch to page 1, where the chart is.
                QCOMPARE(dlg->pages()->currentIndex(), 1);
                digitise(dlg, figure, picture, chooser, prompter);
                digitised = true;
                QTest::mouseClick(button(dlg, "ExtBtn"), Qt::LeftButton);
            });
            QTest::mouseClick(table->button(DataTableDialog::Button::Chart), Qt::LeftButton);
            // The three columns sent from the chart: EN, DATA and DATA-ERR.
            QCOMPARE(table->table().columnCount(), 3);
            QCOMPARE(table->table().dataRowCount(), 24);
            QTest::mouseClick(button(table, "SaveBtn"), Qt::LeftButton);
        });
        // Editing at the NODATA line opens the DataTableDialog handled above; it returns after
        // SaveBtn.
        test::editAtLine(*w, nodata);
        QVERIFY(digitised);
        QVERIFY2(prompter.messages().empty(), prompter.texts().empty() ? "" : prompter.texts().front().c_str());

        // Every value within 0.1 % of its axis span of the known one: of the
        // 6 MeV of the X axis, of a decade on the logarithmic one (for an error
        // bar that is where its ends lie).
        const TextDocument& doc = w->activeEditor()->document();
        const int dataLine = lineOf(*w, "DATA                 3         24");
        QVERIFY(dataLine > 0);
        QCOMPARE(std::string(TrimRight(doc.line(dataLine + 1))), std::string("EN         DATA       DATA-ERR"));
        QCOMPARE(std::string(TrimRight(doc.line(dataLine + 2))), std::string("MEV        MB         MB"));
        // About 0.0023. A value 0.1 % of a decade off on the log axis differs by a factor of
        // 10^0.001. For data 10 and error 1, the upper end 11 may move by 11 × 0.0023 ≈ 0.025 mb,
        // which bounds the error.
        const double decade = std::pow(10.0, 0.001) - 1.0;
        for (int k = 0; k < 24; ++k) {
            // The first row is three lines below DATA (after headings and units), so row k is at
            // dataLine + 3 + k and ENDDATA at dataLine + 27.
            const std::string record(doc.line(dataLine + 3 + k));
            const double en = *ParseNumber(ReadExforNumber(record, 1));
            const double y = *ParseNumber(ReadExforNumber(record, 2));
            const double e = *ParseNumber(ReadExforNumber(record, 3));
            const KnownPoint& p = known[size_t(k)];
            // 0.1 % of the 6 MeV X span is 0.006 MeV.
            QVERIFY2(std::abs(en - p.en) <= 0.001 * 6.0, record.c_str());
            // |log10(y / p.data)| ≤ 0.001 is the 0.1 %-of-a-decade bound for the logarithmic Y
            // axis.
            QVERIFY2(std::abs(std::log10(y / p.data)) <= 0.001, record.c_str());
            QVERIFY2(std::abs(e - p.error) <= decade * (p.data + p.error), record.c_str());
        }
        QCOMPARE(std::string(RecordKey(doc.line(dataLine + 27))), std::string("ENDDATA"));
        for (const SubentStructure& s : AnalyseEntry(doc, w->keywordLookup()).subents)
            QCOMPARE(QString::fromStdString(SubentProblem(s)), QString());
        const CheckReport report = CheckExforText(doc.text(), &dictionary);
        QCOMPARE(errorCount(report, dataLine, dataLine + 27), 0);
        // The new section adds no error to those the entry had.
        QVERIFY(errorCount(report) <= errorsBefore);
        // Saving writes the figure description and a copy of the picture next to the entry,
        // checked below.
        QVERIFY(w->saveActive());
        // Kept beside the entry: the description and the copy of the picture.
        const FigurePaths kept = FigurePathsFor(entry.toStdString());
        QVERIFY(QFile::exists(QString::fromStdString(kept.json)));
        QVERIFY(QFile::exists(QString::fromStdString(kept.image)));

        // --- Show on Figure: every point within tolerance; a changed value flagged
        for (const bool changeOne : {false, true}) {
            bool checked = false;
            WhenModal<DataTableDialog>([&](DataTableDialog* table) {
                QCOMPARE(table->table().dataRowCount(), 24);
                if (changeOne)
                    typeCell(table->tableFrame()->grid(), 7, 2, QStringLiteral("8.3"));
                WhenModal<TableChartDialog>([&](TableChartDialog* dlg) {
                    dlg->resize(1400, 1000);
                    // EN and DATA are chosen as X and Y so the check measures the same columns
                    // that were digitised.
                    choose(dlg, "XValCmbBx", QStringLiteral("EN"));
                    choose(dlg, "YValCmbBx", QStringLiteral("DATA"));
                    dlg->showChart();
                    FigureDigitiser* f = dlg->chart()->figure();
                    QVERIFY(f->calibration());
                    QCOMPARE(f->sets().pointCount(), 24);
                    QTest::mouseClick(button(dlg, "ShowOnFigureBtn"), Qt::LeftButton);
                    const QStringList lines = listTexts(dlg->findChild<QListWidget*>(QStringLiteral("CheckLst")));
                    QCOMPARE(lines.size(), 24);
                    for (int k = 0; k < 24; ++k)
                        QVERIFY2(lines[k].contains(QStringLiteral("FLAGGED")) == (changeOne && k == 6),
                                 qPrintable(lines[k]));
                    if (changeOne) {
                        // The short wait lets the flagged list paint before the screenshot.
                        QTest::qWait(50);
                        QVERIFY(dlg->grab().save(m_shots + QStringLiteral("/figure-check.png")));
                    }
                    checked = true;
                    QTest::mouseClick(button(dlg, "ExtBtn"), Qt::LeftButton);
                });
                QTest::mouseClick(table->button(DataTableDialog::Button::Chart), Qt::LeftButton);
                if (changeOne)
                    prompter.answer(Answer::Yes); // the change is let go
                QTest::mouseClick(button(table, "CancelBtn"), Qt::LeftButton);
            });
            // Editing at the first data row reopens the table; the handler above closes it with
            // CancelBtn.
            test::editAtLine(*w, dataLine + 3);
            QVERIFY(checked);
        }
        // Every scripted answer was consumed: the Yes was asked for only in the pass that changed
        // a value.
        QVERIFY(prompter.scriptDone());
        prompter.clear();

        // --- closed and reopened: the picture, calibration and sets are back
        const std::string savedFigure = test::readBytes(kept.json);
        test::discardDocuments(*w);
        w->openFiles({entry});
        bool reopened = false;
        connect(charts, &ChartHookup::chartOpened, this, [&](DataChartDialog* dlg) {
            // A zero-delay call runs once the dialog's own event loop is running, since the action
            // below blocks until the dialog is accepted.
            QTimer::singleShot(0, dlg, [&, dlg] {
                FigureDigitiser* f = dlg->chart()->figure();
                QCOMPARE(f->picture().size(), figure.image.size());
                QVERIFY(f->calibration());
                QCOMPARE(f->calibration()->yKind(), AxisKind::Logarithmic);
                QCOMPARE(f->sets().pointCount(), 24);
                const DataPoint first = f->calibration()->toData(f->sets().sets()[0].points[0].at);
                // The first digitised X, mapped back through the reloaded calibration, must be
                // within the 0.006 MeV X tolerance.
                QVERIFY(std::abs(first.x - known[0].en) < 0.006);
                reopened = true;
                dlg->accept();
            });
        });
        w->action(QStringLiteral("prcGraphic"))->trigger();
        QVERIFY(reopened);
        // Looking at it changed nothing in the file.
        QCOMPARE(test::readBytes(kept.json), savedFigure);
        test::discardDocuments(*w);
    }

private:
    // Returns the first 1-based line whose text, trimmed on the right, equals text; 0 means no
    // such line.
    static int lineOf(MainWindow& w, const char* text)
    {
        const TextDocument& doc = w.activeEditor()->document();
        for (int L = 1; L <= doc.lineCount(); ++L)
            if (TrimRight(doc.line(L)) == std::string_view(text))
                return L;
        return 0;
    }

    void digitise(TableChartDialog* dlg, const RenderedFigure& figure, const QString& picture,
                  test::ScriptedFileChooser& chooser, test::ScriptedPrompter& prompter)
    {
        ChartFrame* chart = dlg->chart();
        FigureDigitiser* f = chart->figure();
        QCustomPlot* plot = chart->plot();
        // Digitising is disabled until a background is loaded and calibrated.
        QVERIFY(!button(dlg, "DigitiseBtn")->isEnabled());

        // Load Background from the picture file.
        chooser.openAnswers << QStringList{picture};
        WhenModal<BackgroundDialog>([](BackgroundDialog* load) {
            test::clickButton(load->findChild<QRadioButton*>(QStringLiteral("ImgFlRdBtn")));
            QTest::mouseClick(load->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(button(dlg, "BckgrndBtn"), Qt::LeftButton);
        QCOMPARE(f->picture().size(), figure.image.size());

        // Calibrate: the ticks 8 and 12 MeV and 1 and 100 mb, log Y.
        QTest::mouseClick(button(dlg, "CalibrateBtn"), Qt::LeftButton);
        QCOMPARE(f->mode(), FigureDigitiser::Mode::Calibrate);
        const PixelPoint refs[4] = {figure.x8, figure.x12, figure.y1, figure.y100};
        const char* values[4] = {"8", "12", "1", "100"};
        for (int k = 0; k < 4; ++k) {
            // The reference radio button moves on by itself after each reference, so reference k
            // is checked at the start of its turn.
            QVERIFY(dlg->findChild<QRadioButton*>(QStringLiteral("CalRef%1Rd").arg(k))->isChecked());
            // widgetAt maps a picture pixel to widget coordinates; it is dereferenced because the
            // tick lies on the picture.
            clickAt(plot, *f->widgetAt(refs[k]));
            // References 0 and 1 are X values; 2 and 3 are Y values, with edit names that keep the
            // reference number.
            auto* edit = dlg->findChild<QLineEdit*>(k < 2 ? QStringLiteral("CalX%1Ed").arg(k) : QStringLiteral("CalY%1Ed").arg(k));
            test::retype(edit, QString::fromLatin1(values[k]));
        }
        choose(dlg, "YAxisKindCmbBx", QStringLiteral("Logarithmic"));
        QTest::qWait(50);
        QVERIFY(dlg->grab().save(m_shots + QStringLiteral("/figure-calibrate.png")));
        // Applying the calibration with no message puts the digitiser into Digitise mode and ticks
        // the log-Y box.
        QTest::mouseClick(button(dlg, "ApplyCalBtn"), Qt::LeftButton);
        QVERIFY2(prompter.messages().empty(), prompter.texts().empty() ? "" : prompter.texts().front().c_str());
        QVERIFY(f->calibration());
        QCOMPARE(f->mode(), FigureDigitiser::Mode::Digitise);
        QVERIFY(dlg->findChild<QCheckBox*>(QStringLiteral("LogYChBx"))->isChecked());

        // The picture now lies in data coordinates: where the chart puts a
        // known point, the picture shows its blue disc.
        plot->replot();
        const QImage shown = plot->grab().toImage();
        // The first, a middle and the last point: each must show as a blue pixel where the chart
        // now places it.
        for (size_t k : {size_t(0), size_t(11), size_t(23)}) {
            const QPoint at = f->widgetAt(figure.points[k])->toPoint();
            const QColor c = shown.pixelColor(at);
            QVERIFY2(c.blue() > 200 && c.red() < 150 && c.green() < 150, qPrintable(c.name()));
        }

        // Every point with its error bar: the point, its upper end, its lower end.
        choose(dlg, "ClicksCmbBx", QStringLiteral("Point, Y error bar"));
        for (size_t k = 0; k < figure.points.size(); ++k) {
            // Zooming in halfway through shows that clicks still map to the right picture pixels
            // after the view changes.
            if (k == 12)
                QTest::mouseClick(button(dlg, "ZmInBtn"), Qt::LeftButton); // zooming keeps the clicks true
            // Three clicks per point, in the order the "Point, Y error bar" mode takes them:
            // point, upper end, lower end.
            for (const PixelPoint& p : {figure.points[k], figure.upper[k], figure.lower[k]})
                clickAt(plot, *f->widgetAt(p));
        }
        QCOMPARE(f->sets().pointCount(), 24);
        QVERIFY(f->sets().sets()[0].points[5].yHigh && f->sets().sets()[0].points[5].yLow);

        // Drag, delete and undo.
        const QPointF p5 = *f->widgetAt(figure.points[5]);
        // Dragging point 5 down 30 pixels must move it more than 5 picture pixels; one UndoPntBtn
        // must restore it exactly.
        dragFromTo(plot, p5, p5 + QPointF(0, 30));
        QVERIFY(std::abs(f->sets().sets()[0].points[5].at.y - figure.points[5].y) > 5.0);
        QTest::mouseClick(button(dlg, "UndoPntBtn"), Qt::LeftButton);
        QCOMPARE(f->sets().sets()[0].points[5].at.y, figure.points[5].y);
        // A right click on point 3 deletes it, leaving 23 points; Undo brings it back.
        clickAt(plot, *f->widgetAt(figure.points[3]), Qt::RightButton);
        QCOMPARE(f->sets().pointCount(), 23);
        QTest::mouseClick(button(dlg, "UndoPntBtn"), Qt::LeftButton);
        QCOMPARE(f->sets().pointCount(), 24);
        QTest::mouseClick(button(dlg, "OrgSclBtn"), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(dlg->grab().save(m_shots + QStringLiteral("/figure-digitise.png")));

        // "To Data Table": EN, DATA, DATA-ERR in MEV, MB, MB; the digits of the
        // cross section raised above what a pixel shows, as the compiler may.
        bool sent = false;
        WhenModal<FigureToTableDialog>([&](FigureToTableDialog* to) {
            QCOMPARE(to->titleFrame(FigureRole::X)->headingText(), QStringLiteral("EN"));
            QCOMPARE(to->titleFrame(FigureRole::Y)->unitText(), QStringLiteral("MB"));
            QCOMPARE(to->titleFrame(FigureRole::YError)->headingText(), QStringLiteral("DATA-ERR"));
            QVERIFY(!to->findChild<QCheckBox*>(QStringLiteral("XErrChBx"))->isChecked());
            QVERIFY(!to->findChild<QCheckBox*>(QStringLiteral("ParamChBx"))->isChecked());
            // The proposed digits are 4 for X and 3 for Y. Y is raised to 4 and its error set to 3
            // before sending.
            QCOMPARE(to->findChild<QSpinBox*>(QStringLiteral("XDgtSpn"))->value(), 4);
            QCOMPARE(to->findChild<QSpinBox*>(QStringLiteral("YDgtSpn"))->value(), 3);
            to->findChild<QSpinBox*>(QStringLiteral("YDgtSpn"))->setValue(4);
            to->findChild<QSpinBox*>(QStringLiteral("YErrDgtSpn"))->setValue(3);
            QVERIFY(to->grab().save(m_shots + QStringLiteral("/figure-to-table.png")));
            QTest::mouseClick(to->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
            sent = true;
        });
        QTest::mouseClick(button(dlg, "ToTableBtn"), Qt::LeftButton);
        QVERIFY(sent);
    }

    // Shared by the whole test case: initTestCase runs once, so these directories are not
    // recreated between tests.
    QTemporaryDir m_config, m_work;
    QString m_shots;
};

QTEST_MAIN(TestFigure)
#include "tst_figure.moc"

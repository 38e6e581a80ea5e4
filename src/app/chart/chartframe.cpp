/*
 * Shows chart curves in a QCustomPlot with an information box, a figure digitiser under the plot
 * and a fixed side panel of controls. m_model holds the series. draw() turns them into plot
 * objects: layOutRects rebuilds one axis rect, or one per curve in Multiple Axis mode, then one
 * plottable set per series goes into m_drawn, which is indexed like m_model.series, and
 * formatAxes, applyRanges and placeCursor follow. The panel's handlers share state that draw
 * reads: log flags, manual ranges, tick steps, minor-tick counts, label formats and the multiple
 * flag. afterBuild resets that state after the model has been replaced. The setters tied to check
 * boxes re-enter through the box's toggled signal, and m_syncing stops bottom-axis range
 * propagation from recursing. Backgrounds come from BackgroundDialog or the digitiser, and
 * exportChart writes PDF, SVG or raster files.
 */
#include "chart/chartframe.h"

#include "chart/axisformat.h"
#include "chart/chartticker.h"
#include "chart/figuredigitiser.h"
#include "chart/curvegraph.h"
#include "chart/axisscaledialog.h"
#include "chart/exportformatdialog.h"
#include "chart/backgrounddialog.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"
#include "main/filechooser.h"
#include "main/pathtext.h"

#include <qcustomplot.h>

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageWriter>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace caldera {

namespace {

// Rgb holds 0xRRGGBB; the alpha byte is forced to opaque, e.g. 0x00FF00 becomes 0xFF00FF00, opaque
// green. rgbOf strips the alpha again.
QColor colourOf(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }
Rgb rgbOf(const QColor& c) { return static_cast<Rgb>(c.rgb() & 0xFFFFFFu); }

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

QCheckBox* makeCheck(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QCheckBox(text, parent);
    b->setObjectName(name);
    return b;
}

// A selectable read-only value label for the info and cursor boxes.
QLabel* makeValue(const QString& name, QWidget* parent)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The indexes of a series' points in the order of increasing x: the plot keeps
// its data sorted, and the error bars must stay with their points.
std::vector<size_t> byKey(const std::vector<double>& x)
{
    // The sort is stable, so points with equal x keep their input order; e.g. x = {3, 1, 3} gives
    // order {1, 0, 2}.
    std::vector<size_t> order(x.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&x](size_t a, size_t b) { return x[a] < x[b]; });
    return order;
}

// Gathers v in the given order; v must have an entry for every index in order.
QVector<double> picked(const std::vector<double>& v, const std::vector<size_t>& order)
{
    QVector<double> out;
    out.reserve(static_cast<qsizetype>(order.size()));
    for (size_t i : order)
        out.push_back(v[i]);
    return out;
}

const QColor kNoColour(Qt::transparent);

} // namespace

// The left axis starts with the exponent label format and the bottom axis with the linear one.
ChartFrame::ChartFrame(ChartServices services, QWidget* parent)
    : QWidget(parent), m_services(services), m_leftFormat(kExponentLabelFormat), m_bottomFormat(kLinearLabelFormat)
{
    setObjectName(QStringLiteral("ChrtFrm"));
    m_model.accumulate = false;

    m_infoBox = new QGroupBox(this);
    m_infoBox->setObjectName(QStringLiteral("InfoBx"));
    auto* info = new QFormLayout(m_infoBox);
    m_reaction = makeValue(QStringLiteral("ReactionLbl"), m_infoBox);
    m_status = makeValue(QStringLiteral("StatusLbl"), m_infoBox);
    m_reaction->setWordWrap(true);
    m_status->setWordWrap(true);
    info->addRow(QStringLiteral("Reaction:"), m_reaction);
    info->addRow(QStringLiteral("Status:"), m_status);

    m_plot = new QCustomPlot(this);
    m_plot->setObjectName(QStringLiteral("Chrt"));
    m_plot->setMinimumSize(420, 320);
    m_plot->setSelectionRectMode(QCP::srmZoom);
    m_plot->legend->setVisible(false);
    m_margins = new QCPMarginGroup(m_plot);
    // The cursor follows the mouse only in single-axis mode and only when it sits on a graph. The
    // pixel x is converted with that graph's own key axis.
    connect(m_plot, &QCustomPlot::mouseMove, this, [this](QMouseEvent* e) {
        if (!m_cursor || m_multiple || !m_cursor->graph())
            return;
        moveCursorTo(m_cursor->graph()->keyAxis()->pixelToCoord(e->position().x()));
    });
    // A click on any axis opens the same scale dialog as the Change Axes Scale button.
    connect(m_plot, &QCustomPlot::axisClick, this, [this](QCPAxis*, QCPAxis::SelectablePart, QMouseEvent*) {
        changeScale();
    });

    m_figure = new FigureDigitiser(m_plot, m_services, this);
    // The digitiser receives the points of Line series only, paired x[k] with y[k]; each y must be
    // at least as long as its x.
    m_figure->setTablePoints([this] {
        std::vector<DataPoint> points;
        for (const ChartSeries& s : m_model.series)
            if (s.kind == SeriesKind::Line)
                for (size_t k = 0; k < s.x.size(); ++k)
                    points.push_back({s.x[k], s.y[k]});
        return points;
    });
    connect(m_figure, &FigureDigitiser::calibrationChanged, this, &ChartFrame::figureCalibrationChanged);
    // The digitiser may now draw the picture itself or stop doing so, so the plain background is
    // recomputed before the replot.
    connect(m_figure, &FigureDigitiser::changed, this, [this] {
        showBackground();
        m_plot->replot();
    });

    auto* left = new QVBoxLayout;
    left->addWidget(m_infoBox);
    left->addWidget(m_plot, 1);
    left->addWidget(m_figure);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addWidget(buildPanel());

    // buildPanel has already run at this point, which draw needs because placeCursor and
    // showStatistics touch the panel's labels. Both layOutRects and draw check m_figure, which
    // already exists.
    layOutRects(1);
    draw();
    clearStatistics();
    showInfo();
    (void)m_figure->loadFigure();
}

ChartFrame::~ChartFrame() = default;

QWidget* ChartFrame::buildPanel()
{
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("ChrtPnl"));
    // A fixed width keeps the plot as the only part that grows with the window.
    panel->setFixedWidth(290);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(0, 0, 0, 0);

    m_cursorBox = new QGroupBox(QStringLiteral("Cursor Position"), panel);
    m_cursorBox->setObjectName(QStringLiteral("CrsrBx"));
    auto* cl = new QFormLayout(m_cursorBox);
    m_valueX = makeValue(QStringLiteral("ValXLbl"), m_cursorBox);
    m_valueY = makeValue(QStringLiteral("ValYLbl"), m_cursorBox);
    cl->addRow(QStringLiteral("Value X:"), m_valueX);
    cl->addRow(QStringLiteral("Value Y:"), m_valueY);
    v->addWidget(m_cursorBox);

    auto* scale = new QGroupBox(QStringLiteral("Scale"), panel);
    scale->setObjectName(QStringLiteral("SclBx"));
    auto* sl = new QGridLayout(scale);
    auto* original = makeButton(QStringLiteral("Original Scale"), QStringLiteral("OrgSclBtn"), scale);
    auto* in = makeButton(QStringLiteral("Zoom In"), QStringLiteral("ZmInBtn"), scale);
    auto* out = makeButton(QStringLiteral("Zoom Out"), QStringLiteral("ZmOutBtn"), scale);
    sl->addWidget(original, 0, 0, 1, 2);
    sl->addWidget(in, 1, 0);
    sl->addWidget(out, 1, 1);
    connect(original, &QPushButton::clicked, this, &ChartFrame::originalScale);
    connect(in, &QPushButton::clicked, this, &ChartFrame::zoomIn);
    connect(out, &QPushButton::clicked, this, &ChartFrame::zoomOut);
    v->addWidget(scale);

    m_logYBox = makeCheck(QStringLiteral("Logarithmic Y Scale"), QStringLiteral("LogYChBx"), panel);
    m_logXBox = makeCheck(QStringLiteral("Logarithmic X Scale"), QStringLiteral("LogXChBx"), panel);
    m_valuesBox = makeCheck(QStringLiteral("Show Values"), QStringLiteral("ShowValChBx"), panel);
    // The setters can also be called from code; each one compares its argument with the box, so
    // toggling the box and calling the setter end in the same single redraw.
    connect(m_logYBox, &QCheckBox::toggled, this, &ChartFrame::setLogarithmicY);
    connect(m_logXBox, &QCheckBox::toggled, this, &ChartFrame::setLogarithmicX);
    connect(m_valuesBox, &QCheckBox::toggled, this, &ChartFrame::setShowValues);
    v->addWidget(m_logYBox);
    v->addWidget(m_logXBox);
    v->addWidget(m_valuesBox);

    auto* axisType = new QGroupBox(QStringLiteral("Left Axis Type"), panel);
    axisType->setObjectName(QStringLiteral("LftAxTpBx"));
    auto* al = new QHBoxLayout(axisType);
    m_single = new QRadioButton(QStringLiteral("Single Axis"), axisType);
    m_single->setObjectName(QStringLiteral("SnglAxRdBtn"));
    m_several = new QRadioButton(QStringLiteral("Multiple Axis"), axisType);
    m_several->setObjectName(QStringLiteral("MltAxRdBtn"));
    m_single->setChecked(true);
    al->addWidget(m_single);
    al->addWidget(m_several);
    // Only Multiple Axis is connected: checking Single Axis unchecks it, so both directions arrive
    // at setMultipleAxis with the right value.
    connect(m_several, &QRadioButton::toggled, this, &ChartFrame::setMultipleAxis);
    v->addWidget(axisType);

    m_list = new QListWidget(panel);
    m_list->setObjectName(QStringLiteral("SrsLst"));
    m_list->setToolTip(QStringLiteral("Click a series for its statistics, double-click it to change its colour"));
    // The row is -1 while the list is cleared; that case is ignored.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0)
            showStatistics(row);
    });
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // itemChanged fires for any change to an item, and visibility is taken from the check
        // state. The list's own rebuilds block signals, so they do not come back here.
        setSeriesVisible(m_list->row(item), item->checkState() == Qt::Checked);
    });
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        const int k = m_list->row(item);
        // The picker starts from the series' colour; cancelling gives an invalid colour, and then
        // nothing changes.
        const QColor c = QColorDialog::getColor(colourOf(m_model.series[static_cast<size_t>(k)].colour), this,
                                                QStringLiteral("Series Colour"));
        if (c.isValid())
            setSeriesColour(k, c);
    });
    m_list->setMinimumHeight(110);
    v->addWidget(m_list, 1);
    m_hideAll = makeCheck(QStringLiteral("Hide all curves"), QStringLiteral("HdAllChBx"), panel);
    connect(m_hideAll, &QCheckBox::toggled, this, &ChartFrame::hideAll);
    v->addWidget(m_hideAll);

    m_statBox = new QGroupBox(panel);
    m_statBox->setObjectName(QStringLiteral("StatBx"));
    auto* st = new QVBoxLayout(m_statBox);
    m_statMemo = new QPlainTextEdit(m_statBox);
    m_statMemo->setObjectName(QStringLiteral("StatMemo"));
    m_statMemo->setReadOnly(true);
    m_statMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_statMemo->setFixedHeight(96);
    st->addWidget(m_statMemo);
    auto* points = new QFormLayout;
    m_firstPoint = makeValue(QStringLiteral("FrstPntLbl"), m_statBox);
    m_lastPoint = makeValue(QStringLiteral("LstPntLbl"), m_statBox);
    points->addRow(QStringLiteral("First Point :"), m_firstPoint);
    points->addRow(QStringLiteral("Last Point :"), m_lastPoint);
    st->addLayout(points);
    v->addWidget(m_statBox);

    auto* scaleBtn = makeButton(QStringLiteral("Change Axes Scale"), QStringLiteral("AxSclBtn"), panel);
    auto* backBtn = makeButton(QStringLiteral("Load Background"), QStringLiteral("BckgrndBtn"), panel);
    auto* exportBtn = makeButton(QStringLiteral("Export"), QStringLiteral("ExprtBtn"), panel);
    exportBtn->setToolTip(QStringLiteral("Export chart"));
    connect(scaleBtn, &QPushButton::clicked, this, &ChartFrame::changeScale);
    connect(backBtn, &QPushButton::clicked, this, &ChartFrame::loadBackground);
    connect(exportBtn, &QPushButton::clicked, this, &ChartFrame::exportWithDialog);
    v->addWidget(scaleBtn);
    v->addWidget(backBtn);
    v->addWidget(exportBtn);
    return panel;
}

Prompter& ChartFrame::prompter() const { return *m_services.prompter; }

// The left axis is the first (top) rect's; the bottom axis is the last rect's, the only one that
// shows tick labels.
QCPAxis* ChartFrame::leftAxis() const { return m_rects.front()->axis(QCPAxis::atLeft); }
QCPAxis* ChartFrame::bottomAxis() const { return m_rects.back()->axis(QCPAxis::atBottom); }
int ChartFrame::axisRectCount() const { return m_plot->axisRectCount(); }

// --- building the plot -------------------------------------------------------

void ChartFrame::afterBuild()
{
    // Resets every manual scale setting. A step of 0 means the tickers choose their own step, and
    // a minor count of -1 means the defaults formatAxes uses (8 on a log axis, 4 on a linear one).
    // Call this after the model has been replaced.
    m_manualX.reset();
    m_manualY.reset();
    m_stepX = m_stepY = 0.0;
    m_minorX = m_minorY = -1;
    // Signals are blocked so that the setters do not run; the flags are set directly below. The
    // logarithmic X state is not reset here and changes only when a calibrated figure sets it.
    for (QCheckBox* b : {m_valuesBox, m_logYBox, m_hideAll}) {
        const QSignalBlocker block(b);
        b->setChecked(false);
    }
    m_showValues = m_logY = false;
    m_leftFormat = std::string(kExponentLabelFormat);
    // A calibrated figure keeps the scales of its own axes, so that it lies flat.
    if (const auto& c = m_figure->calibration()) {
        // Set directly, without calling the setters, so that the single draw below covers the
        // change.
        m_logX = c->xKind() == AxisKind::Logarithmic;
        m_logY = c->yKind() == AxisKind::Logarithmic;
        m_bottomFormat = std::string(m_logX ? kExponentLabelFormat : kLinearLabelFormat);
        for (const auto& [box, on] : {std::pair{m_logXBox, m_logX}, std::pair{m_logYBox, m_logY}}) {
            const QSignalBlocker block(box);
            box->setChecked(on);
        }
    }
    {
        // Both buttons are blocked so that setMultipleAxis does not run and redraw; m_multiple is
        // set by hand instead.
        const QSignalBlocker block(m_single);
        const QSignalBlocker block2(m_several);
        m_single->setChecked(true);
    }
    m_multiple = false;
    draw();
    fillSeriesList();
    m_cursorSeries = m_model.firstSeries();
    // Statistics show the model's first series, or are cleared when there is none.
    if (m_cursorSeries)
        showStatistics(*m_cursorSeries);
    else
        clearStatistics();
    placeCursor();
    showInfo();
}

void ChartFrame::clearCurves()
{
    m_model.clear();
    afterBuild();
}

void ChartFrame::setInfoBoxAllowed(bool allowed)
{
    m_infoAllowed = allowed;
    showInfo();
}

void ChartFrame::showInfo()
{
    // The box is shown only when the owner allows it and the model asks for it.
    m_infoBox->setVisible(m_infoAllowed && m_model.infoVisible);
    m_reaction->setText(FromLatin1(m_model.reaction));
    m_status->setText(FromLatin1(m_model.status));
}

// Clears all items and plottables, which deletes the tracer, so m_cursor is nulled. Every rect
// except the first is then removed, and count - 1 new rects are stacked below it. A count below 1
// still leaves one rect, e.g. layOutRects(0) keeps only the first.
void ChartFrame::layOutRects(int count)
{
    m_plot->clearItems();
    m_plot->clearPlottables();
    m_cursor = nullptr;
    QCPLayoutGrid* grid = m_plot->plotLayout();
    // Rects are removed from the highest index down, so the first rect always survives.
    while (m_plot->axisRectCount() > 1)
        grid->remove(m_plot->axisRect(m_plot->axisRectCount() - 1));
    // simplify drops the empty grid rows the removals leave behind.
    grid->simplify();
    m_rects.assign(1, m_plot->axisRect(0));
    for (int k = 1; k < count; ++k) {
        auto* rect = new QCPAxisRect(m_plot);
        grid->addElement(k, 0, rect);
        m_rects.push_back(rect);
    }
    for (size_t k = 0; k < m_rects.size(); ++k) {
        QCPAxisRect* rect = m_rects[k];
        // A shared margin group lines up the left and right margins, so stacked axes start at the
        // same x.
        rect->setMarginGroup(QCP::msLeft | QCP::msRight, m_margins);
        // The mouse wheel zooms both axes of the rect; dragging is switched off.
        rect->setRangeZoomAxes(rect->axis(QCPAxis::atBottom), rect->axis(QCPAxis::atLeft));
        rect->setRangeDrag(Qt::Orientations());
        QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
        // Only the lowest rect shows the abscissa; all of them share its range.
        const bool last = k + 1 == m_rects.size();
        bottom->setTickLabels(last);
        if (!last)
            bottom->setLabel(QString());
        // Each bottom axis passes its new range to all the others. m_syncing is set during the
        // loop, because each setRange there fires rangeChanged again.
        connect(bottom, qOverload<const QCPRange&>(&QCPAxis::rangeChanged), this, [this, bottom](const QCPRange& r) {
            if (m_syncing)
                return;
            m_syncing = true;
            for (QCPAxisRect* other : m_rects)
                if (other->axis(QCPAxis::atBottom) != bottom)
                    other->axis(QCPAxis::atBottom)->setRange(r);
            m_syncing = false;
        });
    }
    showBackground();
}

// The plain background, unless the figure tools draw the picture themselves.
void ChartFrame::showBackground()
{
    // The picture is drawn here only when there is one and the digitiser is not drawing it;
    // otherwise every rect's background is cleared.
    const bool plain = !m_background.isNull() && !(m_figure && m_figure->drawsPicture());
    for (QCPAxisRect* rect : m_rects) {
        if (plain)
            rect->setBackground(QPixmap::fromImage(m_background), true,
                                m_stretched ? Qt::IgnoreAspectRatio : Qt::KeepAspectRatio);
        else
            rect->setBackground(QPixmap());
    }
}

void ChartFrame::figureCalibrationChanged()
{
    // The digitiser's picture becomes the background. With a calibration, the log setters redraw,
    // and originalScale then applies the auto ranges, or the picture range when there are no
    // curves.
    m_background = m_figure->picture();
    if (const auto& c = m_figure->calibration()) {
        // The scales follow the figure's axes so that the picture lies flat.
        setLogarithmicX(c->xKind() == AxisKind::Logarithmic);
        setLogarithmicY(c->yKind() == AxisKind::Logarithmic);
        originalScale();
    }
    showBackground();
    m_plot->replot();
}

// Hiding the frame saves the digitiser's figure before the event goes on to QWidget.
void ChartFrame::hideEvent(QHideEvent* event)
{
    (void)m_figure->saveFigure();
    QWidget::hideEvent(event);
}

// In Multiple Axis mode, rect k belongs to curve m_rectCurves[k]. A curve not in that list, and
// any curve in single mode, goes to the first rect.
QCPAxisRect* ChartFrame::rectOf(int curve) const
{
    if (!m_multiple)
        return m_rects.front();
    for (size_t k = 0; k < m_rectCurves.size(); ++k)
        if (m_rectCurves[k] == curve)
            return m_rects[k];
    return m_rects.front();
}

void ChartFrame::draw()
{
    // m_rectCurves is filled before layOutRects, so the rect count matches the curve count; with
    // no curves, one rect is still made.
    m_rectCurves = m_multiple ? m_model.curves() : std::vector<int>{};
    layOutRects(m_multiple ? static_cast<int>(m_rectCurves.size()) : 1);
    // The old plottables were deleted by layOutRects; m_drawn is rebuilt in step with
    // m_model.series.
    m_drawn.assign(m_model.series.size(), Drawn{});
    for (size_t i = 0; i < m_model.series.size(); ++i) {
        const ChartSeries& s = m_model.series[i];
        QCPAxisRect* rect = rectOf(s.curve);
        QCPAxis* keyAxis = rect->axis(QCPAxis::atBottom);
        QCPAxis* valueAxis = rect->axis(QCPAxis::atLeft);
        // The values to plot are taken for the current log settings of both axes.
        const PlotData d = PlottableData(s, m_logX, m_logY);
        // One ordering is applied to x, y and the error bounds, so every bar stays with its point.
        const std::vector<size_t> order = byKey(d.x);
        const QColor colour = colourOf(s.colour);
        Drawn& drawn = m_drawn[i];
        // Line series become CurveGraphs with small discs. XError series become marker-only graphs
        // drawn with narrow upright rectangles. All other series become value error bars hung on
        // an invisible anchor graph.
        if (s.kind == SeriesKind::Line) {
            auto* g = new CurveGraph(keyAxis, valueAxis);
            g->setPen(QPen(colour));
            g->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, colour, colour, 3));
            g->setMarks(m_showValues);
            drawn.graph = drawn.curve = g;
        } else if (s.kind == SeriesKind::XError) {
            auto* g = new QCPGraph(keyAxis, valueAxis);
            g->setLineStyle(QCPGraph::lsNone);
            QPainterPath tick;
            // The path spans -0.5..0.5 by -2..2; scatter size 6 scales it.
            tick.addRect(-0.5, -2.0, 1.0, 4.0); // 1 wide, 4 high
            g->setScatterStyle(QCPScatterStyle(tick, Qt::NoPen, colour, 6));
            drawn.graph = g;
        } else {
            // The anchor gives the error bars their key and value positions; it draws nothing and
            // cannot be selected.
            auto* anchor = new QCPGraph(keyAxis, valueAxis);
            anchor->setLineStyle(QCPGraph::lsNone);
            anchor->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssNone));
            anchor->setSelectable(QCP::stNone);
            auto* bars = new QCPErrorBars(keyAxis, valueAxis);
            bars->setErrorType(QCPErrorBars::etValueError);
            bars->setWhiskerWidth(4);
            bars->setPen(QPen(colour));
            bars->setDataPlottable(anchor);
            drawn.graph = anchor;
            drawn.bars = bars;
        }
        drawn.graph->setName(FromLatin1(s.title));
        // The final true tells QCPGraph the data are already sorted, which byKey has ensured, so
        // the plot keeps the same order as the bar data.
        drawn.graph->setData(picked(d.x, order), picked(d.y, order), true);
        if (drawn.bars) {
            QVector<double> minus, plus;
            minus.reserve(static_cast<qsizetype>(order.size()));
            plus.reserve(static_cast<qsizetype>(order.size()));
            for (size_t k : order) {
                // Bars take distances from the point, e.g. y = 5, low = 4, high = 7 gives minus 1
                // and plus 2.
                minus.push_back(d.y[k] - d.low[k]);
                plus.push_back(d.high[k] - d.y[k]);
            }
            drawn.bars->setData(minus, plus);
            drawn.bars->setVisible(s.visible);
        }
        drawn.graph->setVisible(s.visible);
    }
    // Axes are formatted before ranges are applied. placeCursor comes after m_drawn is filled,
    // because it reads the drawn graph of the first series.
    formatAxes();
    applyRanges();
    placeCursor();
    m_plot->replot();
}

void ChartFrame::formatAxes()
{
    for (size_t k = 0; k < m_rects.size(); ++k) {
        QCPAxis* bottom = m_rects[k]->axis(QCPAxis::atBottom);
        QCPAxis* left = m_rects[k]->axis(QCPAxis::atLeft);
        bottom->setScaleType(m_logX ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        left->setScaleType(m_logY ? QCPAxis::stLogarithmic : QCPAxis::stLinear);
        // The user's step, format and minor count apply to the first rect only; the other rects of
        // Multiple Axis use automatic steps, the linear format and 4 minor ticks.
        const bool main = k == 0;
        const std::string leftFormat =
            m_logY ? std::string(kExponentLabelFormat) : (main ? m_leftFormat : std::string(kLinearLabelFormat));
        if (m_logY)
            left->setTicker(QSharedPointer<QCPAxisTicker>(
                new LogFormatTicker(AxisValueFormat(main ? m_leftFormat : leftFormat), m_minorY >= 0 ? m_minorY : 8)));
        else
            left->setTicker(QSharedPointer<QCPAxisTicker>(new FormatTicker(
                AxisValueFormat(leftFormat), main ? m_stepY : 0.0, m_minorY >= 0 && main ? m_minorY : 4)));
        // The bottom ticker is the same in every rect, because they all share one abscissa.
        if (m_logX)
            bottom->setTicker(QSharedPointer<QCPAxisTicker>(
                new LogFormatTicker(AxisValueFormat(m_bottomFormat), m_minorX >= 0 ? m_minorX : 8)));
        else
            bottom->setTicker(QSharedPointer<QCPAxisTicker>(
                new FormatTicker(AxisValueFormat(m_bottomFormat), m_stepX, m_minorX >= 0 ? m_minorX : 4)));
        // The axes of Multiple Axis are short: fewer labels keep them readable.
        left->ticker()->setTickCount(m_multiple && m_rects.size() > 2 ? 3 : 5);
        left->grid()->setSubGridVisible(m_logY);
        bottom->grid()->setSubGridVisible(m_logX);

        const bool lastRect = k + 1 == m_rects.size();
        // Only the lowest rect carries the bottom title, matching its tick labels.
        bottom->setLabel(lastRect ? FromLatin1(m_model.bottomTitle) : QString());
        QColor axisColour(Qt::black);
        if (m_multiple && k < m_rectCurves.size()) {
            // Each curve's own axis is drawn in its colour and titled with it.
            const auto line = m_model.lineOf(m_rectCurves[k]);
            if (line) {
                axisColour = colourOf(m_model.series[static_cast<size_t>(*line)].colour);
                left->setLabel(FromLatin1(m_model.series[static_cast<size_t>(*line)].title));
            }
        } else {
            left->setLabel(FromLatin1(m_model.leftTitle));
        }
        left->setBasePen(QPen(axisColour));
        left->setTickPen(QPen(axisColour));
        left->setSubTickPen(QPen(axisColour));
        left->setLabelColor(axisColour);
        left->setTickLabelColor(axisColour);
    }
}

void ChartFrame::applyRanges()
{
    // Manual ranges win over auto ranges. When there is no auto range for x, the calibrated
    // picture's range is used.
    std::optional<AxisRange> x = m_manualX ? m_manualX : AutoRange(m_model, false, m_logX);
    // Without curves a calibrated figure sets the scene.
    const auto figure = m_figure ? m_figure->pictureRange() : std::nullopt;
    if (!x && figure)
        x = AxisRange{figure->first.x, figure->second.x};
    // Every rect is set explicitly, so the propagation handler is kept from cascading.
    m_syncing = true;
    for (size_t k = 0; k < m_rects.size(); ++k) {
        if (x)
            m_rects[k]->axis(QCPAxis::atBottom)->setRange(x->lower, x->upper);
        std::optional<AxisRange> y;
        if (m_multiple && k < m_rectCurves.size())
            y = k == 0 && m_manualY ? m_manualY : AutoRange(m_model, true, m_logY, m_rectCurves[k]);
        else
            y = m_manualY ? m_manualY : AutoRange(m_model, true, m_logY);
        // The picture's Y range is a fallback for the top rect only.
        if (!y && figure && k == 0)
            y = AxisRange{figure->first.y, figure->second.y};
        // With no range at all, the axis keeps its current range.
        if (y)
            m_rects[k]->axis(QCPAxis::atLeft)->setRange(y->lower, y->upper);
    }
    m_syncing = false;
}

// Manual ranges are not cleared, so this returns to the last scale-dialog values when there are
// any, and to the auto or picture ranges otherwise.
void ChartFrame::originalScale()
{
    applyRanges();
    keepCursorInside();
    m_plot->replot();
}

// Moves every edge of each rect inward by pixels; a negative count moves them outward. E.g. a
// 400-pixel-wide linear axis with pixels 40 keeps the middle 80% of its span. An axis no wider
// than 2 * pixels is left unchanged, so its range cannot invert.
void ChartFrame::zoomBy(int pixels)
{
    m_syncing = true;
    for (QCPAxisRect* rect : m_rects) {
        const QRect r = rect->rect();
        QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
        QCPAxis* left = rect->axis(QCPAxis::atLeft);
        if (r.width() > 2 * pixels)
            bottom->setRange(bottom->pixelToCoord(r.left() + pixels), bottom->pixelToCoord(r.right() - pixels));
        if (r.height() > 2 * pixels)
            left->setRange(left->pixelToCoord(r.bottom() - pixels), left->pixelToCoord(r.top() + pixels));
    }
    m_syncing = false;
    keepCursorInside();
    m_plot->replot();
}

// --- cursor --------------------------------------------------------------------

void ChartFrame::placeCursor()
{
    m_cursor = nullptr;
    m_cursorSeries = m_model.firstSeries();
    m_cursorBox->setVisible(!m_multiple);
    // There is no cursor when there is no series, in Multiple Axis mode, or when the first series
    // has no graph or no points; the value labels are then cleared.
    if (!m_cursorSeries || m_multiple || !m_drawn[static_cast<size_t>(*m_cursorSeries)].graph ||
        m_drawn[static_cast<size_t>(*m_cursorSeries)].graph->dataCount() == 0) {
        m_valueX->clear();
        m_valueY->clear();
        return;
    }
    QCPGraph* g = m_drawn[static_cast<size_t>(*m_cursorSeries)].graph;
    m_cursor = new QCPItemTracer(m_plot);
    m_cursor->setObjectName(QStringLiteral("Cursor"));
    m_cursor->setStyle(QCPItemTracer::tsCrosshair);
    m_cursor->setPen(QPen(Qt::darkGray, 1, Qt::DashLine));
    m_cursor->setClipAxisRect(g->keyAxis()->axisRect());
    m_cursor->setGraph(g);
    // Without interpolation the tracer snaps to the nearest data point's key, so the labels show
    // real data values.
    m_cursor->setInterpolating(false);
    const QCPRange r = g->keyAxis()->range();
    // The cursor starts at the centre of the visible key range.
    m_cursor->setGraphKey(r.center());
    updateCursorTexts();
}

void ChartFrame::moveCursorTo(double x)
{
    if (!m_cursor)
        return;
    m_cursor->setGraphKey(x);
    updateCursorTexts();
    // A queued replot merges the many replots that mouse moves request.
    m_plot->replot(QCustomPlot::rpQueuedReplot);
}

void ChartFrame::updateCursorTexts()
{
    if (!m_cursor)
        return;
    // The tracer's position is recomputed from its graph and key before its coordinates are read.
    m_cursor->updatePosition();
    const QPointF c = m_cursor->position->coords();
    m_valueX->setText(FromLatin1(FormatCursorValue(c.x())));
    m_valueY->setText(FromLatin1(FormatCursorValue(c.y())));
}

void ChartFrame::keepCursorInside()
{
    if (!m_cursor || !m_cursor->graph())
        return;
    m_cursor->updatePosition();
    QCPAxis* bottom = m_cursor->graph()->keyAxis();
    // In pixels, so that a logarithmic axis behaves like a linear one.
    const QPointF p = m_cursor->position->pixelPosition();
    const QRect r = bottom->axisRect()->rect();
    const CursorSpot spot = KeepCursorInside({p.x(), -p.y()}, {double(r.left()), double(r.right())},
                                             {double(-r.bottom()), double(-r.top())}, 5.0);
    // Only the key is changed; the y position follows from the graph.
    if (spot.x != p.x() || spot.y != -p.y())
        m_cursor->setGraphKey(bottom->pixelToCoord(spot.x));
    updateCursorTexts();
}

// --- controls ------------------------------------------------------------------

void ChartFrame::setLogarithmicX(bool on)
{
    // If the box disagrees, checking it fires toggled, which calls back here with the same value;
    // the box then agrees and the work runs once. E.g. setLogarithmicX(true) with the box off ends
    // in a single draw.
    if (m_logXBox->isChecked() != on) {
        m_logXBox->setChecked(on); // comes back here
        return;
    }
    m_logX = on;
    // Switching X resets the bottom format to the default for the new scale, dropping a format set
    // in the scale dialog.
    m_bottomFormat = std::string(on ? kExponentLabelFormat : kLinearLabelFormat);
    draw();
}

void ChartFrame::setLogarithmicY(bool on)
{
    if (m_logYBox->isChecked() != on) {
        m_logYBox->setChecked(on);
        return;
    }
    m_logY = on;
    // The left format goes back to the exponent format whether logarithmic Y is switched on or
    // off.
    m_leftFormat = std::string(kExponentLabelFormat);
    draw();
}

void ChartFrame::setShowValues(bool on)
{
    if (m_valuesBox->isChecked() != on) {
        m_valuesBox->setChecked(on);
        return;
    }
    m_showValues = on;
    // The curves, not the error series (whose titles hold "(").
    for (size_t i = 0; i < m_drawn.size(); ++i)
        if (m_drawn[i].curve)
            m_drawn[i].curve->setMarks(on && m_model.series[i].title.find('(') == std::string::npos);
    m_plot->replot();
}

void ChartFrame::setMultipleAxis(bool on)
{
    // When MultipleAxisAllowed refuses, the request becomes single-axis; the buttons below are
    // reset to the state actually used.
    if (on && !MultipleAxisAllowed(m_model))
        on = false;
    {
        const QSignalBlocker block(m_several);
        const QSignalBlocker block2(m_single);
        (on ? m_several : m_single)->setChecked(true);
    }
    if (on == m_multiple)
        return;
    m_multiple = on;
    draw();
    // draw sets marks on every curve; this reapplies the rule that skips the error series.
    setShowValues(m_showValues);
}

void ChartFrame::fillSeriesList()
{
    // Blocked so that the rebuilt items do not fire itemChanged or currentRowChanged.
    const QSignalBlocker block(m_list);
    m_list->clear();
    for (const ChartSeries& s : m_model.series) {
        auto* item = new QListWidgetItem(FromLatin1(s.title), m_list);
        QPixmap swatch(12, 12);
        swatch.fill(colourOf(s.colour));
        item->setIcon(QIcon(swatch));
        // The check box of each item mirrors the series' visibility, and unchecking hides it
        // through the itemChanged handler.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(s.visible ? Qt::Checked : Qt::Unchecked);
    }
}

void ChartFrame::clearStatistics()
{
    m_statBox->setTitle(QStringLiteral("Statistic Information "));
    m_statMemo->clear();
    m_firstPoint->clear();
    m_lastPoint->clear();
}

void ChartFrame::showStatistics(int k)
{
    // An out-of-range index clears the box instead of failing.
    if (k < 0 || k >= static_cast<int>(m_model.series.size())) {
        clearStatistics();
        return;
    }
    const ChartSeries& s = m_model.series[static_cast<size_t>(k)];
    m_statBox->setTitle(FromLatin1(StatisticsTitle(s)));
    std::vector<std::string> lines = SeriesStatistics(s);
    // At most five lines are shown, which fit the memo's fixed height.
    if (lines.size() > 5)
        lines.resize(5);
    m_statMemo->setPlainText(FromLatin1Lines(lines).join(QLatin1Char('\n')));
    m_firstPoint->setText(FromLatin1(FirstPointText(s)));
    m_lastPoint->setText(FromLatin1(LastPointText(s)));
}

void ChartFrame::setSeriesColour(int k, const QColor& colour)
{
    if (k < 0 || k >= static_cast<int>(m_model.series.size()))
        return;
    // The model sets the colour for the whole curve, so each series of that curve changes, and
    // every drawn series is repainted from the model.
    m_model.setCurveColour(m_model.series[static_cast<size_t>(k)].curve, rgbOf(colour));
    for (size_t i = 0; i < m_model.series.size(); ++i) {
        const QColor c = colourOf(m_model.series[i].colour);
        Drawn& d = m_drawn[i];
        if (d.curve) {
            d.curve->setPen(QPen(c));
            d.curve->setScatterStyle(QCPScatterStyle(QCPScatterStyle::ssDisc, c, c, 3));
        } else if (d.bars) {
            d.bars->setPen(QPen(c));
        } else if (d.graph) {
            QCPScatterStyle style = d.graph->scatterStyle();
            style.setBrush(c);
            d.graph->setScatterStyle(style);
        }
    }
    // formatAxes repaints Multiple Axis axes in their curve's colour, and fillSeriesList refreshes
    // the swatches.
    formatAxes();
    fillSeriesList();
    m_plot->replot();
}

void ChartFrame::setSeriesVisible(int k, bool visible)
{
    if (k < 0 || k >= static_cast<int>(m_model.series.size()))
        return;
    // The model is updated too, so later redraws keep the choice.
    m_model.series[static_cast<size_t>(k)].visible = visible;
    Drawn& d = m_drawn[static_cast<size_t>(k)];
    if (d.graph)
        d.graph->setVisible(visible);
    if (d.bars)
        d.bars->setVisible(visible);
    if (QListWidgetItem* item = m_list->item(k)) {
        // Blocked so that the check change does not call back into this method.
        const QSignalBlocker block(m_list);
        item->setCheckState(visible ? Qt::Checked : Qt::Unchecked);
    }
    m_plot->replot();
}

void ChartFrame::hideAll(bool hide)
{
    if (m_hideAll->isChecked() != hide) {
        m_hideAll->setChecked(hide);
        return;
    }
    // Applies to every series; single series can be checked again afterwards from the list.
    for (int k = 0; k < static_cast<int>(m_model.series.size()); ++k)
        setSeriesVisible(k, !hide);
}

// --- scale, background, export ------------------------------------------------

void ChartFrame::changeScale()
{
    QCPAxis* left = leftAxis();
    QCPAxis* bottom = bottomAxis();
    // A fixed step above 0 is shown as it is; otherwise the gap between the first two current
    // ticks is shown, e.g. ticks 0, 2, 4 give 2; with fewer ticks, the whole span.
    const auto stepOf = [](QCPAxis* a, double fixed) {
        if (fixed > 0.0)
            return fixed;
        const QVector<double> ticks = a->tickVector();
        return ticks.size() >= 2 ? ticks[1] - ticks[0] : a->range().size();
    };
    AxisScaleDialog dlg(this);
    // A minor count of -1 is shown as its default: 8 on a log axis, 4 on a linear one.
    dlg.setFields(ScaleFieldsOf({left->range().lower, left->range().upper}, stepOf(left, m_stepY),
                                m_minorY >= 0 ? m_minorY : (m_logY ? 8 : 4), m_leftFormat),
                  ScaleFieldsOf({bottom->range().lower, bottom->range().upper}, stepOf(bottom, m_stepX),
                                m_minorX >= 0 ? m_minorX : (m_logX ? 8 : 4), m_bottomFormat),
                  m_logY);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // Fields the parser leaves unset keep their current values in applyScale.
    applyScale(ParseAxisScale(dlg.yFields()), ParseAxisScale(dlg.xFields()), dlg.exponential());
}

void ChartFrame::applyScale(const AxisScale& y, const AxisScale& x, bool exponentialY)
{
    // Both axes stop scaling by themselves: what is shown now is kept unless a
    // field gives another value.
    QCPAxis* left = leftAxis();
    QCPAxis* bottom = bottomAxis();
    // The shown range is the base, e.g. a Y range of 0..10 with only the maximum set to 20 becomes
    // 0..20.
    AxisRange ry{left->range().lower, left->range().upper};
    AxisRange rx{bottom->range().lower, bottom->range().upper};
    if (y.minimum)
        ry.lower = *y.minimum;
    if (y.maximum)
        ry.upper = *y.maximum;
    if (x.minimum)
        rx.lower = *x.minimum;
    if (x.maximum)
        rx.upper = *x.maximum;
    // Both manual ranges are always set, even with every field empty, which freezes the current
    // view until afterBuild clears them.
    m_manualY = ry;
    m_manualX = rx;
    if (y.increment)
        m_stepY = *y.increment;
    if (x.increment)
        m_stepX = *x.increment;
    if (y.minorTicks)
        m_minorY = *y.minorTicks;
    if (x.minorTicks)
        m_minorX = *x.minorTicks;
    if (!x.format.empty())
        m_bottomFormat = x.format;
    const std::string leftFormat = y.format;
    // m_logY is changed with the box blocked, avoiding setLogarithmicY, which would reset the left
    // format and draw a second time.
    if (exponentialY != m_logY) {
        const QSignalBlocker block(m_logYBox);
        m_logYBox->setChecked(exponentialY);
        m_logY = exponentialY;
    }
    // An empty format keeps the previous left format.
    if (!leftFormat.empty())
        m_leftFormat = leftFormat;
    draw();
    // Reapplies the marks rule that draw overrides.
    setShowValues(m_showValues);
}

void ChartFrame::setBackgroundImage(const QImage& image, bool stretched)
{
    m_stretched = stretched;
    // A new picture starts without calibration or digitised points.
    m_figure->setPicture(image);
    // Kept here for showBackground, which draws it only while the digitiser does not draw the
    // picture.
    m_background = image;
    showBackground();
    m_plot->replot();
}

void ChartFrame::loadBackground()
{
    BackgroundDialog dlg(m_services, this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const QImage image = dlg.loadImage();
    // A null image means the user cancelled or the read failed, and the current background stays.
    if (!image.isNull())
        setBackgroundImage(image, dlg.stretched());
}

bool ChartFrame::canExport(ExportFormat format)
{
    // PDF and SVG are written by the plot and SVG generator; raster formats need an image writer
    // for their extension.
    switch (format) {
    case ExportFormat::Pdf:
    case ExportFormat::Svg:
        return true;
    default:
        return QImageWriter::supportedImageFormats().contains(
            QByteArray(ExportFormatOf(format).extension.data(),
                       static_cast<qsizetype>(ExportFormatOf(format).extension.size())));
    }
}

bool ChartFrame::exportChart(const QString& path, ExportFormat format)
{
    const QString caption = FromLatin1(std::string(ExportFormatOf(format).caption));
    if (!canExport(format)) {
        prompter().error(Latin1(QStringLiteral("This system cannot write %1 files.").arg(caption)));
        return false;
    }
    bool ok = false;
    if (format == ExportFormat::Pdf) {
        // A PDF counts as written only when savePdf succeeds and the file is not empty.
        ok = m_plot->savePdf(path) && QFileInfo(path).size() > 0;
    } else {
        // Written whole or not at all: a failed export leaves no broken file.
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            if (format == ExportFormat::Svg) {
                // The SVG is rendered into memory first and copied to the save file afterwards.
                QBuffer buffer;
                buffer.open(QIODevice::WriteOnly);
                QSvgGenerator svg;
                svg.setOutputDevice(&buffer);
                svg.setSize(m_plot->size());
                svg.setViewBox(m_plot->rect());
                svg.setTitle(QStringLiteral("Data Chart"));
                QCPPainter painter;
                if (painter.begin(&svg)) {
                    m_plot->toPainter(&painter, m_plot->width(), m_plot->height());
                    ok = painter.end();
                }
                // All buffered bytes must be written.
                ok = ok && file.write(buffer.data()) == buffer.size();
            } else {
                const QByteArray kind(ExportFormatOf(format).extension.data(),
                                      static_cast<qsizetype>(ExportFormatOf(format).extension.size()));
                QImageWriter writer(&file, kind);
                // The raster image is taken from the plot at its current size.
                ok = writer.write(m_plot->toPixmap().toImage());
            }
            // QSaveFile replaces the target only on commit; without a commit the temporary file is
            // discarded.
            ok = ok && file.commit();
        }
    }
    if (!ok)
        prompter().error(Latin1(QStringLiteral("The chart could not be written to %1.").arg(path)));
    return ok;
}

void ChartFrame::exportWithDialog()
{
    ExportFormatDialog dlg(this);
    if (dlg.exec() != QDialog::Accepted)
        return;
    const ExportFormatInfo& f = ExportFormatOf(dlg.format());
    // The filter follows the "description|pattern" form, e.g. a caption followed by "|*." and the
    // extension.
    const QString filter = FromLatin1(std::string(f.filter)) + QStringLiteral("|*.") +
                           FromLatin1(std::string(f.extension));
    // The suggested name is "Chart." plus the chosen extension.
    const QString name = m_services.chooser->saveFile(QStringLiteral("Export Chart"), filter,
                                                      QStringLiteral("Chart.") + FromLatin1(std::string(f.extension)));
    // An empty name means the user cancelled the chooser.
    if (name.isEmpty())
        return;
    (void)exportChart(PathText(WithExportExtension(PathBytes(name), f.format)), f.format);
}

} // namespace caldera

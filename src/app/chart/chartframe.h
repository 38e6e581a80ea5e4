#pragma once

#include "chart/chartmodel.h"
#include "chart/chartservices.h"
#include "chart/chartview.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QCPAxis;
class QCPAxisRect;
class QCPErrorBars;
class QCPGraph;
class QCPItemTracer;
class QCPMarginGroup;
class QCheckBox;
class QCustomPlot;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QRadioButton;

namespace caldera {

class FigureDigitiser;
class CurveGraph;

// The chart frame of both "Data Chart" dialogs: the plot of a ChartModel with
// its cursor read-out, zoom, logarithmic axes, value marks, one or several left
// axes, the series list with statistics, the axes-scale and background dialogs
// and the export.
class ChartFrame : public QWidget {
    Q_OBJECT
public:
    explicit ChartFrame(ChartServices services, QWidget* parent = nullptr);
    ~ChartFrame() override;

    [[nodiscard]] ChartModel& model() { return m_model; }
    [[nodiscard]] QCustomPlot* plot() const { return m_plot; }

    // After BuildCurves: logarithmic Y, value marks and Multiple Axis off,
    // automatic scales, cursor and statistics on the first series.
    void afterBuild();
    // "Clear Curves": no series, titles, texts or statistics; the counter restarts.
    void clearCurves();
    // The SUPPL-INF chart has no information box.
    void setInfoBoxAllowed(bool allowed);

    // The frame's commands, as its controls run them.
    void setLogarithmicX(bool on);
    void setLogarithmicY(bool on);
    void setShowValues(bool on);
    // Multiple Axis falls back to Single Axis with fewer than two curves.
    void setMultipleAxis(bool on);
    [[nodiscard]] bool multipleAxis() const { return m_multiple; }
    [[nodiscard]] int axisRectCount() const;
    void originalScale();
    void zoomIn() { zoomBy(5); }
    void zoomOut() { zoomBy(-5); }
    void showStatistics(int series);
    void setSeriesColour(int series, const QColor& colour);
    void setSeriesVisible(int series, bool visible);
    void hideAll(bool hide);
    // Puts the cursor on the first series at the point nearest to x.
    void moveCursorTo(double x);
    void applyScale(const AxisScale& y, const AxisScale& x, bool exponentialY);
    // The background of the plot area; a null image removes it.
    void setBackgroundImage(const QImage& image, bool stretched);
    [[nodiscard]] bool hasBackground() const { return !m_background.isNull(); }
    // Writes the chart in a format; an error box says why when it fails.
    bool exportChart(const QString& path, ExportFormat format);
    // Whether this system can write a format.
    [[nodiscard]] static bool canExport(ExportFormat format);

    // Dialog-driven commands.
    void changeScale();
    void loadBackground();
    void exportWithDialog();

    [[nodiscard]] QCPAxis* leftAxis() const;
    [[nodiscard]] QCPAxis* bottomAxis() const;
    // Calibration, digitising and the check against the background figure.
    [[nodiscard]] FigureDigitiser* figure() const { return m_figure; }

protected:
    // The figure is kept beside the entry whenever the chart is left.
    void hideEvent(QHideEvent* event) override;

private:
    struct Drawn {
        QCPGraph* graph = nullptr;      // the line, the abscissa-error points, or the bars' anchor
        QCPErrorBars* bars = nullptr;
        CurveGraph* curve = nullptr;   // line series only
    };

    QWidget* buildPanel();
    void draw();
    void layOutRects(int count);
    void formatAxes();
    void applyRanges();
    void placeCursor();
    void updateCursorTexts();
    void keepCursorInside();
    void fillSeriesList();
    void clearStatistics();
    void showInfo();
    void zoomBy(int pixels);
    void figureCalibrationChanged();
    void showBackground();
    [[nodiscard]] QCPAxisRect* rectOf(int curve) const;
    [[nodiscard]] Prompter& prompter() const;

    ChartServices m_services;
    ChartModel m_model;
    QCustomPlot* m_plot = nullptr;
    FigureDigitiser* m_figure = nullptr;
    QCPMarginGroup* m_margins = nullptr;
    std::vector<QCPAxisRect*> m_rects;
    std::vector<int> m_rectCurves; // curve counter shown in each rect (Multiple Axis)
    std::vector<Drawn> m_drawn;    // per model series
    QCPItemTracer* m_cursor = nullptr;
    std::optional<int> m_cursorSeries;

    bool m_logX = false, m_logY = false, m_showValues = false, m_multiple = false;
    bool m_infoAllowed = true;
    std::string m_leftFormat, m_bottomFormat;
    std::optional<AxisRange> m_manualX, m_manualY;
    double m_stepX = 0.0, m_stepY = 0.0;
    int m_minorX = -1, m_minorY = -1;
    QImage m_background;
    bool m_stretched = false;
    bool m_syncing = false;

    QGroupBox* m_infoBox = nullptr;
    QLabel* m_reaction = nullptr;
    QLabel* m_status = nullptr;
    QGroupBox* m_cursorBox = nullptr;
    QLabel* m_valueX = nullptr;
    QLabel* m_valueY = nullptr;
    QCheckBox* m_logYBox = nullptr;
    QCheckBox* m_logXBox = nullptr;
    QCheckBox* m_valuesBox = nullptr;
    QRadioButton* m_single = nullptr;
    QRadioButton* m_several = nullptr;
    QListWidget* m_list = nullptr;
    QCheckBox* m_hideAll = nullptr;
    QGroupBox* m_statBox = nullptr;
    QPlainTextEdit* m_statMemo = nullptr;
    QLabel* m_firstPoint = nullptr;
    QLabel* m_lastPoint = nullptr;
};

} // namespace caldera

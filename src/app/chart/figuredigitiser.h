#pragma once

#include "chart/chartservices.h"
#include "chart/digitisation.h"
#include "chart/figurecalibration.h"
#include "chart/figurecheck.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QCustomPlot;
class QCPAxis;
class QCPAxisRect;
class QCPPainter;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QRadioButton;

namespace caldera {

class FigureLayer;

// The figure tools of the chart frame: a picture calibrated by clicked
// reference points and drawn in data coordinates, the digitised sets with
// their editing by mouse, the check of the plotted curves against them and
// the file kept beside the entry. The logic is the core's; this binds the
// clicks and draws.
class FigureDigitiser : public QWidget {
    Q_OBJECT
public:
    enum class Mode { Off, Calibrate, Digitise };

    FigureDigitiser(QCustomPlot* plot, ChartServices services, QWidget* parent = nullptr);
    ~FigureDigitiser() override;

    // A new picture: its calibration and sets start afresh.
    void setPicture(const QImage& picture);
    [[nodiscard]] const QImage& picture() const { return m_picture; }
    [[nodiscard]] const std::optional<FigureCalibration>& calibration() const { return m_calibration; }
    [[nodiscard]] const Digitisation& sets() const { return m_sets; }
    // Whether this draws the picture (calibrating, or calibrated); otherwise
    // the frame shows it as a plain background.
    [[nodiscard]] bool drawsPicture() const;
    [[nodiscard]] Mode mode() const { return m_mode; }
    void setMode(Mode mode);

    // The axis coordinates the calibrated picture covers, for the frame's ranges.
    [[nodiscard]] std::optional<std::pair<DataPoint, DataPoint>> pictureRange() const;

    // The reference point k (X1, X2, Y1, Y2; or the three points) at a picture pixel.
    void setReference(int k, PixelPoint at);
    // "Apply": the typed values and the clicked points; an error box on failure.
    bool applyCalibration();

    // The plotted points the check measures (the frame's curves).
    void setTablePoints(std::function<std::vector<DataPoint>()> points) { m_tablePoints = std::move(points); }
    // "Show on Figure": lists every plotted point's distance; false (with a
    // message) without a calibrated figure.
    bool showOnFigure();
    [[nodiscard]] const std::vector<PointCheck>& checks() const { return m_checks; }
    // "To Data Table": the sets into the services' table; false when nothing was written.
    bool toDataTable();

    // Kept beside the entry file: written when something changed, read once.
    bool saveFigure();
    bool loadFigure();

    // Picture pixel <-> plot widget position under the current drawing.
    [[nodiscard]] std::optional<PixelPoint> pictureAt(QPointF widget) const;
    [[nodiscard]] std::optional<QPointF> widgetAt(PixelPoint picture) const;

    // Drawing, called by the layers.
    void drawPicture(QCPPainter* painter);
    void drawMarks(QCPPainter* painter);

    [[nodiscard]] QCPAxisRect* axisRect() const;

signals:
    // The calibration changed: the frame matches its scales and ranges.
    void calibrationChanged();
    // The picture, the mode or the sets changed: redraw.
    void changed();

private:
    QWidget* buildCalibration();
    QWidget* buildDigitise();
    QWidget* buildCheck();
    void mousePress(QMouseEvent* e);
    void mouseMove(QMouseEvent* e);
    void mouseRelease(QMouseEvent* e);
    void updateMagnifier(QPointF widget);
    void syncCalibrationFields();
    void syncSets();
    void touched();
    [[nodiscard]] QRectF fittedPicture() const;
    [[nodiscard]] std::optional<DataPoint> dataAt(QPointF widget) const;
    [[nodiscard]] bool readCalibration(CalibrationInput& input);
    void followColour();
    [[nodiscard]] Prompter& prompter() const;

    QCustomPlot* m_plot;
    ChartServices m_services;
    QImage m_picture;
    std::optional<FigureCalibration> m_calibration;
    Digitisation m_sets;
    Mode m_mode = Mode::Off;
    std::vector<std::optional<PixelPoint>> m_refs; // clicked reference pixels
    int m_activeRef = 0;
    std::vector<ErrorEnd> m_pendingEnds;           // clicks still owed by the last point
    int m_pendingPoint = -1;
    std::optional<Digitisation::Hit> m_dragging;
    QPointF m_dragTo;
    std::function<std::vector<DataPoint>()> m_tablePoints;
    std::vector<PointCheck> m_checks;
    double m_tolerance = 1.0;
    bool m_dirty = false, m_pictureDirty = false;
    FigureLayer* m_pictureLayer = nullptr;
    FigureLayer* m_marksLayer = nullptr;

    QPushButton* m_calibrate = nullptr;
    QPushButton* m_digitise = nullptr;
    QPushButton* m_check = nullptr;
    QPushButton* m_toTable = nullptr;
    QLabel* m_coordinates = nullptr;
    QLabel* m_magnifier = nullptr;
    QGroupBox* m_calibrationBox = nullptr;
    QRadioButton* m_refButtons[4] = {};
    QLabel* m_refPixels[4] = {};
    QLineEdit* m_refX[4] = {};
    QLineEdit* m_refY[4] = {};
    QComboBox* m_xKind = nullptr;
    QComboBox* m_yKind = nullptr;
    QCheckBox* m_threePoint = nullptr;
    QGroupBox* m_digitiseBox = nullptr;
    QComboBox* m_setBox = nullptr;
    QLineEdit* m_parameter = nullptr;
    QPushButton* m_colour = nullptr;
    QComboBox* m_clicks = nullptr;
    QPushButton* m_undo = nullptr;
    QGroupBox* m_checkBox = nullptr;
    QDoubleSpinBox* m_toleranceBox = nullptr;
    QListWidget* m_checkList = nullptr;
};

} // namespace caldera

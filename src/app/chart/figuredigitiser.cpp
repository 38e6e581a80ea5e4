/*
 * Lets the user put a raster figure behind a QCustomPlot chart, calibrate it by clicking reference
 * points of known value, and digitise curves into point sets with optional error-bar ends. Two
 * layerables draw the picture under the grid and the marks above the curves. The plot's mouse
 * signals drive reference clicks, adding, dragging and deleting points. Before calibration the
 * picture is fitted to the axis rect; after it, each screen pixel is resampled through the
 * calibration. Sets can be checked against plotted points, written to a Data Table and saved
 * beside the entry.
 */
#include "chart/figuredigitiser.h"

#include "chart/curvefollower.h"
#include "chart/figurefile.h"
#include "chart/figuretable.h"
#include "chart/figuretotabledialog.h"
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"
#include "main/pathtext.h"

#include <qcustomplot.h>

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QVBoxLayout>

#include <cmath>
#include <tuple>

namespace caldera {

// Draws the picture (on the plot's background layer, under the grid and the
// curves) or the digitised marks (on the overlay layer) for the digitiser.
class FigureLayer : public QCPLayerable {
public:
    // The picture layer sits on the plot's "background" layer and the marks layer on "overlay".
    // QCustomPlot creates both layers by default.
    FigureLayer(QCustomPlot* plot, FigureDigitiser* owner, bool picture)
        : QCPLayerable(plot, picture ? QStringLiteral("background") : QStringLiteral("overlay")), m_owner(owner),
          m_picture(picture)
    {
    }

protected:
    void applyDefaultAntialiasingHint(QCPPainter* painter) const override
    {
        // Antialiasing is requested for the marks layer only, never for the picture.
        applyAntialiasingHint(painter, !m_picture, QCP::aeOther);
    }
    QRect clipRect() const override
    {
        // Drawing is clipped to the first axis rect. With no owner or no axis rect the clip is
        // empty.
        return m_owner && m_owner->axisRect() ? m_owner->axisRect()->rect() : QRect();
    }
    // Each layer calls back into the digitiser, which decides from its own state whether anything
    // is drawn.
    void draw(QCPPainter* painter) override
    {
        if (!m_owner)
            return;
        if (m_picture)
            m_owner->drawPicture(painter);
        else
            m_owner->drawMarks(painter);
    }

private:
    // QPointer turns null if the digitiser is destroyed while the plot still holds the layerable,
    // and draw then does nothing.
    QPointer<FigureDigitiser> m_owner;
    bool m_picture;
};

namespace {

constexpr double kHitRadius = 6.0;   // widget pixels around a point that grab it
constexpr int kMagnified = 31;       // picture pixels the magnifier shows across
// Side of the magnifier in widget pixels. 124 / 31 gives four widget pixels per picture pixel.
constexpr int kMagnifierSize = 124;

// Row captions: X1, X2, Y1, Y2 for two points per axis, and P1 to P3 for the three-point scheme,
// which leaves its fourth row unused.
const char* const kRefNames[2][4] = {{"X1", "X2", "Y1", "Y2"}, {"P1", "P2", "P3", ""}};

// Rgb holds 0xRRGGBB, so the alpha byte is forced to opaque.
QColor colourOf(Rgb rgb) { return QColor::fromRgb(static_cast<QRgb>(0xFF000000u | rgb)); }

QPushButton* makeButton(const QString& text, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Not auto-default, so Enter in a line edit such as a reference value or the parameter does
    // not press it.
    b->setAutoDefault(false);
    return b;
}

// Ten significant digits, so reference values reloaded into the fields keep their precision, e.g.
// 1234.5 stays "1234.5".
QString numberText(double v) { return QString::number(v, 'g', 10); }

} // namespace

// m_refs holds one optional picture pixel per reference row and starts with four empty slots.
FigureDigitiser::FigureDigitiser(QCustomPlot* plot, ChartServices services, QWidget* parent)
    : QWidget(parent), m_plot(plot), m_services(std::move(services)), m_refs(4)
{
    setObjectName(QStringLiteral("FigureDigitiser"));
    // Both layerables are created first. They call back into this object only when the plot draws.
    m_pictureLayer = new FigureLayer(plot, this, true);
    m_marksLayer = new FigureLayer(plot, this, false);

    m_calibrate = makeButton(QStringLiteral("Calibrate"), QStringLiteral("CalibrateBtn"), this);
    m_digitise = makeButton(QStringLiteral("Digitise"), QStringLiteral("DigitiseBtn"), this);
    m_check = makeButton(QStringLiteral("Show on Figure"), QStringLiteral("ShowOnFigureBtn"), this);
    m_toTable = makeButton(QStringLiteral("To Data Table"), QStringLiteral("ToTableBtn"), this);
    m_calibrate->setCheckable(true);
    m_digitise->setCheckable(true);
    m_calibrate->setToolTip(QStringLiteral("Click two reference points per axis on the picture and type their values"));
    m_digitise->setToolTip(QStringLiteral("Click: add a point; drag: move it; right-click: delete it; Shift+drag: zoom"));
    m_check->setToolTip(QStringLiteral("Distance of every plotted point to the nearest digitised point"));
    m_toTable->setToolTip(QStringLiteral("Write the digitised sets into the Data Table"));
    m_coordinates = new QLabel(this);
    m_coordinates->setObjectName(QStringLiteral("FigureCoordLbl"));
    m_coordinates->setMinimumWidth(200);
    connect(m_calibrate, &QPushButton::clicked, this,
            [this](bool on) { setMode(on ? Mode::Calibrate : Mode::Off); });
    connect(m_digitise, &QPushButton::clicked, this, [this](bool on) { setMode(on ? Mode::Digitise : Mode::Off); });
    connect(m_check, &QPushButton::clicked, this, [this] { (void)showOnFigure(); });
    connect(m_toTable, &QPushButton::clicked, this, [this] { (void)toDataTable(); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(m_calibrate);
    bar->addWidget(m_digitise);
    bar->addWidget(m_check);
    bar->addWidget(m_toTable);
    bar->addWidget(m_coordinates, 1);

    // The build helpers return their group box as a QWidget. The cast gets back the QGroupBox,
    // which setMode shows or hides per mode.
    m_calibrationBox = qobject_cast<QGroupBox*>(buildCalibration());
    m_digitiseBox = qobject_cast<QGroupBox*>(buildDigitise());
    m_checkBox = qobject_cast<QGroupBox*>(buildCheck());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(m_calibrationBox);
    layout->addWidget(m_digitiseBox);
    layout->addWidget(m_checkBox);

    // The magnifier is a child of the plot so it can be moved in plot coordinates over the chart.
    // It ignores the mouse, so presses still reach the plot.
    m_magnifier = new QLabel(plot);
    m_magnifier->setObjectName(QStringLiteral("Magnifier"));
    m_magnifier->setFixedSize(kMagnifierSize, kMagnifierSize);
    m_magnifier->setFrameStyle(QFrame::Box);
    m_magnifier->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_magnifier->hide();

    connect(plot, &QCustomPlot::mousePress, this, &FigureDigitiser::mousePress);
    connect(plot, &QCustomPlot::mouseMove, this, &FigureDigitiser::mouseMove);
    connect(plot, &QCustomPlot::mouseRelease, this, &FigureDigitiser::mouseRelease);
    // Mouse tracking makes the plot emit mouseMove without a pressed button, which the coordinate
    // readout and the magnifier rely on.
    plot->setMouseTracking(true);

    // Starting in Off mode hides both mode boxes and disables every button that needs a picture.
    setMode(Mode::Off);
    syncSets();
}

FigureDigitiser::~FigureDigitiser() = default;

// The services must carry a prompter: every error and information message goes through it.
Prompter& FigureDigitiser::prompter() const { return *m_services.prompter; }

// Returns the plot's first axis rect, or null when the plot has none.
QCPAxisRect* FigureDigitiser::axisRect() const { return m_plot->axisRectCount() > 0 ? m_plot->axisRect(0) : nullptr; }

QWidget* FigureDigitiser::buildCalibration()
{
    auto* box = new QGroupBox(QStringLiteral("Calibration"), this);
    box->setObjectName(QStringLiteral("CalibrationBx"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Point"), box), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Picture pixel"), box), 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("X value"), box), 0, 2);
    grid->addWidget(new QLabel(QStringLiteral("Y value"), box), 0, 3);
    // One row per reference point. The row's radio button chooses which point the next calibration
    // click sets.
    for (int k = 0; k < 4; ++k) {
        m_refButtons[k] = new QRadioButton(box);
        m_refButtons[k]->setObjectName(QStringLiteral("CalRef%1Rd").arg(k));
        m_refPixels[k] = new QLabel(box);
        m_refPixels[k]->setObjectName(QStringLiteral("CalPix%1Lbl").arg(k));
        m_refX[k] = new QLineEdit(box);
        m_refX[k]->setObjectName(QStringLiteral("CalX%1Ed").arg(k));
        m_refY[k] = new QLineEdit(box);
        m_refY[k]->setObjectName(QStringLiteral("CalY%1Ed").arg(k));
        grid->addWidget(m_refButtons[k], k + 1, 0);
        grid->addWidget(m_refPixels[k], k + 1, 1);
        grid->addWidget(m_refX[k], k + 1, 2);
        grid->addWidget(m_refY[k], k + 1, 3);
        // Only the newly checked button updates m_activeRef. The toggle-off of the previous button
        // is ignored.
        connect(m_refButtons[k], &QRadioButton::toggled, this, [this, k](bool on) {
            if (on)
                m_activeRef = k;
        });
    }
    m_xKind = new QComboBox(box);
    m_xKind->setObjectName(QStringLiteral("XAxisKindCmbBx"));
    m_yKind = new QComboBox(box);
    m_yKind->setObjectName(QStringLiteral("YAxisKindCmbBx"));
    // Index 0 is Linear and index 1 is Logarithmic. readCalibration and loadFigure rely on this
    // order.
    for (QComboBox* c : {m_xKind, m_yKind})
        c->addItems({QStringLiteral("Linear"), QStringLiteral("Logarithmic")});
    m_threePoint = new QCheckBox(QStringLiteral("Rotated scan (three points)"), box);
    m_threePoint->setObjectName(QStringLiteral("ThreePointChBx"));
    m_threePoint->setToolTip(QStringLiteral("Click the axes' corner and one point along each axis, "
                                            "and give both values of each"));
    auto* apply = makeButton(QStringLiteral("Apply"), QStringLiteral("ApplyCalBtn"), box);
    connect(apply, &QPushButton::clicked, this, [this] { (void)applyCalibration(); });
    // Switching schemes discards every clicked reference, because a row stands for a different
    // point in each scheme. It then returns to the first row.
    connect(m_threePoint, &QCheckBox::toggled, this, [this] {
        m_refs.assign(4, std::nullopt);
        m_refButtons[0]->setChecked(true);
        syncCalibrationFields();
        emit changed();
    });
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(new QLabel(QStringLiteral("X axis:"), box));
    kinds->addWidget(m_xKind);
    kinds->addWidget(new QLabel(QStringLiteral("Y axis:"), box));
    kinds->addWidget(m_yKind);
    kinds->addWidget(m_threePoint);
    kinds->addStretch(1);
    kinds->addWidget(apply);
    grid->addLayout(kinds, 5, 0, 1, 4);
    // Checked after the toggled connections exist, so m_activeRef is set to row 0 through its
    // handler.
    m_refButtons[0]->setChecked(true);
    syncCalibrationFields();
    return box;
}

QWidget* FigureDigitiser::buildDigitise()
{
    auto* box = new QGroupBox(QStringLiteral("Digitised Sets"), this);
    box->setObjectName(QStringLiteral("DigitiseBx"));
    auto* row = new QHBoxLayout(box);
    m_setBox = new QComboBox(box);
    m_setBox->setObjectName(QStringLiteral("SetCmbBx"));
    auto* newSet = makeButton(QStringLiteral("New Set"), QStringLiteral("NewSetBtn"), box);
    m_parameter = new QLineEdit(box);
    m_parameter->setObjectName(QStringLiteral("ParamEd"));
    m_parameter->setPlaceholderText(QStringLiteral("parameter"));
    m_parameter->setToolTip(QStringLiteral("The parameter value of this curve (the angle, say)"));
    m_parameter->setMaximumWidth(90);
    m_colour = makeButton(QStringLiteral("Colour"), QStringLiteral("SetColourBtn"), box);
    m_clicks = new QComboBox(box);
    m_clicks->setObjectName(QStringLiteral("ClicksCmbBx"));
    // The index is how many error bars each new point gets: 0 none, 1 a Y bar, 2 a Y and then an X
    // bar. mousePress reads it after adding each point.
    m_clicks->addItems({QStringLiteral("Point"), QStringLiteral("Point, Y error bar"),
                        QStringLiteral("Point, Y and X error bars")});
    m_clicks->setToolTip(QStringLiteral("After each point, click the upper and lower end of its error bar "
                                        "(then the left and right end)"));
    m_undo = makeButton(QStringLiteral("Undo"), QStringLiteral("UndoPntBtn"), box);
    auto* follow = makeButton(QStringLiteral("Follow Colour"), QStringLiteral("FollowBtn"), box);
    follow->setToolTip(QStringLiteral("Propose points along the curve of the colour under the last point"));
    row->addWidget(new QLabel(QStringLiteral("Set:"), box));
    row->addWidget(m_setBox);
    row->addWidget(newSet);
    row->addWidget(m_parameter);
    row->addWidget(m_colour);
    row->addWidget(new QLabel(QStringLiteral("Clicks:"), box));
    row->addWidget(m_clicks);
    row->addWidget(m_undo);
    row->addWidget(follow);
    row->addStretch(1);

    // Choosing another set drops pending error-bar clicks, which belong to a point of the previous
    // set.
    connect(m_setBox, &QComboBox::activated, this, [this](int k) {
        m_sets.setCurrent(k);
        m_pendingEnds.clear();
        syncSets();
    });
    connect(newSet, &QPushButton::clicked, this, [this] {
        m_sets.addSet();
        m_pendingEnds.clear();
        touched();
    });
    connect(m_parameter, &QLineEdit::editingFinished, this, [this] {
        // The trimmed text is stored on the current set, and the set list is rebuilt to show it in
        // brackets.
        m_sets.setParameter(m_sets.current(), Latin1(m_parameter->text().trimmed()));
        touched();
    });
    connect(m_colour, &QPushButton::clicked, this, [this] {
        // An invalid colour means the dialog was cancelled, so the set keeps its colour.
        const QColor c = QColorDialog::getColor(colourOf(m_sets.currentSet().colour), this, QStringLiteral("Set Colour"));
        if (!c.isValid())
            return;
        // The alpha byte is stripped to store 0xRRGGBB, the inverse of colourOf.
        m_sets.setColour(m_sets.current(), static_cast<Rgb>(c.rgb() & 0xFFFFFFu));
        touched();
    });
    // Undo also drops pending error-bar clicks, since the point they would go to may be the one
    // undone.
    connect(m_undo, &QPushButton::clicked, this, [this] {
        m_sets.undo();
        m_pendingEnds.clear();
        touched();
    });
    connect(follow, &QPushButton::clicked, this, &FigureDigitiser::followColour);
    return box;
}

QWidget* FigureDigitiser::buildCheck()
{
    auto* box = new QGroupBox(QStringLiteral("Check against the Figure"), this);
    box->setObjectName(QStringLiteral("CheckBx"));
    auto* v = new QVBoxLayout(box);
    auto* row = new QHBoxLayout;
    m_toleranceBox = new QDoubleSpinBox(box);
    m_toleranceBox->setObjectName(QStringLiteral("ToleranceSpn"));
    // Range 0.01 to 100 per cent of the axis spans. It starts from m_tolerance, so a loaded value
    // shows.
    m_toleranceBox->setRange(0.01, 100.0);
    m_toleranceBox->setDecimals(2);
    m_toleranceBox->setSingleStep(0.1);
    m_toleranceBox->setSuffix(QStringLiteral(" %"));
    m_toleranceBox->setValue(m_tolerance);
    m_toleranceBox->setToolTip(QStringLiteral("Points farther than this from every digitised point, in per cent "
                                              "of the axis spans, are flagged"));
    row->addWidget(new QLabel(QStringLiteral("Tolerance:"), box));
    row->addWidget(m_toleranceBox);
    row->addStretch(1);
    v->addLayout(row);
    m_checkList = new QListWidget(box);
    m_checkList->setObjectName(QStringLiteral("CheckLst"));
    m_checkList->setMaximumHeight(130);
    v->addWidget(m_checkList);
    // A real change marks the figure for saving, so the tolerance is written with it. It reruns
    // the check only when a result is already showing.
    connect(m_toleranceBox, &QDoubleSpinBox::valueChanged, this, [this](double t) {
        if (t == m_tolerance)
            return;
        m_tolerance = t;
        m_dirty = true;
        if (!m_checks.empty())
            (void)showOnFigure();
    });
    // Hidden until showOnFigure has a result to list.
    box->hide();
    return box;
}

// --- state -----------------------------------------------------------------------

bool FigureDigitiser::drawsPicture() const
{
    // Before calibration the picture shows only while calibrating. Once calibrated it shows in
    // every mode.
    return !m_picture.isNull() && (m_calibration || m_mode == Mode::Calibrate);
}

void FigureDigitiser::setPicture(const QImage& picture)
{
    // Converted once to premultiplied ARGB32, so drawPicture, updateMagnifier and followColour can
    // read scan lines directly as QRgb.
    m_picture = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // A new picture invalidates the calibration, references, sets and check results, because all
    // of them are tied to the old picture's pixels.
    m_calibration.reset();
    m_refs.assign(4, std::nullopt);
    m_sets.assign({});
    m_checks.clear();
    m_checkList->clear();
    m_checkBox->hide();
    // A null picture leaves nothing to save. A real one marks both the record and the image file
    // for writing.
    m_dirty = m_pictureDirty = !picture.isNull();
    syncCalibrationFields();
    syncSets();
    setMode(Mode::Off);
    emit calibrationChanged();
}

void FigureDigitiser::setMode(Mode mode)
{
    // Asking for a mode with no picture, or for Digitise with no calibration, shows why it is
    // refused and falls back to Off.
    if ((mode != Mode::Off && m_picture.isNull()) || (mode == Mode::Digitise && !m_calibration)) {
        prompter().error(m_picture.isNull() ? "Load a figure as background first."
                                            : "Calibrate the figure before digitising it.");
        mode = Mode::Off;
    }
    m_mode = mode;
    m_calibrate->setChecked(mode == Mode::Calibrate);
    m_digitise->setChecked(mode == Mode::Digitise);
    m_calibrationBox->setVisible(mode == Mode::Calibrate);
    m_digitiseBox->setVisible(mode == Mode::Digitise);
    // Any mode change abandons pending error-bar clicks and a drag in progress.
    m_pendingEnds.clear();
    m_dragging.reset();
    // Clicks place points: the zoom rectangle waits for Shift.
    m_plot->setSelectionRectMode(mode == Mode::Off ? QCP::srmZoom : QCP::srmNone);
    m_magnifier->hide();
    const bool picture = !m_picture.isNull();
    m_calibrate->setEnabled(picture);
    m_digitise->setEnabled(picture && m_calibration.has_value());
    m_check->setEnabled(picture && m_calibration.has_value());
    // Writing to a table also needs a table among the services, besides a calibrated picture.
    m_toTable->setEnabled(picture && m_calibration.has_value() && m_services.table != nullptr);
    emit changed();
}

// Every edit of the sets passes through here. It marks the figure for saving, rebuilds the set
// list and emits changed.
void FigureDigitiser::touched()
{
    m_dirty = true;
    syncSets();
    emit changed();
}

void FigureDigitiser::syncSets()
{
    // Signals are blocked while the combo is rebuilt, so clear, addItem and setCurrentIndex fire
    // none of its handlers.
    const QSignalBlocker block(m_setBox);
    m_setBox->clear();
    for (const DigitisedSet& s : m_sets.sets()) {
        QPixmap swatch(12, 12);
        swatch.fill(colourOf(s.colour));
        QString text = FromLatin1(s.name);
        if (!s.parameter.empty())
            text += QStringLiteral(" (") + FromLatin1(s.parameter) + QLatin1Char(')');
        // An entry reads "name (parameter): count". For example, a set "A" with parameter "30" and
        // 12 points shows "A (30): 12" beside a swatch of its colour.
        m_setBox->addItem(QIcon(swatch), text + QStringLiteral(": %1").arg(s.points.size()));
    }
    m_setBox->setCurrentIndex(m_sets.current());
    m_parameter->setText(FromLatin1(m_sets.currentSet().parameter));
    m_undo->setEnabled(m_sets.canUndo());
}

void FigureDigitiser::syncCalibrationFields()
{
    const bool three = m_threePoint->isChecked();
    for (int k = 0; k < 4; ++k) {
        // In the three-point scheme the fourth row is hidden.
        const bool used = k < (three ? 3 : 4);
        m_refButtons[k]->setVisible(used);
        m_refPixels[k]->setVisible(used);
        m_refButtons[k]->setText(QString::fromLatin1(kRefNames[three ? 1 : 0][k]));
        // With two points per axis, rows 0 and 1 take only an X value and rows 2 and 3 only a Y
        // value. Three-point rows take both.
        m_refX[k]->setVisible(used && (three || k < 2));
        m_refY[k]->setVisible(used && (three || k >= 2));
        m_refPixels[k]->setText(m_refs[static_cast<size_t>(k)]
                                    ? QStringLiteral("%1, %2")
                                          .arg(m_refs[static_cast<size_t>(k)]->x, 0, 'f', 1)
                                          .arg(m_refs[static_cast<size_t>(k)]->y, 0, 'f', 1)
                                    : QStringLiteral("(click the picture)"));
    }
}

// --- calibration -------------------------------------------------------------------

void FigureDigitiser::setReference(int k, PixelPoint at)
{
    // Indices outside 0 to 3 are ignored.
    if (k < 0 || k >= 4)
        return;
    m_refs[static_cast<size_t>(k)] = at;
    // The next click sets the next point.
    const int used = m_threePoint->isChecked() ? 3 : 4;
    // The next row is checked after each click, so the user clicks X1, X2, Y1, Y2 in turn. The
    // last row stays selected for re-clicks.
    if (k + 1 < used)
        m_refButtons[k + 1]->setChecked(true);
    syncCalibrationFields();
    emit changed();
}

bool FigureDigitiser::readCalibration(CalibrationInput& in)
{
    in = CalibrationInput{};
    in.xKind = m_xKind->currentIndex() == 1 ? AxisKind::Logarithmic : AxisKind::Linear;
    in.yKind = m_yKind->currentIndex() == 1 ? AxisKind::Logarithmic : AxisKind::Linear;
    in.threePoint = m_threePoint->isChecked();
    const int used = in.threePoint ? 3 : 4;
    for (int k = 0; k < used; ++k) {
        const QString name = QString::fromLatin1(kRefNames[in.threePoint ? 1 : 0][k]);
        // The first missing click or unparsable value stops reading, with a message naming that
        // row. applyCalibration then keeps its previous calibration.
        if (!m_refs[static_cast<size_t>(k)]) {
            prompter().error(Latin1(QStringLiteral("Click the reference point %1 on the picture.").arg(name)));
            return false;
        }
        FigureReference r{*m_refs[static_cast<size_t>(k)], 0.0, 0.0};
        const bool wantX = in.threePoint || k < 2;
        const bool wantY = in.threePoint || k >= 2;
        // One loop body serves both coordinates. Each tuple pairs whether the row needs that
        // value, the field it comes from and where the parsed number goes.
        for (const auto& [want, edit, target] :
             {std::tuple{wantX, m_refX[k], &r.x}, std::tuple{wantY, m_refY[k], &r.y}}) {
            if (!want)
                continue;
            const auto v = ParseNumber(Latin1(edit->text()));
            if (!v) {
                prompter().error(Latin1(QStringLiteral("Type the value of the reference point %1.").arg(name)));
                edit->setFocus();
                return false;
            }
            *target = *v;
        }
        // Three-point rows go to points in row order. Otherwise rows 0 and 1 become the X
        // references and rows 2 and 3 the Y references. loadFigure restores rows in this same
        // order.
        if (in.threePoint)
            in.points.push_back(r);
        else
            (k < 2 ? in.xReferences : in.yReferences).push_back(r);
    }
    return true;
}

bool FigureDigitiser::applyCalibration()
{
    CalibrationInput in;
    if (!readCalibration(in))
        return false;
    std::string error;
    // Solve reports a failure through error, which is shown as it stands.
    auto solved = FigureCalibration::Solve(in, error);
    if (!solved) {
        prompter().error(error);
        return false;
    }
    m_calibration = std::move(solved);
    m_dirty = true;
    // Check results computed with the old calibration are dropped. A successful calibration then
    // switches straight to digitising.
    m_checks.clear();
    emit calibrationChanged();
    setMode(Mode::Digitise);
    return true;
}

// Maps the four picture corners into data and returns their bounding box, lower corner first. For
// a rotated scan every corner counts. The result is empty without a calibration or a picture.
std::optional<std::pair<DataPoint, DataPoint>> FigureDigitiser::pictureRange() const
{
    if (!m_calibration || m_picture.isNull())
        return std::nullopt;
    double x0 = HUGE_VAL, x1 = -HUGE_VAL, y0 = HUGE_VAL, y1 = -HUGE_VAL;
    for (const PixelPoint p : {PixelPoint{0, 0}, PixelPoint{double(m_picture.width()), 0},
                               PixelPoint{0, double(m_picture.height())},
                               PixelPoint{double(m_picture.width()), double(m_picture.height())}}) {
        const DataPoint d = m_calibration->toData(p);
        x0 = std::min(x0, d.x);
        x1 = std::max(x1, d.x);
        y0 = std::min(y0, d.y);
        y1 = std::max(y1, d.y);
    }
    return std::pair{DataPoint{x0, y0}, DataPoint{x1, y1}};
}

// --- mapping -----------------------------------------------------------------------

QRectF FigureDigitiser::fittedPicture() const
{
    const QRect r = axisRect()->rect();
    if (m_picture.isNull() || r.isEmpty())
        return {};
    // Fits the picture inside the axis rect, keeping its aspect ratio, and centres it. A 400×200
    // picture in a 600×600 rect scales by 1.5 to 600×300 and sits 150 pixels from the top.
    const double scale = std::min(double(r.width()) / m_picture.width(), double(r.height()) / m_picture.height());
    const QSizeF size(m_picture.width() * scale, m_picture.height() * scale);
    return {QPointF(r.left() + (r.width() - size.width()) / 2.0, r.top() + (r.height() - size.height()) / 2.0), size};
}

std::optional<DataPoint> FigureDigitiser::dataAt(QPointF w) const
{
    QCPAxisRect* rect = axisRect();
    if (!rect)
        return std::nullopt;
    // Uses the bottom and left axes of the first axis rect.
    return DataPoint{rect->axis(QCPAxis::atBottom)->pixelToCoord(w.x()), rect->axis(QCPAxis::atLeft)->pixelToCoord(w.y())};
}

std::optional<PixelPoint> FigureDigitiser::pictureAt(QPointF w) const
{
    if (m_picture.isNull())
        return std::nullopt;
    // Before calibration, or while calibrating, widget and picture pixels are related through the
    // fitted rectangle. Otherwise they go through the plot's axes and the calibration.
    if (m_mode == Mode::Calibrate || !m_calibration) {
        const QRectF f = fittedPicture();
        if (f.isEmpty())
            return std::nullopt;
        // A single factor serves both directions, because the fit keeps the aspect ratio.
        const QPointF p = (w - f.topLeft()) * (m_picture.width() / f.width());
        return PixelPoint{p.x(), p.y()};
    }
    const auto d = dataAt(w);
    // A data point that toPixel cannot map gives no picture pixel.
    return d ? m_calibration->toPixel(*d) : std::nullopt;
}

std::optional<QPointF> FigureDigitiser::widgetAt(PixelPoint p) const
{
    if (m_picture.isNull())
        return std::nullopt;
    if (m_mode == Mode::Calibrate || !m_calibration) {
        const QRectF f = fittedPicture();
        if (f.isEmpty())
            return std::nullopt;
        // The inverse of the fitted-rectangle mapping in pictureAt.
        return f.topLeft() + QPointF(p.x, p.y) * (f.width() / m_picture.width());
    }
    const DataPoint d = m_calibration->toData(p);
    QCPAxisRect* rect = axisRect();
    const double x = rect->axis(QCPAxis::atBottom)->coordToPixel(d.x);
    const double y = rect->axis(QCPAxis::atLeft)->coordToPixel(d.y);
    // A non-finite pixel gives no widget point, so callers skip that mark.
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return QPointF(x, y);
}

// --- drawing -----------------------------------------------------------------------

void FigureDigitiser::drawPicture(QCPPainter* painter)
{
    if (!drawsPicture())
        return;
    QCPAxisRect* rect = axisRect();
    const QRect r = rect->rect();
    if (r.isEmpty())
        return;
    painter->save();
    // The picture is drawn at 75% opacity in both branches. save and restore keep this setting
    // from reaching later drawing.
    painter->setOpacity(0.75);
    if (m_mode == Mode::Calibrate || !m_calibration) {
        // Nearest-pixel scaling while the picture is only fitted, not calibrated.
        painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter->drawImage(fittedPicture(), m_picture);
        painter->restore();
        return;
    }
    // The picture in data coordinates: the axes are separable, so each screen
    // column gives an X coordinate and each row a Y coordinate, and the
    // picture pixel is an affine function of the two.
    const FigureCalibration& c = *m_calibration;
    QCPAxis* bottom = rect->axis(QCPAxis::atBottom);
    QCPAxis* left = rect->axis(QCPAxis::atLeft);
    // u holds the calibration's X coordinate for each screen column's centre, and v the Y
    // coordinate for each row's centre. NAN marks a column or row with no coordinate.
    std::vector<double> u(static_cast<size_t>(r.width())), v(static_cast<size_t>(r.height()));
    for (int i = 0; i < r.width(); ++i)
        u[static_cast<size_t>(i)] = c.xCoordinate(bottom->pixelToCoord(r.left() + i + 0.5)).value_or(NAN);
    for (int j = 0; j < r.height(); ++j)
        v[static_cast<size_t>(j)] = c.yCoordinate(left->pixelToCoord(r.top() + j + 0.5)).value_or(NAN);
    // Three grid points give the affine map: pixel = origin + u·(du − origin) + v·(dv − origin).
    const PixelPoint origin = c.pixelOfCoordinates(0.0, 0.0);
    const PixelPoint du = c.pixelOfCoordinates(1.0, 0.0);
    const PixelPoint dv = c.pixelOfCoordinates(0.0, 1.0);
    const double ux = du.x - origin.x, uy = du.y - origin.y, vx = dv.x - origin.x, vy = dv.y - origin.y;
    QImage out(r.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    const int w = m_picture.width(), h = m_picture.height();
    for (int j = 0; j < r.height(); ++j) {
        const double vj = v[static_cast<size_t>(j)];
        if (!std::isfinite(vj))
            continue;
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(j));
        // The row's share of the affine map is computed once per row.
        const double bx = origin.x + vx * vj, by = origin.y + vy * vj;
        for (int i = 0; i < r.width(); ++i) {
            const double ui = u[static_cast<size_t>(i)];
            if (!std::isfinite(ui))
                continue;
            const double px = bx + ux * ui, py = by + uy * ui;
            // Screen pixels that map outside the picture stay transparent.
            if (px < 0.0 || py < 0.0 || px >= w || py >= h)
                continue;
            // Nearest-neighbour sampling by truncation. The picture and out share one pixel
            // format, so pixels are copied as they are. Every redraw walks every pixel of the axis
            // rect.
            line[i] = reinterpret_cast<const QRgb*>(m_picture.constScanLine(int(py)))[int(px)];
        }
    }
    painter->drawImage(r.topLeft(), out);
    painter->restore();
}

void FigureDigitiser::drawMarks(QCPPainter* painter)
{
    if (m_picture.isNull())
        return;
    painter->save();
    // While calibrating, only the clicked reference points are drawn: magenta crosses labelled
    // with their row's caption.
    if (m_mode == Mode::Calibrate) {
        const int used = m_threePoint->isChecked() ? 3 : 4;
        for (int k = 0; k < used; ++k) {
            if (!m_refs[static_cast<size_t>(k)])
                continue;
            const auto w = widgetAt(*m_refs[static_cast<size_t>(k)]);
            if (!w)
                continue;
            painter->setPen(QPen(Qt::magenta, 1.5));
            painter->drawLine(*w - QPointF(8, 0), *w + QPointF(8, 0));
            painter->drawLine(*w - QPointF(0, 8), *w + QPointF(0, 8));
            painter->drawText(*w + QPointF(5, -5), m_refButtons[k]->text());
        }
        painter->restore();
        return;
    }
    // Without a calibration no sets or check results are drawn.
    if (!m_calibration) {
        painter->restore();
        return;
    }
    for (size_t s = 0; s < m_sets.sets().size(); ++s) {
        const DigitisedSet& set = m_sets.sets()[s];
        const QColor colour = colourOf(set.colour);
        for (size_t k = 0; k < set.points.size(); ++k) {
            const DigitisedPoint& p = set.points[k];
            PixelPoint at = p.at;
            // The dragged point is drawn under the mouse, not at its stored place, until
            // mouseRelease moves it.
            if (m_dragging && m_dragging->set == int(s) && m_dragging->point == int(k))
                if (const auto q = pictureAt(m_dragTo))
                    at = *q;
            const auto w = widgetAt(at);
            if (!w)
                continue;
            painter->setPen(QPen(colour, 1.5));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(QRectF(*w - QPointF(4, 4), QSizeF(8, 8)));
            // Each error end that is present is joined to its point and capped. Y ends get a short
            // horizontal cap and X ends a vertical one.
            for (const ErrorEnd e : {ErrorEnd::YLow, ErrorEnd::YHigh, ErrorEnd::XLow, ErrorEnd::XHigh}) {
                if (const auto& end = p.end(e))
                    if (const auto we = widgetAt(*end)) {
                        painter->drawLine(*w, *we);
                        const bool vertical = e == ErrorEnd::YLow || e == ErrorEnd::YHigh;
                        const QPointF cap = vertical ? QPointF(4, 0) : QPointF(0, 4);
                        painter->drawLine(*we - cap, *we + cap);
                    }
            }
        }
    }
    // Flagged points of the last check.
    painter->setPen(QPen(Qt::red, 2));
    painter->setBrush(Qt::NoBrush);
    QCPAxisRect* rect = axisRect();
    // Check results are in data coordinates, so they are placed through the axes and circled with
    // radius 9.
    for (const PointCheck& c : m_checks) {
        if (!c.flagged)
            continue;
        const double x = rect->axis(QCPAxis::atBottom)->coordToPixel(c.point.x);
        const double y = rect->axis(QCPAxis::atLeft)->coordToPixel(c.point.y);
        if (std::isfinite(x) && std::isfinite(y))
            painter->drawEllipse(QPointF(x, y), 9, 9);
    }
    painter->restore();
}

void FigureDigitiser::updateMagnifier(QPointF w)
{
    // No magnifier in Off mode, where pictureAt gives nothing, or when the mouse is outside the
    // axis rect.
    const auto p = m_mode == Mode::Off ? std::nullopt : pictureAt(w);
    if (!p || !axisRect()->rect().contains(w.toPoint())) {
        m_magnifier->hide();
        return;
    }
    QImage view(kMagnified, kMagnified, QImage::Format_ARGB32);
    view.fill(Qt::white);
    {
        QPainter painter(&view);
        // The picture is offset so that pixel p lands at the centre of the 31-pixel view. Any area
        // beyond the picture stays white.
        painter.drawImage(QPointF(kMagnified / 2.0 - p->x, kMagnified / 2.0 - p->y), m_picture);
    }
    // Scaled from 31 to 124 pixels, four to one, with QImage's default fast transformation, so
    // picture pixels stay square blocks.
    QPixmap big = QPixmap::fromImage(view.scaled(kMagnifierSize, kMagnifierSize));
    {
        QPainter painter(&big);
        painter.setPen(QPen(Qt::red, 1));
        painter.drawLine(kMagnifierSize / 2, 0, kMagnifierSize / 2, kMagnifierSize);
        painter.drawLine(0, kMagnifierSize / 2, kMagnifierSize, kMagnifierSize / 2);
    }
    m_magnifier->setPixmap(big);
    // Beside the mouse, on the side with room.
    QPoint at = w.toPoint() + QPoint(20, 20);
    if (at.x() + kMagnifierSize > m_plot->width())
        at.setX(int(w.x()) - 20 - kMagnifierSize);
    if (at.y() + kMagnifierSize > m_plot->height())
        at.setY(int(w.y()) - 20 - kMagnifierSize);
    m_magnifier->move(at);
    m_magnifier->show();
    m_magnifier->raise();
}

// --- mouse -------------------------------------------------------------------------

void FigureDigitiser::mousePress(QMouseEvent* e)
{
    if (m_mode == Mode::Off)
        return;
    const QPointF w = e->position();
    // Shift hands this press to the plot's zoom rectangle instead of placing a point. The next
    // press without Shift switches zoom off again.
    if (e->modifiers() & Qt::ShiftModifier) {
        m_plot->setSelectionRectMode(QCP::srmZoom);
        return;
    }
    m_plot->setSelectionRectMode(QCP::srmNone);
    if (!axisRect()->rect().contains(w.toPoint()))
        return;
    const auto p = pictureAt(w);
    if (!p)
        return;
    // While calibrating, a left click sets the active reference row. Other buttons do nothing.
    if (m_mode == Mode::Calibrate) {
        if (e->button() == Qt::LeftButton)
            setReference(m_activeRef, *p);
        return;
    }
    // The nearest point within reach, in widget pixels.
    std::optional<Digitisation::Hit> hit;
    // Starting best at the radius keeps only points within 6 widget pixels. With <=, an equally
    // near later point wins.
    double best = kHitRadius;
    for (size_t s = 0; s < m_sets.sets().size(); ++s)
        for (size_t k = 0; k < m_sets.sets()[s].points.size(); ++k)
            if (const auto q = widgetAt(m_sets.sets()[s].points[k].at)) {
                const double d = std::hypot(q->x() - w.x(), q->y() - w.y());
                if (d <= best) {
                    best = d;
                    hit = Digitisation::Hit{int(s), int(k)};
                }
            }
    // A right click deletes the nearest point within reach and drops pending error-bar clicks. A
    // right click on empty picture does nothing.
    if (e->button() == Qt::RightButton) {
        if (hit) {
            m_sets.deletePoint(hit->set, hit->point);
            m_pendingEnds.clear();
            touched();
        }
        return;
    }
    if (e->button() != Qt::LeftButton)
        return;
    // While error-bar ends are pending, a left click sets the next end of the last added point
    // instead of adding a point: YHigh, YLow, then XLow, XHigh.
    if (!m_pendingEnds.empty()) {
        m_sets.setErrorEnd(m_sets.current(), m_pendingPoint, m_pendingEnds.front(), *p);
        m_pendingEnds.erase(m_pendingEnds.begin());
        touched();
        return;
    }
    // A press on an existing point starts a drag. mouseRelease finishes it.
    if (hit) {
        m_dragging = hit;
        m_dragTo = w;
        return;
    }
    // addPoint returns the new point's index in the current set. That index is kept for the
    // error-bar clicks that follow.
    m_pendingPoint = m_sets.addPoint(*p);
    if (m_clicks->currentIndex() >= 1)
        m_pendingEnds = {ErrorEnd::YHigh, ErrorEnd::YLow};
    if (m_clicks->currentIndex() >= 2)
        m_pendingEnds.insert(m_pendingEnds.end(), {ErrorEnd::XLow, ErrorEnd::XHigh});
    touched();
}

void FigureDigitiser::mouseMove(QMouseEvent* e)
{
    const QPointF w = e->position();
    // With no mode or no picture there is no readout and no magnifier.
    if (m_mode == Mode::Off || m_picture.isNull()) {
        m_magnifier->hide();
        return;
    }
    if (m_mode == Mode::Calibrate) {
        if (const auto p = pictureAt(w))
            m_coordinates->setText(QStringLiteral("Picture: %1, %2").arg(p->x, 0, 'f', 1).arg(p->y, 0, 'f', 1));
    } else if (const auto d = dataAt(w)) {
        m_coordinates->setText(QStringLiteral("X: %1   Y: %2").arg(d->x, 0, 'g', 6).arg(d->y, 0, 'g', 6));
    }
    if (m_dragging) {
        m_dragTo = w;
        // A queued replot merges the many move events of a drag into one redraw.
        m_plot->replot(QCustomPlot::rpQueuedReplot);
    }
    updateMagnifier(w);
}

void FigureDigitiser::mouseRelease(QMouseEvent* e)
{
    if (!m_dragging)
        return;
    const Digitisation::Hit hit = *m_dragging;
    m_dragging.reset();
    const QPointF w = e->position();
    // The release is compared with the point's stored place in widget pixels.
    const auto start = widgetAt(m_sets.sets()[size_t(hit.set)].points[size_t(hit.point)].at);
    // A click on a point without moving it leaves it alone.
    if (start && std::hypot(start->x() - w.x(), start->y() - w.y()) < 1.0) {
        // Only changed is emitted, so the figure is not marked for saving.
        emit changed();
        return;
    }
    // If the release maps to no picture pixel, the point stays where it was.
    if (const auto p = pictureAt(w)) {
        m_sets.movePoint(hit.set, hit.point, *p);
        touched();
    }
}

// --- check, table, automatic helper ------------------------------------------------

bool FigureDigitiser::showOnFigure()
{
    if (!m_calibration || m_picture.isNull()) {
        prompter().error("Load and calibrate the figure before checking against it.");
        return false;
    }
    // m_tablePoints supplies the chart's plotted points. Without a provider there are none, and
    // the check is refused.
    const std::vector<DataPoint> table = m_tablePoints ? m_tablePoints() : std::vector<DataPoint>{};
    if (table.empty()) {
        prompter().error("The chart shows no points to check.");
        return false;
    }
    std::vector<DataPoint> digitised;
    // All sets are pooled, so each plotted point is measured against the nearest digitised point
    // of any set.
    for (const auto& set : m_sets.values(*m_calibration))
        for (const DigitisedValue& v : set)
            digitised.push_back(v.point);
    // The tolerance is a per cent of the axis spans the calibration gives for the whole picture.
    m_checks = CheckAgainstFigure(table, digitised, *m_calibration,
                                  m_calibration->spans(m_picture.width(), m_picture.height()), m_tolerance);
    m_checkList->clear();
    int flagged = 0;
    for (const PointCheck& c : m_checks) {
        auto* item = new QListWidgetItem(FromLatin1(PointCheckText(c, m_tolerance)), m_checkList);
        if (c.flagged) {
            ++flagged;
            item->setForeground(Qt::red);
        }
    }
    // The title reads, for example, "3 of 40 points flagged".
    m_checkBox->setTitle(QStringLiteral("Check against the Figure: %1 of %2 points flagged")
                             .arg(flagged)
                             .arg(m_checks.size()));
    m_checkBox->show();
    emit changed();
    return true;
}

bool FigureDigitiser::toDataTable()
{
    if (!m_services.table) {
        prompter().error("Open the chart from a Data Table to write points into it.");
        return false;
    }
    if (!m_calibration || m_sets.pointCount() == 0) {
        prompter().error("No points have been digitised.");
        return false;
    }
    // The dialog starts from options proposed from the sets and calibration, and is told whether
    // the table already holds data.
    FigureToTableDialog dlg(ProposedTableOptions(m_sets, *m_calibration), !m_services.table->isEmpty(),
                            m_services.dictionary, prompter(), this);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    std::string error;
    if (!WriteFigureToTable(*m_services.table, m_sets, *m_calibration, dlg.options(), error)) {
        prompter().error(error);
        return false;
    }
    // After a successful write the table's owner is notified and the figure is saved. A failed
    // save shows its own message but does not undo the write.
    if (m_services.tableChanged)
        m_services.tableChanged();
    (void)saveFigure();
    return true;
}

void FigureDigitiser::followColour()
{
    // The current set's last point is the seed whose colour FollowCurve traces.
    if (!m_calibration || m_sets.currentSet().points.empty()) {
        prompter().error("Click one point on the curve first: its colour is followed.");
        return;
    }
    const PixelPoint start = m_sets.currentSet().points.back().at;
    const int x = int(start.x), y = int(start.y);
    // A seed outside the picture does nothing.
    if (x < 0 || y < 0 || x >= m_picture.width() || y >= m_picture.height())
        return;
    // Copies the picture into row-major 0xRRGGBB values at index y·width + x, dropping the alpha
    // byte.
    std::vector<Rgb> pixels(static_cast<size_t>(m_picture.width()) * static_cast<size_t>(m_picture.height()));
    for (int j = 0; j < m_picture.height(); ++j) {
        const auto* line = reinterpret_cast<const QRgb*>(m_picture.constScanLine(j));
        for (int i = 0; i < m_picture.width(); ++i)
            pixels[static_cast<size_t>(j) * static_cast<size_t>(m_picture.width()) + static_cast<size_t>(i)] =
                line[i] & 0xFFFFFFu;
    }
    const RgbPicture picture{pixels, m_picture.width(), m_picture.height()};
    const std::vector<PixelPoint> proposed = FollowCurve(picture, start, CurveFollowOptions{});
    if (proposed.empty()) {
        prompter().information("No curve of that colour continues from the last point.");
        return;
    }
    // The proposed points are appended to the current set in the order FollowCurve returns them.
    m_sets.addPoints(proposed);
    touched();
}

// --- file ----------------------------------------------------------------------------

bool FigureDigitiser::saveFigure()
{
    // With nothing changed or no picture, success is reported without writing.
    if (!m_dirty || m_picture.isNull())
        return true;
    if (m_services.entryPath.empty())
        return true; // an entry never saved has no place for its figure yet
    const FigurePaths paths = FigurePathsFor(m_services.entryPath);
    // The PNG is rewritten only when the picture itself changed. QSaveFile commits it in one step,
    // so a failed write leaves any earlier file in place.
    if (m_pictureDirty) {
        QSaveFile file(PathText(paths.image));
        if (!file.open(QIODevice::WriteOnly) || !m_picture.save(&file, "PNG") || !file.commit()) {
            prompter().error(Latin1(QStringLiteral("The figure could not be written to %1.").arg(PathText(paths.image))));
            return false;
        }
    }
    FigureRecord f;
    // Only the image's file name is stored. loadFigure resolves it against the record file's
    // folder.
    f.imageName = Latin1(QFileInfo(PathText(paths.image)).fileName());
    f.imageWidth = m_picture.width();
    f.imageHeight = m_picture.height();
    if (m_calibration)
        f.calibration = m_calibration->input();
    f.sets = m_sets.sets();
    f.tolerancePercent = m_tolerance;
    std::string error;
    if (!SaveFigureFile(paths.json, f, error)) {
        prompter().error("The figure could not be saved: " + error);
        return false;
    }
    // Cleared only after both writes succeed, so after a failure the next save tries again.
    m_dirty = m_pictureDirty = false;
    return true;
}

bool FigureDigitiser::loadFigure()
{
    // Returns false with no message when the entry has no path or no saved figure, so the caller
    // can treat that as nothing to load.
    if (m_services.entryPath.empty())
        return false;
    const FigurePaths paths = FigurePathsFor(m_services.entryPath);
    if (!QFileInfo::exists(PathText(paths.json)))
        return false;
    FigureRecord f;
    std::string error;
    if (!LoadFigureFile(paths.json, f, error)) {
        prompter().error(error);
        return false;
    }
    const QString image = QFileInfo(PathText(paths.json)).dir().filePath(FromLatin1(f.imageName));
    QImage picture(image);
    if (picture.isNull()) {
        prompter().error(Latin1(QStringLiteral("The figure's picture %1 cannot be read.").arg(image)));
        return false;
    }
    // setPicture clears the calibration and sets and marks everything for saving. The lines below
    // restore them from the record and then clear the marks.
    setPicture(picture);
    m_tolerance = f.tolerancePercent;
    {
        // Signals are blocked, so restoring the tolerance neither marks the figure dirty nor
        // reruns a check.
        const QSignalBlocker block(m_toleranceBox);
        m_toleranceBox->setValue(m_tolerance);
    }
    if (f.calibration) {
        const CalibrationInput& in = *f.calibration;
        {
            // Blocked, because its toggled handler would erase the references about to be
            // restored.
            const QSignalBlocker block(m_threePoint);
            m_threePoint->setChecked(in.threePoint);
        }
        m_xKind->setCurrentIndex(in.xKind == AxisKind::Logarithmic ? 1 : 0);
        m_yKind->setCurrentIndex(in.yKind == AxisKind::Logarithmic ? 1 : 0);
        // References go back to rows in the order readCalibration builds them: the three points,
        // or the X references followed by the Y references.
        std::vector<FigureReference> refs = in.threePoint ? in.points : in.xReferences;
        if (!in.threePoint)
            refs.insert(refs.end(), in.yReferences.begin(), in.yReferences.end());
        for (size_t k = 0; k < refs.size() && k < 4; ++k) {
            m_refs[k] = refs[k].pixel;
            // Both fields are filled for every row. syncCalibrationFields hides the ones the
            // scheme does not use.
            m_refX[k]->setText(numberText(refs[k].x));
            m_refY[k]->setText(numberText(refs[k].y));
        }
        std::string why;
        // A recorded calibration that no longer solves leaves the figure uncalibrated, without a
        // message.
        m_calibration = FigureCalibration::Solve(in, why);
    }
    m_sets.assign(f.sets);
    // What was just loaded matches the files, so nothing is pending for saving.
    m_dirty = m_pictureDirty = false;
    syncCalibrationFields();
    syncSets();
    // Starts in Off mode. The picture shows only if the calibration was restored.
    setMode(Mode::Off);
    emit calibrationChanged();
    return true;
}

} // namespace caldera

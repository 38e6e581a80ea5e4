#pragma once

#include "chart/chartmodel.h"
#include "chart/figurecalibration.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

// The clicked ends of a point's error bars, in picture pixels.
enum class ErrorEnd { YLow, YHigh, XLow, XHigh };

// One digitised point, kept in picture pixels so that a corrected
// calibration moves every point with the picture.
struct DigitisedPoint {
    PixelPoint at;
    std::optional<PixelPoint> yLow, yHigh, xLow, xHigh;

    [[nodiscard]] std::optional<PixelPoint>& end(ErrorEnd e);
    [[nodiscard]] const std::optional<PixelPoint>& end(ErrorEnd e) const;
};

// The points of one curve of the figure with its colour and the value of the
// parameter it was drawn for (the angle of that curve, say).
struct DigitisedSet {
    std::string name;
    Rgb colour = 0;
    std::string parameter;
    std::vector<DigitisedPoint> points;
};

// A point with its error bars in data units: the half-widths of the bars
// (absolute), empty where no end was clicked.
struct DigitisedValue {
    DataPoint point;
    std::optional<double> yError, xError;
};
// With one end clicked the bar is taken as symmetric about the point.
[[nodiscard]] DigitisedValue ValueOf(const DigitisedPoint& p, const FigureCalibration& calibration);

// The digitised sets of a figure with the editing commands of "Digitise"
// mode; every command can be undone.
class Digitisation {
public:
    Digitisation();

    [[nodiscard]] const std::vector<DigitisedSet>& sets() const { return m_sets; }
    [[nodiscard]] int current() const { return m_current; }
    [[nodiscard]] const DigitisedSet& currentSet() const { return m_sets[static_cast<size_t>(m_current)]; }
    [[nodiscard]] int pointCount() const;

    // Replaces everything (a figure read from its file); the undo history goes.
    void assign(std::vector<DigitisedSet> sets);
    void setCurrent(int set);
    // A new empty set with the next palette colour; it becomes current.
    int addSet();
    void removeSet(int set);
    void setParameter(int set, const std::string& parameter);
    void setColour(int set, Rgb colour);

    // Index of the new point in the current set.
    int addPoint(PixelPoint at);
    // Several points into the current set in one step (the automatic helper's).
    void addPoints(const std::vector<PixelPoint>& at);
    void movePoint(int set, int point, PixelPoint to);
    void deletePoint(int set, int point);
    void setErrorEnd(int set, int point, ErrorEnd end, PixelPoint at);

    // The point nearest to `at` within `radius` pixels, over all sets.
    struct Hit {
        int set = -1;
        int point = -1;
    };
    [[nodiscard]] std::optional<Hit> pointNear(PixelPoint at, double radius) const;

    [[nodiscard]] bool canUndo() const { return !m_undo.empty(); }
    void undo();

    // The sets' points in data units, each set sorted by increasing x.
    [[nodiscard]] std::vector<std::vector<DigitisedValue>> values(const FigureCalibration& calibration) const;

private:
    void remember();
    [[nodiscard]] bool valid(int set, int point) const;

    std::vector<DigitisedSet> m_sets;
    int m_current = 0;
    struct Snapshot {
        std::vector<DigitisedSet> sets;
        int current = 0;
    };
    std::vector<Snapshot> m_undo;
};

} // namespace caldera

/*
 * Keeps the digitised point sets of a figure in picture pixels and applies the Digitise-mode edits
 * to them. Each change first calls remember(), which pushes a copy of all sets and the current
 * index, so undo() restores the whole state in one step; assign() replaces everything and clears
 * that history. There is always at least one set, and after assign, addSet, removeSet, setCurrent
 * and undo m_current indexes an existing set. Editing methods that take indices ignore
 * out-of-range ones. Conversion to data units happens only on request: ValueOf maps one point and
 * its bar ends through a calibration, and values() does so for every set, sorted by x.
 */
#include "chart/digitisation.h"

#include <algorithm>
#include <cmath>

namespace caldera {

namespace {

// Enough to undo a working session's slips without keeping every state.
constexpr size_t kUndoDepth = 200;

// Display names count from 1 while indices count from 0: setName(0) is "Set 1".
std::string setName(int k) { return "Set " + std::to_string(k + 1); }

} // namespace

// Maps an ErrorEnd to its optional end; XHigh leaves the switch and reaches the final return, so
// every enumerator yields a reference.
std::optional<PixelPoint>& DigitisedPoint::end(ErrorEnd e)
{
    switch (e) {
    case ErrorEnd::YLow: return yLow;
    case ErrorEnd::YHigh: return yHigh;
    case ErrorEnd::XLow: return xLow;
    case ErrorEnd::XHigh: break;
    }
    return xHigh;
}

// Reuses the non-const overload; the cast only lends it access, and the result goes back as const.
const std::optional<PixelPoint>& DigitisedPoint::end(ErrorEnd e) const
{
    return const_cast<DigitisedPoint*>(this)->end(e);
}

DigitisedValue ValueOf(const DigitisedPoint& p, const FigureCalibration& calibration)
{
    DigitisedValue v;
    v.point = calibration.toData(p.at);
    // Half-width of one bar in data units, measured along one axis only: ends at y 2 and 6 give 2,
    // and a single end at 3 about a centre of 5 also gives 2, the bar being taken as mirrored.
    const auto halfWidth = [&calibration](const std::optional<PixelPoint>& a, const std::optional<PixelPoint>& b,
                                          double centre, bool vertical) -> std::optional<double> {
        const auto along = [&](const PixelPoint& q) {
            const DataPoint d = calibration.toData(q);
            return vertical ? d.y : d.x;
        };
        if (a && b)
            return std::abs(along(*b) - along(*a)) / 2.0;
        if (a)
            return std::abs(along(*a) - centre);
        if (b)
            return std::abs(along(*b) - centre);
        return std::nullopt;
    };
    v.yError = halfWidth(p.yLow, p.yHigh, v.point.y, true);
    v.xError = halfWidth(p.xLow, p.xHigh, v.point.x, false);
    return v;
}

// Starting through assign gives the single default set, current 0 and an empty history.
Digitisation::Digitisation() { assign({}); }

int Digitisation::pointCount() const
{
    int n = 0;
    for (const DigitisedSet& s : m_sets)
        n += static_cast<int>(s.points.size());
    return n;
}

void Digitisation::assign(std::vector<DigitisedSet> sets)
{
    m_sets = std::move(sets);
    // An empty list still gets one set, so currentSet() and addPoint always have a set to index.
    if (m_sets.empty())
        m_sets.push_back({setName(0), CurveColour(0), {}, {}});
    m_current = 0;
    m_undo.clear();
}

// At kUndoDepth snapshots the oldest is dropped before the new one is pushed, so the history stays
// bounded.
void Digitisation::remember()
{
    if (m_undo.size() == kUndoDepth)
        m_undo.erase(m_undo.begin());
    m_undo.push_back({m_sets, m_current});
}

bool Digitisation::valid(int set, int point) const
{
    return set >= 0 && set < static_cast<int>(m_sets.size()) && point >= 0 &&
           point < static_cast<int>(m_sets[static_cast<size_t>(set)].points.size());
}

// Out-of-range indices are ignored and the current set stays.
void Digitisation::setCurrent(int set)
{
    if (set >= 0 && set < static_cast<int>(m_sets.size()))
        m_current = set;
}

int Digitisation::addSet()
{
    // The snapshot is taken before the push, so undo removes the new set and restores the previous
    // current set.
    remember();
    const int k = static_cast<int>(m_sets.size());
    // The colour comes from the palette by the set's index, so a third set gets CurveColour(2).
    m_sets.push_back({setName(k), CurveColour(k), {}, {}});
    m_current = k;
    return k;
}

void Digitisation::removeSet(int set)
{
    if (set < 0 || set >= static_cast<int>(m_sets.size()))
        return;
    remember();
    m_sets.erase(m_sets.begin() + set);
    // Removing the only set leaves a fresh "Set 1" in its place.
    if (m_sets.empty())
        m_sets.push_back({setName(0), CurveColour(0), {}, {}});
    // Clamps the current index into range: with three sets and current 2, removing any one leaves
    // current 1.
    m_current = std::min(m_current, static_cast<int>(m_sets.size()) - 1);
}

void Digitisation::setParameter(int set, const std::string& parameter)
{
    // An unchanged parameter returns before remember(), so retyping the same text adds no undo
    // step.
    if (set < 0 || set >= static_cast<int>(m_sets.size()) || m_sets[static_cast<size_t>(set)].parameter == parameter)
        return;
    remember();
    m_sets[static_cast<size_t>(set)].parameter = parameter;
}

void Digitisation::setColour(int set, Rgb colour)
{
    if (set < 0 || set >= static_cast<int>(m_sets.size()))
        return;
    remember();
    m_sets[static_cast<size_t>(set)].colour = colour;
}

// Appends to the current set with no error ends; the returned index is the point's position in
// that set.
int Digitisation::addPoint(PixelPoint at)
{
    remember();
    auto& points = m_sets[static_cast<size_t>(m_current)].points;
    points.push_back({at, {}, {}, {}, {}});
    return static_cast<int>(points.size()) - 1;
}

void Digitisation::addPoints(const std::vector<PixelPoint>& at)
{
    // An empty batch records nothing; otherwise one snapshot covers the whole batch, so one undo
    // removes all of its points.
    if (at.empty())
        return;
    remember();
    auto& points = m_sets[static_cast<size_t>(m_current)].points;
    for (const PixelPoint& p : at)
        points.push_back({p, {}, {}, {}, {}});
}

void Digitisation::movePoint(int set, int point, PixelPoint to)
{
    if (!valid(set, point))
        return;
    remember();
    DigitisedPoint& p = m_sets[static_cast<size_t>(set)].points[static_cast<size_t>(point)];
    // The bars travel with their point.
    const double dx = to.x - p.at.x, dy = to.y - p.at.y;
    // Each clicked end is shifted by the same offset; ends never clicked stay empty.
    for (ErrorEnd e : {ErrorEnd::YLow, ErrorEnd::YHigh, ErrorEnd::XLow, ErrorEnd::XHigh})
        if (auto& end = p.end(e))
            *end = {end->x + dx, end->y + dy};
    p.at = to;
}

void Digitisation::deletePoint(int set, int point)
{
    if (!valid(set, point))
        return;
    remember();
    auto& points = m_sets[static_cast<size_t>(set)].points;
    points.erase(points.begin() + point);
}

void Digitisation::setErrorEnd(int set, int point, ErrorEnd end, PixelPoint at)
{
    if (!valid(set, point))
        return;
    remember();
    m_sets[static_cast<size_t>(set)].points[static_cast<size_t>(point)].end(end) = at;
}

// The best distance starts at the radius, so farther points never count; with <= a point exactly
// at the radius counts, and among equal distances the one found last (higher set, then higher
// index) wins.
std::optional<Digitisation::Hit> Digitisation::pointNear(PixelPoint at, double radius) const
{
    std::optional<Hit> best;
    double bestDistance = radius;
    for (size_t s = 0; s < m_sets.size(); ++s)
        for (size_t k = 0; k < m_sets[s].points.size(); ++k) {
            const PixelPoint& p = m_sets[s].points[k].at;
            const double d = std::hypot(p.x - at.x, p.y - at.y);
            if (d <= bestDistance) {
                bestDistance = d;
                best = Hit{static_cast<int>(s), static_cast<int>(k)};
            }
        }
    return best;
}

// Restores the latest snapshot, sets and current index together, and drops it; with no history
// nothing changes.
void Digitisation::undo()
{
    if (m_undo.empty())
        return;
    m_sets = std::move(m_undo.back().sets);
    m_current = m_undo.back().current;
    m_undo.pop_back();
}

std::vector<std::vector<DigitisedValue>> Digitisation::values(const FigureCalibration& calibration) const
{
    std::vector<std::vector<DigitisedValue>> out;
    out.reserve(m_sets.size());
    for (const DigitisedSet& s : m_sets) {
        std::vector<DigitisedValue> v;
        v.reserve(s.points.size());
        for (const DigitisedPoint& p : s.points)
            v.push_back(ValueOf(p, calibration));
        // A stable sort keeps click order among points of equal x.
        std::stable_sort(v.begin(), v.end(),
                         [](const DigitisedValue& a, const DigitisedValue& b) { return a.point.x < b.point.x; });
        out.push_back(std::move(v));
    }
    return out;
}

} // namespace caldera

// Calibrating a scanned figure, digitising it, checking a table against it,
// writing the points into a data table and keeping the figure in its file.
#include "chart/curvefollower.h"
#include "chart/digitisation.h"
#include "chart/figurecalibration.h"
#include "chart/figurecheck.h"
#include "chart/figurefile.h"
#include "chart/figuretable.h"
#include "datatable/datatable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace caldera;

namespace {

// A 600 x 400 picture whose plot spans pixels 100..500 in x and 50..350 in y.
CalibrationInput axisInput(AxisKind xKind, AxisKind yKind, double x1, double x2, double y1, double y2)
{
    // The X references lie 400 px apart at pixel x 100 and 500, one pixel apart in y. The Y
    // references lie 300 px apart at pixel y 350 and 50, so the values grow as the pixel y falls.
    // Each reference fills in only the value of its own axis.
    CalibrationInput in;
    in.xKind = xKind;
    in.yKind = yKind;
    in.xReferences = {{{100.0, 360.0}, x1, 0.0}, {{500.0, 361.0}, x2, 0.0}};
    in.yReferences = {{{90.0, 350.0}, 0.0, y1}, {{91.0, 50.0}, 0.0, y2}};
    return in;
}

// A failed solve is reported through EXPECT. A plain linear 0..1 calibration then stands in, so
// the caller never reads an empty optional.
FigureCalibration solved(const CalibrationInput& in)
{
    std::string error;
    const auto c = FigureCalibration::Solve(in, error);
    EXPECT_TRUE(c) << error;
    return c ? *c : FigureCalibration::Solve(axisInput(AxisKind::Linear, AxisKind::Linear, 0, 1, 0, 1), error).value();
}

} // namespace

TEST(FigureCalibration, PixelToDataToPixelRoundTripsOnEveryAxisKind)
{
    struct Case {
        const char* name;
        AxisKind x, y;
        double x1, x2, y1, y2;
        PixelPoint known; // a pixel whose value is known
        DataPoint value;
    };
    // Worked, linear: pixel x 300 is 200 of 400 px from 100, half of 0..20, which gives 10. Pixel
    // y 200 is 150 of 300 px above 350, which gives 150. Log: pixel x 200 is a quarter of 4
    // decades above 1, which gives 10. Pixel y 250 is a third of 3 decades above 1e-3, which gives
    // 1e-2.
    const Case cases[] = {
        {"linear", AxisKind::Linear, AxisKind::Linear, 0.0, 20.0, 0.0, 300.0, {300.0, 200.0}, {10.0, 150.0}},
        {"log", AxisKind::Logarithmic, AxisKind::Logarithmic, 1.0, 1e4, 1e-3, 1.0, {200.0, 250.0}, {10.0, 1e-2}},
        {"log Y", AxisKind::Linear, AxisKind::Logarithmic, 0.0, 20.0, 1.0, 1e3, {150.0, 150.0}, {2.5, 100.0}},
        {"log X", AxisKind::Logarithmic, AxisKind::Linear, 1e-2, 1e2, -5.0, 5.0, {400.0, 200.0}, {10.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FigureCalibration cal = solved(axisInput(c.x, c.y, c.x1, c.x2, c.y1, c.y2));
        const DataPoint d = cal.toData(c.known);
        // The tolerance is relative above 1 and absolute below it, so large log values are not
        // held to 1e-9 absolutely.
        EXPECT_NEAR(d.x, c.value.x, 1e-9 * std::max(1.0, std::abs(c.value.x)));
        EXPECT_NEAR(d.y, c.value.y, 1e-9 * std::max(1.0, std::abs(c.value.y)));
        // The grid reaches past the picture on every side, so pixels beyond the reference points
        // must round-trip as well.
        for (double px = -20.0; px <= 620.0; px += 37.3)
            for (double py = -10.0; py <= 410.0; py += 29.1) {
                const auto back = cal.toPixel(cal.toData({px, py}));
                ASSERT_TRUE(back);
                EXPECT_NEAR(back->x, px, 0.01);
                EXPECT_NEAR(back->y, py, 0.01);
            }
    }
}

TEST(FigureCalibration, ThreePointsFollowARotatedScan)
{
    // A plot rotated by 3 degrees: X from 0 to 10 and log Y from 1 to 1000
    // over 400 x 300 pixels, the corner at (100, 350).
    const double a = 3.0 * M_PI / 180.0;
    // u runs along the X axis and v along the Y axis, in pixels, turned by a. v is subtracted in
    // pixel y because picture rows grow downward.
    const auto pixelOf = [a](double x, double decades) {
        const double u = x / 10.0 * 400.0, v = decades / 3.0 * 300.0;
        return PixelPoint{100.0 + u * std::cos(a) + v * std::sin(a), 350.0 + u * std::sin(a) - v * std::cos(a)};
    };
    CalibrationInput in;
    in.threePoint = true;
    in.yKind = AxisKind::Logarithmic;
    // The three points are the corner, the end of the X axis and the top of the Y axis, and each
    // one carries both of its values.
    in.points = {{pixelOf(0.0, 0.0), 0.0, 1.0}, {pixelOf(10.0, 0.0), 10.0, 1.0}, {pixelOf(0.0, 3.0), 0.0, 1000.0}};
    const FigureCalibration cal = solved(in);

    // Worked: 4 along X and 1.5 decades above 1 give 4 and 10^1.5, about 31.6.
    const DataPoint d = cal.toData(pixelOf(4.0, 1.5));
    EXPECT_NEAR(d.x, 4.0, 1e-9);
    EXPECT_NEAR(d.y, std::pow(10.0, 1.5), 1e-7);
    for (double x : {0.5, 3.0, 9.7})
        for (double y : {2.0, 45.0, 900.0}) {
            const auto p = cal.toPixel({x, y});
            ASSERT_TRUE(p);
            const DataPoint back = cal.toData(*p);
            const auto again = cal.toPixel(back);
            EXPECT_NEAR(again->x, p->x, 0.01);
            EXPECT_NEAR(again->y, p->y, 0.01);
            EXPECT_NEAR(back.x, x, 1e-9);
            // Y is compared as a ratio because the axis is logarithmic and the values span three
            // decades.
            EXPECT_NEAR(back.y / y, 1.0, 1e-9);
        }
    // The same clicks read as an unrotated scan miss the far corner by a lot:
    // the third point is what makes the difference.
    CalibrationInput flat = axisInput(AxisKind::Linear, AxisKind::Logarithmic, 0.0, 10.0, 1.0, 1000.0);
    // Two of the three clicks feed each axis as plain two-point references, so the tilt of 3
    // degrees is not taken into account.
    flat.xReferences = {{in.points[0].pixel, 0.0, 0.0}, {in.points[1].pixel, 10.0, 0.0}};
    flat.yReferences = {{in.points[0].pixel, 0.0, 1.0}, {in.points[2].pixel, 0.0, 1000.0}};
    // At the far corner, 10 along X and 3 decades up, the flat reading misses 1000 by more than
    // 50.
    EXPECT_GT(std::abs(solved(flat).toData(pixelOf(10.0, 3.0)).y - 1000.0), 50.0);
}

TEST(FigureCalibration, UnusableReferencesAreRefusedWithTheReason)
{
    struct Case {
        const char* name;
        CalibrationInput input;
        const char* error;
    };
    // Both X references carry the value 5, so no scale can be drawn between them.
    CalibrationInput sameValue = axisInput(AxisKind::Linear, AxisKind::Linear, 5.0, 5.0, 0.0, 1.0);
    // A Y reference of 0 cannot be placed on a logarithmic axis.
    CalibrationInput logZero = axisInput(AxisKind::Linear, AxisKind::Logarithmic, 0.0, 1.0, 0.0, 10.0);
    CalibrationInput samePixel = axisInput(AxisKind::Linear, AxisKind::Linear, 0.0, 1.0, 0.0, 1.0);
    // The X references move to pixel x 100 and 101, only one pixel apart.
    samePixel.xReferences[1].pixel.x = 101.0;
    CalibrationInput oneY = axisInput(AxisKind::Linear, AxisKind::Linear, 0.0, 1.0, 0.0, 1.0);
    oneY.yReferences.pop_back();
    CalibrationInput line;
    line.threePoint = true;
    // The third pixel lies only 0.5 px off the line through the first two, and that is still
    // refused as one line.
    line.points = {{{0.0, 0.0}, 0.0, 0.0}, {{100.0, 100.0}, 1.0, 1.0}, {{200.0, 200.5}, 2.0, 0.0}};
    const Case cases[] = {
        {"equal values", sameValue, "The two X reference points need different values."},
        {"zero on log axis", logZero, "The values of the Y reference points must be positive on a logarithmic axis."},
        {"same pixel", samePixel, "The two X reference points are too close together on the picture."},
        {"missing click", oneY, "Click two reference points on the Y axis."},
        {"collinear", line, "The three reference points lie on one line on the picture."},
    };
    // Every input must fail, and the error must be exactly the text given for it.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(FigureCalibration::Solve(c.input, error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(FigureCalibration, PrecisionFollowsWhatAPixelIsWorth)
{
    // Linear 0..20 over 400 px: a pixel is 0.05, so 12.34 needs 4 digits
    // (12.35 steps of 0.01 are finer than a pixel, 12.3 is coarser).
    const FigureCalibration lin = solved(axisInput(AxisKind::Linear, AxisKind::Linear, 0.0, 20.0, 0.0, 300.0));
    // 20 over 400 px is 0.05 per pixel, and 300 over 300 px is 1.0 per pixel.
    EXPECT_DOUBLE_EQ(lin.xCoordinatePerPixel(), 0.05);
    EXPECT_DOUBLE_EQ(lin.yCoordinatePerPixel(), 1.0);
    struct Case {
        double value;
        AxisKind kind;
        double perPixel;
        int digits;
    };
    // The rows fit the fewest digits whose last place is no coarser than a pixel. 12.34 with 3
    // digits steps by 0.1, coarser than 0.05, so it needs 4 digits, which step by 0.01. 257 at
    // 0.001 per pixel needs 6 digits. The rows bound the result between 2 and 7.
    const Case cases[] = {
        {12.34, AxisKind::Linear, 0.05, 4},
        {1.5, AxisKind::Linear, 0.05, 3},
        {0.3, AxisKind::Linear, 0.05, 2},    // never fewer than 2
        {257.0, AxisKind::Linear, 1.0, 3},
        {257.0, AxisKind::Linear, 0.001, 6},
        {1e6, AxisKind::Linear, 1e-6, 7},    // never more than 7
        // 3 decades over 300 px: a pixel is 2.3 % of the value, about 1 at 45.
        {45.0, AxisKind::Logarithmic, 0.01, 2},
        {4.5e-5, AxisKind::Logarithmic, 0.01, 2},
        {450.0, AxisKind::Logarithmic, 0.01, 2},
        // A fine log axis (1000 px per decade): 0.23 % per pixel, 0.1 at 45.
        {45.0, AxisKind::Logarithmic, 0.001, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SignificantDigitsFor(c.value, c.kind, c.perPixel), c.digits) << c.value << " " << c.perPixel;
    // The proposal for several values is the largest of their own counts: 2, 3 and 4 give 4.
    EXPECT_EQ(ProposedDigits({0.3, 1.5, 12.34}, AxisKind::Linear, 0.05), 4);
}

TEST(FigureCheck, DistancesToTheNearestDigitisedPointInPerCentOfTheSpans)
{
    // X linear 0..20 and Y log 1..1000 across the picture's plot; spans over
    // the whole picture are those of a 600 x 400 picture.
    const FigureCalibration cal = solved(axisInput(AxisKind::Linear, AxisKind::Logarithmic, 0.0, 20.0, 1.0, 1000.0));
    const FigureCalibration::Spans spans = cal.spans(600, 400);
    // For Y, 3 decades over 300 px are 0.01 decades per pixel.
    EXPECT_NEAR(spans.x, 30.0, 1e-9);         // 600 px at 0.05
    EXPECT_NEAR(spans.y, 4.0, 1e-9);          // 400 px at 0.01 decades
    const std::vector<DataPoint> digitised = {{1.0, 10.0}, {5.0, 100.0}, {10.0, 200.0}, {15.0, 50.0}};
    const std::vector<DataPoint> table = {
        {5.0, 100.0},                 // exact
        {10.3, 200.0},                // 0.3 off in X: 1 % of 30
        {15.0, 50.0 * std::pow(10.0, 0.08)}, // 0.08 decades: 2 % of 4
        {1.0, -1.0},                  // not on a log axis
        {14.0, 10.0},                 // nearest is (15, 50) though (1, 10) has its Y
    };
    // Distances are in per cent of the spans, and 1.5 is the limit in per cent above which a point
    // is flagged.
    const auto checks = CheckAgainstFigure(table, digitised, cal, spans, 1.5);
    ASSERT_EQ(checks.size(), table.size());
    EXPECT_NEAR(*checks[0].distance, 0.0, 1e-9);
    EXPECT_EQ(checks[0].nearest, 1);
    EXPECT_FALSE(checks[0].flagged);
    EXPECT_NEAR(*checks[1].distance, 1.0, 1e-9);
    // nearest is the index into digitised: 2 is (10, 200).
    EXPECT_EQ(checks[1].nearest, 2);
    EXPECT_FALSE(checks[1].flagged);
    EXPECT_NEAR(*checks[2].distance, 2.0, 1e-9);
    // 2 % is above the limit of 1.5 %, so the point is flagged.
    EXPECT_TRUE(checks[2].flagged);
    // A negative Y has no place on the log axis, so the point gets no distance but is still
    // flagged.
    EXPECT_FALSE(checks[3].distance);
    EXPECT_TRUE(checks[3].flagged);
    EXPECT_EQ(checks[4].nearest, 3);
    // Worked: to (15, 50) the distance is 1/30 of the X span, 3.3 %, and log10(5) = 0.7 decades of
    // 4, 17.5 %. To (1, 10), X alone is 13/30, 43 %. The distance is measured in both coordinates
    // together.
    EXPECT_NEAR(*checks[4].distance, std::hypot(100.0 / 30.0, 100.0 * std::log10(5.0) / 4.0), 1e-9);
    EXPECT_EQ(PointCheckText(checks[1], 1.5), "10.300,  200.000: 1.000 %");
    // 50 × 10^0.08 = 60.113, and a flagged point gets "FLAGGED" after its text.
    EXPECT_EQ(PointCheckText(checks[2], 1.5), "15.000,  60.113: 2.000 % FLAGGED");
    EXPECT_EQ(PointCheckText(checks[3], 1.5), "1.000,  -1.000: not on the figure FLAGGED");

    // Nothing digitised: every point is flagged, none measured.
    for (const PointCheck& c : CheckAgainstFigure(table, {}, cal, spans, 1.5))
        EXPECT_TRUE(c.flagged && !c.distance);
}

TEST(FigureCheck, NearestPointAgreesWithAFullSearch)
{
    // Scattered points: the pruned search must find what comparing all finds.
    const FigureCalibration cal = solved(axisInput(AxisKind::Linear, AxisKind::Linear, 0.0, 100.0, 0.0, 100.0));
    std::vector<DataPoint> digitised, table;
    // A fixed seed makes the same points on every run. Each value is a multiple of 0.01 from 0 to
    // 99.99.
    unsigned seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 10000) / 100.0;
    };
    for (int k = 0; k < 300; ++k)
        digitised.push_back({next(), next()});
    for (int k = 0; k < 200; ++k)
        table.push_back({next(), next()});
    const auto spans = cal.spans(600, 400);
    const auto checks = CheckAgainstFigure(table, digitised, cal, spans, 1.0);
    for (size_t i = 0; i < table.size(); ++i) {
        double best = HUGE_VAL;
        for (const DataPoint& d : digitised)
            best = std::min(best, std::hypot(100.0 * (d.x - table[i].x) / spans.x, 100.0 * (d.y - table[i].y) / spans.y));
        EXPECT_NEAR(*checks[i].distance, best, 1e-12) << i;
    }
}

TEST(Digitisation, PointsAreAddedMovedDeletedAndUndone)
{
    Digitisation d;
    // A new digitisation starts with one empty set, and addPoint returns the index of the point
    // within the current set.
    EXPECT_EQ(d.sets().size(), 1u);
    EXPECT_EQ(d.addPoint({10, 10}), 0);
    EXPECT_EQ(d.addPoint({50, 20}), 1);
    d.setErrorEnd(0, 1, ErrorEnd::YLow, {50, 30});
    // Worked: the point moves by (+2, +2), and its bar end moves from (50, 30) to (52, 32).
    d.movePoint(0, 1, {52, 22});
    // The bar end moved with its point.
    EXPECT_DOUBLE_EQ(d.sets()[0].points[1].yLow->y, 32.0);
    // addSet returns the index of the new set and makes it current, so the next point lands in set
    // 1.
    EXPECT_EQ(d.addSet(), 1);
    EXPECT_NE(d.sets()[1].colour, d.sets()[0].colour);
    d.setParameter(1, "60.");
    d.addPoint({70, 70});
    EXPECT_EQ(d.sets()[1].points.size(), 1u);
    // (51, 21) lies about 1.4 px from the moved point (52, 22), within 5 px. (200, 200) lies near
    // no point.
    const auto hit = d.pointNear({51, 21}, 5.0);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->set, 0);
    EXPECT_EQ(hit->point, 1);
    EXPECT_FALSE(d.pointNear({200, 200}, 5.0));
    d.deletePoint(0, 0);
    EXPECT_EQ(d.pointCount(), 2);

    // Each undo takes back one edit, newest first. The edits are two points, one bar end, one
    // move, one set, one parameter, one point and one deletion, eight in all.
    d.undo(); // the deletion
    EXPECT_EQ(d.pointCount(), 3);
    d.undo(); // the point of set 2
    d.undo(); // its parameter
    EXPECT_EQ(d.sets()[1].parameter, "");
    d.undo(); // the set
    EXPECT_EQ(d.sets().size(), 1u);
    // Undoing the new set also brings the current set back to 0.
    EXPECT_EQ(d.current(), 0);
    d.undo(); // the move
    EXPECT_DOUBLE_EQ(d.sets()[0].points[1].at.x, 50.0);
    // These take back the bar end and then the two first points, after which nothing is left to
    // undo.
    d.undo();
    d.undo();
    d.undo();
    EXPECT_EQ(d.pointCount(), 0);
    EXPECT_FALSE(d.canUndo());
}

TEST(FigureTable, SetsBecomeRowsWithTheChosenColumnsAndDigits)
{
    const FigureCalibration cal = solved(axisInput(AxisKind::Linear, AxisKind::Logarithmic, 0.0, 20.0, 1.0, 1000.0));
    Digitisation d;
    // The points are made from data values, so each click lands exactly on its value.
    const auto at = [&cal](double x, double y) { return *cal.toPixel({x, y}); };
    // Clicked out of order: the rows come in increasing X.
    d.addPoint(at(10.0, 200.0));
    d.addPoint(at(5.0, 100.0));
    d.setErrorEnd(0, 1, ErrorEnd::YLow, at(5.0, 90.0));
    d.setErrorEnd(0, 1, ErrorEnd::YHigh, at(5.0, 110.0));
    d.setParameter(0, "30");
    d.addSet();
    d.setParameter(1, "60");
    d.addPoint(at(2.0, 4.0));

    // The proposal takes a Y error column because a point has Y ends, no X error column because
    // none has X ends, and a parameter column because the sets carry parameters.
    FigureTableOptions o = ProposedTableOptions(d, cal);
    EXPECT_TRUE(o.column(FigureRole::YError).include);
    EXPECT_FALSE(o.column(FigureRole::XError).include);
    EXPECT_TRUE(o.column(FigureRole::Parameter).include);
    EXPECT_EQ(o.column(FigureRole::X).digits, 4);  // 10.00 at 0.05 per pixel
    // Y digits follow the smallest value: 4 at 2.3 % per pixel is about 0.09, so it needs "4.00".
    EXPECT_EQ(o.column(FigureRole::Y).digits, 3);  // 2.3 % per pixel

    DataTable table;
    std::string error;
    ASSERT_TRUE(WriteFigureToTable(table, d, cal, o, error)) << error;
    ASSERT_EQ(table.columnCount(), 4);
    ASSERT_EQ(table.dataRowCount(), 3);
    // The first two rows hold the headings and the units. The rows go set by set, with X
    // increasing within each set, so 2.000 comes last. The ends 90 and 110 around 100 give the
    // error 10, and a point without a bar leaves its cell empty.
    const char* expected[5][4] = {
        {"ANG", "EN", "DATA", "DATA-ERR"},
        {"ADEG", "MEV", "MB", "MB"},
        {"30.", "5.000", "100.", "10."},
        {"30.", "10.00", "200.", ""},
        {"60.", "2.000", "4.00", ""},
    };
    for (int r = 0; r < 5; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(table.cell(c, r), expected[r][c - 1]) << r << "," << c;
    EXPECT_FALSE(table.isEmpty());

    // Per-cent errors, appended below the filled rows of the same headings.
    o.perCentErrors = true;
    // A table that already holds data is refused unless the options ask to append.
    EXPECT_FALSE(WriteFigureToTable(table, d, cal, o, error));
    EXPECT_EQ(error, "The table already holds data: choose \"Append\" to add the points below it.");
    o.append = true;
    ASSERT_TRUE(WriteFigureToTable(table, d, cal, o, error)) << error;
    EXPECT_EQ(table.dataRowCount(), 6);
    // Rows 5 to 7 are the appended ones. Row 5 is the point at 5 with its bar, and row 7 is set 2
    // again.
    EXPECT_EQ(table.cell(4, 5), "10.");  // 10 of 100 is 10 per cent
    EXPECT_EQ(table.cell(2, 7), "2.000");
    o.column(FigureRole::XError) = {true, "EN-RSL", "MEV", 2};
    // A column missing from the table refuses the whole write, and the row count stays at 6.
    EXPECT_FALSE(WriteFigureToTable(table, d, cal, o, error));
    EXPECT_EQ(error, "The table has no column EN-RSL.");
    EXPECT_EQ(table.dataRowCount(), 6);
}

TEST(FigureTable, SignificantTextFitsTheField)
{
    // 9.996 at 3 digits rounds up into a new place and gives "10.0". Zero gives "0.", and large
    // and small values get an exponent with no padding zeros.
    const std::pair<double, int> in[] = {{12.345, 4}, {0.0012345, 3}, {1234567.0, 3}, {-2.5e-9, 2}, {9.996, 3}, {0.0, 3}};
    const char* out[] = {"12.35", "0.00123", "1.23E+6", "-2.5E-9", "10.0", "0."};
    for (size_t k = 0; k < std::size(in); ++k)
        EXPECT_EQ(SignificantText(in[k].first, in[k].second), out[k]) << in[k].first;
}

TEST(FigureFile, AFigureSurvivesItsFileAndBadFilesAreRefused)
{
    FigureRecord f;
    f.imageName = "entry.x4.figure.png";
    f.imageWidth = 600;
    f.imageHeight = 400;
    f.tolerancePercent = 0.5;
    f.calibration = axisInput(AxisKind::Linear, AxisKind::Logarithmic, 0.0, 20.0, 1.0, 1000.0);
    // The first pixel is the point itself. The other four are optional bar ends, and the fifth one
    // is read back below as xHigh.
    DigitisedPoint p{{120.5, 200.25}, PixelPoint{120.5, 190.0}, std::nullopt, std::nullopt, PixelPoint{130.0, 200.0}};
    // Colours are held as 0xRRGGBB integers, and a set may have no parameter and no points.
    f.sets = {{"Set 1", 0xFF0000, "30.", {p}}, {"Set 2", 0x0000FF, "", {}}};

    const auto dir = std::filesystem::temp_directory_path() / "caldera-figure-test";
    std::filesystem::create_directories(dir);
    // The figure file's name is the entry's name followed by ".figure.json".
    const FigurePaths paths = FigurePathsFor((dir / "entry.x4").string());
    EXPECT_EQ(std::filesystem::path(paths.json).filename(), "entry.x4.figure.json");
    std::string error;
    ASSERT_TRUE(SaveFigureFile(paths.json, f, error)) << error;
    FigureRecord back;
    ASSERT_TRUE(LoadFigureFile(paths.json, back, error)) << error;
    // Comparing the JSON of both records covers every field without listing each one.
    EXPECT_EQ(WriteFigureJson(back), WriteFigureJson(f));
    EXPECT_EQ(back.imageName, f.imageName);
    EXPECT_EQ(back.sets[0].colour, 0xFF0000u);
    EXPECT_EQ(back.sets[0].points[0].xHigh->x, 130.0);
    EXPECT_FALSE(back.sets[0].points[0].yHigh);
    EXPECT_EQ(back.calibration->yKind, AxisKind::Logarithmic);
    // A reader of the file sees the picture's name and each point's values.
    const std::string json = WriteFigureJson(f);
    EXPECT_NE(json.find("\"image\": \"entry.x4.figure.png\""), std::string::npos);
    EXPECT_NE(json.find("\"px\": 120.5"), std::string::npos);
    // Pixel 120.5 is 20.5 px past 100 at 0.05 per pixel, about 1.025, so the data value is written
    // beside the pixel.
    EXPECT_NE(json.find("\"x\": 1.02"), std::string::npos);

    // The files, in order: text that is not JSON, a foreign format, no sets, a colour given as a
    // name, a zero Y reference on a log axis, and an unknown version.
    const char* bad[] = {
        "not json",
        R"({"format":"something else","version":1})",
        R"({"format":"caldera-figure","version":1,"image":"a.png"})",
        R"({"format":"caldera-figure","version":1,"image":"a.png","sets":[{"name":"S","colour":"red","points":[]}]})",
        R"({"format":"caldera-figure","version":1,"image":"a.png","sets":[],"calibration":{"xAxis":"linear","yAxis":"log","xReferences":[{"px":1,"py":1,"x":1},{"px":100,"py":1,"x":2}],"yReferences":[{"px":1,"py":1,"y":0},{"px":1,"py":100,"y":1}]}})",
        R"({"format":"caldera-figure","version":9,"image":"a.png","sets":[]})",
    };
    for (const char* text : bad) {
        FigureRecord r = f;
        EXPECT_FALSE(ReadFigureJson(text, r, error)) << text;
        EXPECT_FALSE(error.empty());
        // A refused read leaves the record it was given untouched.
        EXPECT_EQ(r.imageName, f.imageName) << "a refused file changes nothing";
    }
    std::filesystem::remove_all(dir);
}

TEST(CurveFollower, ProposesPointsAlongACurveOfTheClickedColour)
{
    // A white 100 x 60 picture with a red line rising 1 pixel in 5, 2 pixels
    // thick, and a blue line crossing it that must not be taken.
    const int w = 100, h = 60;
    std::vector<Rgb> pixels(static_cast<size_t>(w * h), 0xFFFFFF);
    const auto set = [&](int x, int y, Rgb c) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            pixels[static_cast<size_t>(y * w + x)] = c;
    };
    // Integer division makes the red line rise one pixel every five columns, in two rows at 40 -
    // x/5 and 41 - x/5.
    for (int x = 10; x < 90; ++x) {
        set(x, 40 - x / 5, 0xE01010);
        set(x, 41 - x / 5, 0xE01010);
    }
    // The blue column at x 50 overwrites the red line where the two cross.
    for (int y = 0; y < h; ++y)
        set(50, y, 0x0000FF);
    const RgbPicture picture{pixels, w, h};
    CurveFollowOptions o;
    o.step = 10;
    // A click one pixel beside the line still finds its colour.
    const auto points = FollowCurve(picture, {30.5, 36.5}, o);
    ASSERT_EQ(points.size(), 6u);   // x = 10, 20 to the left; 40, 50, 60, 70, 80 ... up to 89
    std::vector<double> xs;
    for (const PixelPoint& p : points) {
        xs.push_back(p.x);
        // The y is the middle of the two red rows: their centres are 40.5 - x/5 and 41.5 - x/5,
        // whose mean is 41 - x/5.
        EXPECT_NEAR(p.y, 41.0 - std::floor(p.x) / 5.0, 0.01) << p.x;
    }
    // There is no point at 50.5, where the blue column replaced the red one.
    EXPECT_EQ(xs, (std::vector<double>{10.5, 20.5, 40.5, 60.5, 70.5, 80.5}));
    // On the background far from any line there is nothing to follow.
    EXPECT_TRUE(FollowCurve(picture, {5.0, 55.0}, o).empty());
}

/*
 * Turns digitised figure sets into rows of a data table. ProposedTableOptions builds default
 * column choices from the sets' calibrated values, and SignificantText formats each number.
 * WriteFigureToTable first checks the options and the values. It then either lays out a new table
 * or finds the matching titled columns of an existing one and appends below its last filled row.
 * Roles are indexed by their FigureRole value throughout, and kRoles fixes the order in which they
 * are visited.
 */
#include "chart/figuretable.h"

#include "datatable/datatable.h"
#include "entry/decimaldigits.h"
#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "entry/record.h"

#include <algorithm>
#include <cmath>

namespace caldera {

namespace {

// Listed in enum order, so a fresh table numbers the included roles Parameter, X, XError, Y,
// YError from column 1 upward, skipping the ones left out.
constexpr FigureRole kRoles[kFigureRoleCount] = {FigureRole::Parameter, FigureRole::X, FigureRole::XError,
                                                  FigureRole::Y, FigureRole::YError};

// Uncertainties read from a figure rarely carry more than two digits.
constexpr int kErrorDigits = 2;

} // namespace

FigureTableOptions ProposedTableOptions(const Digitisation& sets, const FigureCalibration& calibration)
{
    FigureTableOptions o;
    std::vector<double> xs, ys;
    bool xError = false, yError = false, parameter = false;
    // One pass over every calibrated value gathers X and Y for the digit proposal and notes
    // whether any value carries an error bar; an error column is switched on only if at least one
    // value has that bar.
    for (const auto& set : sets.values(calibration))
        for (const DigitisedValue& v : set) {
            xs.push_back(v.point.x);
            ys.push_back(v.point.y);
            xError = xError || v.xError.has_value();
            yError = yError || v.yError.has_value();
        }
    for (const DigitisedSet& s : sets.sets())
        parameter = parameter || !Trim(s.parameter).empty();
    o.column(FigureRole::X) = {true, "EN", "MEV", ProposedDigits(xs, calibration.xKind(), calibration.xCoordinatePerPixel())};
    o.column(FigureRole::Y) = {true, "DATA", "MB", ProposedDigits(ys, calibration.yKind(), calibration.yCoordinatePerPixel())};
    o.column(FigureRole::XError) = {xError, "EN-ERR", "MEV", kErrorDigits};
    o.column(FigureRole::YError) = {yError, "DATA-ERR", "MB", kErrorDigits};
    o.column(FigureRole::Parameter) = {parameter, "ANG", "ADEG", 4};
    return o;
}

std::string SignificantText(double value, int digits)
{
    if (!std::isfinite(value))
        return {};
    // Digits outside the allowed range are pulled to its nearest bound before rounding.
    digits = std::clamp(digits, kMeanMin, kMeanMax);
    DecimalDigits d = DecimalDigits::fromDouble(value);
    d.roundToSignificant(digits);
    // A value that rounds to zero is written as "0." whatever the digit count.
    if (d.isZero())
        return "0.";
    PrecisionOptions o;
    // Decimal places that show exactly `digits` significant digits: with 4 digits and exponent 2,
    // decimals is 4 - 1 - 2 = 1, giving fixed form with one decimal; with exponent 6 it is -3, so
    // E notation is chosen.
    const int decimals = digits - 1 - d.exponent;
    if (d.exponent >= -3 && decimals >= 0 && decimals <= kDecimalMax) {
        o.floating = false;
        o.decimal = std::max(decimals, 0);
        o.eraseZero = false;
    } else {
        o.floating = true;
        o.mean = digits;
        o.eraseZeroInExponent = false;
        o.digitAfterE = 1;
    }
    return FormatNumber(o, value);
}

bool WriteFigureToTable(DataTable& table, const Digitisation& sets, const FigureCalibration& calibration,
                        const FigureTableOptions& options, std::string& error)
{
    error.clear();
    // X and Y are required; every other role is optional, but any role that is written needs a
    // non-blank trimmed heading and unit.
    if (!options.column(FigureRole::X).include || !options.column(FigureRole::Y).include) {
        error = "Choose the columns of X and Y.";
        return false;
    }
    for (FigureRole r : kRoles) {
        const FigureColumn& c = options.column(r);
        if (c.include && (Trim(c.heading).empty() || Trim(c.unit).empty())) {
            error = "Choose a heading and a unit for every column written.";
            return false;
        }
    }

    // The outer list has one entry per set, in step with sets.sets(); the point count summed over
    // all sets must be non-zero.
    const auto values = sets.values(calibration);
    size_t rows = 0;
    for (const auto& v : values)
        rows += v.size();
    if (rows == 0) {
        error = "No points have been digitised.";
        return false;
    }

    // The table column of each role (0: not written).
    int columnOf[kFigureRoleCount] = {};
    // An empty table gets new columns; a filled one needs "append" and an existing column for each
    // included heading, matched after trimming, with the first match taken.
    const bool fresh = table.isEmpty();
    int firstRow = 1;
    if (fresh) {
        int n = 0;
        for (FigureRole r : kRoles)
            if (options.column(r).include)
                columnOf[static_cast<int>(r)] = ++n;
    } else {
        if (!options.append) {
            error = "The table already holds data: choose \"Append\" to add the points below it.";
            return false;
        }
        for (FigureRole r : kRoles) {
            const FigureColumn& c = options.column(r);
            if (!c.include)
                continue;
            const std::string heading(Trim(c.heading));
            for (int col = 1; col <= table.columnCount(); ++col)
                if (Trim(table.heading(col)) == heading) {
                    columnOf[static_cast<int>(r)] = col;
                    break;
                }
            if (columnOf[static_cast<int>(r)] == 0) {
                error = "The table has no column " + heading + ".";
                return false;
            }
        }
        // Below the last data row that holds anything (grid row = data row + 1).
        int last = table.dataRowCount();
        // Trailing empty data rows are reused: with 10 data rows of which rows 8 to 10 are empty,
        // last becomes 7 and writing starts at data row 8.
        while (last >= 1 && table.rowIsEmpty(last + 1))
            --last;
        firstRow = last + 1;
    }

    // Everything is checked before the table changes.
    for (const auto& set : values)
        for (const DigitisedValue& v : set)
            if (!std::isfinite(v.point.x) || !std::isfinite(v.point.y)) {
                error = "A digitised point has no value on the calibrated axes.";
                return false;
            }

    // The undo copy is taken only after every check has passed, so a failed call returns before
    // the table is touched.
    table.takeUndoCopy();
    if (fresh) {
        int n = 0;
        for (int c : columnOf)
            n = std::max(n, c);
        // Grid rows 0 and 1 hold each column's heading and unit; data row r is grid row r + 1.
        table.reset(n, static_cast<int>(rows));
        for (FigureRole r : kRoles)
            if (const int col = columnOf[static_cast<int>(r)]) {
                table.setCell(col, 0, Trim(options.column(r).heading));
                table.setCell(col, 1, Trim(options.column(r).unit));
            }
        table.setEmpty(false);
    } else {
        // Rows still needed past the existing ones: starting at row 8 with 5 points in a 10-row
        // table gives 8 - 1 + 5 - 10 = 2 rows added at the end.
        const int missing = firstRow - 1 + static_cast<int>(rows) - table.dataRowCount();
        if (missing > 0)
            table.insertDataRows(table.dataRowCount() + 1, missing);
    }

    // A role with no column (0) is skipped, so its value is not written.
    const auto put = [&](FigureRole r, int row, const std::string& text) {
        if (const int col = columnOf[static_cast<int>(r)])
            table.setCell(col, row + 1, text);
    };
    // An absent error leaves the cell empty; in per-cent mode an error of 0.5 on a value of 20
    // becomes 2.5, and a zero value gives 0 instead of a division by zero.
    const auto errorText = [&](FigureRole r, const std::optional<double>& e, double value) {
        if (!e)
            return std::string();
        double shown = *e;
        if (options.perCentErrors)
            shown = value != 0.0 ? 100.0 * *e / std::abs(value) : 0.0;
        return SignificantText(shown, options.column(r).digits);
    };
    int row = firstRow;
    for (size_t s = 0; s < values.size(); ++s) {
        // Computed once per set; every row of the set gets the same parameter text.
        const std::string parameter = NormalizeCellText(sets.sets()[s].parameter);
        for (const DigitisedValue& v : values[s]) {
            put(FigureRole::Parameter, row, parameter);
            put(FigureRole::X, row, SignificantText(v.point.x, options.column(FigureRole::X).digits));
            put(FigureRole::Y, row, SignificantText(v.point.y, options.column(FigureRole::Y).digits));
            put(FigureRole::XError, row, errorText(FigureRole::XError, v.xError, v.point.x));
            put(FigureRole::YError, row, errorText(FigureRole::YError, v.yError, v.point.y));
            ++row;
        }
    }
    table.setModified();
    return true;
}

} // namespace caldera

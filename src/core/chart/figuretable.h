#pragma once

#include "chart/digitisation.h"
#include "chart/figurecalibration.h"

#include <string>
#include <vector>

namespace caldera {

class DataTable;

// The roles a digitised value can play in the table, in the column order of a
// new table.
enum class FigureRole { Parameter, X, XError, Y, YError };
inline constexpr int kFigureRoleCount = 5;

// One role's column: whether it is written, its heading and unit codes, and
// the significant digits of its values.
struct FigureColumn {
    bool include = false;
    std::string heading;
    std::string unit;
    int digits = 4;
};

// "To Data Table": which columns the sets become and how.
struct FigureTableOptions {
    FigureColumn columns[kFigureRoleCount];
    bool perCentErrors = false; // errors in per cent of the value instead of absolute
    bool append = false;        // below the rows of a table that has the columns

    [[nodiscard]] FigureColumn& column(FigureRole r) { return columns[static_cast<int>(r)]; }
    [[nodiscard]] const FigureColumn& column(FigureRole r) const { return columns[static_cast<int>(r)]; }
};

// Columns proposed for the figure: X and Y always, the errors where a bar was
// clicked, the parameter where a set has one; the digits from the resolution.
[[nodiscard]] FigureTableOptions ProposedTableOptions(const Digitisation& sets, const FigureCalibration& calibration);

// A value written with `digits` significant digits, fixed where that fits the
// field and in E notation otherwise.
[[nodiscard]] std::string SignificantText(double value, int digits);

// Writes the sets as rows (set by set, each in increasing X) into `table`: a
// table without titled columns gets the chosen columns; with "append" the rows
// go below the last filled row of the columns titled with the same headings.
// False with the reason in `error` (the table unchanged) when a column is
// missing, the columns do not fit, or a logarithmic-axis point is unusable.
[[nodiscard]] bool WriteFigureToTable(DataTable& table, const Digitisation& sets, const FigureCalibration& calibration,
                                      const FigureTableOptions& options, std::string& error);

} // namespace caldera

#pragma once

#include "datatable/datatable.h"
#include "datatable/validation.h"
#include "keywords/composerregistry.h"
#include "entry/position.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

inline constexpr int kSupplInfMaxColumns = 4;
inline constexpr std::array<const char*, 2> kSupplInfCodes = {"INCSP", "RESFN"};
inline constexpr std::string_view kNotNumericalText = "String is not numerical value. Check it:";
inline constexpr std::string_view kBelowZeroText = "Value cannot be low zero. Check it:";
inline constexpr std::string_view kStopCheckInputText = "Stop check/input data?";
inline constexpr std::string_view kColumnCheckFinishedText = "Column checking is finished";
inline constexpr std::string_view kPrecisionDisabledText = "Precision setting is disabled for selected column";
inline constexpr std::string_view kSupplInfMovingDownText = "Moving down is forbidden";

// One entry of the column list: "Data Title & Data Units" and "Precision".
struct SupplInfColumn {
    std::string title;
    bool precision = true;
};

// What the SUPPL-INF editor holds: the code, the free text with its regime,
// the column list and the table ("Col. n:" in row 0, data from grid row 2,
// at most four columns).
struct SupplInf {
    SupplInf();

    std::string code = kSupplInfCodes[0];
    std::vector<std::string> freeText;
    bool userFormat = false;
    std::vector<SupplInfColumn> columns;
    DataTable table;
    bool integerFormat = false;
};

// "Col. " + n + ":"
[[nodiscard]] std::string SupplInfColumnTitle(int n);
// "Col.Number": columns added (untitled, precision on) or the last ones
// removed, between 0 and 4.
void SetSupplInfColumnCount(SupplInf& s, int count);
// After an import or paste: the column list follows the table's columns.
void SyncSupplInfColumns(SupplInf& s);
// The width of a value field in a row of `columns` values: 14 characters, or
// 12 with four columns so that the row ends before column 67.
[[nodiscard]] int SupplInfFieldWidth(int columns);

// The records of the keyword: SUPPL-INF with the code and the free text
// through the record writer, then one line per column title, a rule, one
// line per non-empty row and the rule again. A title or value that does not
// fit before column 67 is never cut: false, with `error` naming it.
[[nodiscard]] bool WriteSupplInfRecords(const SupplInf& s, std::vector<std::string>& records, std::string& error);

// EDIT of an existing block (its text as the composer gets it): the code goes
// to the drop-down and the rest stays as it stands, in "User's Format". A
// table laid out exactly as this editor writes it is loaded into the table.
[[nodiscard]] SupplInf ParseSupplInf(const std::vector<std::string>& text);

// OK of EDIT: the block's own records when nothing was changed since it was
// opened, else the new records; false (error set) when they do not fit.
[[nodiscard]] bool SupplInfEditRecords(const SupplInf& opened, const SupplInf& now,
                                       const std::vector<std::string>& originalRecords,
                                       std::vector<std::string>& records, std::string& error);


// OK of new input at a place where SUPPL-INF may not go: the question to
// ask ("... Cancel?"), empty when it may go there.
[[nodiscard]] std::string SupplInfPlacementQuestion(Placement placement, const PositionFlags& flags, bool first);

// "Check" of a column: text that is no number, and negative values, go to the
// "Wrong Value" dialog; Cancel asks whether to stop. Returns whether a cell changed.
bool CheckSupplInfColumn(DataTable& table, int col, const CorrectionDialog& dialog, Prompter& prompter);
// "Copy": every data cell of column `from` into column `to`.
bool CopySupplInfColumn(DataTable& table, int from, int to, Prompter& prompter);
// A value rounded to the nearest integer, halves to even, without a point.
[[nodiscard]] std::string IntegerText(double value);
// Precision OK: the column rewritten in the integer format or with the options.
bool ApplySupplInfPrecision(DataTable& table, int col, bool integerFormat, const PrecisionOptions& options);

} // namespace caldera

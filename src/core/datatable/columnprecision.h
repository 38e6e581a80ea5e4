#pragma once

#include "datatable/precisionoptions.h"

#include <optional>

namespace caldera {

class DataTable;

// The options that reproduce how a column's numbers are written: the most
// decimals and mantissa digits met, the narrowest exponent, erase flags that
// hold while no number ends in "0", and the kind of the last non-empty cell.
// Starts from `working`; clamped to the dialog ranges. Empty when the column
// is out of range or the table is empty.
[[nodiscard]] std::optional<PrecisionOptions> DeriveColumnPrecision(const DataTable& table, int col,
                                                                   const PrecisionOptions& working);

} // namespace caldera

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace caldera {

class DataTable;
class Prompter;
struct PrecisionOptions;

inline constexpr std::string_view kNotEnoughCalculationText = "Not enough parameters for calculations";
inline constexpr std::string_view kErrorInCalculationsText = "Error in calculations";
inline constexpr std::string_view kToAbsoluteUnits = "To Absolute Units";
inline constexpr std::string_view kToPercents = "To Percents";
inline constexpr std::array<std::string_view, 9> kCalculationFunctions = {"COS", "ARCCOS", "ROOT", "SQUARE", "POWER",
                                                                          "+",   "-",      "*",    "/"};

// What the calculation dialog collects. Columns are 1..N, 0 for none; an
// empty function means none.
struct CalculationRequest {
    int argument = 0;
    std::string function;
    std::string constant;
    int result = 0;
    bool convert = false; // the "Error Converting" check box
    int base = 0;
};

// Whether the dialog offers the conversion for an argument column (its
// heading holds "ERR" or "-ER"), and which one (by the argument's unit).
[[nodiscard]] bool ConversionOffered(const DataTable& table, int argument);
[[nodiscard]] std::string_view ConversionDirection(const DataTable& table, int argument);
// Whether the function takes the constant (POWER and the operators).
[[nodiscard]] bool FunctionNeedsConstant(std::string_view function);
// The label of the group "Result Function".
[[nodiscard]] std::string FormulaLabel(const DataTable& table, const CalculationRequest& request);

// Computes the result column from the argument column for every row whose
// argument converts; results take the format of the numbers already in the
// result column (derived from `working` once), with more digits where that
// format would not hold the result to 1 part in 1000. Refusals and arithmetic
// failures are reported; rows done before a failure keep their results.
bool Calculate(DataTable& table, const CalculationRequest& request, const PrecisionOptions& working,
               Prompter& prompter);

} // namespace caldera

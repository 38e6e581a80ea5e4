#pragma once

#include "datatable/validationrule.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;

inline constexpr std::string_view kDecimalPointAbsentText = "ATTENTION! Decimal point is absent";
inline constexpr std::string_view kCorrectPrefix = "ATTENTION! Correct wrong value ";
inline constexpr std::string_view kStopInputText = "Stop input data?";
inline constexpr std::string_view kStopCheckingText = "Stop checking?";
inline constexpr std::string_view kCheckingFinishedText = "Checking is finished";
inline constexpr std::string_view kWrongNewValueText = "Wrong new value";

// The kind of a column from its heading.
[[nodiscard]] std::int32_t ClassifyHeading(std::string_view heading);
// Recomputes the kinds of every column of the table.
void ClassifyColumns(DataTable& table);
// The default rule of a column kind.
[[nodiscard]] ValidationRule DefaultRule(std::int32_t kind);
// Recomputes the 18 rules from the kinds and clears rulesSetByUser.
void DefaultRules(DataTable& table);
[[nodiscard]] bool RuleAccepts(const ValidationRule& rule, double value);

// The correction dialog's message for a column kind ("digital format" is
// kKindNone here), and for a rule set in the options dialog.
[[nodiscard]] std::string KindMessage(std::int32_t kind);
[[nodiscard]] std::string DigitalFormatMessage();
[[nodiscard]] std::string RuleMessage(const ValidationRule& rule, std::string_view heading);
// A limit as the messages and the options grid show it: up to 6 significant digits.
[[nodiscard]] std::string LimitText(double value);

// What the correction dialog shows: the message, the offending text and the
// four neighbouring cells.
struct CorrectionRequest {
    std::string message;
    std::string text;
    std::string above, left, right, below;
    // What OK must satisfy; an unset rule means the text only has to convert.
    std::optional<ValidationRule> rule;
};
// Shows the correction dialog once: the text typed on OK, empty on Cancel.
using CorrectionDialog = std::function<std::optional<std::string>(const CorrectionRequest&)>;
// Runs the dialog until OK gives an acceptable text ("Wrong new value"
// otherwise) or Cancel.
[[nodiscard]] std::optional<std::string> RunCorrection(const CorrectionRequest& request,
                                                       const CorrectionDialog& dialog, Prompter& prompter);
// The request for cell (col, grid row) of the table, neighbours filled in.
[[nodiscard]] CorrectionRequest MakeCorrectionRequest(const DataTable& table, int col, int row, std::string message,
                                                      std::string text);

struct IncomingValue {
    std::string text;  // what to store
    bool stop = false; // the compiler asked to stop the import or paste
};
// The check of a value arriving by import or paste into (col, grid row).
// Uses the column kinds as last computed.
[[nodiscard]] IncomingValue CheckIncomingValue(DataTable& table, int col, int row, std::string_view text,
                                               const CorrectionDialog& dialog, Prompter& prompter);

enum class CheckOutcome { Finished, Stopped, LastCancelled };
// The on-demand check of every data cell against the rules (the defaults
// first when the user has not set any); corrections replace cells.
CheckOutcome CheckTable(DataTable& table, const CorrectionDialog& dialog, Prompter& prompter);

// The options grid of the validation dialog: one row per column with
// "Column Name", "Absolute Value", "Minimum Check", "Include Minimum",
// "Minimum Value", "Maximum Check", "Include Maximum", "Maximum Value".
using RuleGridRow = std::array<std::string, 8>;
inline constexpr std::array<std::string_view, 8> kRuleGridTitles = {
    "Column Name", "Absolute Value", "Minimum Check", "Include Minimum",
    "Minimum Value", "Maximum Check", "Include Maximum", "Maximum Value"};
[[nodiscard]] std::string WrongLimitText(std::string_view heading);
// Kinds and default rules recomputed, shown as grid rows.
[[nodiscard]] std::vector<RuleGridRow> RuleGrid(DataTable& table);
// "CHECK": the grid back into the rules; a limit that does not convert is
// reported and leaves the rules unchanged (false).
[[nodiscard]] bool ApplyRuleGrid(DataTable& table, const std::vector<RuleGridRow>& grid, Prompter& prompter);

} // namespace caldera

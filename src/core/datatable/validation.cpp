/*
 * Checks the values of a table's data columns. ClassifyHeading turns each heading into a kind, and
 * DefaultRule turns each kind into limits. Both results are kept in table.validation().
 * DefaultRules reads columnKind, so ClassifyColumns must run first. CheckIncomingValue checks one
 * value arriving by import or paste, and CheckTable checks every stored cell; both send a failing
 * value through RunCorrection's dialog loop. RuleGrid and ApplyRuleGrid turn the rules into rows
 * of text for the options dialog and back, and ApplyRuleGrid sets rulesSetByUser.
 */
#include "datatable/validation.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "entry/prompter.h"
#include "entry/realformat.h"
#include "entry/record.h"

#include <cmath>
#include <cstdio>

namespace caldera {

namespace {

bool contains(std::string_view h, std::string_view part) { return h.find(part) != std::string_view::npos; }

// The unsigned cast keeps bytes above 127 from counting as blanks where char is signed.
bool isBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Blanks and control characters trimmed, inner runs of them made one blank.
std::string squeeze(std::string_view text)
{
    std::string s;
    // pending is set only once s holds a character, so leading blanks are dropped. The blank is
    // added only before the next kept character, so trailing blanks are dropped too: "  1  2 "
    // gives "1 2".
    bool pending = false;
    for (char c : text) {
        if (isBlankOrControl(c)) {
            pending = !s.empty();
            continue;
        }
        if (pending)
            s += ' ';
        pending = false;
        s += c;
    }
    return s;
}

// The value of a text as the checks read it: a point that is the only one and
// the last character is dropped first.
std::optional<double> checkValue(std::string_view text)
{
    // "5." is read as "5", but "1.2." keeps both points because its first point is not the last
    // character.
    if (!text.empty() && text.back() == '.' && text.find('.') == text.size() - 1)
        text.remove_suffix(1);
    return ParseNumber(text);
}

std::string withPoint(std::string text)
{
    // "12" becomes "12.", while "1.5" and an empty text stay as they are.
    if (!text.empty() && text.find('.') == std::string::npos)
        text += '.';
    return text;
}

const char* yesNo(bool b) { return b ? "YES" : "NO"; }

} // namespace

std::int32_t ClassifyHeading(std::string_view heading)
{
    const std::string_view h = Trim(heading);
    std::int32_t kind = kKindNone;
    // The checks run in order and each later match overrides an earlier one. "ERR" starts with E
    // but matches none of the energy patterns, so it becomes an uncertainty. "E-LVL ERR" ends as a
    // level energy, and "ENANG" as an angle.
    if (!h.empty() && h.front() == 'E') {
        bool energy = h == "E" || contains(h, "EN") || (contains(h, "E-") && !contains(h, "E-LVL"));
        for (const char* e : {"E1", "E2", "E3", "E4", "E5", "E6"})
            energy = energy || contains(h, e);
        if (energy)
            kind = kKindEnergy;
    }
    if (contains(h, "ERR"))
        kind = kKindUncertainty;
    if (contains(h, "ANG"))
        kind = kKindAngle;
    if (contains(h, "E-LVL"))
        kind = kKindLevelEnergy;
    return kind;
}

void ClassifyColumns(DataTable& table)
{
    auto& kinds = table.validation().columnKind;
    kinds.fill(kKindNone);
    // Columns beyond the table or beyond the 18 entries keep kKindNone from the fill.
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(kinds.size()); ++c)
        kinds[static_cast<size_t>(c - 1)] = ClassifyHeading(table.heading(c));
}

ValidationRule DefaultRule(std::int32_t kind)
{
    // Starts from the default-constructed rule, so the other kinds, and the fields a case leaves
    // alone, keep all checks off and accept any value.
    ValidationRule r;
    switch (kind) {
    case kKindEnergy:
        r.minCheck = true;
        r.minValue = 0;
        break;
    case kKindUncertainty:
        r.absolute = true;
        r.minCheck = true;
        r.minValue = 0;
        break;
    case kKindAngle:
        r.absolute = true;
        r.minCheck = r.includeMin = true;
        r.minValue = 0;
        r.maxCheck = r.includeMax = true;
        r.maxValue = 180;
        break;
    case kKindLevelEnergy:
        r.minCheck = r.includeMin = true;
        r.minValue = 0;
        break;
    default:
        break;
    }
    return r;
}

void DefaultRules(DataTable& table)
{
    TableValidation& v = table.validation();
    for (size_t i = 0; i < v.rules.size(); ++i)
        v.rules[i] = DefaultRule(v.columnKind[i]);
    v.rulesSetByUser = false;
}

bool RuleAccepts(const ValidationRule& rule, double value)
{
    // A NaN fails any enabled check, because both comparisons are false. For the angle rule, -190
    // is read as 190 and exceeds 180.
    const double v = rule.absolute ? std::fabs(value) : value;
    if (rule.minCheck && !(rule.includeMin ? v >= rule.minValue : v > rule.minValue))
        return false;
    if (rule.maxCheck && !(rule.includeMax ? v <= rule.maxValue : v < rule.maxValue))
        return false;
    return true;
}

std::string DigitalFormatMessage() { return std::string(kCorrectPrefix) + "(Error digital format):"; }

std::string KindMessage(std::int32_t kind)
{
    switch (kind) {
    case kKindEnergy:
        return std::string(kCorrectPrefix) + "(ENERGY cannot be low or equal ZERO):";
    case kKindUncertainty:
        return std::string(kCorrectPrefix) + "(ERROR cannot be ZERO):";
    case kKindAngle:
        return std::string(kCorrectPrefix) + "(ANGLE must be in the range form 0 to 180 degrees):";
    case kKindLevelEnergy:
        return std::string(kCorrectPrefix) + "(E_LVL cannot be ZERO):";
    default:
        return DigitalFormatMessage();
    }
}

std::string LimitText(double value)
{
    std::string s = FormatReal(value, std::chars_format::general, 6);
    const size_t e = s.find('e');
    if (e == std::string::npos)
        return s;
    // 1e-05 -> 1E-5
    std::string mantissa = s.substr(0, e);
    const char sign = s[e + 1];
    std::string digits = s.substr(e + 2);
    // Leading zeros are stripped from the exponent, but at least one digit is kept: "1e+06"
    // becomes "1E6".
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return mantissa + "E" + (sign == '-' ? "-" : "") + digits;
}

std::string RuleMessage(const ValidationRule& rule, std::string_view heading)
{
    // For the angle defaults this builds "...(Absolute value in column ANG must be >= 0. <= 180.
    // )".
    std::string m = std::string(kCorrectPrefix) + (rule.absolute ? "(Absolute value" : "(Value") + " in column "
        + std::string(heading) + " must be ";
    if (rule.minCheck)
        m += std::string(">") + (rule.includeMin ? "=" : "") + " " + LimitText(rule.minValue) + ". ";
    if (rule.maxCheck)
        m += std::string("<") + (rule.includeMax ? "=" : "") + " " + LimitText(rule.maxValue) + ". ";
    return m + ")";
}

std::optional<std::string> RunCorrection(const CorrectionRequest& request, const CorrectionDialog& dialog,
                                         Prompter& prompter)
{
    // With no dialog it returns nothing, which callers treat the same as Cancel.
    if (!dialog)
        return std::nullopt;
    for (;;) {
        std::optional<std::string> typed = dialog(request);
        if (!typed)
            return std::nullopt;
        // The trimmed text is both what is checked and what is returned. A rejected entry reports
        // an error and shows the same request again.
        const std::string text(Trim(*typed));
        const auto v = checkValue(text);
        if (v && (!request.rule || RuleAccepts(*request.rule, *v)))
            return text;
        prompter.error(std::string(kWrongNewValueText));
    }
}

CorrectionRequest MakeCorrectionRequest(const DataTable& table, int col, int row, std::string message,
                                        std::string text)
{
    CorrectionRequest r;
    r.message = std::move(message);
    r.text = std::move(text);
    // For the first data row this reads grid row 1. Right and below stay empty at the last column
    // and the last grid row.
    r.above = std::string(table.cell(col, row - 1));
    r.left = col > 1 ? std::string(table.cell(col - 1, row)) : std::string();
    r.right = col < table.columnCount() ? std::string(table.cell(col + 1, row)) : std::string();
    r.below = row + 1 < table.gridRowCount() ? std::string(table.cell(col, row + 1)) : std::string();
    return r;
}

IncomingValue CheckIncomingValue(DataTable& table, int col, int row, std::string_view incoming,
                                 const CorrectionDialog& dialog, Prompter& prompter)
{
    IncomingValue result;
    std::string text = squeeze(incoming);
    // An empty or all-blank value is stored empty, without any dialog.
    if (text.empty()) {
        result.text = text;
        return result;
    }
    // Cancel asks whether to stop; No keeps the value as it came.
    const auto cancelled = [&]() {
        // A Yes returns at once with stop set. A No goes on with the uncorrected text.
        result.stop = prompter.confirm(std::string(kStopInputText));
        return result.stop;
    };

    // Catches "012" but not "0" or "-012". The accepted correction only has to convert, so the
    // format check below then passes.
    if (text.front() == '0' && text.size() > 1 && text.find('.') == std::string::npos) {
        auto corrected = RunCorrection(MakeCorrectionRequest(table, col, row, std::string(kDecimalPointAbsentText), text),
                                       dialog, prompter);
        if (corrected)
            text = *corrected;
        else if (cancelled()) {
            result.text = withPoint(text);
            return result;
        }
    }

    std::optional<double> value = checkValue(text);
    // If the format dialog was cancelled and the answer was No, value stays empty and the kind
    // check is skipped.
    if (!value) {
        auto corrected = RunCorrection(MakeCorrectionRequest(table, col, row, DigitalFormatMessage(), text), dialog,
                                       prompter);
        if (corrected) {
            text = *corrected;
            value = checkValue(text);
        } else if (cancelled()) {
            result.text = withPoint(text);
            return result;
        }
    }

    const std::int32_t kind =
        col >= 1 && col <= kMaxDataColumns ? table.validation().columnKind[static_cast<size_t>(col - 1)] : kKindNone;
    // The check uses the default rule of the column's kind, not table.validation().rules, even
    // when the user has set rules.
    if (value && kind != kKindNone && !RuleAccepts(DefaultRule(kind), *value)) {
        CorrectionRequest request = MakeCorrectionRequest(table, col, row, KindMessage(kind), text);
        request.rule = DefaultRule(kind);
        auto corrected = RunCorrection(request, dialog, prompter);
        if (corrected)
            text = *corrected;
        else
            cancelled();
    }
    // Whatever was stored gets a point when it has none: "12" is stored as "12.".
    result.text = withPoint(text);
    return result;
}

CheckOutcome CheckTable(DataTable& table, const CorrectionDialog& dialog, Prompter& prompter)
{
    TableValidation& v = table.validation();
    // Rules the user set are kept; otherwise kinds and defaults are recomputed from the current
    // headings.
    if (!v.rulesSetByUser) {
        ClassifyColumns(table);
        DefaultRules(table);
    }
    bool undoTaken = false;
    bool lastCancelled = false;
    const auto replaceCell = [&](int col, int row, const std::string& text) {
        // The undo copy is taken once, just before the first replacement, so one undo reverses the
        // whole check. A check that changes nothing takes no copy.
        if (!undoTaken) {
            table.takeUndoCopy();
            undoTaken = true;
        }
        table.setCell(col, row, text);
        table.setModified();
    };
    const int n = std::min(table.columnCount(), kMaxDataColumns);
    for (int row = 2; row < table.gridRowCount(); ++row) {
        for (int col = 1; col <= n; ++col) {
            const std::string text(Trim(table.cell(col, row)));
            if (text.empty())
                continue;
            // Reset on each non-empty cell, so LastCancelled means only the last cell checked was
            // cancelled and not stopped. In that case the "finished" notice is not shown.
            lastCancelled = false;
            std::optional<double> value = checkValue(text);
            if (!value) {
                auto corrected =
                    RunCorrection(MakeCorrectionRequest(table, col, row, DigitalFormatMessage(), text), dialog, prompter);
                if (!corrected) {
                    lastCancelled = true;
                    if (prompter.confirm(std::string(kStopCheckingText)))
                        return CheckOutcome::Stopped;
                    continue;
                }
                replaceCell(col, row, *corrected);
                // RunCorrection accepted this text only if it converts, so value is set.
                value = checkValue(*corrected);
            }
            const ValidationRule& rule = v.rules[static_cast<size_t>(col - 1)];
            if (RuleAccepts(rule, *value))
                continue;
            const std::string message = v.rulesSetByUser
                ? RuleMessage(rule, table.heading(col))
                : KindMessage(v.columnKind[static_cast<size_t>(col - 1)]);
            // The cell is read again, so after a format correction the dialog shows the replaced
            // text.
            CorrectionRequest request = MakeCorrectionRequest(table, col, row, message, std::string(table.cell(col, row)));
            request.rule = rule;
            auto corrected = RunCorrection(request, dialog, prompter);
            if (!corrected) {
                lastCancelled = true;
                if (prompter.confirm(std::string(kStopCheckingText)))
                    return CheckOutcome::Stopped;
                continue;
            }
            replaceCell(col, row, *corrected);
        }
    }
    if (lastCancelled)
        return CheckOutcome::LastCancelled;
    prompter.information(std::string(kCheckingFinishedText));
    return CheckOutcome::Finished;
}

std::string WrongLimitText(std::string_view heading)
{
    return "Wrong limit value in column " + std::string(heading);
}

std::vector<RuleGridRow> RuleGrid(DataTable& table)
{
    // Always shows the default rules and clears rulesSetByUser until ApplyRuleGrid runs.
    ClassifyColumns(table);
    DefaultRules(table);
    std::vector<RuleGridRow> grid;
    const int n = std::min(table.columnCount(), kMaxDataColumns);
    for (int c = 1; c <= n; ++c) {
        const ValidationRule& r = table.validation().rules[static_cast<size_t>(c - 1)];
        grid.push_back({std::string(table.heading(c)), yesNo(r.absolute), yesNo(r.minCheck), yesNo(r.includeMin),
                        LimitText(r.minValue), yesNo(r.maxCheck), yesNo(r.includeMax), LimitText(r.maxValue)});
    }
    return grid;
}

bool ApplyRuleGrid(DataTable& table, const std::vector<RuleGridRow>& grid, Prompter& prompter)
{
    // Works on a copy, so a bad limit in any row leaves every rule unchanged. Rows beyond 18 are
    // ignored, and rules past the last row keep their values.
    std::array<ValidationRule, 18> rules = table.validation().rules;
    for (size_t i = 0; i < grid.size() && i < rules.size(); ++i) {
        const RuleGridRow& g = grid[i];
        const auto minValue = ParseNumber(g[4]);
        const auto maxValue = ParseNumber(g[7]);
        if (!minValue || !maxValue) {
            prompter.error(WrongLimitText(g[0]));
            return false;
        }
        ValidationRule& r = rules[i];
        // Only the exact text "YES" sets a flag; anything else clears it.
        r.absolute = g[1] == "YES";
        r.minCheck = g[2] == "YES";
        r.includeMin = g[3] == "YES";
        r.minValue = *minValue;
        r.maxCheck = g[5] == "YES";
        r.includeMax = g[6] == "YES";
        r.maxValue = *maxValue;
    }
    table.validation().rules = rules;
    // From now on CheckTable uses these rules and reports failures with RuleMessage.
    table.validation().rulesSetByUser = true;
    return true;
}

} // namespace caldera

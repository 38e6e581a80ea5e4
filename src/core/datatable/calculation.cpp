/*
 * Carries out the calculation dialog's request on a DataTable. Calculate checks the request, reads
 * the constant, derives the result column's format once and saves an undo copy. It then fills each
 * data row from the argument column, either through a named function or through a percent
 * conversion against a base column. The other functions serve the dialog: whether the conversion
 * is offered, its direction, whether a constant is needed, and the formula label. Grid rows 0 and
 * 1 hold heading and unit, so data starts at grid row 2.
 */
#include "datatable/calculation.h"

#include "datatable/columnprecision.h"
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace caldera {

namespace {

bool contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

bool validColumn(const DataTable& t, int c) { return c >= 1 && c <= t.columnCount(); }

// Angles are in degrees: COS of 60 gives 0.5 and ARCCOS of 0.5 gives 60. ARCCOS outside [-1, 1]
// and ROOT of a negative return the argument unchanged, so ROOT(-4) stays -4. An unknown name
// gives no value, which Calculate uses (calling with 0 and 1) to tell whether a function is known.
std::optional<double> apply(std::string_view f, double v, double c)
{
    if (f == "COS")
        return std::cos(v * std::numbers::pi / 180.0);
    if (f == "ARCCOS")
        return v >= -1.0 && v <= 1.0 ? std::acos(v) * 180.0 / std::numbers::pi : v;
    if (f == "ROOT")
        return v >= 0.0 ? std::sqrt(v) : v;
    if (f == "SQUARE")
        return v * v;
    if (f == "POWER")
        return std::pow(v, c);
    if (f == "+")
        return v + c;
    if (f == "-")
        return v - c;
    if (f == "*")
        return v * c;
    if (f == "/")
        return v / c;
    return std::nullopt;
}

// A result written in the column's format unless that format would lose the
// value (0.5 in a column of whole numbers would become 1.): then with more
// decimals, or in E format when decimals do not help.
std::string resultText(const PrecisionOptions& format, double value)
{
    // A text passes when it parses back within 1 part in 1000 of the value, relative to the value,
    // so 0 must parse back as exactly 0.
    constexpr double kTolerance = 1e-3;
    const auto faithful = [&](const std::string& text) {
        const auto back = ParseNumber(text);
        return back && std::fabs(*back - value) <= kTolerance * std::fabs(value);
    };
    std::string text = FormatNumber(format, value);
    if (faithful(text))
        return text;
    PrecisionOptions o = format;
    if (!o.floating) {
        // For fixed format, adds one decimal at a time, from one past the column's count up to
        // kDecimalMax, and takes the first text that passes.
        for (o.decimal = std::max(o.decimal, 0) + 1; o.decimal <= kDecimalMax; ++o.decimal) {
            text = FormatNumber(o, value);
            if (faithful(text))
                return text;
        }
    }
    // Reached when no decimal count passed or the column is already in E format: writes E format
    // with at least 4 in mean.
    o = format;
    o.floating = true;
    o.mean = std::max(o.mean, 4);
    return FormatNumber(o, value);
}

} // namespace

bool ConversionOffered(const DataTable& table, int argument)
{
    const std::string_view h = table.heading(argument);
    return validColumn(table, argument) && (contains(h, "ERR") || contains(h, "-ER"));
}

std::string_view ConversionDirection(const DataTable& table, int argument)
{
    // A unit containing "PER-CENT" marks relative errors, which are converted to absolute units;
    // any other unit is converted to percents.
    return contains(table.unit(argument), "PER-CENT") ? kToAbsoluteUnits : kToPercents;
}

bool FunctionNeedsConstant(std::string_view function)
{
    return function == "POWER" || function == "+" || function == "-" || function == "*" || function == "/";
}

std::string FormulaLabel(const DataTable& table, const CalculationRequest& r)
{
    std::string s;
    // With heading Y on the result and X on the argument, POWER with constant 2 gives "Y = POWER(
    // X,2)" and "+" with 3 gives "Y = X + 3". An invalid result column drops the "Y = " part.
    if (validColumn(table, r.result))
        s += std::string(table.heading(r.result)) + " = ";
    const std::string arg = validColumn(table, r.argument) ? std::string(table.heading(r.argument)) : std::string();
    if (r.convert) {
        s += "Convert " + arg + " " + std::string(ConversionDirection(table, r.argument));
        if (validColumn(table, r.base))
            s += " for " + std::string(table.heading(r.base));
    } else if (r.function == "POWER") {
        s += "POWER( " + arg + "," + r.constant + ")";
    } else if (FunctionNeedsConstant(r.function)) {
        s += arg + " " + r.function + " " + r.constant;
    } else if (!r.function.empty()) {
        s += r.function + "( " + arg + ")";
    }
    return s;
}

bool Calculate(DataTable& table, const CalculationRequest& r, const PrecisionOptions& working, Prompter& prompter)
{
    if (table.isEmpty()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    // A checked conversion box overrides any chosen function.
    const bool hasFunction = !r.function.empty() && !r.convert;
    const bool knownFunction = apply(r.function, 0.0, 1.0).has_value();
    if (!validColumn(table, r.argument) || !validColumn(table, r.result) || (!hasFunction && !r.convert)
        || (hasFunction && !knownFunction) || (hasFunction && FunctionNeedsConstant(r.function) && Trim(r.constant).empty())
        || (r.convert && !validColumn(table, r.base))) {
        prompter.error(std::string(kNotEnoughCalculationText));
        return false;
    }
    double constant = 0.0;
    if (hasFunction && FunctionNeedsConstant(r.function)) {
        const auto c = ParseNumber(r.constant);
        if (!c) {
            prompter.error(std::string(kErrorInCalculationsText));
            return false;
        }
        constant = *c;
    }
    // Derived before any cell is written, so the new results cannot change their own format. The
    // working options apply when nothing is derived.
    const PrecisionOptions format = DeriveColumnPrecision(table, r.result, working).value_or(working);
    const bool toAbsolute = r.convert && ConversionDirection(table, r.argument) == kToAbsoluteUnits;

    // The undo copy is taken before the first change, so undo brings back the table as it was,
    // including rows written before a failure.
    table.takeUndoCopy();
    table.setModified();
    if (r.convert) {
        // A conversion in place keeps the heading; otherwise the result takes the argument's
        // heading. The unit becomes the base column's unit or PER-CENT.
        if (r.result != r.argument)
            table.setCell(r.result, 0, table.heading(r.argument));
        table.setCell(r.result, 1, toAbsolute ? std::string(table.unit(r.base)) : std::string("PER-CENT"));
    }
    for (int row = 2; row < table.gridRowCount(); ++row) {
        const std::string_view argText = table.cell(r.argument, row);
        if (IsBlank(argText))
            continue;
        const auto v = ParseNumber(argText);
        if (!v)
            continue;
        double result = *v;
        if (hasFunction) {
            result = *apply(r.function, *v, constant);
        } else {
            // Base 200 and 5 PER-CENT give 200*0.01*5 = 10 in absolute units; base 200 and 10 give
            // 10/200*100 = 5 percent. An unparsable base leaves the argument's value as the
            // result.
            const auto base = ParseNumber(table.cell(r.base, row));
            if (base)
                result = toAbsolute ? *base * 0.01 * *v : *v / *base * 100.0;
        }
        // Division by zero and domain errors give no exception, only these.
        if (!std::isfinite(result)) {
            prompter.error(std::string(kErrorInCalculationsText));
            // Returns true because the table has already changed: earlier rows keep their results,
            // and the undo copy covers them.
            return true;
        }
        table.setCell(r.result, row, resultText(format, result));
    }
    return true;
}

} // namespace caldera

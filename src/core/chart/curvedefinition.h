#pragma once

namespace caldera {

enum class ErrorType { Symmetric, Unsymmetric };

// The error columns of one axis: with Symmetric only `minimum` is used (the
// "Error" column), with Unsymmetric `minimum` and `maximum` give the lower and
// upper half-widths. Columns are 1-based, 0 means none chosen.
struct AxisErrors {
    ErrorType type = ErrorType::Symmetric;
    int minimum = 0;
    int maximum = 0;

    friend bool operator==(const AxisErrors&, const AxisErrors&) = default;
};

// What one "Add Curves" request plots: abscissa and ordinate columns, their
// error columns and up to two parameter columns that split the rows into curves.
struct CurveDefinition {
    int x = 0;
    int y = 0;
    AxisErrors xError{};
    AxisErrors yError{};
    int parameter1 = 0;
    int parameter2 = 0;

    friend bool operator==(const CurveDefinition&, const CurveDefinition&) = default;
};

} // namespace caldera

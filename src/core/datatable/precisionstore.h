#pragma once

#include "datatable/precisionoptions.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class DataTable;

// Where the precision records are read from and written to: sections and keys
// of the settings file, values as text.
class PrecisionKeyStore {
public:
    virtual ~PrecisionKeyStore() = default;
    [[nodiscard]] virtual std::optional<std::string> value(std::string_view section, std::string_view key) const = 0;
    virtual void setValue(std::string_view section, std::string_view key, const std::string& value) = 0;
};

inline constexpr std::string_view kPrecisionSection = "Precision";
inline constexpr std::string_view kPrecisionDefaultPrefix = "Prec_Def_";
inline constexpr std::string_view kKeyDecimal = "Decimal";
inline constexpr std::string_view kKeyEraseZero = "Erase Zero";
inline constexpr std::string_view kKeyMaxFixed = "Max Fixed";
inline constexpr std::string_view kKeyMinFixed = "Min Fixed";
inline constexpr std::string_view kKeyMean = "Mean";
inline constexpr std::string_view kKeyDigitAfterE = "Digit after E";
inline constexpr std::string_view kKeyEraseZeroInExponent = "Erase Zero in Exponent";

// The precision records that live for the whole run: the working record the
// one-column dialogs edit, the result of the last derivation, one record per
// DATA column and the stored per-column defaults.
class PrecisionStore {
public:
    PrecisionStore();

    PrecisionOptions working;
    PrecisionOptions derived;
    std::array<PrecisionOptions, 18> column; // index 0 is column 1
    std::array<PrecisionOptions, 18> defaults;

    // Reads [Precision] and [Prec_Def_1..18]; missing or unreadable keys take
    // their defaults.
    void load(const PrecisionKeyStore& keys);
    // Writes the 18 default sections, then the [Precision] keys.
    void saveDefaults(PrecisionKeyStore& keys) const;

    // Derives the options of a table column into `derived` (unchanged when the
    // column is out of range or the table is empty); true when it ran.
    bool deriveColumn(const DataTable& table, int column);

    [[nodiscard]] PrecisionOptions& columnOptions(int col) { return column.at(static_cast<size_t>(col - 1)); }
};

// Section name of the stored defaults of column `col` (1..18).
[[nodiscard]] std::string PrecisionDefaultSection(int col);

} // namespace caldera

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;
struct SubentStructure;

inline constexpr std::string_view kTooManyColumnsText =
    "The section has more than 18 columns and cannot be edited in a table";

// How a loaded value is stored: normalised for the table editors, as read
// (EXFOR exponents turned into E notation only) for the sort and check dialogs.
enum class CellReading { Normalized, AsRead };

// Fills the table from the subentry's DATA section as the analysis found it.
// A section without columns gives an empty table; one with more than 18
// columns is refused with a message and leaves the table unchanged.
[[nodiscard]] bool LoadDataSection(DataTable& table, const TextDocument& doc, const SubentStructure& subent,
                                   Prompter& prompter, CellReading reading = CellReading::Normalized);

// One field of a COMMON section, trimmed; the value in E notation.
struct CommonField {
    std::string heading;
    std::string unit;
    std::string value;
};
// The fields of the subentry's COMMON section (none for NOCOMMON, nor for an N1 beyond a
// table's columns).
[[nodiscard]] std::vector<CommonField> ReadCommonFields(const TextDocument& doc, const SubentStructure& subent);

// Fills a COMMON table (one data row) from the subentry's COMMON section; the
// same refusal as for DATA beyond 18 fields.
[[nodiscard]] bool LoadCommonSection(DataTable& table, const TextDocument& doc, const SubentStructure& subent,
                                     Prompter& prompter);

} // namespace caldera

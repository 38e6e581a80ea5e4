#pragma once

#include "entry/analysis.h"
#include "keywords/composerregistry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;

inline constexpr std::string_view kWrongNumberOfRowsText = "Wrong number of rows";
inline constexpr std::string_view kErrorNumberOfColumnsText = "Error in number of columns";
inline constexpr std::string_view kCloseWithoutSavingText = "Close without Data Table Saving?";
inline constexpr std::string_view kUntitledColumnsText =
    "Table contains columns with no headers or units. Continue saving?";
inline constexpr std::string_view kDataInputModeCaption = "DATA Input Mode";
inline constexpr std::string_view kDataExistsText = "This SUBENTRY already contains DATA section! ";
inline constexpr std::string_view kCommonInputModeCaption = "COMMON Input Mode";
inline constexpr std::string_view kCommonExistsText = "This SUBENTRY already contains COMMON section! ";

// A count typed into a dialog edit: an integer (blanks around allowed), or none.
[[nodiscard]] std::optional<int> ParseCount(std::string_view text);

// The "Save to:" choices of the "Data Table" dialog.
enum class DataSaveTo { EndOfFile = 0, CurrentSubent = 1, SelectedSubent = 2 };

// What the dialog offers for a caret line. A caret on a NOSUBENT (or outside
// every subentry) means no current subentry. Only real SUBENTs after the first
// can be selected; without one "Selected SUBENT" is disabled.
struct DataSaveChoices {
    int current = -1;              // analysis index of the current subentry
    std::string currentLabel;      // its subaccession, empty when none
    bool currentEnabled = false;   // current and not the entry's first
    std::vector<int> selectable;   // analysis indexes, in text order
    DataSaveTo preset = DataSaveTo::EndOfFile;
};
[[nodiscard]] DataSaveChoices DataSaveChoicesFor(const EntryAnalysis& a, int caretLine);

// "Save": an empty table is refused ("There is no data to insert"), untitled
// columns need a Yes. True when the dialog may close with OK.
[[nodiscard]] bool ConfirmDataSave(const DataTable& table, Prompter& prompter);
// Closing without OK: a modified table needs a Yes.
[[nodiscard]] bool ConfirmCloseTable(const DataTable& table, Prompter& prompter);

// Writes a new DATA table where the choice says: the selected subentry (one of
// `choices.selectable`) or the current one asks "DATA Input Mode" when it
// already holds DATA; Cancel abandons. One undo step; false when nothing changed.
bool SaveDataTable(TextDocument& doc, const EntryAnalysis& a, const DataTable& table, const DataSaveChoices& choices,
                   DataSaveTo to, int selected, Prompter& prompter);

// The placement choices of a new COMMON: "End of File", "Current SUBENTRY"
// (when a subentry is current) and "SUBENTRY-001"; the cursor is not offered.
[[nodiscard]] PlacementChoices CommonPlacementChoices(const EntryAnalysis& a, int caretLine);
// Writes a new COMMON with the panel's placement, asking "COMMON Input Mode"
// over an existing COMMON section. Columns that do not fit 18 fields are
// reported. False when nothing changed.
bool SaveCommonTable(TextDocument& doc, const EntryAnalysis& a, const DataTable& table, Placement placement,
                     int caretLine, Prompter& prompter);

// EDIT: the table of the section lines an EDIT request carries (DATA ..
// ENDDATA, or COMMON .. ENDCOMMON); no lines give an empty table.
[[nodiscard]] bool TableFromSectionLines(DataTable& table, std::string_view keyword,
                                         const std::vector<std::string>& lines, Prompter& prompter);
// The records that replace the edited section `original` (the request's
// lines). An end record that carried its record count keeps one, counted anew.
[[nodiscard]] std::vector<std::string> EditedDataRecords(const DataTable& table,
                                                         const std::vector<std::string>& original);
[[nodiscard]] std::vector<std::string> EditedCommonRecords(const DataTable& table,
                                                           const std::vector<std::string>& original,
                                                           Prompter& prompter);

} // namespace caldera

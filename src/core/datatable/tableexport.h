#pragma once

#include "office/tablefiles.h"
#include "office/texttable.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class OfficeService;
class Prompter;

inline constexpr std::string_view kEmptyFileNameText = "Empty File Name";
inline constexpr std::string_view kEmptySheetNameText = "Empty EXCEL Sheet Name";
inline constexpr std::string_view kDefaultExportName = "Table";
inline constexpr std::string_view kDefaultSheetName = "Sheet 1";

// The settings of the "Table Export" dialog.
struct ExportSettings {
    TableFileFormat format = TableFileFormat::Text;
    std::string fileName;
    std::string sheetName = std::string(kDefaultSheetName);
    bool wordTable = false; // "WORD Export": "Table" rather than "Text"
    bool exforRules = false;
};

// OK of the dialog: refuses an empty file or sheet name; a name without a
// folder goes into `exportFolder`, a name without extension gets the format's.
[[nodiscard]] bool CompleteExportSettings(ExportSettings& settings, const std::string& exportFolder,
                                          Prompter& prompter);

// The whole grid (headings, units, every data row), N columns.
[[nodiscard]] TextTable TableGrid(const DataTable& table);
// The lines of a text export: one per grid row, cells in 11 columns; with the
// EXFOR rules the DATA section as it is written into an entry.
[[nodiscard]] std::vector<std::string> ExportTextLines(const DataTable& table, bool exforRules);

// Exports the table; true when the file was written. An existing file is
// replaced only after "Replace it?"; every write goes through a temporary file.
bool ExportTable(const DataTable& table, const ExportSettings& settings, OfficeService& office,
                 Prompter& prompter);

// Writes lines or a grid into a new word-processor document saved as
// fileName (the export order of the office service); true when saved.
bool ExportWordLines(OfficeService& office, const std::vector<std::string>& lines, const std::string& fileName);
bool ExportWordTable(OfficeService& office, const TextTable& grid, const std::string& fileName);
// The grid as sheet `sheetName` of a new workbook saved as fileName and shown.
bool ExportWorkbook(OfficeService& office, const TextTable& grid, const std::string& sheetName,
                    const std::string& fileName);

} // namespace caldera

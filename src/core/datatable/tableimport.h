#pragma once

#include "datatable/paste.h"
#include "office/tablefiles.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class HeadingDictionary;
class OfficeService;
class Prompter;

// "Page " + sheet + " does not exist"
[[nodiscard]] std::string PageNotExistText(std::string_view sheet);
// "Table " + n + " does not exist"
[[nodiscard]] std::string TableNotExistText(int n);

// The settings of the "Import" dialog. Rows and columns count from 1 in the
// source; destRow is a grid row (2 = the first data row).
struct ImportSettings {
    TableFileFormat format = TableFileFormat::Text;
    std::string fileName;
    std::string sheet;
    bool wordTable = false; // "WORD Import": "Table" rather than "Text"
    int tableNumber = 1;
    Separator separator = Separator::Space;
    std::string otherSeparator;
    int startColumn = 1;
    int columnCount = 1;
    bool toEndOfLine = true;
    int startRow = 1;
    int rowCount = 1;
    bool toEndOfFile = true;
    bool newTable = true;
    int destColumn = 1;
    int destRow = 2;
    bool addToEnd = false;
};

// The sheets of a workbook, for the sheet drop-down; empty after a failure
// (reported by the service).
[[nodiscard]] std::vector<std::string> WorkbookSheets(OfficeService& office, const std::string& fileName);

// "Preview" of a word-processor document or a workbook sheet: opened in its
// program when it can be read (and the sheet exists).
void PreviewImportFile(OfficeService& office, const ImportSettings& settings, Prompter& prompter);

// The chooser ImportTable shows when the first two rows read look like a
// heading row and a unit row: items "Column headings and units" and "Data".
inline constexpr std::string_view kTitleRowsCaption = "Import";
inline constexpr std::string_view kTitleRowsLabel = "The first two rows of the file hold";
enum TitleRowsChoice { kTitleRowsAreTitles = 0, kTitleRowsAreData = 1 };

// Imports from the file into the table. The source is read whole before the
// table is touched, so a file that cannot be read leaves it unchanged. Takes
// the undo copy; true when the table changed. Fields beyond the table's column
// limit are left out with a message. Into a new table, a first row of texts
// followed by a row of texts is offered as the headings and units (the
// preset when `dictionary` knows them as heading and unit codes); Cancel
// leaves the table unchanged.
bool ImportTable(DataTable& table, const ImportSettings& settings, OfficeService& office,
                 const CorrectionDialog& dialog, Prompter& prompter, HeadingDictionary* dictionary = nullptr);

} // namespace caldera

#pragma once

#include "entry/analysis.h"
#include "entry/clock.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

// One row of "TRANS Information": an entry of the TRANS file and the comment
// the user writes for it.
struct TransInfoRow {
    std::string entry;
    std::string flag;
    std::string author;
    std::string reference;
    std::string comment;
};

// What "TRANS Information" shows and exports.
struct TransInformation {
    std::string fileName;   // without folder
    std::string identifier; // of the TRANS record
    Date date;              // "Input Date:"
    std::vector<TransInfoRow> rows;
};

inline constexpr std::array<const char*, 5> kTransInfoColumns = {"ENTRY", "FLAG", "FIRST AUTHOR", "REFERENCE",
                                                                 "COMMENT"};
// Widths of the columns in the text export (longer texts are not cut).
inline constexpr std::array<int, 5> kTransInfoWidths = {8, 6, 20, 30, 40};
// Header of the word-processor table.
inline constexpr std::array<const char*, 7> kTransInfoTableColumns = {
    "TRANS", "DATE", "ENTRY", "FLAG", "FIRST AUTHOR", "REFERENCE", "COMMENT"};

// One row per entry of the analysis, comments empty.
[[nodiscard]] TransInformation MakeTransInformation(const TransAnalysis& a, std::string_view fileName,
                                                    const Date& date);

// The short date of the exports (dd.mm.yyyy).
[[nodiscard]] std::string ShortDate(const Date& date);

// Proposed export name: "PRELIM" when the caption holds it (upper case
// compared), else "TRANS", then the identifier and "_INF.TXT".
[[nodiscard]] std::string TransInfoFileName(std::string_view caption, std::string_view identifier);

// The text export: identification, input date, column header and one line per
// row, CR LF line ends.
[[nodiscard]] std::string TransInfoText(const TransInformation& info);

// The word-processor export: the header row, then per entry the TRANS
// identifier, the date and the five cells of its row.
[[nodiscard]] std::vector<std::vector<std::string>> TransInfoTable(const TransInformation& info);

// Writes the text export: an existing file asks "File ... exists. Replace
// it?"; success says path + " was saved", a failure "Write File Error".
bool ExportTransInfoText(const std::string& path, const TransInformation& info, Prompter& prompter);

} // namespace caldera

#pragma once

#include "datatable/sectionreader.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DataTable;
class Prompter;
class TextDocument;
struct SubentStructure;

enum class DataWriteMode { New, Replace, AddWithTitles, AddWithoutTitles };
enum class CommonWriteMode { New, Replace, AddColumns };

inline constexpr std::string_view kNoDataToInsertText = "There is no data to insert";
inline constexpr std::string_view kNoCommonFieldsText = "Code doesn't exist";
inline constexpr std::string_view kNoDataSectionText = "This SUBENTRY has no DATA section to add rows to";
inline constexpr std::string_view kColumnCountDiffersText =
    "The table must have as many columns as the DATA section to add rows without titles";

// Where a section goes: a subentry of the analysed entry, or the end of the file.
struct SectionTarget {
    const SubentStructure* subent = nullptr;
    bool endOfFile = false;
};

// Joins 11-column field texts into records of six fields each.
void AppendFieldRecords(std::vector<std::string>& out, const std::vector<std::string>& fields);
// A heading or unit field: trimmed, left-justified in 11 columns.
[[nodiscard]] std::string TitleField(std::string_view text);

// The records of data row `row` (grid row) of the table: each value through
// EncodeNumericField (normalised first when asked), an empty cell as blanks.
void AppendRowRecords(std::vector<std::string>& out, const DataTable& table, int row, bool normalize);
// DATA record, heading records, unit records of a table with `columns` columns
// and `rows` data rows.
void AppendDataHead(std::vector<std::string>& out, const DataTable& table, int columns, int rows);

// The DATA section text: with titles the DATA record, headings, units, rows and
// ENDDATA; without, only the non-empty rows. `rowsWritten` gets their number.
[[nodiscard]] std::vector<std::string> DataSectionLines(const DataTable& table, bool withTitles,
                                                        int* rowsWritten = nullptr);
// The fields of a COMMON table: heading, unit and the value of grid row 2 of
// every column, trimmed.
[[nodiscard]] std::vector<CommonField> TableCommonFields(const DataTable& table);
// The information given when COMMON columns do not fit its 18 fields.
[[nodiscard]] std::string CommonColumnsLeftOutText(const std::vector<std::string>& headings);

// The COMMON section text of the given fields.
[[nodiscard]] std::vector<std::string> CommonSectionLines(const std::vector<CommonField>& fields);

// Writes the table as the DATA section of the target: one undo step, one
// replacement of lines; the caret goes to the first line written. The caller
// analyses the document again afterwards. False (document unchanged) after a
// refusal, which is reported through the prompter.
bool WriteDataSection(TextDocument& doc, const DataTable& table, DataWriteMode mode, const SectionTarget& target,
                      Prompter& prompter);
// Writes the table's row 2 as the COMMON section of the target, the same way.
// Table columns that no longer fit 18 fields (when adding columns) are left
// out and named in an information box.
bool WriteCommonSection(TextDocument& doc, const DataTable& table, CommonWriteMode mode,
                        const SectionTarget& target, Prompter& prompter);

} // namespace caldera

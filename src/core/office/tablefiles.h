#pragma once

#include <string>
#include <string_view>

namespace caldera {

// The three kinds of file a table is imported from and exported to.
enum class TableFileFormat { Text, Word, Excel };

// File-dialog filter and default extension of each kind. Word-processor and
// spreadsheet files are Office Open XML (.docx, .xlsx).
[[nodiscard]] std::string_view TableFileFilter(TableFileFormat format);
[[nodiscard]] std::string_view TableFileExtension(TableFileFormat format);

// "File " + name + " does not exist"
[[nodiscard]] std::string FileNotExistText(std::string_view fileName);

} // namespace caldera

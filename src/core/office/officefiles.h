#pragma once

#include "office/texttable.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// What a reader takes from one office file. Files come from anywhere: the
// readers check these while reading, before allocating for what the file
// claims, and refuse with TooLargeText rather than exhaust memory.
inline constexpr std::int64_t kMaxPartBytes = std::int64_t{64} << 20; // one part, inflated
inline constexpr std::int64_t kMaxTableCells = 2'000'000;            // a used range, a document's tables
inline constexpr std::int64_t kMaxTextBytes = kMaxPartBytes;          // the cell texts read
inline constexpr int kMaxSheetRows = 1'048'576;
inline constexpr int kMaxSheetColumns = 16'384;
// A table row of a word-processor document: the columns its cells span.
inline constexpr int kMaxRowColumns = kMaxSheetColumns;

// "File too large to read: " + what. Readers give it as their error; the
// office service shows it below its own message.
[[nodiscard]] std::string TooLargeText(std::string_view what);
[[nodiscard]] bool IsTooLargeText(std::string_view error);

// The file formats behind the office service: word-processor documents and
// spreadsheet workbooks read and written as files. Texts are Latin-1 on this
// side. Each call reports failure with false and a reason.
class OfficeFiles {
public:
    virtual ~OfficeFiles() = default;
    [[nodiscard]] virtual bool readDocument(const std::string& path, WordDocument& doc, std::string& error) = 0;
    [[nodiscard]] virtual bool writeDocument(const std::string& path, const WordDocument& doc, std::string& error) = 0;
    [[nodiscard]] virtual bool readSheetNames(const std::string& path, std::vector<std::string>& names,
                                              std::string& error) = 0;
    // The used range of sheet `index` (0-based): the bounding box of its
    // non-empty cells, row 1 column 1 being its top left cell.
    [[nodiscard]] virtual bool readSheet(const std::string& path, int index, TextTable& usedRange,
                                         std::string& error) = 0;
    // A workbook of one sheet holding `cells` from A1; numbers as numeric
    // cells, other texts as strings.
    [[nodiscard]] virtual bool writeWorkbook(const std::string& path, const std::string& sheetName,
                                             const TextTable& cells, std::string& error) = 0;
};

// Shows a written file in the desktop's program for it ("visible").
class DocumentOpener {
public:
    virtual ~DocumentOpener() = default;
    virtual void open(const std::string& path) = 0;
};

// An opener that shows nothing (tests, tools).
class NullOpener : public DocumentOpener {
public:
    void open(const std::string& path) override { opened.push_back(path); }
    std::vector<std::string> opened;
};

} // namespace caldera

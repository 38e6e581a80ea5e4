/*
 * Tells whether Compress would change a block's layout: the lines are written with userFormat off,
 * and the answer is true when the record count differs or when the records, read back through
 * BlockText, give other lines.
 */
#include "keywords/editregime.h"

#include "entry/keywordblock.h"
#include "entry/memorydocument.h"

namespace caldera {

bool EditNeedsUserFormat(std::string_view keyword, const std::vector<std::string>& lines,
                         const WriterOptions& options)
{
    if (lines.empty())
        return false;
    WriterOptions compress = options;
    compress.userFormat = false;
    const std::vector<std::string> records = WriteKeywordRecords(keyword, lines, compress);
    if (records.size() != lines.size())
        return true;
    // Read back as EDIT reads a block.
    std::string text;
    for (const std::string& r : records)
        text += r + "\n";
    const MemoryDocument doc(text);
    return BlockText(doc, {1, static_cast<int>(records.size())}) != lines;
}

} // namespace caldera

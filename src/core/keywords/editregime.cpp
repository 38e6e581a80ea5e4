#include "keywords/editregime.h"

#include "entry/keywordblock.h"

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
    for (size_t k = 0; k < records.size(); ++k) {
        if (RecordText(records[k]) != lines[k])
            return true;
    }
    return false;
}

} // namespace caldera

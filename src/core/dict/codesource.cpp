/*
 * Copies the display text of each record, in the given order, into a vector reserved to the record
 * count.
 */
#include "dict/codesource.h"

namespace caldera {

std::vector<std::string> RecordNames(const std::vector<CodeRecord>& records)
{
    std::vector<std::string> names;
    names.reserve(records.size());
    for (const auto& r : records)
        names.push_back(r.name);
    return names;
}

} // namespace caldera

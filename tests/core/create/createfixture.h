#pragma once

#include "entry/record.h"

#include <string>
#include <vector>

namespace caldera::test {

// The keys (columns 1-10, trimmed) of records, to compare a layout at a glance.
inline std::vector<std::string> keys(const std::vector<std::string>& records)
{
    std::vector<std::string> k;
    for (const auto& r : records)
        k.emplace_back(RecordKey(r));
    return k;
}

} // namespace caldera::test

#include "entry/recordcount.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <charconv>

namespace caldera {

namespace {

// Largest N1 taken as given: beyond it a table could never be held in memory,
// and the row arithmetic stays far from overflow.
constexpr std::int64_t kCountLimit = 99999999999; // eleven nines, the widest field

} // namespace

std::int64_t ReadCount(std::string_view line, int first, int last)
{
    std::string_view t = FieldText(line, first, last);
    if (!t.empty() && t.front() == '+')
        t.remove_prefix(1);
    if (t.empty())
        return -1;
    std::int64_t v = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
    if (ec != std::errc() || p != t.data() + t.size() || v < 0 || v > kCountLimit)
        return -1;
    return v;
}

std::int64_t RecordsPerRow(std::int64_t fields)
{
    return fields > 0 ? (fields + kFieldsPerRecord - 1) / kFieldsPerRecord : 1;
}

} // namespace caldera

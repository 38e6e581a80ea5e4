#pragma once

#include <cstdint>
#include <string_view>

namespace caldera {

// A count field (N1, N2) read in a wide type so that any 11-column number fits;
// -1 when blank or not a whole number.
[[nodiscard]] std::int64_t ReadCount(std::string_view line, int first, int last);
// Records per table row for N1 fields (one record when N1 is not given).
[[nodiscard]] std::int64_t RecordsPerRow(std::int64_t fields);

} // namespace caldera

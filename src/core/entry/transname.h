#pragma once

#include <array>

namespace caldera {

// What the name of an exchange file starts with: PRELIM.xxxx, TRANS.xxxx.
inline constexpr std::array<const char*, 2> kTransPrefixes = {"PRELIM", "TRANS"};

} // namespace caldera

#include "entry/realformat.h"

#include <algorithm>
#include <array>

namespace caldera {

std::string FormatReal(double value, std::chars_format format, int precision)
{
    // Large enough for "%.*f" of the largest double with the precisions used.
    std::array<char, 512> buf{};
    const auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value, format, precision);
    if (ec != std::errc())
        return std::string();
    return std::string(buf.data(), end);
}

std::string FormatRealUpper(double value, std::chars_format format, int precision)
{
    std::string s = FormatReal(value, format, precision);
    std::transform(s.begin(), s.end(), s.begin(), [](char c) { return c == 'e' ? 'E' : c; });
    return s;
}

} // namespace caldera

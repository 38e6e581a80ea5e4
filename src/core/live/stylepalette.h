#pragma once

#include "entry/recordstyle.h"

#include <array>
#include <cstdint>

namespace caldera {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

// Colours of the record styles on one background.
struct StylePalette {
    Rgb paper;
    std::array<Rgb, kRecordStyleCount> fore{};
    [[nodiscard]] Rgb of(RecordStyle s) const { return fore[static_cast<size_t>(s)]; }
};

[[nodiscard]] const StylePalette& LightStylePalette();
[[nodiscard]] const StylePalette& DarkStylePalette();
// The palette for a window whose text background is `base`.
[[nodiscard]] const StylePalette& StylePaletteFor(Rgb base);

// Contrast ratio of two colours as the accessibility guidelines define it (1 to 21).
[[nodiscard]] double ContrastRatio(Rgb a, Rgb b);

} // namespace caldera

/*
 * Holds the fixed light and dark colour tables and picks one by the relative luminance of the
 * window's background. luminance linearises each sRGB channel and weights the channels;
 * ContrastRatio uses the same value. Both palettes are static, and references to them stay valid
 * for the whole program.
 */
#include "live/stylepalette.h"

#include <cmath>

namespace caldera {

namespace {

// Splits 0xRRGGBB into bytes; each uint8 cast keeps only the low eight bits of the shifted value.
constexpr Rgb hex(unsigned v)
{
    return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

double luminance(Rgb c)
{
    auto channel = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Order: Text, Label, Keyword, Pointer, Flag, Code, Number, Heading, Unit, End, Id.
const StylePalette kLight{hex(0xFFFFFF),
                          {hex(0x000000), hex(0x0D47A1), hex(0x6A1B9A), hex(0xC62828), hex(0xC62828), hex(0x2E7D32),
                           hex(0x8D4E00), hex(0x00695C), hex(0x5D4037), hex(0x37474F), hex(0x767676)}};
const StylePalette kDark{hex(0x1E1E1E),
                         {hex(0xD4D4D4), hex(0x82AAFF), hex(0xC792EA), hex(0xFF8A80), hex(0xFF8A80), hex(0xA5D6A7),
                          hex(0xFFCB6B), hex(0x80CBC4), hex(0xD7B98E), hex(0xB0BEC5), hex(0x8C8C8C)}};

} // namespace

const StylePalette& LightStylePalette()
{
    return kLight;
}

const StylePalette& DarkStylePalette()
{
    return kDark;
}

const StylePalette& StylePaletteFor(Rgb base)
{
    // Example: 0x1E1E1E has luminance of about 0.013, below 0.2, so it gets the dark palette.
    return luminance(base) < 0.2 ? kDark : kLight;
}

double ContrastRatio(Rgb a, Rgb b)
{
    const double la = luminance(a), lb = luminance(b);
    // Adding 0.05 to each side bounds the ratio between 1 (equal colours) and 21 (black on white:
    // 1.05 / 0.05).
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace caldera

/*
 * Checks FormatCase's four case styles on one text with a CR LF inside it. It also checks
 * single-byte code page text, where letters of a case pair are converted and all other bytes are
 * kept as they are.
 */
#include "keywords/casetable.h"

#include <gtest/gtest.h>

using namespace caldera;

TEST(CaseFormat, TheFourChoicesKeepLineBreaks)
{
    // Mixed case on both sides of the break, with brackets, a hyphen, digits and a dot, so each
    // style's word rule shows.
    const std::string text = "nEUTRON capture (n,g)\r\ncross-SECTION of u-235.total";
    struct Case {
        CaseFormat format;
        const char* expected;
    } cases[] = {
        {CaseFormat::Sentence, "Neutron capture (n,g)\r\ncross-section of u-235.total"},
        {CaseFormat::Lower, "neutron capture (n,g)\r\ncross-section of u-235.total"},
        {CaseFormat::Upper, "NEUTRON CAPTURE (N,G)\r\nCROSS-SECTION OF U-235.TOTAL"},
        // A line break is no word mark: "cross" stays lower after it.
        {CaseFormat::WordStart, "Neutron Capture (N,G)\r\ncross-Section Of U-235.Total"},
    };
    // A failing case is labelled with the style's numeric value.
    for (const auto& c : cases)
        EXPECT_EQ(FormatCase(text, c.format), c.expected) << static_cast<int>(c.format);
    // A single character and an empty string are the edge cases for the first-letter styles.
    EXPECT_EQ(FormatCase("x", CaseFormat::Sentence), "X");
    EXPECT_EQ(FormatCase("", CaseFormat::WordStart), "");
}

TEST(CaseFormat, SingleByteCodePage)
{
    // Windows-1251 Cyrillic pairs convert; Latin-1 accents and symbols stay.
    EXPECT_EQ(FormatCase("\xE8\xE2\xE0\xED\xEE\xE2", CaseFormat::Upper), "\xC8\xC2\xC0\xCD\xCE\xC2");
    EXPECT_EQ(FormatCase("\xC8\xC2\xC0", CaseFormat::Lower), "\xE8\xE2\xE0");
    EXPECT_EQ(FormatCase("\xB0 \xB5", CaseFormat::Upper), "\xB0 \xB5");
}

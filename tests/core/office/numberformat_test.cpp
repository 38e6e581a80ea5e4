/*
 * Tests number formatting: NumberFormatFor picks a spreadsheet format code that reproduces a
 * number's text as written, and FormatNumberWith renders a value through a code. The first test
 * ties them together, parsing each text with ParseNumber and requiring it to come back identical
 * through its chosen code. The second test checks codes from other workbooks, including codes left
 * unsupported, and builtin format ids.
 */
#include "entry/numbertext.h"
#include "office/numberformat.h"

#include <gtest/gtest.h>

using namespace caldera;

TEST(NumberFormat, ATableNumberComesBackAsWrittenThroughItsFormat)
{
    // For example, 1.5E3 gets 0.0E-0, which shows no sign on a positive exponent, while a leading
    // plus, a leading zero or a lowercase e leave no code.
    const struct {
        const char* text;
        const char* code; // "" when no format shows the text as written
    } cases[] = {
        {"5.0", "0.0"},           {"5.", "0."},          {"5", "0"},
        {"1223.", "0."},          {"0.0253", "0.0000"},  {".25", "#.00"},
        {"-.5", "#.0"},           {"-0.0", "0.0"},       {"352.1", "0.0"},
        {"1.7665E+07", "0.0000E+00"}, {"7.7180E-02", "0.0000E+00"}, {"1.5E-3", "0.0E+0"},
        {"1.5E3", "0.0E-0"},      {"1.E+07", "0.E+00"},  {"2E-5", "0E+0"},
        {"+1.5", ""},             {"007", ""},           {"1.5e-3", ""},
        {"12.5E+03", ""},         {"12345678901234567890.", ""}, {"EN-RSL", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberFormatFor(c.text), c.code);
        // Texts without a code are not parsed, so they need not be numbers at all.
        if (*c.code == '\0')
            continue;
        const std::optional<double> value = ParseNumber(c.text);
        ASSERT_TRUE(value);
        EXPECT_EQ(FormatNumberWith(*value, c.code), std::optional<std::string>(c.text));
    }
}

TEST(NumberFormat, CodesOfOtherSheets)
{
    const struct {
        double value;
        const char* code;
        // std::nullopt marks codes FormatNumberWith does not render: grouping, percent,
        // engineering exponents and quoted text.
        std::optional<std::string> shown;
    } cases[] = {
        {5.0, "General", "5"},
        {0.1 + 0.2, "General", "0.3"},
        {1e20, "General", "1E+20"},
        {2.345, "0.00", "2.35"},
        {2.4, "0", "2"},
        {5.0, "00.0", "05.0"},
        {123456.0, "0.00E+00", "1.23E+05"},
        {9.996, "0.00E+00", "1.00E+01"},
        {1234.5, "#,##0.00", std::nullopt},
        {0.5, "0%", std::nullopt},
        {1234.5, "##0.0E+0", std::nullopt},
        {1.0, "\"x\"0", std::nullopt},
    };
    // Rounding can move the exponent: 9.996 with two decimals becomes 10.00, shown as 1.00E+01.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(FormatNumberWith(c.value, c.code), c.shown);
    }
    EXPECT_EQ(BuiltinNumberFormat(11), "0.00E+00");
    // Id 11 maps to its code, while id 164 yields an empty string.
    EXPECT_EQ(BuiltinNumberFormat(164), "");
}

/*
 * Tests the helpers that handle number text in data cells and EXFOR fields: ParseNumber's strict
 * grammar, NormalizeCellText's trimming and added point, ExforToENotation and ReadExforNumber for
 * exponents written without E, and EncodeNumericField, which packs a cell value into an 11-column
 * field. The encoding tests check exact fields, round trips that must keep the value when the
 * digits fit, and a seeded random run that bounds the rounding error.
 */
#include "entry/numbertext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

using namespace caldera;

TEST(ParseNumber, AcceptsTheNumberGrammarOnly)
{
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Accepted forms have an optional sign, digits with an optional point, an optional E exponent
    // and surrounding blanks. Rejected forms include commas, exponents without E, nan, inf, hex,
    // overflow such as 1E999, and inner blanks.
    const Case cases[] = {
        {"15.", 15.0},       {"1.E-3", 0.001},   {"-2.5", -2.5},     {"+3", 3.0},       {"1e2", 100.0},
        {" 12.5 ", 12.5},    {".5", 0.5},        {"0", 0.0},         {"1.5E+05", 1.5e5}, {"-.5e-1", -0.05},
        {"", std::nullopt},  {".", std::nullopt}, {"1,5", std::nullopt}, {"1.5-3", std::nullopt},
        {"E5", std::nullopt}, {"1E", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
        {"0x10", std::nullopt}, {"1E999", std::nullopt}, {"--1", std::nullopt}, {"1.2.3", std::nullopt},
        {"1 2", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto v = ParseNumber(c.text);
        ASSERT_EQ(v.has_value(), c.value.has_value()) << c.text;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, *c.value) << c.text;
        }
    }
    // The message quotes the input with its blanks trimmed.
    EXPECT_EQ(ConversionErrorText(" abc "), "'abc' is not a valid floating point value");
}

TEST(NormalizeCellText, TrimsAndAddsThePoint)
{
    // Numbers without a point gain one, placed before any exponent: 2e5 becomes 2.e5. Blank input
    // becomes empty.
    const std::pair<const char*, const char*> cases[] = {
        {"15", "15."}, {"1E-3", "1.E-3"}, {"  12.5  ", "12.5"}, {"", ""}, {"   ", ""}, {"-7", "-7."},
        {"1.5E-3", "1.5E-3"}, {"2e5", "2.e5"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NormalizeCellText(in), out) << in;
}

TEST(ReadExforNumber, TurnsExforExponentsIntoENotation)
{
    // A sign after a digit, with optional blanks or E before it, is read as the exponent. A zero
    // exponent, as in '1.5 0', is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5-3", "1.5E-3"},     {"2.+4", "2.E+4"},       {"-1.5-3", "-1.5E-3"},   {"1.23+5", "1.23E+5"},
        {"1.5 -3", "1.5E-3"},    {"1.5E -3", "1.5E-3"},   {"1.5 0", "1.5"},        {"1.5 +00", "1.5"},
        {"1.5E-3", "1.5E-3"},    {"15", "15"},            {"-12.5", "-12.5"},      {"", ""},
        {"-1.23456-10", "-1.23456E-10"}, {"1.5E+3", "1.5E+3"}, {"1.5 E-3", "1.5E-3"},
        // Texts that are no numbers in any reading stay as they are.
        {"2-HE-4", "2-HE-4"},    {"ABC DEF", "ABC DEF"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(ExforToENotation(in), out) << in;

    // Fields are cut from columns 1-66 of the record.
    const std::string line = std::string(" 7.55      ") + "     1.23+5" + "-1.5-3     " + " 1.5 -3    "
        + "        12." + "        99." + "        77.";
    // Seven 11-column fields make 77 characters. The seventh lies beyond column 66, so it reads as
    // empty.
    EXPECT_EQ(ReadExforNumber(line, 1), "7.55");
    EXPECT_EQ(ReadExforNumber(line, 2), "1.23E+5");
    EXPECT_EQ(ReadExforNumber(line, 3), "-1.5E-3");
    EXPECT_EQ(ReadExforNumber(line, 4), "1.5E-3");
    EXPECT_EQ(ReadExforNumber(line, 5), "12.");
    EXPECT_EQ(ReadExforNumber(line, 6), "99.");
    EXPECT_EQ(ReadExforNumber(line, 7), "");
    // A record too short to reach field 3 gives an empty field.
    EXPECT_EQ(ReadExforNumber("short", 3), "");
}

TEST(EncodeNumericField, FullFieldsKeepTheirValueInElevenColumns)
{
    struct Case {
        const char* cell;
        const char* field;
    };
    // Each field is right-justified in 11 columns. A value may be rewritten to fit: 0.000012345678
    // becomes 1.2345678-5 and -0.0 becomes 0. Text that is not a number is cut to eleven
    // characters.
    const Case cases[] = {
        {"1.5", "        1.5"},
        {"-1.23456E-10", "-1.23456-10"},  // read from -1.23456-10: back to the same 11 columns
        {"1.234567E+05", "1.234567+5"},
        {"0.000012345678", "1.2345678-5"},
        {"1.50000000E-10", "1.5-10"},
        {"-0.0000000000", "         0."},
        {"12345678901.5", "1.234568+10"}, // nothing lossless fits: the digits that fit, rounded
        {"ABCDEFGHIJKLMN", "ABCDEFGHIJK"},
        {"12345678901", "12345678901"},
    };
    for (const auto& c : cases) {
        const std::string f = EncodeNumericField(c.cell);
        EXPECT_EQ(f.size(), 11u) << c.cell;
        EXPECT_EQ(f, std::string(11 - std::string(c.field).size(), ' ') + c.field) << c.cell;
    }
}

TEST(EncodeNumericField, LosslessWheneverTheDigitsFit)
{
    // Round trip field -> cell -> field for values that fill all 11 columns.
    const char* fields[] = {"-1.23456-10", "1.23456+100", "-1.2345E-99", "-123456.789", "1.23456789+", "-0.00012345"};
    for (const char* field : fields) {
        const std::string cell = NormalizeCellText(ExforToENotation(field));
        const std::string back = EncodeNumericField(cell);
        ASSERT_EQ(back.size(), 11u) << field;
        const auto a = ParseNumber(ExforToENotation(field));
        const auto b = ParseNumber(ExforToENotation(back));
        if (!a) {
            EXPECT_EQ(back, field);
            continue;
        }
        ASSERT_TRUE(b) << back;
        EXPECT_EQ(*a, *b) << field << " -> " << back;
    }
}

TEST(EncodeNumericField, RandomNumbersAlwaysFitAndKeepTheirDigits)
{
    // The fixed seed makes the 20000 cases repeatable.
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mant(-10.0, 10.0);
    std::uniform_int_distribution<int> expo(-300, 300);
    std::uniform_int_distribution<int> digits(1, 12);
    for (int i = 0; i < 20000; ++i) {
        char buf[64];
        const int d = digits(rng);
        // The mantissa is printed with d significant digits, and the exponent is taken modulo 30,
        // so it lies between -29 and 29.
        std::snprintf(buf, sizeof buf, "%.*E", d - 1, mant(rng) * std::pow(10.0, expo(rng) % 30));
        const std::string field = EncodeNumericField(buf);
        ASSERT_EQ(field.size(), 11u) << buf;
        const auto back = ParseNumber(ExforToENotation(field));
        ASSERT_TRUE(back) << buf << " -> " << field;
        const double original = *ParseNumber(buf);
        // Six significant digits always fit with a sign and a two-digit exponent.
        if (d <= 6)
            EXPECT_EQ(*back, original) << buf << " -> " << field;
        else
            EXPECT_LE(std::abs(*back - original), 5e-6 * std::abs(original)) << buf << " -> " << field;
    }
}

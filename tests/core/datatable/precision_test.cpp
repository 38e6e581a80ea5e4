/*
 * Tests how numbers are written under a precision record, how such a record is derived from the
 * texts already in a column, how records are kept in the settings, and how columns and tables are
 * rewritten with them. The helpers `fixed`, `floating` and `column` build the inputs.
 * `PrepareColumnPrecision` or `PrepareTablePrecision` fills a `PrecisionStore`, and
 * `ReformatColumn` or `ReformatTable` then writes the cells from it. Every formatted text must fit
 * in 11 characters and read back within the precision asked.
 */
#include "config/settings.h"
#include "datatable/columnprecision.h"
#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/precisionoptions.h"
#include "datatable/precisionstore.h"
#include "datatable/reformat.h"
#include "tablefixture.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>
#include <random>

using namespace caldera;

namespace {

// Sets only the fixed-format fields; every other field keeps its `PrecisionOptions` default.
PrecisionOptions fixed(int decimal, bool eraseZero)
{
    PrecisionOptions o;
    o.floating = false;
    o.decimal = decimal;
    o.eraseZero = eraseZero;
    return o;
}

// The `eraseZero` argument goes to `eraseZeroInExponent`, not to `eraseZero`, so erasing trailing
// mantissa zeros in E format is driven by that field.
PrecisionOptions floating(int mean, int digitAfterE, bool eraseZero)
{
    PrecisionOptions o;
    o.floating = true;
    o.mean = mean;
    o.digitAfterE = digitAfterE;
    o.eraseZeroInExponent = eraseZero;
    return o;
}

// Values go from grid row 2 on, because row 0 holds the heading and row 1 the unit, as the caption
// and COMMON tests show; `setEmpty(false)` marks the table as holding data, which a default
// `DataTable` does not.
DataTable column(const std::vector<std::string>& cells)
{
    DataTable t;
    t.reset(1, static_cast<int>(cells.size()));
    t.setEmpty(false);
    for (size_t i = 0; i < cells.size(); ++i)
        t.setCell(1, static_cast<int>(i) + 2, cells[i]);
    return t;
}

} // namespace

TEST(FormatNumber, ExamplesOfTheFormat)
{
    struct Case {
        PrecisionOptions options;
        double value;
        const char* text;
    };
    // Worked widths: floating(6,2) on -0.0015 gives "-1.5000E-03", where the sign takes a digit
    // place and five digits are left; floating(7,7) on -1.5e-300 leaves room for one mantissa
    // digit in 11 characters, so it rounds to "-2E-0000300"; fixed(3) on -0.0001 rounds to zero
    // and drops the sign; fixed(0) still writes the point, as in "12.".
    const Case cases[] = {
        {floating(4, 2, false), 0.0015, "1.500E-03"},
        {floating(4, 2, true), 0.0015, "1.5E-03"},
        {floating(4, 1, false), 0.0015, "1.500E-3"},
        {floating(6, 2, false), -0.0015, "-1.5000E-03"},
        {floating(6, 2, true), -0.0015, "-1.5E-03"},
        {floating(6, 2, false), 123456, "1.23456E+05"},
        {floating(6, 2, false), 1.5e-120, "1.5000E-120"},
        {floating(6, 2, false), 0, "0.00000E+00"},
        {floating(6, 2, true), 0, "0.E+00"},
        {floating(6, 2, false), 1.234567, "1.23457E+00"},
        {floating(6, 2, false), -1.234567, "-1.2346E+00"},
        {floating(7, 2, false), 1.234567, "1.23457E+00"},
        {floating(7, 1, false), 1.234567, "1.234567E+0"},
        {floating(3, 2, true), 2.0, "2.E+00"},
        {floating(1, 2, false), 3.0, "3E+00"},
        {floating(3, 2, false), 9.996, "1.00E+01"},
        {floating(7, 7, false), -1.5e-300, "-2E-0000300"},
        {fixed(3, false), 12.5, "12.500"},
        {fixed(3, true), 12.5, "12.5"},
        {fixed(0, false), 12.46, "12."},
        {fixed(0, true), 3, "3."},
        {fixed(0, false), 0, "0."},
        {fixed(3, false), 0, "0.000"},
        {fixed(3, true), 0, "0."},
        {fixed(7, true), 0, "0."},
        {fixed(2, true), 100, "100."},
        {fixed(3, true), 0.0001, "0."},
        {fixed(3, true), 2.0, "2."},
        {fixed(3, false), -0.0001, "0.000"},
        {fixed(3, false), 0.0006, "0.001"},
        {fixed(2, false), 1.005, "1.01"},
        {fixed(2, false), -2.675, "-2.68"},
        {fixed(5, true), 1.00001, "1.00001"},
        // Too wide for a field in fixed format: E format instead.
        {fixed(5, false), 123456.12345, "1.23456E+05"},
        {fixed(2, true), 1e15, "1.E+15"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatNumber(c.options, c.value), c.text) << c.value;
    // A NaN value gives an empty text, not a field.
    EXPECT_EQ(FormatNumber(fixed(3, false), std::nan("")), "");
}

TEST(FormatNumber, AlwaysFitsAndReadsBackWithinThePrecisionAsked)
{
    // A fixed seed makes the 50000 cases the same on every run.
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> mant(-10.0, 10.0);
    std::uniform_int_distribution<int> expo(-120, 120);
    std::uniform_int_distribution<int> small(-12, 12);
    std::uniform_int_distribution<int> dec(0, 9), mean(1, 7), dae(1, 7), coin(0, 1);
    for (int i = 0; i < 50000; ++i) {
        const bool useFloating = coin(rng);
        // Fixed values stay within 10^±12 times the mantissa range, so most of them fit without
        // the E fallback, while floating values reach 10^±120.
        const double v = mant(rng) * std::pow(10.0, useFloating ? expo(rng) : small(rng));
        PrecisionOptions o = useFloating ? floating(mean(rng), dae(rng), coin(rng)) : fixed(dec(rng), coin(rng));
        const std::string text = FormatNumber(o, v);
        ASSERT_LE(text.size(), 11u) << v;
        ASSERT_FALSE(text.empty());
        // The text must read back through the same normalise-then-parse path that cell input uses.
        const auto back = ParseNumber(NormalizeCellText(text));
        ASSERT_TRUE(back) << text;
        if (text.find('E') == std::string::npos) {
            // Fixed: the decimals asked, or 11 significant digits.
            const double unit = std::max(std::pow(10.0, -o.decimal), std::abs(v) * 1e-10);
            EXPECT_LE(std::abs(*back - v), 0.5 * unit * (1 + 1e-9)) << v << " " << text;
        } else {
            // E format: the mantissa digits that fit, and at least four of them
            // (or all asked) whenever the exponent needs at most three digits.
            PrecisionOptions plain = o;
            // This rebuilds the plain E text without erased zeros, so counting its mantissa digits
            // gives the precision the written text carries; a fixed record that fell back to E is
            // allowed up to 11 digits.
            plain.floating = true;
            plain.eraseZeroInExponent = false;
            if (!o.floating) {
                plain.mean = 11;
                plain.digitAfterE = o.digitAfterE;
            }
            const std::string full = FormatNumber(plain, v);
            const std::string mantissa = full.substr(0, full.find('E'));
            const int digits = static_cast<int>(std::count_if(mantissa.begin(), mantissa.end(), ::isdigit));
            const int exp10 = static_cast<int>(std::floor(std::log10(std::abs(v))));
            // This is one unit in the last mantissa digit: for 1.5e-120 with five digits, exp10 is
            // -120 and the unit is 10^(-120-5+1) = 1e-124.
            const double unit = std::pow(10.0, exp10 - digits + 1);
            EXPECT_LE(std::abs(*back - v), 0.5 * unit * (1 + 1e-9)) << v << " " << text;
            // The floor of four digits holds only while the exponent takes at most three digits;
            // wider exponents may leave fewer.
            if (plain.digitAfterE <= 3) {
                EXPECT_GE(digits, std::min(plain.mean, 4)) << v << " " << text;
            }
        }
    }
}

TEST(DeriveColumnPrecision, ReproducesHowTheColumnIsWritten)
{
    const PrecisionOptions working;
    // The longest fraction, "2.125", sets three decimals, and the kept trailing zero in "1.50"
    // turns off erasing, so 3.0 comes out as "3.000".
    auto d = DeriveColumnPrecision(column({"1.50", "2.125", "3.0"}), 1, working);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->floating);
    EXPECT_EQ(d->decimal, 3);
    EXPECT_FALSE(d->eraseZero);
    EXPECT_EQ(FormatNumber(*d, 1.5), "1.500");
    EXPECT_EQ(FormatNumber(*d, 3.0), "3.000");

    // The mantissa digit count comes from "1.23", and the exponent width of two from "+02".
    d = DeriveColumnPrecision(column({"1.23E+02", "4.5E-01"}), 1, working);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->floating);
    EXPECT_EQ(d->mean, 3);
    EXPECT_EQ(d->digitAfterE, 2);
    EXPECT_TRUE(d->eraseZeroInExponent);

    // Mixed kinds: the digit counts of both, the kind of the last non-empty cell.
    d = DeriveColumnPrecision(column({"1.5E-3", "12.25", "", "2.E+1"}), 1, working);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->floating);
    EXPECT_EQ(d->decimal, 2);
    EXPECT_EQ(d->mean, 2);
    EXPECT_EQ(d->digitAfterE, 1);
    EXPECT_FALSE(d->negativeSeen);

    // A negative following cell does not count its sign as a digit.
    d = DeriveColumnPrecision(column({"1.5E-03", "-1.25E-03"}), 1, working);
    // "-1.25" has three digits, the same as "1.5E-03" padded, so `mean` stays 3.
    EXPECT_EQ(d->mean, 3);

    // Only empty cells: exactly the working record.
    PrecisionOptions w;
    w.decimal = 4;
    w.mean = 5;
    // A cell of spaces counts as empty, so the record passed in comes back unchanged.
    d = DeriveColumnPrecision(column({"", "  "}), 1, w);
    ASSERT_TRUE(d);
    EXPECT_EQ(*d, w);

    // Out of range column, empty table: no derivation.
    EXPECT_FALSE(DeriveColumnPrecision(column({"1."}), 2, working));
    DataTable empty;
    EXPECT_FALSE(DeriveColumnPrecision(empty, 1, working));
}

TEST(DeriveColumnPrecision, ClampsToTheDialogRanges)
{
    const PrecisionOptions working;
    // 12 decimals, 11-digit mantissas, an empty exponent: outside every up-down.
    auto d = DeriveColumnPrecision(column({"1.123456789012"}), 1, working);
    EXPECT_EQ(d->decimal, kDecimalMax);
    d = DeriveColumnPrecision(column({"1.2345678901E"}), 1, working);
    EXPECT_EQ(d->mean, kMeanMax);
    EXPECT_EQ(d->digitAfterE, kDigitAfterEMin);
    // A mantissa with no digits at all clamps up to `kMeanMin`, and formatting with it must still
    // fit in 11 characters.
    d = DeriveColumnPrecision(column({"-.E5"}), 1, working);
    EXPECT_EQ(d->mean, kMeanMin);
    EXPECT_LE(FormatNumber(*d, -1.5e-5).size(), 11u);
}

TEST(PrecisionStore, TakesAndSavesTheSettingsRecords)
{
    namespace fs = std::filesystem;
    // A directory named by process id keeps parallel runs apart; it is removed at the end.
    const fs::path dir = fs::temp_directory_path() / ("caldera-precision-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const ProgramPaths paths = MakeProgramPaths(dir.string() + "/", dir.string() + "/");

    Settings settings;
    // Settings are loaded from an empty directory, and the asserted values are what `loadFrom`
    // yields there.
    LoadSettings(settings, paths);
    PrecisionStore store;
    store.loadFrom(settings);
    EXPECT_EQ(store.working.decimal, 5);
    EXPECT_DOUBLE_EQ(store.working.minFixed, 0.1);
    EXPECT_DOUBLE_EQ(store.defaults[17].minFixed, 0.01);
    EXPECT_FALSE(store.working.floating);

    store.working.digitAfterE = 3;
    store.working.floating = true;
    store.defaults[1].eraseZero = false;
    store.defaults[1].minFixed = 0.5;
    std::string error;
    ASSERT_TRUE(store.saveDefaults(settings, error)) << error;

    Settings again;
    LoadSettings(again, paths);
    PrecisionStore reread;
    reread.loadFrom(again);
    // After `saveDefaults` the reread working record keeps `digitAfterE` 3 but reads back with
    // `floating` false, and `defaults[0]` carries the same `digitAfterE`.
    EXPECT_EQ(reread.working.digitAfterE, 3);
    EXPECT_FALSE(reread.working.floating);
    EXPECT_EQ(reread.defaults[0].digitAfterE, 3);
    EXPECT_FALSE(reread.defaults[1].eraseZero);
    EXPECT_DOUBLE_EQ(reread.defaults[1].minFixed, 0.5);
    fs::remove_all(dir);
}

TEST(Reformat, ExampleCaptionAndColumnAndTableRewrites)
{
    PrecisionOptions o = fixed(5, true);
    EXPECT_EQ(PrecisionExample(o), "Example:  1.00001");
    EXPECT_EQ(PrecisionExample(fixed(0, true)), "Example:  1.");
    EXPECT_EQ(PrecisionExample(floating(3, 2, false)), "Example:  1.00E+00");

    // The cells sit in rows 2 to 5; "x" is not a number and row 4 is empty.
    DataTable t = column({"1.50", "x", "", "3.0"});
    t.setCell(1, 0, "EN");
    EXPECT_EQ(ColumnPrecisionCaption(t, 1), "Precision for column EN");
    t.setCell(1, 0, " ");
    // A blank heading falls back to the column number in the caption.
    EXPECT_EQ(ColumnPrecisionCaption(t, 1), "Precision for column 1");

    PrecisionStore store;
    test::ScriptedPrompter p;
    // The working record is derived from the column: "1.50" gives two decimals and keeps zeros,
    // while "x" and the empty cell leave the result unaffected.
    ASSERT_TRUE(PrepareColumnPrecision(t, 1, store, p));
    EXPECT_EQ(store.working.decimal, 2);
    EXPECT_FALSE(store.working.eraseZero);
    // Numeric cells are rewritten; "x" stays as written.
    ReformatColumn(t, 1, fixed(3, false));
    EXPECT_EQ(t.cell(1, 2), "1.500");
    EXPECT_EQ(t.cell(1, 3), "x");
    EXPECT_EQ(t.cell(1, 5), "3.000");

    // Table precision leaves a column with a cell that does not convert wholly
    // unchanged, and reports it.
    ASSERT_TRUE(PrepareTablePrecision(t, store));
    store.columnOptions(1) = floating(2, 1, false);
    // The column holding "x" keeps every cell, and one message reports the first value that
    // failed.
    EXPECT_FALSE(ReformatTable(t, store, p));
    EXPECT_EQ(p.texts(), std::vector<std::string>{"'x' is not a valid floating point value"});
    EXPECT_EQ(t.cell(1, 2), "1.500");
    EXPECT_EQ(t.cell(1, 5), "3.000");

    DataTable empty;
    EXPECT_FALSE(PrepareColumnPrecision(empty, 1, store, p));
    EXPECT_EQ(p.texts().back(), "Data Table is empty");
    EXPECT_FALSE(PrepareTablePrecision(empty, store));
}

TEST(TablePrecision, OkWithoutChangeKeepsEveryCellAndNeverWritesANonzeroAsZero)
{
    // `makeTable` takes heading/unit pairs, then the data rows.
    DataTable t = test::makeTable({{"EN", "MEV"}, {"DATA", "B"}},
                                  {{"1.0E-5", "0.50"}, {"0.5", "1.25"}, {"2.", "3.5E+2"}});
    const DataTable before = t;
    PrecisionStore store;
    test::ScriptedPrompter p;
    ASSERT_TRUE(PrepareTablePrecision(t, store));
    // Reformatting with the records just derived must leave each text byte for byte and not set
    // the modified flag.
    EXPECT_TRUE(ReformatTable(t, store, p));
    for (int c = 1; c <= 2; ++c)
        for (int r = 2; r < t.gridRowCount(); ++r)
            EXPECT_EQ(t.cell(c, r), before.cell(c, r)) << c << "," << r;
    EXPECT_FALSE(t.isModified());

    // One decimal in fixed format: 1.0E-5 beside 0.5 keeps its value in E form.
    PrecisionOptions one;
    one.floating = false;
    one.decimal = 1;
    one.eraseZero = true;
    store.columnOptions(1) = one;
    // With one decimal, 1.0E-5 would round to "0.", so it is written in E form instead and keeps a
    // nonzero value.
    EXPECT_TRUE(ReformatTable(t, store, p));
    EXPECT_EQ(t.cell(1, 2), "1.E-05");
    EXPECT_EQ(t.cell(1, 3), "0.5");
    EXPECT_EQ(t.cell(1, 4), "2.");
    EXPECT_EQ(t.cell(2, 2), "0.50"); // column 2 unchanged
    EXPECT_TRUE(t.isModified());

    // `ReformatColumn` follows the same rule as the table path and leaves the E form.
    ReformatColumn(t, 1, one);
    EXPECT_EQ(t.cell(1, 2), "1.E-05");
    EXPECT_EQ(ReformatValue(one, 0.0), "0.");
}

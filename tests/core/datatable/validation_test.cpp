/*
 * Tests the checks applied to table cells: how headings are classified into kinds, the default and
 * user-set numeric limits, the fixed message texts, and how one value or a whole table is
 * corrected through a dialog. Each test builds a DataTable with headings in row 0, unit texts in
 * row 1 and data from row 2. It classifies or checks that table, with dialogs driven by scripted
 * answers. FakeCorrection answers the correction dialog and records every request it was shown.
 * ScriptedPrompter answers yes/no questions and collects message texts, so assertions can compare
 * both the resulting cell text and the exact sequence of prompts.
 */
#include "datatable/datatable.h"
#include "datatable/validation.h"
#include "commalocale.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <deque>

using namespace caldera;
using caldera::test::ScriptedPrompter;

namespace {

// A correction dialog that answers from a list (empty optional = Cancel) and
// records what it was shown.
struct FakeCorrection {
    // Consumed front to back, one per opening. Running out throws, so a test fails if the code
    // opens the dialog more often than scripted.
    std::deque<std::optional<std::string>> answers;
    // Every request in opening order, including ones whose answer the code then refused and
    // reopened.
    std::vector<CorrectionRequest> shown;
    CorrectionDialog dialog()
    {
        // The lambda captures this, so the FakeCorrection must outlive every call made through the
        // returned dialog.
        return [this](const CorrectionRequest& r) -> std::optional<std::string> {
            // Recorded before the empty check, so even an unexpected opening appears in shown.
            shown.push_back(r);
            if (answers.empty())
                throw std::logic_error("unexpected correction dialog: " + r.message);
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
    }
};

// Columns are 1-based and data starts at row 2. For example, rows {{"1.","2."}} puts "2." at
// cell(2, 2), below headings in row 0 and units in row 1.
DataTable table(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows)
{
    DataTable t;
    t.reset(static_cast<int>(headings.size()), static_cast<int>(rows.size()));
    t.setEmpty(false);
    for (size_t c = 0; c < headings.size(); ++c) {
        t.setCell(static_cast<int>(c) + 1, 0, headings[c]);
        // Unit texts U1, U2, ... give each column a distinct row-1 text, which a correction
        // request reports as the cell above the first data row (see "U3" below).
        t.setCell(static_cast<int>(c) + 1, 1, "U" + std::to_string(c + 1));
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            t.setCell(static_cast<int>(c) + 1, static_cast<int>(r) + 2, rows[r][c]);
    return t;
}

} // namespace

TEST(ClassifyHeading, KindsFromHeadings)
{
    // E-LVL headings give -1 even with -ERR, ANG headings give 3 even with -ERR, and other
    // headings with ERR give 2. Surrounding blanks are ignored (" EN "), ELEMENT gives 1, and DATA
    // and MONIT give 0.
    const std::pair<const char*, int> cases[] = {
        {"E", 1},       {"EN", 1},       {"EN-CM", 1},   {"E-EXC", 1},  {"E1", 1},    {"EN-MIN", 1},
        {"EN-ERR", 2},  {"DATA-ERR", 2}, {"ERR-T", 2},   {"ANG", 3},    {"ANG-CM", 3}, {"ANG-ERR", 3},
        {"E-LVL", -1},  {"E-LVL-ERR", -1}, {"DATA", 0},  {"ELEMENT", 1}, {"MONIT", 0}, {" EN ", 1},
    };
    for (const auto& [h, kind] : cases)
        EXPECT_EQ(ClassifyHeading(h), kind) << h;
}

TEST(ValidationRule, DefaultsAndSixtyFourBitLimits)
{
    // Energy and uncertainty defaults reject exact zero but accept tiny or negative values. The
    // angle default accepts -170 and 180 but not 190. Level energy accepts zero but not negatives,
    // and the no-kind rule accepts anything.
    EXPECT_FALSE(RuleAccepts(DefaultRule(kKindEnergy), 0));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindEnergy), 1e-9));
    EXPECT_FALSE(RuleAccepts(DefaultRule(kKindUncertainty), 0));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindUncertainty), -0.5));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindAngle), -170));
    EXPECT_FALSE(RuleAccepts(DefaultRule(kKindAngle), 190));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindAngle), 180));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindLevelEnergy), 0));
    EXPECT_FALSE(RuleAccepts(DefaultRule(kKindLevelEnergy), -0.1));
    EXPECT_TRUE(RuleAccepts(DefaultRule(kKindNone), -1e300));

    // Bounds [0.1, 0.3] are inclusive at both ends until includeMin is cleared, which makes the
    // lower bound strict, so 0.1 then fails.
    ValidationRule r;
    r.minCheck = r.includeMin = true;
    r.minValue = 0.1;
    r.maxCheck = r.includeMax = true;
    r.maxValue = 0.3;
    EXPECT_TRUE(RuleAccepts(r, 0.1));
    EXPECT_TRUE(RuleAccepts(r, 0.3));
    r.includeMin = false;
    EXPECT_FALSE(RuleAccepts(r, 0.1));
}

TEST(ValidationRule, Messages)
{
    EXPECT_EQ(KindMessage(kKindLevelEnergy), "ATTENTION! Correct wrong value (E_LVL cannot be ZERO):");
    EXPECT_EQ(KindMessage(kKindAngle),
              "ATTENTION! Correct wrong value (ANGLE must be in the range form 0 to 180 degrees):");
    EXPECT_EQ(DigitalFormatMessage(), "ATTENTION! Correct wrong value (Error digital format):");
    ValidationRule r;
    r.minCheck = true;
    r.minValue = 0;
    // With only minCheck set and includeMin false the text reads "> 0.", and a whole limit is
    // written with a trailing point.
    EXPECT_EQ(RuleMessage(r, "DATA"), "ATTENTION! Correct wrong value (Value in column DATA must be > 0. )");
    r.absolute = true;
    r.includeMin = true;
    r.maxCheck = true;
    // The absolute flag adds the "Absolute value" prefix. 0.000012345678 is written to six
    // significant digits as 1.23457E-5, with an upper E and no plus sign or padded exponent.
    r.maxValue = 0.000012345678;
    EXPECT_EQ(RuleMessage(r, "ANG"),
              "ATTENTION! Correct wrong value (Absolute value in column ANG must be >= 0. < 1.23457E-5. )");
}

TEST(ValidationRule, LimitsKeepThePointUnderACommaLocale)
{
    // While comma lives, a decimal-comma locale is expected to be active. If none can be built,
    // the test skips instead of passing without checking anything.
    const test::CommaLocale comma;
    if (!comma.ok())
        GTEST_SKIP() << "no locale with a decimal comma can be built here";
    EXPECT_EQ(LimitText(0.5), "0.5");
    EXPECT_EQ(LimitText(0.000012345678), "1.23457E-5");
    ValidationRule r;
    r.maxCheck = true;
    r.maxValue = 180.5;
    EXPECT_EQ(RuleMessage(r, "ANG"), "ATTENTION! Correct wrong value (Value in column ANG must be < 180.5. )");
}

TEST(CheckIncomingValue, DecimalPointDigitalFormatAndKindRules)
{
    // Column 1 is E-LVL, 2 is ANG and 3 is DATA. ClassifyColumns runs first so each column carries
    // its kind before any value is checked.
    DataTable t = table({"E-LVL", "ANG", "DATA"}, {{"1.", "2.", "3."}});
    ClassifyColumns(t);
    ScriptedPrompter p;
    FakeCorrection fc;

    // Values that pass come back with their point.
    EXPECT_EQ(CheckIncomingValue(t, 1, 2, " 12 ", fc.dialog(), p).text, "12.");
    EXPECT_EQ(CheckIncomingValue(t, 1, 2, "12.", fc.dialog(), p).text, "12.");
    // Zero passes for E-LVL as in the default rule test. Blanks are trimmed and a missing point is
    // appended at the end, even after an exponent ("-1E5.").
    EXPECT_EQ(CheckIncomingValue(t, 1, 2, "0", fc.dialog(), p).text, "0.");
    EXPECT_EQ(CheckIncomingValue(t, 1, 2, "0.5", fc.dialog(), p).text, "0.5");
    EXPECT_EQ(CheckIncomingValue(t, 2, 2, "-170", fc.dialog(), p).text, "-170.");
    EXPECT_EQ(CheckIncomingValue(t, 3, 2, "-1E5", fc.dialog(), p).text, "-1E5.");
    // Blank-only input becomes empty text without opening the dialog.
    EXPECT_EQ(CheckIncomingValue(t, 3, 2, " \t", fc.dialog(), p).text, "");
    EXPECT_TRUE(fc.shown.empty());

    // 05: decimal point absent; the correction is taken.
    fc.answers = {std::string("0.5")};
    // "05" has no point. The request shows the unit "U3" above, the ANG neighbour "2." to the
    // left, and nothing to the right since DATA is the last column.
    auto r = CheckIncomingValue(t, 3, 2, "05", fc.dialog(), p);
    EXPECT_EQ(r.text, "0.5");
    EXPECT_FALSE(r.stop);
    ASSERT_EQ(fc.shown.size(), 1u);
    EXPECT_EQ(fc.shown[0].message, "ATTENTION! Decimal point is absent");
    EXPECT_EQ(fc.shown[0].above, "U3");
    EXPECT_EQ(fc.shown[0].left, "2.");
    EXPECT_EQ(fc.shown[0].right, "");

    // E-LVL: -0.1 breaks the rule; a wrong correction is refused first.
    fc.shown.clear();
    // "-5" breaks the rule and "abc" is not a number, so each gets "Wrong new value" and the
    // dialog reopens. The third answer, 0.1, is accepted, using up all three answers.
    fc.answers = {std::string("-5"), std::string("abc"), std::string("0.1")};
    r = CheckIncomingValue(t, 1, 2, "-0.1", fc.dialog(), p);
    EXPECT_EQ(r.text, "0.1");
    EXPECT_EQ(fc.shown[0].message, "ATTENTION! Correct wrong value (E_LVL cannot be ZERO):");
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Wrong new value", "Wrong new value"}));

    // DATA has no rule, but text that does not convert opens the dialog;
    // Cancel then No keeps the text as it came, Cancel then Yes stops.
    p.clear();
    fc.shown.clear();
    // One Cancel for each call below. The prompter's Yes or No to "Stop input data?" then decides
    // the outcome.
    fc.answers = {std::nullopt, std::nullopt};
    p.answer(Answer::No);
    r = CheckIncomingValue(t, 3, 2, "abc", fc.dialog(), p);
    // Cancel followed by No keeps the text, still with a point appended, even though it never
    // converts.
    EXPECT_EQ(r.text, "abc.");
    EXPECT_FALSE(r.stop);
    p.answer(Answer::Yes);
    // 190 breaks the angle rule. Cancel followed by Yes sets stop instead of returning a value to
    // keep.
    r = CheckIncomingValue(t, 2, 2, "190", fc.dialog(), p);
    EXPECT_TRUE(r.stop);
    EXPECT_EQ(fc.shown[0].message, "ATTENTION! Correct wrong value (Error digital format):");
    EXPECT_EQ(fc.shown[1].message, "ATTENTION! Correct wrong value (ANGLE must be in the range form 0 to 180 degrees):");
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Stop input data?", "Stop input data?"}));
}

TEST(CheckTable, CorrectsCellsAndReportsTheEnd)
{
    // EN holds "1.", "x", "3." and DATA-ERR holds "0.", "2.", "4.". The zero error at column 2,
    // row 2 is met before the "x" at column 1, row 3, so cells are visited row by row.
    DataTable t = table({"EN", "DATA-ERR"}, {{"1.", "0."}, {"x", "2."}, {"3.", "4."}});
    ScriptedPrompter p;
    FakeCorrection fc;
    fc.answers = {std::string("0.2"), std::string("2.5")};
    EXPECT_EQ(CheckTable(t, fc.dialog(), p), CheckOutcome::Finished);
    EXPECT_EQ(t.cell(2, 2), "0.2");
    EXPECT_EQ(t.cell(1, 3), "2.5");
    EXPECT_EQ(fc.shown[0].message, "ATTENTION! Correct wrong value (ERROR cannot be ZERO):");
    EXPECT_EQ(fc.shown[1].message, "ATTENTION! Correct wrong value (Error digital format):");
    // The neighbours of "x" are "1." above from the previous row, "2." to the right, and "3."
    // below.
    EXPECT_EQ(fc.shown[1].above, "1.");
    EXPECT_EQ(fc.shown[1].right, "2.");
    EXPECT_EQ(fc.shown[1].below, "3.");
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Checking is finished"});
    // Corrections mark the table modified and keep an undo copy holding the values from before the
    // check.
    EXPECT_TRUE(t.isModified());
    ASSERT_TRUE(t.restoreUndoCopy());
    EXPECT_EQ(t.cell(2, 2), "0.");

    // Declining "Stop checking?" after a cancelled last cell: no closing box.
    DataTable u = table({"EN"}, {{"1."}, {"-1."}});
    p.clear();
    fc.shown.clear();
    fc.answers = {std::nullopt};
    p.answer(Answer::No);
    EXPECT_EQ(CheckTable(u, fc.dialog(), p), CheckOutcome::LastCancelled);
    EXPECT_EQ(p.texts(), std::vector<std::string>{"Stop checking?"});
    EXPECT_EQ(u.cell(1, 3), "-1.");
}

TEST(CheckTable, RulesOfTheOptionsGrid)
{
    // RuleGrid gives one row per column in column order, holding the heading, YES/NO flags and two
    // limits. ANG defaults to YES flags with 0 and 180, and DATA to all NO with 0.0001 and 10000.
    DataTable t = table({"DATA", "ANG"}, {{"0.", "10."}, {"0.001", "20."}, {"0.1", "30."}});
    auto grid = RuleGrid(t);
    ASSERT_EQ(grid.size(), 2u);
    EXPECT_EQ(grid[1], (RuleGridRow{"ANG", "YES", "YES", "YES", "0", "YES", "YES", "180"}));
    EXPECT_EQ(grid[0], (RuleGridRow{"DATA", "NO", "NO", "NO", "0.0001", "NO", "NO", "10000"}));

    ScriptedPrompter p;
    // Position 2 turns the minimum check on and position 4 holds its value. Position 3 makes the
    // minimum inclusive, but the lowercase "yes" leaves it strict.
    grid[0][2] = "YES";
    grid[0][4] = "0";
    grid[0][3] = "yes"; // only "YES" counts
    ASSERT_TRUE(ApplyRuleGrid(t, grid, p));
    // Applying a grid marks the rules as set by the user.
    EXPECT_TRUE(t.validation().rulesSetByUser);

    FakeCorrection fc;
    fc.answers = {std::nullopt};
    p.answer(Answer::No);
    // "0." fails the strict minimum while "0.001" passes. The one cancelled correction is not in
    // the last cell, so the check still finishes.
    EXPECT_EQ(CheckTable(t, fc.dialog(), p), CheckOutcome::Finished);
    ASSERT_EQ(fc.shown.size(), 1u);
    EXPECT_EQ(fc.shown[0].message, "ATTENTION! Correct wrong value (Value in column DATA must be > 0. )");

    // Minimum 0.1 included: 0.1 itself passes.
    grid[0][3] = "YES";
    grid[0][4] = "0.1";
    grid[1][7] = "25";
    ASSERT_TRUE(ApplyRuleGrid(t, grid, p));
    fc.shown.clear();
    // With an inclusive minimum of 0.1, "0." and "0.001" fail and receive 0.1 and 0.2. ANG's
    // maximum of 25 makes "30." fail, and it is answered with 25.
    fc.answers = {std::string("0.1"), std::string("0.2"), std::string("25")};
    p.clear();
    EXPECT_EQ(CheckTable(t, fc.dialog(), p), CheckOutcome::Finished);
    ASSERT_EQ(fc.shown.size(), 3u);
    EXPECT_EQ(fc.shown[2].message, "ATTENTION! Correct wrong value (Absolute value in column ANG must be >= 0. <= 25. )");
    // The original "0.1" in row 4 passed unchanged.
    EXPECT_EQ(t.cell(1, 4), "0.1");

    grid[1][7] = "lots";
    const auto before = t.validation().rules;
    // An unparsable limit fails the whole apply, names its column, and leaves every rule as it
    // was.
    EXPECT_FALSE(ApplyRuleGrid(t, grid, p));
    EXPECT_EQ(p.texts().back(), "Wrong limit value in column ANG");
    EXPECT_EQ(t.validation().rules, before);
}

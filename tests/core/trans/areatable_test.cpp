/*
 * Checks the centre area list and the identifier helpers built on it. It covers the list order,
 * lookup from character to index and back, and stepping and composing TRANS and ENTRY numbers
 * under kTransIdentifierRule and kEntryIdentifierRule. It also checks which strings count as an
 * accession number.
 */
#include "entry/areatable.h"

#include <gtest/gtest.h>

using namespace caldera;

TEST(AreaTable, TwentySevenAreasInListOrderEachWithACentre)
{
    const std::string order = "01234689ABCDEFGHJKLMNOPRSTV";
    ASSERT_EQ(order.size(), static_cast<size_t>(kAreaCount));
    for (int k = 0; k < kAreaCount; ++k) {
        EXPECT_EQ(CentreAreas()[static_cast<size_t>(k)].area, order[static_cast<size_t>(k)]);
        EXPECT_EQ(AreaIndex(order[static_cast<size_t>(k)]), k);
        EXPECT_FALSE(AreaHint(k).empty());
    }
    EXPECT_EQ(AreaIndex('5'), -1);
    EXPECT_EQ(AreaIndex('I'), -1);
    // A stored index outside the list falls back to the first area.
    EXPECT_EQ(AreaAt(99), '0');
    // Both ends out of range clamp to the first area, '0'.
    EXPECT_EQ(AreaAt(-1), '0');
}

struct StepCase {
    const char* text;
    int delta;
    const IdentifierRule* rule;
    const char* expected;
};

TEST(AreaTable, StepsWrapThroughOneToMax)
{
    // TRANS numbers have three digits and ENTRY numbers four. Stepping wraps between 1 and the
    // maximum, so 000 steps to 001 or 999, and text with no number starts again at 001.
    const StepCase cases[] = {
        {"001", -1, &kTransIdentifierRule, "999"}, {"999", +1, &kTransIdentifierRule, "001"},
        {"000", +1, &kTransIdentifierRule, "001"}, {"000", -1, &kTransIdentifierRule, "999"},
        {"041", +1, &kTransIdentifierRule, "042"}, {"abc", +1, &kTransIdentifierRule, "001"},
        {"0001", -1, &kEntryIdentifierRule, "9999"}, {"9999", +1, &kEntryIdentifierRule, "0001"},
        {"0100", -1, &kEntryIdentifierRule, "0099"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StepIdentifierNumber(c.text, c.delta, *c.rule), c.expected) << c.text << " " << c.delta;
}

TEST(AreaTable, IdentifiersAreAreaAndPaddedNumberOrEmpty)
{
    EXPECT_EQ(ComposeIdentifier(AreaIndex('3'), "001", kTransIdentifierRule), "3001");
    // Leading blanks count as zeros, so "  7" becomes 007. Empty, non-digit or too-long numbers
    // give an empty identifier.
    EXPECT_EQ(ComposeIdentifier(AreaIndex('3'), "  7", kTransIdentifierRule), "3007");
    EXPECT_EQ(ComposeIdentifier(AreaIndex('V'), "12", kEntryIdentifierRule), "V0012");
    EXPECT_EQ(ComposeIdentifier(0, "", kTransIdentifierRule), "");
    EXPECT_EQ(ComposeIdentifier(0, "1a", kTransIdentifierRule), "");
    EXPECT_EQ(ComposeIdentifier(0, "1000", kTransIdentifierRule), "");
    EXPECT_STREQ(kTransIdentifierRule.error, "Error in TRANS number");
    EXPECT_STREQ(kEntryIdentifierRule.error, "Error in ENTRY number");
}

TEST(AreaTable, EntryNumbersAreAnAreaAndFourDigits)
{
    for (const char* good : {"14627", "30083", "A1224", "V0005"})
        EXPECT_TRUE(IsEntryNumber(good)) << good;
    // Path tricks, the wrong length, a lower-case area and I, which is not in the area list, are
    // all refused.
    for (const char* bad : {"../../../x", "1462", "146270", "I1234", "a1224", "1462/", "", "..\\x1"})
        EXPECT_FALSE(IsEntryNumber(bad)) << bad;
}

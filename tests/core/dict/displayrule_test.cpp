/*
 * Checks the display helpers on single-row tables: DisplayName turns a record into its shown text
 * by a DisplayRule, DisplayNameElm gives the nuclide second field, and CodeFromText gets a code
 * back from shown text. Each case builds a table with oneRow, finds its columns with
 * DisplayColumns and reads row 0. The cases pair a record with the exact expected text, including
 * blank, empty and multi-line values.
 */
#include "dict/displayrule.h"

#include <gtest/gtest.h>

using namespace caldera;

namespace {

// Column names and values are taken in the same order; finish is called after the one row is added
// and before the table is returned.
DictTable oneRow(const std::vector<std::pair<std::string, std::string>>& values)
{
    std::vector<std::string> columns, row;
    for (const auto& [c, v] : values) {
        columns.push_back(c);
        row.push_back(v);
    }
    DictTable t(1, columns);
    t.addRow(row);
    t.finish();
    return t;
}

} // namespace

TEST(DisplayRule, EveryRuleOnOneRecord)
{
    struct Case {
        DisplayRule rule;
        std::vector<std::pair<std::string, std::string>> record;
        std::string name;
    };
    // Values are trimmed before joining; line breaks become "; " for the Joined rule and two
    // spaces elsewhere; blank optional parts drop with their separator, but plain CodeExpansion
    // keeps "X - ", Nuclide keeps the code as stored, and None gives "".
    const std::vector<Case> cases = {
        {DisplayRule::CodeExpansion, {{"Code", " 1USALAS "}, {"Expansion", " Los Alamos "}}, "1USALAS - Los Alamos"},
        {DisplayRule::CodeExpansion, {{"Code", "X"}, {"Expansion", ""}}, "X - "},
        {DisplayRule::CodeExpansionUse, {{"Code", "REAC"}, {"Expansion", "Reactor"}, {"UseFlag", " NEUT"}},
         "REAC - Reactor (NEUT)"},
        {DisplayRule::CodeExpansionUse, {{"Code", "REAC"}, {"Expansion", "Reactor"}, {"UseFlag", "  "}},
         "REAC - Reactor"},
        {DisplayRule::CodeShortHelp, {{"Code", ",SIG"}, {"ShortHelp", "Cross section"}}, ",SIG - Cross section"},
        {DisplayRule::CodeLongExpansion, {{"Code", "J"}, {"LongExpansion", "Journal"}}, "J - Journal"},
        {DisplayRule::CodeElementName, {{"Code", "26"}, {"ElementName", "Iron"}}, "26 - Iron"},
        {DisplayRule::CodeReaction, {{"Code", "ABS"}, {"Reaction", "N,ABS"}}, "ABS - N,ABS"},
        {DisplayRule::CodeOptionalExpansion, {{"Code", "ENDF/B-"}, {"Expansion", " "}}, "ENDF/B-"},
        {DisplayRule::CodeOptionalExpansion, {{"Code", "ENDF/B-"}, {"Expansion", "US file"}}, "ENDF/B- - US file"},
        {DisplayRule::CodeLongExpansionJoined, {{"Code", "BIB"}, {"LongExpansion", "first\r\nsecond\nthird"}},
         "BIB - first; second; third"},
        {DisplayRule::CodeLongExpansionJoined, {{"Code", "BIB"}, {"LongExpansion", ""}}, "BIB"},
        {DisplayRule::CodeExpansionLongExpansion,
         {{"Code", "55GENEVA"}, {"Expansion", "Geneva 1955"}, {"LongExpansion", "one\r\ntwo"}},
         "55GENEVA - Geneva 1955  (one  two)"},
        {DisplayRule::CodeExpansionLongExpansion, {{"Code", "C"}, {"Expansion", "E"}, {"LongExpansion", "  "}}, "C - E"},
        {DisplayRule::CodeExpansionLongNotes, {{"Code", "ACTIV"}, {"Expansion", "Activation"}, {"LongNotes", "n1\nn2"}},
         "ACTIV - Activation  (n1  n2)"},
        {DisplayRule::CodeExpansionCountryLongNotes,
         {{"Code", "&"}, {"Expansion", "Other than NNDC"}, {"Country", "U.S.A"}, {"LongNotes", "a\nb"}},
         "& - Other than NNDC (U.S.A) - a  b"},
        {DisplayRule::CodeExpansionCountryLongNotes,
         {{"Code", "$"}, {"Expansion", "IAEA"}, {"Country", ""}, {"LongNotes", ""}}, "$ - IAEA"},
        {DisplayRule::CodeShortHelpLongExpansion,
         {{"Code", ",SIG"}, {"ShortHelp", "Cross section"}, {"LongExpansion", "x\ny"}}, ",SIG - Cross section(x  y)"},
        {DisplayRule::Nuclide, {{"Code", "92-U-235"}, {"Expansion", "Uranium 235"}}, "92-U-235 - Uranium 235"},
        {DisplayRule::Nuclide, {{"Code", "92-U-235 "}, {"Expansion", " "}}, "92-U-235 "},  // as stored
        {DisplayRule::None, {{"Code", "TITLE"}, {"Expansion", "Title"}}, ""},
    };
    for (const auto& c : cases) {
        const DictTable t = oneRow(c.record);
        // DisplayColumns finds the columns the rule reads in this table, and row 0 is the only
        // record.
        EXPECT_EQ(DisplayName(c.rule, t, DisplayColumns(t), 0), c.name) << c.name;
    }
}

TEST(DisplayRule, NuclideSecondFieldDropsTheChargePart)
{
    struct Case {
        std::string code, expansion, nameElm;
    };
    // The Nuclide second field drops the code up to and including its first dash; a code with no
    // dash drops whole, leaving " - x", or "" when the expansion is empty too. CodeExpansion has
    // no second field.
    for (const auto& c : std::vector<Case>{{"92-U-235", "Uranium 235", "U-235 - Uranium 235"},
                                           {"92-U-235-G", "", "U-235-G"},
                                           {"0-P0-0", "pi0", "P0-0 - pi0"},
                                           {"NODASH", "x", " - x"},
                                           {"NODASH", "", ""}}) {
        const DictTable t = oneRow({{"Code", c.code}, {"Expansion", c.expansion}});
        EXPECT_EQ(DisplayNameElm(DisplayRule::Nuclide, t, DisplayColumns(t), 0), c.nameElm) << c.code;
        EXPECT_EQ(DisplayNameElm(DisplayRule::CodeExpansion, t, DisplayColumns(t), 0), "");
    }
}

TEST(DisplayRule, CodeFromText)
{
    struct Case {
        std::string text, code;
    };
    // CodeFromText keeps the text before the first " - ", trimmed and upper-cased;
    // "ORNL-TM-1234567890 -" ends in " -" without a following space, so it has no separator and
    // stays whole.
    for (const auto& c : std::vector<Case>{
             {"1USALAS - Los Alamos", "1USALAS"},
             {"  ,SIG   - Cross section - more", ",SIG"},  // before the first " - ", trimmed
             {"abc", "ABC"},
             {"  1usalas  ", "1USALAS"},
             {"ORNL-TM-1234567890 -", "ORNL-TM-1234567890 -"},  // a cut text that lost its " - "
             {"A-B", "A-B"},
             {"", ""},
         })
        EXPECT_EQ(CodeFromText(c.text), c.code) << c.text;
}

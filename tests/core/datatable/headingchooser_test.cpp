/*
 * Tests HeadingChooser, which reads heading and unit codes typed or picked by the user, reports
 * unknown codes through a prompter, and narrows the unit list to the units that suit the chosen
 * heading. The first two tests use a small in-memory dictionary in which each heading pairs a unit
 * class with a flag string and each unit carries a class. The last test runs the same calls
 * against the SQLite dictionary in the program directory.
 */
#include "config/settings.h"
#include "datatable/dictionarydataheadings.h"
#include "datatable/headingchooser.h"
#include "datatable/headingdictionary.h"
#include "dict/dictionarydata.h"
#include "scriptedprompter.h"

#include <gtest/gtest.h>

#include <map>

using namespace caldera;
using caldera::test::ScriptedPrompter;

namespace {

// Implements HeadingDictionary over the two tables below. findHeading returns false for codes it
// lacks, and hasUnit scans unitList one entry at a time.
class FakeDictionary : public HeadingDictionary {
public:
    // Each heading maps to a unit class and a flag string. std::less<> lets find take a
    // string_view without building a std::string.
    std::map<std::string, std::pair<std::string, std::string>, std::less<>> headings = {
        {"EN", {"E", "1000000"}}, {"DATA", {"*", "0001000"}}, {"EN-ERR", {"E", "9110000"}},
        {"DATA-ERR", {"*", "0009110"}}, {"MONIT", {"", "00"}}};
    // Each unit holds a code, a display name and a class; the class is matched against a heading's
    // class.
    std::vector<Unit> unitList = {{"MEV", "MEV - MeV", "E"}, {"KEV", "KEV - keV", "E"}, {"MB", "MB - mb", "B"},
                                  {"PER-CENT", "PER-CENT - per cent", "PC"}};

    std::vector<std::string> headingNames() override
    {
        std::vector<std::string> n;
        // Names take the 'CODE - text' form that readHeading also accepts.
        for (const auto& [code, v] : headings)
            n.push_back(code + " - heading");
        return n;
    }
    bool findHeading(std::string_view code, std::string& unitCode, std::string& flags) override
    {
        const auto it = headings.find(code);
        if (it == headings.end())
            return false;
        unitCode = it->second.first;
        flags = it->second.second;
        return true;
    }
    bool hasUnit(std::string_view code) override
    {
        for (const auto& u : unitList)
            if (u.code == code)
                return true;
        return false;
    }
    const std::vector<Unit>& units() override { return unitList; }
};

using Strings = std::vector<std::string>;

} // namespace

TEST(HeadingChooser, ReadsCodesAndReportsUnknownOnes)
{
    FakeDictionary dict;
    HeadingChooser chooser(dict);
    ScriptedPrompter p;
    // Codes are upper-cased, and any ' - description' tail and surrounding blanks are cut off.
    EXPECT_EQ(chooser.readHeading("en", &p), "EN");
    EXPECT_EQ(chooser.readHeading(" DATA-ERR - Uncertainty ", &p), "DATA-ERR");
    // With no prompter, an unknown code fails without leaving a message.
    EXPECT_EQ(chooser.readHeading("xyz", nullptr), std::nullopt);
    EXPECT_TRUE(p.texts().empty());
    EXPECT_EQ(chooser.readHeading("xyz", &p), std::nullopt);
    EXPECT_EQ(chooser.readHeading("XYZ - no such", &p), std::nullopt);
    EXPECT_EQ(chooser.readUnit("", &p), std::nullopt);
    EXPECT_EQ(chooser.readUnit("mb", &p), "MB");
    EXPECT_EQ(chooser.readUnit("barn", &p), std::nullopt);
    // Only two messages are recorded in all: an empty unit produces none.
    EXPECT_EQ(p.texts(), (Strings{"Code XYZ does not exist", "Code BARN does not exist"}));

    p.clear();
    // acceptTitle reads both codes; with an empty unit it refuses without a message.
    EXPECT_EQ(chooser.acceptTitle("EN - Energy", "MEV - MeV", p), std::make_pair(std::string("EN"), std::string("MEV")));
    EXPECT_EQ(chooser.acceptTitle("EN", "", p), std::nullopt);
    EXPECT_TRUE(p.texts().empty());
}

TEST(HeadingChooser, UnitListFollowsTheHeading)
{
    FakeDictionary dict;
    HeadingChooser chooser(dict);
    // Before any heading is chosen, all four units are offered.
    chooser.resetUnits();
    EXPECT_EQ(chooser.unitCodes().size(), 4u);
    EXPECT_TRUE(chooser.refreshUnits("EN - Energy"));
    EXPECT_EQ(chooser.unitCodes(), (Strings{"MEV", "KEV"}));
    // A second EN, typed in lower case, reports false.
    EXPECT_FALSE(chooser.refreshUnits("en"));
    // EN-ERR shares class E, and PER-CENT is appended after the energy units.
    EXPECT_TRUE(chooser.refreshUnits("EN-ERR"));
    EXPECT_EQ(chooser.unitCodes(), (Strings{"MEV", "KEV", "PER-CENT"}));
    EXPECT_EQ(chooser.unitNames().back(), "PER-CENT");
    // DATA-ERR has class '*', so every unit is offered, plus PER-CENT again at the end: five in
    // all.
    EXPECT_TRUE(chooser.refreshUnits("DATA-ERR"));
    EXPECT_EQ(chooser.unitCodes(), (Strings{"MEV", "KEV", "MB", "PER-CENT", "PER-CENT"}));
    // MONIT's empty class offers all four units again.
    EXPECT_TRUE(chooser.refreshUnits("MONIT"));
    EXPECT_EQ(chooser.unitCodes().size(), 4u);
}

TEST(HeadingChooser, OnTheDictionaryStore)
{
    Settings settings = Settings::Defaults(MakeProgramPaths("/prog", "/cfg"));
    ScriptedPrompter p;
    DictionaryData md(settings);
    // The rest depends on this database opening; its heading list holds over a hundred 'CODE -
    // name' entries.
    ASSERT_TRUE(md.Open(std::string(CALDERA_PROGRAM_DIR) + "/d4acc1.sqlite", p));
    DictionaryDataHeadings dict(md);
    HeadingChooser chooser(dict);
    const Strings headings = chooser.headingList();
    ASSERT_GT(headings.size(), 100u);
    EXPECT_NE(std::find_if(headings.begin(), headings.end(), [](const std::string& h) { return h.rfind("EN - ", 0) == 0; }),
              headings.end());
    EXPECT_EQ(chooser.readHeading("en-err", &p), "EN-ERR");
    EXPECT_EQ(chooser.readUnit("mev", &p), "MEV");
    ASSERT_TRUE(chooser.refreshUnits("EN"));
    const Strings energies = chooser.unitCodes();
    EXPECT_NE(std::find(energies.begin(), energies.end(), "MEV"), energies.end());
    // Units for EN leave out MB and do not end with PER-CENT, which EN-ERR's list does append.
    EXPECT_EQ(std::find(energies.begin(), energies.end(), "MB"), energies.end());
    EXPECT_NE(energies.back(), "PER-CENT");
    ASSERT_TRUE(chooser.refreshUnits("EN-ERR"));
    EXPECT_EQ(chooser.unitCodes().back(), "PER-CENT");
    ASSERT_TRUE(chooser.refreshUnits("DATA"));
    // For DATA, the chooser offers exactly the dictionary's full unit list.
    EXPECT_EQ(chooser.unitCodes().size(), dict.units().size());
    EXPECT_EQ(chooser.readHeading("NOSUCHHEAD", &p), std::nullopt);
    EXPECT_EQ(p.texts(), Strings{"Code NOSUCHHEAD does not exist"});
}

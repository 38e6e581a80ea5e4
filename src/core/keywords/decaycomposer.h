#pragma once

#include "keywords/headingcheck.h"
#include "keywords/piecelists.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class KeywordText;
class Prompter;

// The fields of the decay frame when "New Record" or a piece is composed.
struct DecayFields {
    std::string nuclide; // the nuclide code, already resolved
    std::string number;  // half-life
    std::string unit;    // list text of the time unit
    std::string sf1, sf2, sf3;
    bool useFlag = false;
    int flag = 1;
    bool useHeading = false;
    std::string heading; // list text

    [[nodiscard]] bool hasHalfLife() const { return !number.empty() && !unit.empty(); }
    [[nodiscard]] bool hasRadiation() const { return !sf1.empty() || !sf2.empty() || !sf3.empty(); }
};

// The decay frame of DECAY-DATA and DECAY-MON: the code string built piece by
// piece or whole, with the state that lays out several radiations of one
// nuclide (the first radiation, the length of its line, the commas left off).
class DecayComposer {
public:
    DecayComposer(CodeList timeUnits, CodeList radiations, HeadingKnown headingKnown = {});

    // "5.27" and YR give "5.27YR"; an unknown unit: "Code doesn't exist".
    [[nodiscard]] std::optional<std::string> halfLifeText(std::string_view number, std::string_view unit,
                                                          Prompter& prompter) const;
    // The kept radiation code of a list text; unknown: "Code doesn't exist".
    [[nodiscard]] std::optional<std::string> radiationCode(std::string_view text, Prompter& prompter) const;
    // "," + type + "," + energy + "," + abundance without its trailing commas,
    // whose number goes to `removed`.
    [[nodiscard]] std::optional<std::string> radiationText(const DecayFields& f, Prompter& prompter,
                                                           int& removed) const;

    // The flag line "((n.)"; the counter steps on.
    void addFlag(KeywordText& text, int& flag) const;
    // The heading line "((heading)"; false when the heading is refused.
    bool addHeading(KeywordText& text, std::string_view heading, Prompter& prompter) const;
    void addNuclide(KeywordText& text, const std::string& code) const;
    bool addHalfLife(KeywordText& text, std::string_view number, std::string_view unit, Prompter& prompter) const;
    bool addType(KeywordText& text, std::string_view sf1, Prompter& prompter) const;
    void addEnergy(KeywordText& text, std::string_view sf2) const;
    void addAbundance(KeywordText& text, std::string_view sf3) const;
    // The radiation "Add": the first one joins the last line, later ones start
    // an indented line under it.
    bool addRadiation(KeywordText& text, const DecayFields& f, Prompter& prompter);
    // "New Record": the whole line, or nothing (false) when a piece is refused.
    // The flag counter steps on when the flag was used.
    bool newRecord(KeywordText& text, DecayFields& f, Prompter& prompter) const;

    [[nodiscard]] const CodeList& timeUnits() const { return m_units; }
    [[nodiscard]] const CodeList& radiations() const { return m_radiations; }

private:
    CodeList m_units;
    CodeList m_radiations;
    HeadingKnown m_headingKnown;
    bool m_firstRadiation = true;
    std::size_t m_firstLength = 0;
    int m_removedLast = 0;
    int m_removedBefore = 0;
};

} // namespace caldera

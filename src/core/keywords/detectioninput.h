#pragma once

#include "keywords/piecelists.h"

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class KeywordText;
class Prompter;

// RAD-DET: nuclides and the decay radiation detected.
struct RadDetFields {
    bool usePointer = false;
    std::string pointer = "1";
    bool useFlag = false;
    int flag = 1;
    std::string nuclide;   // resolved code
    std::string radiation; // list text
};

// The kept radiation code of a list text; unknown: "Code doesn't exist".
[[nodiscard]] std::optional<std::string> RadiationCodeOf(const CodeList& radiations, std::string_view text,
                                                         Prompter& prompter);
// The flag line "((n.)", the cursor after it; the counter steps on.
void AddFlagLine(KeywordText& text, int& flag);
// Radiation "Add": at the cursor, or the line code + "," in an empty frame.
bool AddRadDetRadiation(KeywordText& text, const CodeList& radiations, std::string_view radiation,
                        Prompter& prompter);
// "New RAD-DET Record": [pointer] "(" ["(" flag ".)"] nuclide ["," radiation]
// ")" as a new line, e.g. «1((2.)27-CO-60,DG)». Nothing is added when the
// radiation is refused.
bool NewRadDetRecord(KeywordText& text, RadDetFields& f, const CodeList& radiations, Prompter& prompter,
                     bool& pointerMode);

// LEVEL-PROP.
struct LevelFields {
    std::string nuclide;
    std::string eLvl, lvlNumb, iasNumb;
    std::string spin, parity;
    bool useFlag = false;
    int flag = 1;

    [[nodiscard]] bool hasIdentification() const { return !eLvl.empty() || !lvlNumb.empty() || !iasNumb.empty(); }
    [[nodiscard]] bool hasProperties() const { return !spin.empty() || !parity.empty(); }
};
// «E-LVL=0.847,LVL-NUMB=1.» from E-LVL, LVL-NUMB, IAS-NUMB.
[[nodiscard]] std::string LevelIdentificationText(const LevelFields& f);
// «SPIN=2.,PARITY=+1.» from SPIN and PARITY.
[[nodiscard]] std::string LevelPropertiesText(const LevelFields& f);
// "New Record": "(" ["(" flag ".)"] nuclide ["," identification] ["," properties] ")".
void NewLevelRecord(KeywordText& text, LevelFields& f);

} // namespace caldera

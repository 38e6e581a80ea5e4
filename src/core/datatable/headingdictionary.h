#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// What the column-title frame needs from dictionaries 24 (data headings) and
// 25 (units). The app binds it to the data module; tests use a fake.
class HeadingDictionary {
public:
    struct Unit {
        std::string code;
        std::string name;     // the display text, code " - " expansion
        std::string unitCode; // the unit family
    };

    virtual ~HeadingDictionary() = default;
    // Display names of every record of dictionary 24, in table order.
    [[nodiscard]] virtual std::vector<std::string> headingNames() = 0;
    // Whether dictionary 24 holds the code; with its "UnitCode" and "PlottingFlags".
    [[nodiscard]] virtual bool findHeading(std::string_view code, std::string& unitCode, std::string& plottingFlags) = 0;
    [[nodiscard]] virtual bool hasUnit(std::string_view code) = 0;
    // Every record of dictionary 25, in table order.
    [[nodiscard]] virtual const std::vector<Unit>& units() = 0;
};

} // namespace caldera

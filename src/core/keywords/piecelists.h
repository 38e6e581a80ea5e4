#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class NuclideIndex;
class DictionaryData;
struct Settings;

// A list of a composer: the texts it shows and the codes it keeps, in the
// same order. The lists grow with the dictionary; nothing is cut off.
struct CodeList {
    std::vector<std::string> texts;
    std::vector<std::string> codes;

    [[nodiscard]] bool keeps(std::string_view code) const;
    void add(std::string text, std::string code);
};

// Nuclides as the decay, detection and level composers list them: status
// filter applied, no UseFlag "Z", at most two "-" in the code; shown by name
// ("U-235 - ...") when "Element Sort" is not 0. `allNuclides` lists every
// accepted nuclide (secondary fields, SAMPLE).
[[nodiscard]] CodeList NuclideList(const NuclideIndex& nuclides, const Settings& settings,
                                   bool allNuclides = false);

// Time units: Dictionary025 records whose UnitCode holds "TIME", table order.
[[nodiscard]] CodeList TimeUnits(DictionaryData& dict);
// Decay radiation types: Dictionary033 by code, AllowedSF holding "D", TRA.
[[nodiscard]] CodeList RadiationTypes(DictionaryData& dict);

// Headings of Dictionary024 (HdTbl) for the heading lists; every list leaves
// out display texts holding "ERR". The dataset's filter and NameFilter are
// put back as they were.
// Monitor headings: DataType 1, DataSubtype 1; for DECAY-MON also "MONIT".
[[nodiscard]] CodeList MonitorHeadings(DictionaryData& dict, bool decayMon);
// Secondary-field headings by kind (0 ANG-SEC, 1 EN-SEC, 2 MOM-SEC).
[[nodiscard]] CodeList SecondaryHeadings(DictionaryData& dict, int kind);
// ASSUMED ("ASSUM") and MISC-COL ("MISC") headings, by the name filter.
[[nodiscard]] CodeList NamedHeadings(DictionaryData& dict, const std::string& nameFilter);

} // namespace caldera

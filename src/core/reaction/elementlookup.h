#pragma once

#include "dict/nuclideindex.h"

#include <string>
#include <vector>

namespace caldera {

class DictTable;

// The four uses of the element and isotope frame.
enum class ElementMode {
    Nuclide = -1, // nuclide fields of the keyword composers: no compounds, no "Particles"
    Target = 0,   // SF1, SF4 of the single composer: compounds and "ELEM/MASS"
    Product = 1,  // SF4 of the embedded panel: also "MASS", "ELEM", "NPART"
    Particle = 2, // the particle dialogs: He first, no H, helium 3 and 4 left out
};

// One button of the periodic table.
struct Element {
    int z = 0;
    std::string symbol;
    std::string name;
};

// The elements of Dictionary008 by charge, Z = 0 ("Particles") included;
// as many as the dictionary holds (118 today).
[[nodiscard]] std::vector<Element> PeriodicTable(const DictTable& dictionary008);

struct ElementListing {
    std::vector<std::string> isotopes;  // codes
    std::vector<std::string> compounds; // display texts (code - expansion)
};

// The nuclides and compounds of one element as the frame lists them: TRA
// codes beginning with Z + "-", in dictionary order. In particle mode Z 0 and
// 1 list nothing and helium only masses above 4 (the particles HE3 and A
// stand for 3 and 4).
[[nodiscard]] ElementListing ListElement(const NuclideCodes& codes, int z, ElementMode mode);

// Which parts of the frame a mode shows.
[[nodiscard]] bool ShowsCompounds(ElementMode mode);     // list and "ELEM/MASS"
[[nodiscard]] bool ShowsPartCodes(ElementMode mode);     // "MASS", "ELEM", "NPART"
[[nodiscard]] bool ShowsHydrogen(ElementMode mode);
[[nodiscard]] bool ShowsParticles(ElementMode mode);     // the Z = 0 button
[[nodiscard]] int FirstElement(ElementMode mode);        // listed when the frame opens

} // namespace caldera

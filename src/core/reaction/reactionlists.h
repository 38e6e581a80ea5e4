#pragma once

#include "dict/nuclideindex.h"
#include "reaction/reactionstring.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DictionaryData;
struct Settings;

// Which form the lists are filled for: it decides which lists are sorted.
enum class ReactionListForm {
    Single,   // SF2, SF3 and SF7 sorted
    MultiRow, // every list sorted except SF1 and SF4
    Panel,    // dictionary order throughout
};

// The ten subfield lists of a REACTION form and the codes behind the nuclide
// and compound entries.
struct ReactionLists {
    std::array<std::vector<std::string>, kSubfieldCount> entries;
    NuclideCodes codes;

    [[nodiscard]] const std::vector<std::string>& operator[](Subfield s) const
    {
        return entries[SubfieldIndex(s)];
    }
};

// Fills the lists from the store: processes (status filter on while read),
// particles by code (SF2, SF3, SF7 by their AllowedSF digit, TRA only),
// nuclides (SF1, SF4, and SF2, SF3, SF7 when offered as particles), branches,
// parameters, modifiers, compounds (SF1, SF4, SF3), combined quantities and
// data types. "Element Sort" 1 shows nuclides and compounds without their
// charge. The PrcTbl filter is left as it was found.
[[nodiscard]] ReactionLists FillReactionLists(DictionaryData& dict, const Settings& settings, ReactionListForm form);

// The code a box holds. The part before " - ", trimmed, or the whole text
// trimmed and upper-cased. In the nuclide boxes (SF1-SF4, SF7) a code with
// "-" that equals a nuclide code, or its part after the charge ("U-235"),
// becomes that nuclide's code; SF1, SF3 and SF4 then try the compounds the
// same way. Anything else is kept as typed.
[[nodiscard]] std::string ExtractCode(std::string_view text, Subfield box, const NuclideCodes& codes);

// What the embedded panel does with the product box for a particle and
// process.
enum class ProductRule { Required, Optional, Disabled };
// TOT, ABS and NON have no product; incident particle 0 and the fission and
// "X" processes may name one or not.
[[nodiscard]] ProductRule PanelProductRule(std::string_view sf2, std::string_view sf3);
// "New Record" of the embedded panel: target, particle and process given,
// the product given unless the rule makes it optional or disabled, and the
// parameter or the combined quantity given.
[[nodiscard]] bool PanelNewRecordEnabled(const ReactionFields& f);

// The up-down control of the single composer: a pointer of one character.
inline constexpr int kPointerMin = 1;

} // namespace caldera

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// One EXFOR area: the character that starts the accession numbers of its
// entries and the centre that compiles them.
struct CentreArea {
    char area;
    const char* centre;
};

inline constexpr int kAreaCount = 27;

// The areas in the order of the centre lists; the setting "Center Id" is an
// index into this table.
[[nodiscard]] const std::array<CentreArea, kAreaCount>& CentreAreas();
// Index of an area character, -1 when it is none.
[[nodiscard]] int AreaIndex(char area);
// The area at an index; the first area for an index outside the table.
[[nodiscard]] char AreaAt(int index);
// The hint a centre list shows for its selected area.
[[nodiscard]] std::string AreaHint(int index);

// Steps of the identifier frames: a number edit of fixed width whose up and
// down buttons step through 1..max and wrap around.
struct IdentifierRule {
    int digits;
    int max;
    const char* error; // shown when the edit holds no integer
};
inline constexpr IdentifierRule kTransIdentifierRule{3, 999, "Error in TRANS number"};
inline constexpr IdentifierRule kEntryIdentifierRule{4, 9999, "Error in ENTRY number"};

// The number text after one press of up (+1) or down (-1): down from 1 gives
// max, up from max gives 1. A text that is no number counts as 0.
[[nodiscard]] std::string StepIdentifierNumber(std::string_view text, int delta, const IdentifierRule& rule);
// The number of the edit, nothing when it holds no integer in 0..max.
[[nodiscard]] std::optional<int> IdentifierNumber(std::string_view text, const IdentifierRule& rule);
// Area character followed by the number right-justified with "0"; empty when
// the number text holds no integer (the caller shows rule.error).
[[nodiscard]] std::string ComposeIdentifier(int areaIndex, std::string_view numberText, const IdentifierRule& rule);

// An accession number: an area character followed by four digits.
[[nodiscard]] bool IsEntryNumber(std::string_view text);

} // namespace caldera

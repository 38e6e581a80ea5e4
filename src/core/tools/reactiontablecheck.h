#pragma once

#include "tools/checkcontext.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// Holds the REACTION codes of a subentry against its COMMON and DATA tables
// (and the COMMON of subentry 001): the independent variables each quantity
// needs, units of the dimension each heading takes, pointers, blank units and
// dependent variables, the layout of headings, units and numbers.
class ReactionTableCheck {
public:
    explicit ReactionTableCheck(CheckSink& sink) : m_sink(sink) {}

    // A SUBENT record: what the last subentry gathered is checked and dropped.
    void subentry(int number);
    // One REACTION code (text inside its outer parentheses) with its pointer.
    void reaction(const PlacedText& code, std::string_view pointer);
    // The heading an ASSUMED code names (ASSUM, ASSUM1 ...): a table must give it.
    void assumed(const PlacedText& heading);
    // A COMMON or DATA section whose record structure is sound: its header
    // record, its records up to the end record and N1.
    void table(bool data, int headerLine, int firstLine, const std::vector<std::string_view>& records,
               std::int64_t fields);
    // The end of a subentry (ENDSUBENT, or the end of the entry).
    void endSubentry();

private:
    struct Heading {
        std::string code;
        std::string pointer;
        bool data = false;  // in DATA, not COMMON
        std::string kind;   // dictionary 24 data type, subtype, family
        bool value = false; // a value or range limit, not an uncertainty
    };

    [[nodiscard]] const ReactionQuantity* quantityFor(std::string_view pointer) const;
    // Independent variables given that no reaction of the subentry takes.
    void checkAllowed();
    void checkUnitDimension(const CodeInfo& heading, const CodeInfo& unit, std::string_view pointer,
                            const PlacedText& unitText);

    CheckSink& m_sink;
    int m_subentry = 0;
    std::vector<ReactionQuantity> m_reactions;
    std::vector<PlacedText> m_assumed;
    std::vector<Heading> m_entryCommon; // COMMON of subentry 001
    std::vector<Heading> m_headings;    // COMMON and DATA of this subentry
    int m_dataLine = 0;
    bool m_unknownHeading = false; // a heading not in dictionary 24 may be any variable
};

} // namespace caldera

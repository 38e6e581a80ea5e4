#pragma once

#include "dict/dicttable.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace caldera {

// One nuclide (Dictionary227) or compound (Dictionary209) as the composers
// offer it.
struct NuclideEntry {
    std::string code;     // trimmed: "92-U-235"
    std::string name;     // display by charge: the code, or code + " - " + expansion
    std::string nameElm;  // display by name: the same without the charge ("U-235 - ...")
    std::string useFlag;  // trimmed
    std::string statFlag; // trimmed
    bool added = false;   // a Z-S-A put in front of its Z-S-A-G
};

// The nuclide (or compound) codes every composer that reads nuclides shares:
// the list entries in dictionary order and the lookup of a typed or listed
// text back to its code. The dictionary has no plain Z-S-A for nuclides with
// isomers (only -G and -M), so the nuclide index offers Z-S-A just before
// each Z-S-A-G that lacks one. There is no limit on the number of codes.
class NuclideIndex {
public:
    NuclideIndex() = default;
    // Dictionary227 in the order of its ID column.
    [[nodiscard]] static NuclideIndex Nuclides(const DictTable& table);
    // Dictionary209 in table order.
    [[nodiscard]] static NuclideIndex Compounds(const DictTable& table);

    [[nodiscard]] const std::vector<NuclideEntry>& entries() const { return m_entries; }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }

    // The first code that equals `text`, or whose part after the charge
    // ("U-235" of "92-U-235") equals it; nullptr when there is none. Never a
    // code that merely contains the text.
    [[nodiscard]] const std::string* Match(std::string_view text) const;

    // The entries of one element (codes beginning with Z + "-"), in order.
    [[nodiscard]] std::vector<const NuclideEntry*> OfElement(int z) const;

private:
    void add(NuclideEntry e);

    std::vector<NuclideEntry> m_entries;
    std::unordered_map<std::string, size_t> m_byCode;
    std::unordered_map<std::string, size_t> m_bySymbolMass;
};

// The part of a code after its charge number: "U-235" of "92-U-235"; empty
// when the code has no "-".
[[nodiscard]] std::string_view WithoutCharge(std::string_view code);

// Whether a nuclide may stand as a particle (SF2, SF3, SF7): its UseFlag does
// not hold "Z" and its code has at most two "-".
[[nodiscard]] bool OfferedAsParticle(const NuclideEntry& e);

class DictionaryData;

// The nuclide and compound indexes of the store.
struct NuclideCodes {
    NuclideIndex isotopes;  // Dictionary227
    NuclideIndex compounds; // Dictionary209

    // The code a nuclide list text stands for: the code of the text (the part
    // before " - ", or the text upper-cased); a code with "-" that matches a
    // nuclide (or, with `compounds`, a compound) becomes that code, so "U-235"
    // gives 92-U-235 and "U-0" gives 92-U-0. Anything else is kept as typed.
    [[nodiscard]] std::string codeOf(std::string_view text, bool withCompounds) const;
};
[[nodiscard]] NuclideCodes LoadNuclideCodes(DictionaryData& dict);

} // namespace caldera

/*
 * Lists elements and their isotopes and compounds for the periodic-table frame. PeriodicTable
 * reads the element dictionary into buttons sorted by Z. ListElement filters an element's nuclide
 * codes by TRA status and by mode. The Shows* functions say which frame parts each ElementMode
 * shows.
 */
#include "reaction/elementlookup.h"

#include "dict/dicttable.h"
#include "dict/displayrule.h"

#include <algorithm>
#include <charconv>

namespace caldera {

namespace {

int parseInt(std::string_view s, int fallback)
{
    s = TrimBlanks(s);
    int v = fallback;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole trimmed text must be a number: "12a", "" and "-" give the fallback.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : fallback;
}

// The whole mass number of Z-S-A[-X]; -1 when it is no number.
int massNumber(std::string_view code)
{
    const size_t first = code.find('-');
    // Needs at least two dashes, so "2-HE" gives -1.
    const size_t second = first == std::string_view::npos ? first : code.find('-', first + 1);
    if (second == std::string_view::npos)
        return -1;
    std::string_view a = code.substr(second + 1);
    // Any suffix after a third dash is cut, e.g. "2-HE-4-M" gives 4.
    a = a.substr(0, a.find('-'));
    return parseInt(a, -1);
}

} // namespace

std::vector<Element> PeriodicTable(const DictTable& t)
{
    const int symbol = t.column("Symbol");
    const int name = t.column("ElementName");
    std::vector<Element> out;
    for (int row = 0; row < t.rowCount(); ++row) {
        // Rows whose code is not an integer are skipped, while Z = 0 stays.
        const int z = parseInt(t.code(row), -1);
        if (z < 0)
            continue;
        out.push_back({z, std::string(TrimBlanks(t.value(row, symbol))), std::string(TrimBlanks(t.value(row, name)))});
    }
    // std::sort is not stable, so rows with the same Z may come out in any order.
    std::sort(out.begin(), out.end(), [](const Element& a, const Element& b) { return a.z < b.z; });
    return out;
}

ElementListing ListElement(const NuclideCodes& codes, int z, ElementMode mode)
{
    ElementListing out;
    // Particle mode shows nothing for Z 0 and 1.
    if (mode == ElementMode::Particle && z < 2)
        return out;
    for (const NuclideEntry* e : codes.isotopes.OfElement(z)) {
        if (e->statFlag != "TRA")
            continue;
        // A code whose mass is not a number gives -1 here and is skipped too.
        if (mode == ElementMode::Particle && z == 2 && massNumber(e->code) <= 4)
            continue;
        out.isotopes.push_back(e->code);
    }
    if (ShowsCompounds(mode)) {
        for (const NuclideEntry* e : codes.compounds.OfElement(z)) {
            if (e->statFlag == "TRA")
                out.compounds.push_back(e->name);
        }
    }
    return out;
}

// Nuclide shows hydrogen only; Target adds compounds and particles; Product adds part codes too;
// Particle shows only particles.
bool ShowsCompounds(ElementMode mode) { return mode == ElementMode::Target || mode == ElementMode::Product; }
bool ShowsPartCodes(ElementMode mode) { return mode == ElementMode::Product; }
bool ShowsHydrogen(ElementMode mode) { return mode != ElementMode::Particle; }
bool ShowsParticles(ElementMode mode) { return mode != ElementMode::Nuclide; }
// Particle mode starts at helium because Z 0 and 1 list nothing in it.
int FirstElement(ElementMode mode) { return mode == ElementMode::Particle ? 2 : 1; }

} // namespace caldera

// Checks of REACTION codes: each subfield against its dictionary, the quantity
// (SF5-SF8) against dictionary 236 with the dictionary's wildcards.
#include "entry/record.h"
#include "reaction/reactionstring.h"
#include "tools/checkcontext.h"

#include <algorithm>

namespace caldera {

namespace {

using S = Subfield;

constexpr const char* kPseudoNuclide = "Use of nuclide in field not in Dict.227";
constexpr std::string_view kPhoton = "0-G-0";

bool isNuclideForm(std::string_view code)
{
    // Z-SYM-A with an optional isomer part: the shape of a nuclide code.
    const size_t a = code.find('-');
    if (a == std::string_view::npos || a == 0)
        return false;
    if (!std::all_of(code.begin(), code.begin() + static_cast<long>(a), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const size_t b = code.find('-', a + 1);
    return b != std::string_view::npos && b > a + 1 && b + 1 < code.size();
}

// Ground states of nuclides with isomers carry "-G" in the dictionary;
// compounds (6-C-CMP, 14-SI-OXI) are codes of dictionary 209.
const CodeInfo* findNuclide(const CodeDictionary& dict, const std::string& code)
{
    if (const CodeInfo* c = dict.find(Dict::Nuclides, code))
        return c;
    if (const CodeInfo* c = dict.find(Dict::Nuclides, code + "-G"))
        return c;
    return dict.find(Dict::Compounds, code);
}

// The state part of a nuclide code: the ground state (G), the total (T) and an
// excited level (L, L1, L2 ...) need only the nuclide; an isomer (M, M1 ...)
// must be listed.
bool stateKnown(const CodeDictionary& dict, const std::string& base, const std::string& state)
{
    if (state == "G" || state == "T")
        return true;
    if (!state.empty() && state.front() == 'L')
        return std::all_of(state.begin() + 1, state.end(), [](char c) { return c >= '0' && c <= '9'; });
    return !state.empty() && dict.find(Dict::Nuclides, base + "-" + state) != nullptr;
}

// A nuclide, with its isomers summed ("49-IN-116-M1+M2", "-M+G") or in a ratio
// ("32-GE-77-G/T", "-M/G"), or one of its excited levels ("33-AS-75-L").
bool knownNuclide(const CodeDictionary& dict, const std::string& code, bool* pseudo = nullptr)
{
    // Flag Z: a particle written as a nuclide (1-KP-0), not one of the nuclides proper.
    auto note = [&](const CodeInfo* info) {
        if (pseudo && info->kind == "Z")
            *pseudo = true;
        return true;
    };
    if (const CodeInfo* info = findNuclide(dict, code))
        return note(info);
    const size_t a = code.find('-');
    const size_t sym = a == std::string::npos ? a : code.find('-', a + 1);
    const size_t state = sym == std::string::npos ? sym : code.find('-', sym + 1);
    if (state == std::string::npos)
        return false;
    const std::string base = code.substr(0, state);
    const CodeInfo* info = findNuclide(dict, base);
    if (!info)
        return false;
    size_t start = state + 1;
    while (start <= code.size()) {
        size_t end = code.find_first_of("+/", start);
        if (end == std::string::npos)
            end = code.size();
        if (!stateKnown(dict, base, code.substr(start, end - start)))
            return false;
        start = end + 1;
    }
    return note(info);
}

bool particleAllowed(const CodeDictionary& dict, std::string_view code, char field)
{
    const CodeInfo* p = dict.find(Dict::Particles, code);
    return p && p->kind.find(field) != std::string::npos;
}

// A particle or a nuclide as SF2 or as one term of SF3 ("2N", "N+P", "2-HE-3").
bool particleOrNuclide(const CodeDictionary& dict, std::string term, char field, bool counted)
{
    if (counted && !isNuclideForm(term)) {
        size_t d = 0;
        while (d < term.size() && term[d] >= '0' && term[d] <= '9')
            ++d;
        if (d > 0 && d < term.size())
            term.erase(0, d);
    }
    return particleAllowed(dict, term, field) || knownNuclide(dict, term);
}

bool processKnown(const CodeDictionary& dict, const std::string& sf3)
{
    if (dict.find(Dict::Processes, sf3))
        return true;
    if (sf3.empty())
        return false;
    size_t start = 0;
    while (start <= sf3.size()) {
        size_t plus = sf3.find('+', start);
        if (plus == std::string::npos)
            plus = sf3.size();
        // A term is an outgoing particle or nuclide, or a process: "A+X", "D+F".
        const std::string term = sf3.substr(start, plus - start);
        if (!dict.find(Dict::Processes, term) && !particleOrNuclide(dict, term, '3', true))
            return false;
        start = plus + 1;
    }
    return true;
}

std::vector<std::string> splitAt(const std::string& s, char separator)
{
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == separator)
            out.emplace_back();
        else
            out.back() += c;
    }
    return out;
}

std::string quantityKey(const std::string& sf5, const std::string& sf6, const std::string& sf7, const std::string& sf8)
{
    std::string key = sf5 + "," + sf6;
    if (!sf7.empty() || !sf8.empty())
        key += "," + sf7;
    if (!sf8.empty())
        key += "," + sf8;
    return key;
}

// SF7 as the dictionary may spell it: each particle as written, as "*", and a
// fragment ("LF", "HF", "FF") also as "*F". "N+LF/N" gives "*+*F/*" among others.
std::vector<std::string> sf7Forms(const std::string& sf7)
{
    std::vector<std::string> forms = {""};
    std::string term;
    auto addTerm = [&](char separator) {
        std::vector<std::string> options = {term};
        if (!term.empty()) {
            options.emplace_back("*");
            if (term.size() > 1 && term.back() == 'F')
                options.emplace_back("*F");
        }
        std::vector<std::string> next;
        for (const auto& f : forms)
            for (const auto& o : options)
                next.push_back(f + o + (separator ? std::string(1, separator) : std::string()));
        forms = std::move(next);
        term.clear();
    };
    for (char c : sf7) {
        if (c == '+' || c == '/')
            addTerm(c);
        else
            term += c;
    }
    addTerm(0);
    return forms;
}

struct QuantityMatch {
    const CodeInfo* info = nullptr;
    bool nonspecific = false; // a generic modifier that changes the units was set aside
    bool relative = false;    // a generic modifier that makes the data a ratio or relative
};

// Dictionary 236 with its wildcards; generic modifiers (34 "GENQ") may be added
// to any quantity and are set aside when the full code is not listed.
QuantityMatch findQuantity(const CodeDictionary& dict, const std::string& sf5, const std::string& sf6,
                           const std::string& sf7, const std::string& sf8)
{
    QuantityMatch m;
    const auto forms = sf7Forms(sf7);
    auto lookup = [&](const std::string& modifiers) -> const CodeInfo* {
        for (const auto& f : forms)
            if (const CodeInfo* c = dict.find(Dict::Quantities, quantityKey(sf5, sf6, f, modifiers)))
                return c;
        return nullptr;
    };
    if ((m.info = lookup(sf8)))
        return m;
    if (sf8.empty())
        return m;
    std::vector<std::string> kept;
    for (const auto& mod : splitAt(sf8, '/')) {
        const CodeInfo* c = dict.find(Dict::Modifiers, mod);
        if (c && c->kind.starts_with("GENQ")) {
            m.nonspecific = m.nonspecific || c->kind == "GENQM";
            m.relative = m.relative || c->kind == "GENQN";
        } else {
            kept.push_back(mod);
        }
    }
    std::string rest;
    for (const auto& k : kept)
        rest += (rest.empty() ? "" : "/") + k;
    m.info = lookup(rest);
    return m;
}

// Elastic, inelastic and thermal scattering leave the target as product, which
// is then written out, natural elements included. Every other process code
// (total, absorption, fission, X ...), a process with such a term ("A+X",
// "D+F"), a nuclear quantity of (0,0), a resonance parameter and a compound
// target leave the product empty; so does an element for anything but scattering.
bool productRequired(const CodeDictionary& dict, const ReactionFields& f, const QuantityMatch& q)
{
    const std::string& sf3 = f[S::SF3];
    if (sf3 == "EL" || sf3 == "INL" || sf3 == "THS")
        return true;
    if (sf3 == "0" || (q.info && !q.nonspecific && (q.info->flags == "." || q.info->kind == "NQ")))
        return false;
    for (const auto& term : splitAt(sf3, '+'))
        if (dict.find(Dict::Processes, term))
            return false;
    const std::string& target = f[S::SF1];
    const bool element = target.size() > 2 && target.ends_with("-0");
    return !element && !dict.find(Dict::Compounds, target);
}

// A unit's subfields with the text they were read from: field k starts at offset[k].
struct PlacedUnit {
    ReactionFields fields;
    PlacedText text;
    std::array<size_t, kSubfieldCount> offset{};

    [[nodiscard]] PlacedText field(S s) const
    {
        const size_t b = offset[static_cast<size_t>(SubfieldIndex(s))];
        return text.slice(b, b + fields[s].size());
    }
};

PlacedUnit placeUnit(ReactionFields f, const PlacedText& text)
{
    PlacedUnit u;
    u.fields = std::move(f);
    u.text = text;
    size_t at = 0;
    auto next = [&](S s, size_t separator) {
        u.offset[static_cast<size_t>(SubfieldIndex(s))] = at;
        at += u.fields[s].size() + separator;
    };
    next(S::SF1, 1);
    next(S::SF2, 1);
    next(S::SF3, 1);
    for (S s : {S::SF4, S::SF5, S::SF6, S::SF7, S::SF8, S::SF9})
        next(s, 1);
    return u;
}

struct UnitResult {
    bool known = false;
    bool nonspecific = false;
    bool averaged = false;
    bool resonance = false;
    bool unitsChecked = false;
    std::string dimension;
    std::string reactionType;
};

UnitResult checkUnit(CheckSink& sink, const PlacedUnit& u, int line, bool combination)
{
    UnitResult r;
    const ReactionFields& f = u.fields;
    const CodeDictionary* dict = sink.dictionary();
    if (!dict)
        return r;
    const std::string target = f[S::SF1];
    bool pseudo = false;
    if (sink.has(Dict::Nuclides) && !target.empty() && !knownNuclide(*dict, target, &pseudo))
        sink.at(Severity::Error, "Target not in dictionary 227", u.field(S::SF1));
    else if (pseudo)
        sink.at(Severity::Warning, kPseudoNuclide, u.field(S::SF1));
    if (sink.has(Dict::Particles) && sink.has(Dict::Nuclides)) {
        if (f[S::SF2].empty())
            sink.add(Severity::Error, 2, FieldMessage("Missing code in", 2), line);
        else if (!particleOrNuclide(*dict, f[S::SF2], '2', false))
            sink.at(Severity::Error, FieldMessage("Illegal code in", 2), u.field(S::SF2));
        if (sink.has(Dict::Processes) && !processKnown(*dict, f[S::SF3]))
            sink.at(Severity::Error, FieldMessage("Illegal code in", 3), u.field(S::SF3));
    }
    if (sink.has(Dict::DataTypes) && !f[S::SF9].empty()) {
        if (const CodeInfo* type = dict->find(Dict::DataTypes, f[S::SF9]))
            sink.reportStatus(*type, u.field(S::SF9));
        else
            sink.at(Severity::Error, FieldMessage("Illegal code in", 9), u.field(S::SF9));
    }
    if (!sink.has(Dict::Quantities))
        return r;

    const QuantityMatch q = findQuantity(*dict, f[S::SF5], f[S::SF6], f[S::SF7], f[S::SF8]);
    if (sink.has(Dict::Modifiers))
        for (const auto& mod : splitAt(f[S::SF8], '/'))
            if (const CodeInfo* c = dict->find(Dict::Modifiers, mod))
                r.averaged = r.averaged || c->kind == "GENQP" || c->kind == "GENQA";
    // SF5 to SF8 as the quantities dictionary spells them: from the start of
    // SF5 (",SIG" when SF5 is empty) to the end of the last one given.
    const size_t first = u.offset[static_cast<size_t>(SubfieldIndex(S::SF5))];
    size_t last = first;
    for (S s : {S::SF5, S::SF6, S::SF7, S::SF8})
        if (!f[s].empty())
            last = u.offset[static_cast<size_t>(SubfieldIndex(s))] + f[s].size();
    const PlacedText span = u.text.slice(first, last);
    if (!q.info) {
        sink.at(Severity::Error, "Quantity not in dictionary 236", span);
    } else {
        sink.reportStatus(*q.info, span);
        r.known = true;
        r.reactionType = q.info->kind;
        r.resonance = !q.nonspecific && q.info->flags == ".";
        r.dimension = q.relative ? "NO" : q.info->dimension;
        r.unitsChecked = !q.nonspecific && !q.relative && !r.dimension.empty();
        r.nonspecific = q.nonspecific;
        // A combination is told about once, as a whole.
        if (q.nonspecific && !combination)
            sink.add(Severity::Warning, 2, "Nonspecific REACTION; units not checked", line);
    }

    // The product: required unless the quantity or the process names none.
    const PlacedText product = u.field(S::SF4);
    if (f[S::SF4].empty()) {
        if (sink.has(Dict::Processes) && productRequired(*dict, f, q)) {
            const size_t at = u.offset[static_cast<size_t>(SubfieldIndex(S::SF4))];
            PlacedText mark = u.text.slice(at, at + 1);
            if (mark.empty())
                sink.add(Severity::Error, 2, FieldMessage("Missing code in", 4), line);
            else
                sink.at(Severity::Error, FieldMessage("Missing code in", 4), mark);
        }
    } else if (sink.has(Dict::Nuclides)) {
        const std::string& p = f[S::SF4];
        const bool special = p == "ELEM" || p == "MASS" || p == "ELEM/MASS" || p == "NPART";
        bool pseudo = false;
        // Photons produced are written as the nuclide 0-G-0.
        if (!special && p != kPhoton && !particleAllowed(*dict, p, '7')) {
            if (!knownNuclide(*dict, p, &pseudo))
                sink.at(Severity::Error, FieldMessage("Illegal code in", 4), product);
            else if (pseudo)
                sink.at(Severity::Warning, kPseudoNuclide, product);
        }
    }
    return r;
}

PlacedText withoutBlanks(const PlacedText& t)
{
    PlacedText out;
    for (size_t i = 0; i < t.text.size(); ++i) {
        if (t.text[i] == ' ')
            continue;
        out.text += t.text[i];
        out.places.push_back(t.places[i]);
    }
    return out;
}

} // namespace

std::string FieldMessage(std::string_view what, int field)
{
    return PadRight(what, 40) + "field " + RightJustify(std::to_string(field), 2);
}

bool IsKnownNuclide(const CodeDictionary& dict, const std::string& code)
{
    return knownNuclide(dict, code);
}

ReactionQuantity CheckReactionCode(CheckSink& sink, const PlacedText& code)
{
    ReactionQuantity result;
    const PlacedText text = withoutBlanks(code);
    result.line = code.places.empty() ? 0 : code.places.front().line;
    if (text.empty()) {
        sink.at(Severity::Error, "Illegal REACTION code", code);
        return result;
    }
    ReactionLine parsed;
    if (!ParseReactionLine("(" + text.text + ")", parsed)) {
        // Tell an unbalanced code from one that is only malformed.
        int depth = 0;
        for (char c : text.text)
            depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        sink.at(Severity::Error, depth != 0 ? "Unbalanced parentheses" : "Illegal REACTION code", text);
        return result;
    }
    // Walk the pieces to find where each unit sits in the text ("(" added in front).
    std::vector<UnitResult> units;
    std::string operators;
    const std::string wrapped = "(" + text.text + ")";
    size_t at = 0; // offset in `wrapped`; text offset = at - 1
    for (const auto& piece : parsed.pieces) {
        if (const auto* literal = std::get_if<std::string>(&piece)) {
            for (char c : *literal)
                if (c != '(' && c != ')')
                    operators += c;
            at += literal->size();
            continue;
        }
        // A unit is written in its own parentheses, starting at `at`.
        const auto& fields = std::get<ReactionFields>(piece);
        const size_t close = at < wrapped.size() && wrapped[at] == '(' ? MatchingParen(wrapped, at) : std::string::npos;
        if (close == std::string::npos)
            break;
        const PlacedText unitText = text.slice(at, close - 1);
        if (units.empty()) {
            result.product = fields[S::SF4];
            result.incident = fields[S::SF2];
        }
        units.push_back(checkUnit(sink, placeUnit(fields, unitText), result.line, parsed.unitCount() > 1));
        at = close + 1;
    }
    if (units.empty())
        return result;
    if (units.size() > 1 && std::any_of(units.begin(), units.end(), [](const UnitResult& u) { return u.nonspecific; }))
        sink.add(Severity::Warning, 2, "Complex REACTION; units not checked", result.line);
    result.resonance = std::all_of(units.begin(), units.end(), [](const UnitResult& u) { return u.resonance; });
    result.averaged = std::any_of(units.begin(), units.end(), [](const UnitResult& u) { return u.averaged; });
    result.known = std::all_of(units.begin(), units.end(), [](const UnitResult& u) { return u.known; });
    if (!result.known)
        return result;
    const bool sameType = std::all_of(units.begin(), units.end(),
                                      [&](const UnitResult& u) { return u.reactionType == units.front().reactionType; });
    const bool sameDimension = std::all_of(units.begin(), units.end(),
                                           [&](const UnitResult& u) { return u.dimension == units.front().dimension; });
    const bool checked = std::all_of(units.begin(), units.end(), [](const UnitResult& u) { return u.unitsChecked; });
    const CodeDictionary* dict = sink.dictionary();
    if (units.size() == 1 || (sameType && operators.find_first_of("/*") == std::string::npos)) {
        if (const CodeInfo* type = dict->find(Dict::ReactionTypes, units.front().reactionType))
            result.flags = type->flags;
    }
    if (units.size() == 1 || (sameDimension && operators.find_first_of("/*") == std::string::npos)) {
        result.dimension = units.front().dimension;
        result.unitsChecked = checked;
    } else if (units.size() == 2 && sameDimension && operators == "/") {
        // A ratio of two like quantities has no dimension.
        result.dimension = "NO";
        result.unitsChecked = checked;
    }
    return result;
}

} // namespace caldera

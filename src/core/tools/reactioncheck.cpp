// Checks of REACTION codes: the target against the nuclides, the quantity
// (SF5-SF8) against the quantities dictionary.
#include "entry/record.h"
#include "tools/checkcontext.h"

#include <algorithm>

namespace caldera {

namespace {

bool findTarget(const CodeDictionary& dict, const std::string& target)
{
    // Ground states of nuclides with isomers carry "-G" in the dictionary.
    return dict.find(Dict::Nuclides, target) || dict.find(Dict::Nuclides, target + "-G");
}

std::vector<std::string> splitTokens(const std::string& s, std::string_view separators, std::string* seps = nullptr)
{
    std::vector<std::string> tokens(1);
    for (char c : s) {
        if (separators.find(c) != std::string_view::npos) {
            if (seps)
                seps->push_back(c);
            tokens.emplace_back();
        } else {
            tokens.back() += c;
        }
    }
    return tokens;
}

std::string quantityKey(const std::vector<std::string>& sf)
{
    // SF5..SF8, trailing empty fields dropped.
    size_t n = sf.size();
    while (n > 2 && sf[n - 1].empty())
        --n;
    std::string key;
    for (size_t i = 0; i < n; ++i) {
        if (i)
            key += ',';
        key += sf[i];
    }
    return key;
}

// The dictionary spells particles in SF7 generically ("*"), and SF8 modifiers
// such as the averaging ones may be added to any quantity: try those forms too.
const CodeInfo* findQuantity(const CodeDictionary& dict, std::vector<std::string> sf)
{
    sf.resize(4);
    if (const CodeInfo* c = dict.find(Dict::Quantities, quantityKey(sf)))
        return c;
    std::vector<std::string> sf7forms = {sf[2]};
    if (!sf[2].empty()) {
        std::string seps;
        const auto parts = splitTokens(sf[2], "+/", &seps);
        std::string generic;
        for (size_t i = 0; i < parts.size(); ++i) {
            if (i)
                generic += seps[i - 1];
            generic += "*";
        }
        sf7forms.push_back(generic);
        sf7forms.emplace_back();
    }
    const auto modifiers = splitTokens(sf[3], "/");
    const size_t n = sf[3].empty() ? 0 : std::min<size_t>(modifiers.size(), 6);
    for (const auto& sf7 : sf7forms) {
        for (unsigned keep = 0; keep < (1u << n); ++keep) {
            std::string sf8;
            for (size_t i = 0; i < n; ++i) {
                if (keep & (1u << i)) {
                    if (!sf8.empty())
                        sf8 += '/';
                    sf8 += modifiers[i];
                }
            }
            if (const CodeInfo* c = dict.find(Dict::Quantities, quantityKey({sf[0], sf[1], sf7, sf8})))
                return c;
        }
    }
    return nullptr;
}

void checkUnit(CheckSink& sink, const PlacedText& unit)
{
    const std::string& s = unit.text;
    const size_t open = s.find('(');
    if (open == std::string::npos) {
        sink.at(Severity::Error, "Illegal REACTION code", unit);
        return;
    }
    const size_t close = MatchingParen(s, open);
    if (close == std::string::npos) {
        sink.at(Severity::Error, "Unbalanced parentheses", unit);
        return;
    }
    const PlacedText target = TrimPlaced(unit.slice(0, open));
    const auto rest = SplitTopLevel(unit.slice(close + 1, s.size()));
    // rest: SF4, SF5, SF6, SF7, SF8, SF9
    if (rest.size() < 3) {
        sink.at(Severity::Error, "Illegal REACTION code", unit);
        return;
    }
    const CodeDictionary* dict = sink.dictionary();
    if (sink.has(Dict::Nuclides) && !target.empty() && !findTarget(*dict, target.text))
        sink.at(Severity::Error, "Target not in dictionary 227", target);
    if (!sink.has(Dict::Quantities))
        return;
    std::vector<std::string> sf;
    for (size_t i = 1; i < rest.size() && i <= 4; ++i)
        sf.push_back(rest[i].text);
    // Mark SF5 to SF8 as the quantities dictionary spells them: from the start
    // of SF5 (",SIG" when SF5 is empty) to the end of the last one given.
    size_t from = 0, to = s.size();
    int commas = 0, depth = 0;
    for (size_t i = close + 1; i < s.size(); ++i) {
        if (s[i] == '(')
            ++depth;
        else if (s[i] == ')')
            depth = std::max(0, depth - 1);
        else if (s[i] == ',' && depth == 0 && ++commas == 1)
            from = i + 1;
        else if (s[i] == ',' && depth == 0 && commas == 5)
            to = i;
    }
    while (to > from && (s[to - 1] == ',' || s[to - 1] == ' '))
        --to;
    const PlacedText span = unit.slice(from, to);
    if (const CodeInfo* info = findQuantity(*dict, sf))
        sink.reportStatus(*info, span);
    else
        sink.at(Severity::Error, "Quantity not in dictionary 236", span);
}

void checkExpression(CheckSink& sink, const PlacedText& code, int depth)
{
    if (depth > 20)
        return;
    const std::string& s = code.text;
    if (s.empty() || s.front() != '(') {
        checkUnit(sink, code);
        return;
    }
    // A combination: parenthesised parts joined by operators (=, +, -, *, /, //).
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '(') {
            ++i;
            continue;
        }
        const size_t close = MatchingParen(s, i);
        if (close == std::string::npos) {
            sink.at(Severity::Error, "Unbalanced parentheses", code.slice(i, s.size()));
            return;
        }
        checkExpression(sink, TrimPlaced(code.slice(i + 1, close)), depth + 1);
        i = close + 1;
    }
}

} // namespace

void CheckReactionCode(CheckSink& sink, const PlacedText& code)
{
    checkExpression(sink, TrimPlaced(code), 0);
}

} // namespace caldera

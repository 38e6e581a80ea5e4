// Checks of the codes in parentheses of the BIB keywords.
#include "tools/checkcontext.h"

#include <array>
#include <utility>

namespace caldera {

namespace {

// Keywords whose every code comes from one dictionary.
constexpr std::array<std::pair<std::string_view, Dict>, 7> kListKeywords = {{
    {"INSTITUTE", Dict::Institutes},
    {"INC-SOURCE", Dict::IncidentSources},
    {"ADD-RES", Dict::AdditionalResults},
    {"METHOD", Dict::Methods},
    {"DETECTOR", Dict::Detectors},
    {"ANALYSIS", Dict::Analyses},
    {"RESULT", Dict::Results},
}};

// A code field may carry a value after "=" (INC-SOURCE (MPH=...)).
PlacedText codePart(const PlacedText& field)
{
    const size_t eq = field.text.find('=');
    return eq == std::string::npos ? field : TrimPlaced(field.slice(0, eq));
}

// Some REFERENCE, STATUS and REL-REF codes group alternatives as "(..)=(..)".
std::vector<PlacedText> alternatives(const PlacedText& code)
{
    if (code.text.empty() || code.text.front() != '(')
        return {code};
    std::vector<PlacedText> out;
    for (const auto& part : SplitTopLevel(code, '=')) {
        if (part.text.size() >= 2 && part.text.front() == '(' && part.text.back() == ')')
            out.push_back(part.slice(1, part.text.size() - 1));
        else
            out.push_back(part);
    }
    return out;
}

// A STATUS code followed by blanks inside its parentheses, "(DEP  )": the
// blanks are read as part of the code. (Institute and detector codes may hold
// or be padded with blanks: "(2FR FR )", "(SCIN )".)
bool blanksAfterCode(CheckSink& sink, const PlacedText& code)
{
    int depth = 0;
    for (size_t i = 0; i < code.text.size(); ++i) {
        const char c = code.text[i];
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        const bool end = i + 1 == code.text.size() || (depth == 0 && code.text[i + 1] == ',');
        if (c != ' ' || !end || depth != 0)
            continue;
        size_t b = i;
        while (b > 0 && code.text[b - 1] == ' ')
            --b;
        size_t s = b;
        while (s > 0 && code.text[s - 1] != ',' && code.text[s - 1] != ' ')
            --s;
        // Blanks where a code runs on into the next record do not count.
        if (s == b || code.places[b - 1].line != code.places[i].line)
            continue;
        sink.at(Severity::Error, "Code too long", code.slice(s, i + 1));
        return true;
    }
    return false;
}

// DECAY-DATA ((flag)nuclide,half-life,radiation,energy,intensity,...): the
// nuclide, when given, is one of dictionary 227 (an isomer only where listed).
void checkDecayData(CheckSink& sink, const PlacedText& code)
{
    if (!sink.has(Dict::Nuclides))
        return;
    PlacedText rest = code;
    if (!rest.text.empty() && rest.text.front() == '(') {
        const size_t close = rest.text.find(')');
        if (close == std::string::npos)
            return;
        rest = rest.slice(close + 1, rest.text.size());
    }
    const auto fields = SplitTopLevel(rest);
    const PlacedText& nuclide = fields.front();
    if (!nuclide.empty() && !IsKnownNuclide(*sink.dictionary(), nuclide.text))
        sink.at(Severity::Error, FieldMessage("Illegal code in", 1), nuclide);
    // Then radiation, energy, intensity for each radiation: a gamma line's
    // intensity means nothing without its energy.
    for (size_t r = 2; r + 2 < fields.size(); r += 3)
        if (fields[r].text == "DG" && fields[r + 1].empty() && !fields[r + 2].empty())
            sink.at(Severity::Error, "DG: Intensity without Energy", fields[r]);
}

// EN-SEC and MOM-SEC (heading,particle): the heading is a secondary energy
// (family E of dictionary 24) or a secondary linear momentum (family L); the
// particle one that REACTION SF7 takes, or a nuclide.
void checkSecondary(CheckSink& sink, char family, const PlacedText& code)
{
    if (!sink.has(Dict::Headings) || !sink.has(Dict::Particles) || !sink.has(Dict::Nuclides))
        return;
    const auto fields = SplitTopLevel(code);
    const CodeDictionary& dict = *sink.dictionary();
    const CodeInfo* heading = FindHeading(dict, fields.front().text);
    if (!heading || heading->kind.size() < 3 || heading->kind[2] != family)
        sink.at(Severity::Error, FieldMessage("Illegal code in", 1), fields.front());
    if (fields.size() < 2 || fields[1].empty())
        return;
    const PlacedText& particle = fields[1];
    const CodeInfo* p = dict.find(Dict::Particles, particle.text);
    if (!(p && p->kind.find('7') != std::string::npos) && !IsKnownNuclide(dict, particle.text))
        sink.at(Severity::Error, FieldMessage("Illegal code in", 7), particle);
}

} // namespace

void CheckKeywordCode(CheckSink& sink, std::string_view keyword, const PlacedText& code)
{
    for (const auto& [kw, dict] : kListKeywords) {
        if (keyword == kw) {
            for (const auto& field : SplitTopLevel(code))
                sink.checkCode(dict, codePart(field));
            return;
        }
    }
    if (keyword == "EN-SEC" || keyword == "MOM-SEC") {
        checkSecondary(sink, keyword == "EN-SEC" ? 'E' : 'L', code);
        return;
    }
    if (keyword == "DECAY-DATA") {
        checkDecayData(sink, code);
        return;
    }
    if (keyword == "FACILITY") {
        const auto fields = SplitTopLevel(code);
        for (size_t i = 0; i < fields.size(); ++i) {
            // (facility,...,institute): facilities first, then the institute.
            const CodeInfo* info = sink.has(Dict::Facilities) ? sink.dictionary()->find(Dict::Facilities, fields[i].text)
                                                              : nullptr;
            if (i > 0 && !info) {
                sink.checkCode(Dict::Institutes, fields[i]);
            } else if (!info) {
                sink.checkCode(Dict::Facilities, fields[i]);
            } else if (info->status != CodeStatus::Obsolete) {
                // Facility codes retired in the 2020 revision (MESON) remain the
                // right description of older experiments: not reported.
                sink.reportStatus(*info, fields[i]);
            }
        }
        return;
    }
    if (keyword == "STATUS") {
        if (blanksAfterCode(sink, code))
            return;
        for (const auto& alt : alternatives(code)) {
            const auto fields = SplitTopLevel(alt);
            sink.checkCode(Dict::Status, fields.front());
            CheckReference(sink, fields, 3);
        }
        return;
    }
    if (keyword == "HISTORY") {
        // (YYYYMMDDc) or (YYYYMMc); the YYMMDD of old entries is an illegal date.
        const PlacedText entry = SplitTopLevel(code).front();
        size_t digits = 0;
        while (digits < entry.text.size() && entry.text[digits] >= '0' && entry.text[digits] <= '9')
            ++digits;
        const PlacedText date = entry.slice(0, digits);
        if (!IsDateForm(date.text, false))
            sink.at(Severity::Error, "Illegal date", date.empty() ? entry : date);
        sink.checkCode(Dict::History, TrimPlaced(entry.slice(digits, entry.text.size())));
        return;
    }
    if (keyword == "REFERENCE") {
        for (const auto& alt : alternatives(code))
            CheckReference(sink, SplitTopLevel(alt), 0);
        return;
    }
    if (keyword == "REL-REF") {
        for (const auto& alt : alternatives(code))
            CheckReference(sink, SplitTopLevel(alt), 3);
        return;
    }
    if (keyword == "MONIT-REF") {
        // "((heading)subaccession,author,type,code,...)": drop the heading pointer.
        PlacedText rest = code;
        if (!rest.text.empty() && rest.text.front() == '(') {
            const size_t close = rest.text.find(')');
            if (close != std::string::npos)
                rest = rest.slice(close + 1, rest.text.size());
        }
        CheckReference(sink, SplitTopLevel(rest), 2);
        return;
    }
    if (keyword == "REACTION")
        (void)CheckReactionCode(sink, code);
}

} // namespace caldera

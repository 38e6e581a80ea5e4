// Checks of the codes in parentheses of the BIB keywords.
#include "tools/checkcontext.h"

#include <array>
#include <utility>

namespace caldera {

namespace {

// Keywords whose every code comes from one dictionary.
constexpr std::array<std::pair<std::string_view, Dict>, 6> kListKeywords = {{
    {"INSTITUTE", Dict::Institutes},
    {"INC-SOURCE", Dict::IncidentSources},
    {"ADD-RES", Dict::AdditionalResults},
    {"METHOD", Dict::Methods},
    {"DETECTOR", Dict::Detectors},
    {"ANALYSIS", Dict::Analyses},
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

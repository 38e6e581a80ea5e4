#include "tools/reactiontablecheck.h"

#include "entry/numbertext.h"
#include "entry/record.h"
#include "entry/recordclass.h"

#include <algorithm>
#include <optional>

namespace caldera {

namespace {

constexpr int kPass = 2;
constexpr int kHeadingWidth = kFieldWidth - 1; // column 11 of a heading field is a pointer

// An uncertainty or resolution: the plotting flags of dictionary 24 carry a 9.
bool isUncertainty(const CodeInfo& heading)
{
    return heading.flags.find('9') != std::string::npos;
}

// An independent variable the table runs along: a data type from 3 on whose
// first plotting flag makes it an axis (1-3). Spins and other resonance
// parameters (flag 0) follow the order of the resonances instead.
bool isOrderedVariable(const CodeInfo& heading)
{
    const char type = heading.kind.empty() ? '0' : heading.kind.front();
    const char axis = heading.flags.empty() ? '0' : heading.flags.front();
    return type >= '3' && type <= '9' && axis >= '1' && axis <= '3';
}

} // namespace

const CodeInfo* FindHeading(const CodeDictionary& dict, std::string_view code)
{
    if (const CodeInfo* info = dict.find(Dict::Headings, code))
        return info;
    std::string plain;
    for (char c : code)
        if (c < '0' || c > '9')
            plain += c;
    return plain.size() == code.size() ? nullptr : dict.find(Dict::Headings, plain);
}

namespace {

// The independent-variable flags of a reaction type (213): after the sort
// number comes one column per flag, flag d in the d-th column after the first.
bool needs(const std::string& flags, int d)
{
    size_t i = 0;
    while (i < flags.size() && i < 2 && flags[i] >= '0' && flags[i] <= '9')
        ++i;
    const size_t at = i + static_cast<size_t>(d);
    return at < flags.size() && flags[at] == static_cast<char>('0' + d);
}

// An incident energy (data type 4) is needed where there is an incident
// particle, unless the reaction type marks it optional ("*" before the flags),
// the data are at a resonance (flag 1) or averaged over a spectrum.
bool needsEnergy(const ReactionQuantity& q)
{
    size_t i = 0;
    while (i < q.flags.size() && i < 2 && q.flags[i] >= '0' && q.flags[i] <= '9')
        ++i;
    const bool optional = i < q.flags.size() && q.flags[i] == '*';
    return q.incident != "0" && !q.incident.empty() && !optional && !needs(q.flags, 1) && !q.averaged && !q.resonance;
}

// Which data type of dictionary 24 answers an independent-variable flag.
struct Requirement {
    int flag;
    std::string_view kind; // leading characters of the heading's kind
    std::string_view name;
    std::string_view product; // only when SF4 holds this
};
constexpr Requirement kRequirements[] = {
    {3, "5", "SECONDARY ENERGY", ""},
    {4, "6", "ANGLE", ""},
    {5, "7", "COEFFICIENT NUMBER", ""},
    {7, "91", "ELEMENT", "ELEM"},
    {7, "92", "MASS", "MASS"},
};

// Independent variables a quantity takes only with a flag of its reaction
// type (213): a secondary energy with flag 3, a resonance energy with flag 1;
// an incident energy whenever there is an incident particle (SF2 not 0).
// Half-lives, temperatures and thicknesses belong to the types with flag 6;
// elsewhere they are likely misplaced, and the compiler is asked to look.
struct Allowance {
    int flag; // 0: allowed unless the reaction is spontaneous
    std::string_view kind;
    std::string_view message;
    Severity severity = Severity::Error;
};
constexpr Allowance kAllowances[] = {
    {0, "41", "Illegal independent variable ENERGY"},
    {3, "51", "Illegal independent variable SEC.ENERGY"},
    {1, "32", "Illegal independent variable RES.ENERGY"},
    {6, "85", "Check use of heading HL", Severity::Warning},
    {6, "82", "Check use of heading TEMP", Severity::Warning},
    {6, "83", "Check use of heading THICKNESS", Severity::Warning},
};

// Old entries leave blanks between mantissa and exponent ("2.53   -08",
// "0.5   E+06"); a blank anywhere else splits the number.
bool blankInside(std::string_view number)
{
    bool gap = false;
    for (size_t i = 0; i < number.size(); ++i) {
        if (number[i] != ' ')
            continue;
        size_t e = i;
        while (e < number.size() && number[e] == ' ')
            ++e;
        const char before = number[i - 1], after = number[e];
        const bool mantissaEnd = (before >= '0' && before <= '9') || before == '.';
        const bool exponent = after == 'E' || after == 'e' || after == '+' || after == '-';
        if (gap || !mantissaEnd || !exponent)
            return true;
        gap = true;
        i = e;
    }
    return false;
}

bool compatible(std::string_view expected, std::string_view unit, bool uncertainty)
{
    if (expected == unit)
        return true;
    // Per-cent fits an uncertainty and any dimensionless value.
    if (unit == "PC")
        return uncertainty || expected == "NO";
    // A resolution may be given as time of flight per length (NSEC/M).
    if (unit == "RSL")
        return uncertainty;
    return false;
}

} // namespace

void ReactionTableCheck::subentry(int number)
{
    endSubentry();
    m_subentry = number;
    if (number <= 1)
        m_entryCommon.clear();
}

void ReactionTableCheck::reaction(const PlacedText& code, std::string_view pointer)
{
    ReactionQuantity q = CheckReactionCode(m_sink, code);
    q.pointer = std::string(Trim(pointer));
    m_reactions.push_back(std::move(q));
}

void ReactionTableCheck::assumed(const PlacedText& heading)
{
    if (heading.text.starts_with("ASSUM"))
        m_assumed.push_back(heading);
}

const ReactionQuantity* ReactionTableCheck::quantityFor(std::string_view pointer) const
{
    if (m_reactions.empty())
        return nullptr;
    if (!pointer.empty()) {
        for (const auto& r : m_reactions)
            if (r.pointer == pointer)
                return &r;
        return nullptr;
    }
    // A heading without pointer under several reactions: only when they agree.
    const ReactionQuantity& first = m_reactions.front();
    for (const auto& r : m_reactions)
        if (!r.unitsChecked || r.dimension != first.dimension)
            return nullptr;
    return &first;
}

void ReactionTableCheck::checkUnitDimension(const CodeInfo& heading, const CodeInfo& unit, std::string_view pointer,
                                            const PlacedText& unitText)
{
    std::string expected = heading.dimension;
    if (expected == "*") {
        // The dimension of the quantity under REACTION; arbitrary units fit any.
        const ReactionQuantity* q = quantityFor(pointer);
        if (!q || !q->unitsChecked || unit.dimension == "NO")
            return;
        expected = q->dimension;
    } else if (expected.empty() || expected.front() == '*' || expected == "NO") {
        // An assumed or standard value has the units of another quantity; a
        // dimensionless heading (flags, steps, spins) takes the units it is given in.
        return;
    }
    if (unit.dimension.empty() || compatible(expected, unit.dimension, isUncertainty(heading)))
        return;
    m_sink.at(Severity::Error, "Units incompatible with heading", unitText);
}

void ReactionTableCheck::table(bool data, int headerLine, int firstLine, const std::vector<std::string_view>& records,
                               std::int64_t wideFields)
{
    if (wideFields <= 0)
        return;
    // The count comes from the file: compared wide, so a huge N1 is a short table, not an overflow.
    if (static_cast<std::int64_t>(records.size()) < 2 * RecordsPerRow(wideFields))
        return;
    // Now at most six fields per record of the section: they fit.
    const int fields = static_cast<int>(wideFields);
    const int perRow = static_cast<int>(RecordsPerRow(fields));
    const CodeDictionary* dict = m_sink.dictionary();
    const bool headings = m_sink.has(Dict::Headings);
    const bool units = m_sink.has(Dict::Units);
    if (data)
        m_dataLine = headerLine;
    std::vector<Heading>& into = m_subentry <= 1 ? m_entryCommon : m_headings;
    std::vector<int> dependent; // fields holding a value of the quantity
    bool sortedFirst = false;   // the first column is an independent variable
    int titles = 0, unitCount = 0;

    for (int f = 0; f < fields; ++f) {
        const int r = f / kFieldsPerRecord;
        const int first = DataFieldFirstColumn(f % kFieldsPerRecord + 1);
        const std::string_view headingRecord = records[static_cast<size_t>(r)];
        const std::string_view unitRecord = records[static_cast<size_t>(perRow + r)];
        const int headingLine = firstLine + r;
        const int unitLine = firstLine + perRow + r;
        const std::string_view headingField = Columns(headingRecord, first, first + kHeadingWidth - 1);
        const std::string_view heading = Trim(headingField);
        const std::string_view pointer = Trim(Columns(headingRecord, first + kHeadingWidth, first + kHeadingWidth));
        const std::string_view unitField = Columns(unitRecord, first, first + kFieldWidth - 1);
        const std::string_view unit = Trim(unitField);
        titles += heading.empty() ? 0 : 1;
        unitCount += unit.empty() ? 0 : 1;
        if (heading.empty())
            continue;
        if (headingField.front() == ' ') {
            const int b = first + static_cast<int>(headingField.find_first_not_of(' '));
            m_sink.add(Severity::Error, kPass, "Heading not left-adjusted", headingLine, b,
                       b + static_cast<int>(heading.size()) - 1);
        }
        PlacedText unitText;
        if (unit.empty()) {
            m_sink.add(Severity::Error, kPass, "Missing units", unitLine, first, first + kFieldWidth - 1);
        } else {
            const int b = first + static_cast<int>(unitField.find_first_not_of(' '));
            unitText.append(unit, unitLine, b);
            if (unitField.front() == ' ')
                m_sink.at(Severity::Error, "Units not left-adjusted", unitText);
        }
        if (!pointer.empty() && m_subentry > 1
            && std::none_of(m_reactions.begin(), m_reactions.end(), [&](const auto& q) { return q.pointer == pointer; })) {
            const int c = first + kHeadingWidth;
            m_sink.add(Severity::Error, kPass, "Pointer not defined under REACTION", headingLine, c, c);
        }
        const CodeInfo* h = headings ? FindHeading(*dict, heading) : nullptr;
        if (!h) {
            m_unknownHeading = true;
            continue;
        }
        Heading seen;
        seen.code = std::string(heading);
        seen.pointer = std::string(pointer);
        seen.data = data;
        seen.kind = h->kind;
        seen.value = !isUncertainty(*h);
        if (!h->kind.empty() && h->kind.front() == '2' && seen.value)
            dependent.push_back(f);
        if (f == 0 && seen.value && isOrderedVariable(*h))
            sortedFirst = true;
        // An independent variable is given in COMMON or in DATA, not in both
        // (DATA may give it in several columns).
        const bool variable = seen.value && !h->kind.empty() && h->kind.front() >= '3' && h->kind.front() <= '9';
        if (variable && std::any_of(into.begin(), into.end(), [&](const Heading& o) {
                return o.code == seen.code && o.pointer == seen.pointer && o.data != seen.data;
            })) {
            const int b = first + static_cast<int>(headingField.find_first_not_of(' '));
            m_sink.add(Severity::Error, kPass, "Variable duplicated in subentry", headingLine, b,
                       b + static_cast<int>(heading.size()) - 1);
        }
        into.push_back(std::move(seen));
        if (units && !unitText.empty())
            if (const CodeInfo* u = dict->find(Dict::Units, unit))
                checkUnitDimension(*h, *u, pointer, unitText);
    }

    // Headings fewer than N1 are reported with the section's counts.
    if (titles == fields && titles != unitCount)
        m_sink.add(Severity::Error, kPass, std::string("Unequal # of titles and units in ") + (data ? "DATA" : "COMMON"),
                   headerLine);

    // Values: no blank inside a number; in DATA the first column, when it is
    // an independent variable, runs one way.
    const size_t valuesFrom = static_cast<size_t>(2 * perRow);
    for (size_t rec = valuesFrom; rec < records.size(); ++rec) {
        const int part = static_cast<int>((rec - valuesFrom) % static_cast<size_t>(perRow));
        for (int f = 1; f <= kFieldsPerRecord && part * kFieldsPerRecord + f <= fields; ++f) {
            const int first = DataFieldFirstColumn(f);
            const std::string_view field = Columns(records[rec], first, first + kFieldWidth - 1);
            const std::string_view number = Trim(field);
            if (number.empty() || !IsExforNumber(number) || !blankInside(number))
                continue;
            const int b = first + static_cast<int>(field.find_first_not_of(' '));
            m_sink.add(Severity::Error, kPass, "Blank within numeric field", firstLine + static_cast<int>(rec), b,
                       b + static_cast<int>(number.size()) - 1);
        }
    }
    if (data && sortedFirst) {
        int direction = 0;
        std::optional<double> last;
        for (size_t rec = valuesFrom; rec < records.size(); rec += static_cast<size_t>(perRow)) {
            const std::string_view field = Columns(records[rec], 1, kFieldWidth);
            const auto v = blankInside(Trim(field)) ? std::nullopt : ParseNumber(ExforToENotation(field));
            if (!v)
                continue; // reported above, or not a number
            if (last && *v != *last) {
                const int step = *v > *last ? 1 : -1;
                if (direction == 0) {
                    direction = step;
                } else if (step != direction) {
                    m_sink.add(Severity::Error, kPass, "Independent variable not in order",
                               firstLine + static_cast<int>(rec), 1, kFieldWidth);
                    break;
                }
            }
            last = v;
        }
    }

    // Every row of a DATA table gives the quantity at least once.
    if (!data || dependent.empty())
        return;
    for (size_t row = static_cast<size_t>(2 * perRow); row + static_cast<size_t>(perRow) <= records.size();
         row += static_cast<size_t>(perRow)) {
        const bool given = std::any_of(dependent.begin(), dependent.end(), [&](int f) {
            const int first = DataFieldFirstColumn(f % kFieldsPerRecord + 1);
            return !IsBlank(Columns(records[row + static_cast<size_t>(f / kFieldsPerRecord)], first, first + kFieldWidth - 1));
        });
        if (!given) {
            const int f = dependent.front();
            const int first = DataFieldFirstColumn(f % kFieldsPerRecord + 1);
            m_sink.add(Severity::Error, kPass, "Missing dependent variable",
                       firstLine + static_cast<int>(row) + f / kFieldsPerRecord, first, first + kFieldWidth - 1);
        }
    }
}

void ReactionTableCheck::endSubentry()
{
    if (m_dataLine > 0 && m_sink.has(Dict::Headings)) {
        for (const auto& q : m_reactions) {
            if (!q.known || q.flags.empty())
                continue;
            for (const auto& need : kRequirements) {
                if (!needs(q.flags, need.flag))
                    continue;
                if (!need.product.empty() && q.product.find(need.product) == std::string::npos)
                    continue;
                auto answers = [&](const Heading& h) {
                    return h.value && h.kind.starts_with(need.kind) && (h.pointer.empty() || h.pointer == q.pointer);
                };
                if (std::any_of(m_headings.begin(), m_headings.end(), answers)
                    || std::any_of(m_entryCommon.begin(), m_entryCommon.end(), answers))
                    continue;
                m_sink.add(Severity::Error, kPass, PadRight("Missing independent variable", 40) + std::string(need.name),
                           m_dataLine);
                m_sink.lastWithoutRecord();
            }
            if (needsEnergy(q) && !m_unknownHeading) {
                auto answers = [&](const Heading& h) {
                    return h.value && h.kind.starts_with("4") && (h.pointer.empty() || h.pointer == q.pointer);
                };
                if (std::none_of(m_headings.begin(), m_headings.end(), answers)
                    && std::none_of(m_entryCommon.begin(), m_entryCommon.end(), answers)) {
                    m_sink.add(Severity::Error, kPass, PadRight("Missing independent variable", 40) + "ENERGY", m_dataLine);
                    m_sink.lastWithoutRecord();
                }
            }
        }
    }
    if (m_dataLine > 0 && m_sink.has(Dict::Headings)) {
        checkAllowed();
        for (const auto& a : m_assumed) {
            auto names = [&](const Heading& h) { return h.code == a.text; };
            if (std::none_of(m_headings.begin(), m_headings.end(), names)
                && std::none_of(m_entryCommon.begin(), m_entryCommon.end(), names))
                m_sink.at(Severity::Error, PadRight("Missing data heading", 40) + a.text, a);
        }
    }
    m_assumed.clear();
    m_unknownHeading = false;
    m_reactions.clear();
    m_headings.clear();
    m_dataLine = 0;
}

void ReactionTableCheck::checkAllowed()
{
    for (const auto& allow : kAllowances) {
        auto allowedBy = [&](const ReactionQuantity& q) {
            if (allow.flag == 1 && q.resonance)
                return true;
            return allow.flag == 0 ? q.incident != "0" : needs(q.flags, allow.flag);
        };
        const bool given = std::any_of(m_headings.begin(), m_headings.end(), [&](const Heading& h) {
            if (!h.value || !h.kind.starts_with(allow.kind))
                return false;
            // Every reaction the heading may belong to is known and none takes it.
            bool any = false;
            for (const auto& q : m_reactions) {
                if (!h.pointer.empty() && q.pointer != h.pointer)
                    continue;
                if (!q.known || q.flags.empty() || allowedBy(q))
                    return false;
                any = true;
            }
            return any;
        });
        if (given) {
            m_sink.add(allow.severity, kPass, std::string(allow.message), m_dataLine);
            m_sink.lastWithoutRecord();
        }
    }
}

} // namespace caldera

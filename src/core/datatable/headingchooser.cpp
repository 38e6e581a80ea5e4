/*
 * Holds the column-title frame's logic: turning box texts into dictionary codes and keeping the
 * unit list in step with the heading. CodeOf reduces a text to a code, which is then checked
 * against the HeadingDictionary. A rejection is reported only for a bare typed code, not for a
 * list entry with its " - " expansion. refreshUnits rebuilds the parallel name and code lists for
 * the heading's unit family and remembers that heading; resetUnits restores the full list and
 * forgets it.
 */
#include "datatable/headingchooser.h"

#include "datatable/headingdictionary.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <cctype>

namespace caldera {

namespace {
constexpr std::string_view kSeparator = " - ";
constexpr std::string_view kPerCent = "PER-CENT";

// Upper-cases byte by byte; the cast to unsigned char keeps std::toupper defined for bytes above
// 127.
std::string upper(std::string_view s)
{
    std::string u(s);
    for (char& c : u)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return u;
}
} // namespace

std::string CodeDoesNotExistText(std::string_view code) { return "Code " + std::string(code) + " does not exist"; }

std::vector<std::string> HeadingChooser::headingList() { return m_dictionary.headingNames(); }

void HeadingChooser::resetUnits()
{
    m_unitNames.clear();
    m_unitCodes.clear();
    for (const auto& u : m_dictionary.units()) {
        m_unitNames.push_back(u.name);
        m_unitCodes.push_back(u.code);
    }
    m_lastHeading.reset();
}

std::string HeadingChooser::CodeOf(std::string_view text)
{
    const size_t at = text.find(kSeparator);
    // Example: "cm - centimetre" gives "CM", and " ab " gives "AB".
    return upper(Trim(at == std::string_view::npos ? text : text.substr(0, at)));
}

std::optional<std::string> HeadingChooser::readHeading(std::string_view text, Prompter* messages)
{
    const std::string code = CodeOf(text);
    std::string unitCode, flags;
    // An empty code is rejected before the dictionary is asked.
    if (!code.empty() && m_dictionary.findHeading(code, unitCode, flags))
        return code;
    if (messages && text.find(kSeparator) == std::string_view::npos)
        messages->error(CodeDoesNotExistText(code));
    return std::nullopt;
}

std::optional<std::string> HeadingChooser::readUnit(std::string_view text, Prompter* messages)
{
    if (IsBlank(text))
        return std::nullopt;
    const std::string code = CodeOf(text);
    if (m_dictionary.hasUnit(code))
        return code;
    if (messages && text.find(kSeparator) == std::string_view::npos)
        messages->error(CodeDoesNotExistText(code));
    return std::nullopt;
}

bool HeadingChooser::refreshUnits(std::string_view headingText)
{
    const std::string code = CodeOf(headingText);
    // Same code as last time: the lists and the unit box are left alone.
    if (m_lastHeading && *m_lastHeading == code)
        return false;
    m_lastHeading = code;
    std::string family, flags;
    if (!m_dictionary.findHeading(code, family, flags))
        family.clear(), flags.clear();
    family = std::string(Trim(family));
    // A heading not found, or family "*..." or "S", keeps every unit.
    const bool all = family.empty() || family.front() == '*' || family == "S";
    m_unitNames.clear();
    m_unitCodes.clear();
    for (const auto& u : m_dictionary.units()) {
        if (all || Trim(u.unitCode) == family) {
            m_unitNames.push_back(u.name);
            m_unitCodes.push_back(u.code);
        }
    }
    const std::string_view f = Trim(flags);
    // The flags must be longer than four characters, so index 3 is in range; a '9' at position 0
    // or 3 adds PER-CENT.
    if (f.size() > 4 && (f[0] == '9' || f[3] == '9')) {
        m_unitNames.emplace_back(kPerCent);
        m_unitCodes.emplace_back(kPerCent);
    }
    return true;
}

std::optional<std::pair<std::string, std::string>> HeadingChooser::acceptTitle(std::string_view headingText,
                                                                               std::string_view unitText,
                                                                               Prompter& prompter)
{
    const auto heading = readHeading(headingText, &prompter);
    if (!heading)
        return std::nullopt;
    const auto unit = readUnit(unitText, &prompter);
    if (!unit)
        return std::nullopt;
    return std::make_pair(*heading, *unit);
}

} // namespace caldera

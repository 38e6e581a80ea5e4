/*
 * Builds decay data text for the keyword text frame. The half-life unit and the radiation type are
 * checked against the two code lists, and headings are checked through headingKnown, before the
 * results are appended as pieces or whole lines. addRadiation keeps state across calls, so later
 * radiations line up under the first and regain the commas the previous one dropped. newRecord
 * builds a complete parenthesised line from the fields in one step and advances the flag number
 * when a flag is used.
 */
#include "keywords/decaycomposer.h"

#include "dict/displayrule.h"
#include "entry/prompter.h"
#include "keywords/detectioninput.h"
#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"

namespace caldera {

DecayComposer::DecayComposer(CodeList timeUnits, CodeList radiations, HeadingKnown headingKnown)
    : m_units(std::move(timeUnits)), m_radiations(std::move(radiations)), m_headingKnown(std::move(headingKnown))
{
}

std::optional<std::string> DecayComposer::halfLifeText(std::string_view number, std::string_view unit,
                                                       Prompter& prompter) const
{
    // The unit's code must be in the time unit list; the result is NumberText(number) followed
    // directly by that code.
    const std::string code = CodeFromText(unit);
    if (!m_units.keeps(code)) {
        prompter.error(kCodeDoesntExist);
        return std::nullopt;
    }
    return NumberText(number) + code;
}

std::optional<std::string> DecayComposer::radiationCode(std::string_view text, Prompter& prompter) const
{
    const std::string code = CodeFromText(text);
    if (!m_radiations.keeps(code)) {
        prompter.error(kCodeDoesntExist);
        return std::nullopt;
    }
    return code;
}

std::optional<std::string> DecayComposer::radiationText(const DecayFields& f, Prompter& prompter,
                                                        int& removed) const
{
    std::string type;
    // An empty sf1 leaves the type blank without validation, so only its position comma remains.
    if (!TrimBlanks(f.sf1).empty()) {
        const auto code = radiationCode(f.sf1, prompter);
        if (!code)
            return std::nullopt;
        type = *code;
    }
    std::string s = "," + type + "," + NumberText(f.sf2) + "," + NumberText(f.sf3);
    removed = 0;
    // Trailing commas are trimmed and counted; when the energy and abundance texts come out empty,
    // ",T,," loses two commas and removed becomes 2.
    while (!s.empty() && s.back() == ',') {
        s.pop_back();
        ++removed;
    }
    return s;
}

void DecayComposer::addFlag(KeywordText& text, int& flag) const
{
    AddFlagLine(text, flag);
}

bool DecayComposer::addHeading(KeywordText& text, std::string_view heading, Prompter& prompter) const
{
    const auto code = ValidateHeading(heading, m_headingKnown, prompter);
    if (!code)
        return false;
    AddLastLine(text, "((" + *code + ")");
    return true;
}

void DecayComposer::addNuclide(KeywordText& text, const std::string& code) const
{
    // An empty frame starts a line with the nuclide code; otherwise the code goes in as a piece
    // through InsertPiece.
    if (text.empty())
        StartLineWith(text, code);
    else
        InsertPiece(text, code);
}

bool DecayComposer::addHalfLife(KeywordText& text, std::string_view number, std::string_view unit,
                                Prompter& prompter) const
{
    const auto hl = halfLifeText(number, unit, prompter);
    if (!hl)
        return false;
    // In an empty frame the half-life starts with its separating comma, while type and energy end
    // with one because the next field follows them.
    if (text.empty())
        text.addLine("," + *hl);
    else
        InsertPiece(text, *hl);
    return true;
}

bool DecayComposer::addType(KeywordText& text, std::string_view sf1, Prompter& prompter) const
{
    const auto code = radiationCode(sf1, prompter);
    if (!code)
        return false;
    if (text.empty())
        text.addLine(*code + ",");
    else
        InsertPiece(text, *code);
    return true;
}

void DecayComposer::addEnergy(KeywordText& text, std::string_view sf2) const
{
    if (text.empty())
        text.addLine(NumberText(sf2) + ",");
    else
        InsertPiece(text, NumberText(sf2));
}

void DecayComposer::addAbundance(KeywordText& text, std::string_view sf3) const
{
    if (text.empty())
        text.addLine(NumberText(sf3));
    else
        InsertPiece(text, NumberText(sf3));
}

bool DecayComposer::addRadiation(KeywordText& text, const DecayFields& f, Prompter& prompter)
{
    int removed = 0;
    const auto rad = radiationText(f, prompter, removed);
    if (!rad)
        return false;
    std::vector<std::string> lines = text.lines();
    if (m_firstRadiation) {
        if (lines.empty()) {
            lines.push_back(*rad);
        } else {
            std::string& last = lines.back();
            // The length of the line the first radiation joins sets the indent of every later
            // radiation line.
            m_firstLength = last.size();
            // One comma between the last field and the radiation.
            const bool open = last.empty() || last.back() == '(' || last.back() == ',';
            last += open ? rad->substr(1) : *rad;
        }
        m_firstRadiation = false;
    } else {
        // The previous line gets back the commas its radiation trimmed, plus one separator; for
        // example, a first line of length 10 and m_removedLast 1 give ",," there and a new line
        // starting with 11 blanks.
        lines.back() += std::string(static_cast<size_t>(m_removedLast), ',') + ",";
        lines.push_back(std::string(m_firstLength + 1, ' ') + rad->substr(1));
    }
    m_removedBefore = m_removedLast;
    m_removedLast = removed;
    text.setLines(std::move(lines));
    // The cursor goes after the end of the last line, using the line count as the row and the
    // length plus one as the column.
    text.setCursor(static_cast<int>(text.lines().size()), static_cast<int>(text.lines().back().size()) + 1);
    return true;
}

bool DecayComposer::newRecord(KeywordText& text, DecayFields& f, Prompter& prompter) const
{
    std::string line = "(";
    std::string heading;
    // A flag takes precedence over the heading, and a blank heading is skipped; for example, flag
    // 3 starts the line "((3.)".
    if (f.useFlag) {
        line = "((" + std::to_string(f.flag) + ".)";
    } else if (f.useHeading && !TrimBlanks(f.heading).empty()) {
        const auto code = ValidateHeading(f.heading, m_headingKnown, prompter);
        if (!code)
            return false;
        line = "((" + *code + ")";
    }
    line += f.nuclide;
    if (f.hasHalfLife()) {
        const auto hl = halfLifeText(f.number, f.unit, prompter);
        if (!hl)
            return false;
        line += "," + *hl;
    } else if (f.hasRadiation()) {
        line += ",";
    }
    if (f.hasRadiation()) {
        int removed = 0;
        const auto rad = radiationText(f, prompter, removed);
        if (!rad)
            return false;
        line += *rad;
    }
    line += ")";
    // The flag advances only after every check has passed, so a failed record keeps its number.
    if (f.useFlag)
        ++f.flag;
    AddLastLine(text, line);
    return true;
}

} // namespace caldera

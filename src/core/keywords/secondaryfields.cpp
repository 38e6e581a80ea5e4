/*
 * Builds EN-SEC, MOM-SEC, ANG-SEC and SAMPLE lines in a KeywordText. A heading or nuclide "Add"
 * opens an unclosed line, and New Record writes a closed line once the heading or abundance is
 * accepted.
 */
#include "keywords/secondaryfields.h"

#include "entry/numbertext.h"
#include "dict/displayrule.h"
#include "entry/prompter.h"
#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"

namespace caldera {

bool AddSecondaryHeading(KeywordText& text, std::string_view heading, const HeadingKnown& known, Prompter& prompter)
{
    const auto code = ValidateHeading(heading, known, prompter);
    if (!code)
        return false;
    AddLastLine(text, "(" + *code);
    return true;
}

bool NewSecondaryRecord(KeywordText& text, std::string_view heading, const std::string& particle,
                        const std::string& nucleus, const HeadingKnown& known, Prompter& prompter)
{
    const auto code = ValidateHeading(heading, known, prompter);
    if (!code)
        return false;
    std::string line = "(" + *code + "," + particle;
    // The plus appears only between two non-empty parts; when both are empty the record is «(E,)».
    if (!particle.empty() && !nucleus.empty())
        line += "+";
    AddLastLine(text, line + nucleus + ")");
    return true;
}

std::optional<std::string> AbundanceText(std::string_view prefix, std::string_view value, Prompter& prompter)
{
    const std::string typed(TrimBlanks(value));
    // The trimmed text, not the parsed number, goes into the result, so «1.» stays «1.» and is not
    // reformatted.
    const auto number = ParseNumber(typed);
    if (!number) {
        prompter.error(kIncorrectAbundance);
        return std::nullopt;
    }
    // Only values above 1 are refused here; 1 exactly passes, and so does anything ParseNumber
    // accepts below it.
    if (*number > 1.0) {
        prompter.error(kAbundanceNormalized);
        return std::nullopt;
    }
    return std::string(prefix) + typed + ")";
}

void AddSampleNuclide(KeywordText& text, const std::string& code)
{
    AddLastLine(text, "(" + code);
}

bool AddSampleAbundance(KeywordText& text, std::string_view prefix, std::string_view value, Prompter& prompter)
{
    const auto abundance = AbundanceText(prefix, value, prompter);
    if (!abundance)
        return false;
    // A refused abundance returns before this point, which leaves the nuclide line as it was.
    text.appendToLastLine(*abundance, true, true);
    return true;
}

bool NewSampleRecord(KeywordText& text, const std::string& code, std::string_view prefix, std::string_view value,
                     Prompter& prompter)
{
    const auto abundance = AbundanceText(prefix, value, prompter);
    if (!abundance)
        return false;
    // No closing parenthesis is added here because AbundanceText already ends with one.
    AddLastLine(text, "(" + code + "," + *abundance);
    return true;
}

} // namespace caldera

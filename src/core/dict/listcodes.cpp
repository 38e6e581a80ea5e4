/*
 * Converts list-line texts to codes. ListTextCode extracts one code, JoinListCodes builds a comma
 * list from them, and MatchingTexts filters lines by a case-insensitive substring.
 */
#include "dict/listcodes.h"

#include "entry/record.h"

#include <cctype>

namespace caldera {

namespace {

std::string Upper(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string ListTextCode(std::string_view text)
{
    const auto dash = text.find(" - ");
    if (dash != std::string_view::npos)
        return std::string(Trim(text.substr(0, dash)));
    return Upper(Trim(text));
}

std::string JoinListCodes(const std::vector<std::string>& texts)
{
    std::string out;
    for (const auto& t : texts) {
        const std::string code = ListTextCode(t);
        // Skipping empty codes avoids doubled commas; {"AB - x", "cd"} gives "AB,CD".
        if (code.empty())
            continue;
        if (!out.empty())
            out += ',';
        out += code;
    }
    return out;
}

std::vector<std::string> MatchingTexts(const std::vector<std::string>& texts, std::string_view find)
{
    std::vector<std::string> out;
    const std::string needle = Upper(find);
    if (needle.empty())
        return out;
    for (const auto& t : texts)
        if (Upper(t).find(needle) != std::string::npos)
            out.push_back(t);
    return out;
}

} // namespace caldera

#include "keywords/entrynumberinput.h"

#include <cctype>

namespace caldera {

bool IsEntryNumberText(std::string_view text)
{
    if (text.size() != 5 || !std::isalnum(static_cast<unsigned char>(text[0])))
        return false;
    for (std::size_t i = 1; i < 5; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
    return true;
}

std::string EntryNumberField(std::string_view entryNumber)
{
    return std::string(entryNumber.substr(0, 5));
}

EntryTitleResult MakeEntryTitleResult(std::string_view field, bool cFlag)
{
    EntryTitleResult r{std::string(field), cFlag};
    for (char& c : r.number)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

} // namespace caldera

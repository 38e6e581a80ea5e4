/*
 * Checks the ENTRY number field, seeds it from an entry number and upper-cases the dialog's
 * result.
 */
#include "keywords/entrynumberinput.h"

namespace caldera {

namespace {

// ASCII classes: the C library's follow the desktop's locale.
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isLetterOrDigit(char c) { return isDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

} // namespace

bool IsEntryNumberText(std::string_view text)
{
    // "A1234" passes; "A12B4" fails at index 3; any length other than five fails first.
    if (text.size() != 5 || !isLetterOrDigit(text[0]))
        return false;
    for (std::size_t i = 1; i < 5; ++i)
        if (!isDigit(text[i]))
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
    // Only ASCII a-z are shifted, so "c1234" becomes "C1234" and digits stay.
    for (char& c : r.number)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

} // namespace caldera

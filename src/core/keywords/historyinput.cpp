/*
 * Turns a picked or typed HISTORY code into a dated line and remembers the last accepted code.
 */
#include "keywords/historyinput.h"

#include "keywords/keywordtext.h"
#include "keywords/listedcode.h"

#include <cstdio>

namespace caldera {

std::string HistoryDate(const Date& date)
{
    char buffer[16];
    // %02d pads month and day to two digits, so year 2024, month 1, day 5 gives «20240105».
    std::snprintf(buffer, sizeof buffer, "%d%02d%02d", date.year, date.month, date.day);
    return buffer;
}

std::vector<std::string> HistoryInput::codeList() const
{
    return m_codes ? RecordNames(m_codes->records()) : std::vector<std::string>{};
}

bool HistoryInput::newCode(const std::string& listText, KeywordText& text, Prompter& prompter)
{
    const auto code = ValidateListedCode(listText, m_codes, prompter);
    if (!code)
        return false;
    // The code is kept even when the duplicate question then declines the line.
    m_lastCode = code->code;
    return text.addCodeLine(HistoryDate(m_date) + code->code, prompter);
}

} // namespace caldera

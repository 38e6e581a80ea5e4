/*
 * Keeps the FLAG counter within 1 to 1000 and writes numbered comment lines, stepping the counter
 * after each one.
 */
#include "keywords/flaginput.h"

#include "keywords/keywordtext.h"

#include <algorithm>

namespace caldera {

void FlagInput::setValue(int value)
{
    m_value = std::clamp(value, kFirst, kLast);
}

void FlagInput::add(KeywordText& text)
{
    text.addLine("(" + std::to_string(m_value) + ".) " + m_comment);
    setValue(m_value + 1);
    m_comment.clear();
}

} // namespace caldera

#include "keywords/halflifeinput.h"

#include "keywords/keywordtext.h"

namespace caldera {

void AddHalfLifeHeading(KeywordText& text, int& number)
{
    const std::string line = "(HL" + std::to_string(number++) + ",";
    text.addLine(line);
    text.setCursor(static_cast<int>(text.lines().size()), static_cast<int>(line.size()) + 1);
}

void AddHalfLifeNuclide(KeywordText& text, const std::string& code)
{
    text.insertAtCursor(code + ")");
}

void NewHalfLifeRecord(KeywordText& text, int& number, const std::string& code)
{
    const std::string line = "(HL" + std::to_string(number++) + "," + code + ")";
    text.addLine(line);
    text.setCursor(static_cast<int>(text.lines().size()), static_cast<int>(line.size()) + 1);
}

} // namespace caldera

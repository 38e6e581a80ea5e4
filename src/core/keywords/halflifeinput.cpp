/*
 * Writes HALF-LIFE lines using a counter the caller owns. Each heading or whole record
 * post-increments it, so number 3 writes «(HL3,» and leaves 4.
 */
#include "keywords/halflifeinput.h"

#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"

namespace caldera {

void AddHalfLifeHeading(KeywordText& text, int& number)
{
    const std::string line = "(HL" + std::to_string(number++) + ",";
    AddLastLine(text, line);
}

void AddHalfLifeNuclide(KeywordText& text, const std::string& code)
{
    text.insertAtCursor(code + ")");
}

void NewHalfLifeRecord(KeywordText& text, int& number, const std::string& code)
{
    const std::string line = "(HL" + std::to_string(number++) + "," + code + ")";
    AddLastLine(text, line);
}

} // namespace caldera

#pragma once

#include <string>

namespace caldera {

class KeywordText;

// HALF-LIFE lines: heading numbers HL1, HL2 ... paired with nuclides.
// "(HL" + n + "," as a new line, the cursor after it; the counter steps on.
void AddHalfLifeHeading(KeywordText& text, int& number);
// The nuclide and ")" at the cursor.
void AddHalfLifeNuclide(KeywordText& text, const std::string& code);
// "(HL" + n + "," + code + ")" as a new line; the counter steps on.
void NewHalfLifeRecord(KeywordText& text, int& number, const std::string& code);

} // namespace caldera

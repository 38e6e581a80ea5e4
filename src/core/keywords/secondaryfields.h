#pragma once

#include "keywords/headingcheck.h"

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class KeywordText;
class Prompter;

// EN-SEC, MOM-SEC, ANG-SEC: a heading with the particle and nucleus it
// belongs to.
// Heading "Add": "(" + heading as a new line, no closing parenthesis.
bool AddSecondaryHeading(KeywordText& text, std::string_view heading, const HeadingKnown& known,
                         Prompter& prompter);
// "New Record": "(" heading "," [particle] ["+" nucleus] ")", e.g. «(E,N)»,
// «(E1,G+26-FE-56)». False when the heading is refused.
bool NewSecondaryRecord(KeywordText& text, std::string_view heading, const std::string& particle,
                        const std::string& nucleus, const HeadingKnown& known, Prompter& prompter);

// SAMPLE.
inline constexpr const char* kIncorrectAbundance = "Incorrect abundance value";
inline constexpr const char* kAbundanceNormalized = "Abundance should be normalized to 1";
// `prefix` ("NAT=" or "ENR=") + the value as typed + ")". Refused with a
// message: not a number, or above 1 (1 itself stands for a single-isotope
// element, «(67-HO-165,NAT=1.)»).
[[nodiscard]] std::optional<std::string> AbundanceText(std::string_view prefix, std::string_view value,
                                                       Prompter& prompter);
// Nuclide "Add": "(" + code as a new line.
void AddSampleNuclide(KeywordText& text, const std::string& code);
// Abundance "Add": appended to the last line inside its parentheses.
bool AddSampleAbundance(KeywordText& text, std::string_view prefix, std::string_view value, Prompter& prompter);
// "New Record": "(" + code + "," + abundance text, e.g. «(92-U-235,ENR=0.9)».
bool NewSampleRecord(KeywordText& text, const std::string& code, std::string_view prefix, std::string_view value,
                     Prompter& prompter);

} // namespace caldera

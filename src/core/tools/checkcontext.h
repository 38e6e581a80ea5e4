#pragma once

#include "tools/checkreport.h"
#include "tools/codedictionary.h"

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// Text gathered from one or more records, each character with its record and column.
struct PlacedText {
    struct Place {
        int line = 0;
        int column = 0;
    };
    std::string text;
    std::vector<Place> places;

    void append(std::string_view s, int line, int firstColumn);
    [[nodiscard]] PlacedText slice(size_t begin, size_t end) const;
    [[nodiscard]] bool empty() const { return text.empty(); }
};

// Splits at commas that are not inside parentheses; each piece trimmed of blanks.
[[nodiscard]] std::vector<PlacedText> SplitTopLevel(const PlacedText& t, char separator = ',');
[[nodiscard]] PlacedText TrimPlaced(const PlacedText& t);

// Where the checkers put their findings: knows the unit being checked so every
// finding carries its accession and subentry number.
class CheckSink {
public:
    CheckSink(CheckReport& report, const CodeDictionary* dict) : m_report(report), m_dict(dict) {}

    void setUnit(std::string accession, std::string subentry)
    {
        m_accession = std::move(accession);
        m_subentry = std::move(subentry);
    }
    [[nodiscard]] const std::string& accession() const { return m_accession; }
    [[nodiscard]] const std::string& subentry() const { return m_subentry; }

    void add(Severity severity, int pass, std::string message, int line, int firstColumn = 0, int lastColumn = 0);
    void error(int pass, std::string message, int line, int firstColumn = 0, int lastColumn = 0)
    {
        add(Severity::Error, pass, std::move(message), line, firstColumn, lastColumn);
    }
    // The finding just added is about a whole unit: written without its record.
    void lastWithoutRecord();
    // A finding about a piece of placed text: marks its columns on its first record.
    void at(Severity severity, std::string message, const PlacedText& t);

    [[nodiscard]] const CodeDictionary* dictionary() const { return m_dict; }
    [[nodiscard]] bool has(Dict d) const { return m_dict && m_dict->has(d); }

    // Looks a code up and reports an unknown, extinct, obsolete or internal code.
    // Returns false when the code is not in the dictionary (or the dictionary is absent).
    bool checkCode(Dict d, const PlacedText& code);
    // Reports the status of a code already found.
    void reportStatus(const CodeInfo& info, const PlacedText& code);

private:
    CheckReport& m_report;
    const CodeDictionary* m_dict;
    std::string m_accession = "     ";
    std::string m_subentry = "000";
};

// Checks of the coded parts of BIB keywords (codes in parentheses, references,
// HISTORY dates). `code` is the text inside the outer parentheses.
void CheckKeywordCode(CheckSink& sink, std::string_view keyword, const PlacedText& code);
// Checks a reference "type,code,...,date" whose type is fields[at].
void CheckReference(CheckSink& sink, const std::vector<PlacedText>& fields, size_t at);
// What the data-table checks need to know of one REACTION code.
struct ReactionQuantity {
    std::string pointer;      // column 11 of its record, or empty
    int line = 0;             // the record the code starts on
    bool known = false;       // every unit's quantity was found in dictionary 236
    bool unitsChecked = false; // a dimension the data units can be held against
    std::string dimension;    // of the data (dimension code of dictionaries 24-26)
    std::string flags;        // independent-variable flags of the reaction type (213)
    std::string product;      // SF4 of the single unit, or of the first
    std::string incident;     // SF2 of the single unit, or of the first
    bool resonance = false;   // a resonance parameter (flag "." of dictionary 236)
    bool averaged = false;    // over an incident spectrum or otherwise (generic modifiers)
};

// Checks one REACTION code (text inside the outer parentheses): every subfield
// against its dictionary; gives what the data table must carry.
ReactionQuantity CheckReactionCode(CheckSink& sink, const PlacedText& code);

// A nuclide of dictionary 227 or compound of 209, with its states summed
// ("-M1+M2") or in a ratio ("-M/G", "-G/T"), or one of its levels ("-L", "-L2").
[[nodiscard]] bool IsKnownNuclide(const CodeDictionary& dict, const std::string& code);
// A heading of dictionary 24; numbered ones (MONIT2-ERR, DATA-ERR3) come from the plain ones.
[[nodiscard]] const CodeInfo* FindHeading(const CodeDictionary& dict, std::string_view code);
// "Missing code in", "Illegal code in" with the subfield number in the second column.
[[nodiscard]] std::string FieldMessage(std::string_view what, int field);

// YYYYMMDD with a real calendar date.
[[nodiscard]] bool IsValidDate(std::string_view text);
// YYYYMM or YYYYMMDD with a real month (and day); YYYY too when `yearAlone`.
[[nodiscard]] bool IsDateForm(std::string_view text, bool yearAlone);
// A number as EXFOR writes it: sign, digits, point, exponent with or without "E".
[[nodiscard]] bool IsExforNumber(std::string_view text);

} // namespace caldera

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

struct SubentKeyword {
    std::string keyword;
    int line = -1; // line of its first record
};

// The analysed structure of one subentry. Lines are 1-based editor lines.
struct SubentStructure {
    int subentLine = -1;        // SUBENT or NOSUBENT record
    int endsubentLine = -1;     // NOSUBENT: its own line
    std::string subaccession;   // columns 12-22 of the SUBENT record
    int ordinal = 0;            // 1 + ENDSUBENT/NOSUBENT records met before
    int bibLine = -1;           // NOBIB sets both BIB and ENDBIB line
    int endbibLine = -1;
    bool noSubent = false;
    // A bare SUBENT record followed at once by the next SUBENT, NOSUBENT or
    // ENDENTRY: how master files keep a deleted subentry. It is complete as it is.
    bool deleted = false;
    std::vector<SubentKeyword> keywords; // at most 50, in text order
    std::string reactionText;
    std::string statusText;
    bool hasCommon = false;
    int commonLine = 0;         // also the NOCOMMON line
    int endcommonLine = -1;     // also the NOCOMMON line
    int commonFieldCount = 0;
    bool hasData = false;
    int dataLine = 0;           // also the NODATA line
    int firstDataRowLine = 0;
    int dataRowCount = 0;
    int enddataLine = 0;        // NODATA: its own line
    int columnCount = 0;
    int recordsPerRow = 1;
    std::vector<std::string> headings; // at most 18
    std::vector<std::string> units;    // at most 18

    [[nodiscard]] int keywordCount() const { return static_cast<int>(keywords.size()); }
    // Last three characters of the subaccession number as an integer, 0 when not a number.
    [[nodiscard]] int subentryNumber() const;
    [[nodiscard]] bool isFirst() const { return ordinal == 1; }
    // Line of keyword `keyword`'s first record in this subentry, -1 when absent.
    [[nodiscard]] int findKeyword(std::string_view keyword) const;
};

// The problem text of a subentry ("SUBENT is missed. ", ...), empty when sound.
[[nodiscard]] std::string SubentProblem(const SubentStructure& s);

// Tells whether a text is a keyword code (dictionary 2).
using KeywordLookup = std::function<bool(std::string_view)>;
// The fixed keyword list as a lookup, for tools that run without the dictionary.
[[nodiscard]] KeywordLookup BibKeywordLookup();

// One ENTRY inside a TRANS file.
struct TransEntry {
    int entryLine = -1;
    int endentryLine = -1;
    std::string entryNumber;   // columns 12-22
    std::string flag;          // "C", "I" or empty
    std::string date;          // columns 24-34
    std::string firstAuthor;
    std::string firstReference;
    std::vector<SubentStructure> subents;
};

} // namespace caldera

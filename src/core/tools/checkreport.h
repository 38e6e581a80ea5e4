#pragma once

#include <string>
#include <vector>

namespace caldera {

enum class Severity { Error, Warning };

// One finding of the checker stand-in. Pass 1 covers the labels and counts of
// the record structure, pass 2 the contents (codes, dates, numbers).
struct CheckFinding {
    Severity severity = Severity::Error;
    int pass = 2;
    std::string message;
    int line = 0;           // 1-based record; 0 for the end of the file
    int firstColumn = 0;    // columns under which the "^" marks go; 0 for none
    int lastColumn = 0;
    std::string accession;  // 5 characters
    std::string subentry;   // 3 digits, "000" outside subentries
    bool withRecord = true; // false: about a whole table, written without a record
};

// An ENTRY record met by the checker: the reports head each entry's findings with it.
struct CheckedEntry {
    int line = 0;
    std::string accession;
    std::string date;
    int endLine = 0;        // its ENDENTRY, when the entry came where one was expected
};

struct CheckStatistics {
    int records = 0;
    int entries = 0;
    int subentries = 0;
    int newDataSubentries = 0;
    int newEntries = 0;
};

struct CheckReport {
    std::vector<CheckFinding> findings; // in record order within each pass
    std::vector<CheckedEntry> entries;
    CheckStatistics statistics;
    int transLine = 0;      // the TRANS record the file starts with; 0 when none

    [[nodiscard]] int errors() const;
    [[nodiscard]] int warnings() const;
};

} // namespace caldera

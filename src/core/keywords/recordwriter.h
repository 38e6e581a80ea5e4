#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class TextDocument;

// What a composer hands to the record writer beside its lines.
struct WriterOptions {
    bool userFormat = false;        // regime "User's Format": lines written as typed
    bool pointerRequest = false;    // one record per line, pointer in column 11
    bool authorRules = false;       // the AUTHOR rules of the compression
    bool noTitle = false;           // TITLE without title: one "No Title" record
    bool spaceInAuthorList = false; // setting "Use space in author list"
    // The lines of an edited block with pointers: the first character of
    // each line is its record's column 11 (a blank, or a pointer), unless it
    // is "(", which starts the text in column 12. One record per line.
    bool pointerLines = false;
};

// Lays a keyword's lines out as BIB records: keyword in columns 1-10, text in
// columns 12-66, continuation records starting with 11 blanks. No record runs
// past column 66. Zero lines give no records. An empty keyword gives
// continuation records only (adding to an existing block).
[[nodiscard]] std::vector<std::string> WriteKeywordRecords(std::string_view keyword,
                                                           const std::vector<std::string>& lines,
                                                           const WriterOptions& options);

// Inserts the records before the caret line (the caret stays on the line that
// followed them). A document of one non-empty line gets them after that line.
// Returns the number of lines inserted.
int InsertRecordsAtCaret(TextDocument& doc, const std::vector<std::string>& records);

} // namespace caldera

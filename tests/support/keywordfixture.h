/*
 * Supplies a small ENTRY text with two subentries for tests that find, edit or check keywords, and
 * a shorthand for reading a document's lines back. The trailing comments number the records from
 * 1, as an editor counts them. The text ends with a newline, so a splitter that keeps a trailing
 * empty piece sees one more line than there are records. A REACTION record runs onto a
 * continuation line with blank keyword columns. METHOD appears once in each subentry, so a search
 * can be checked against the right subentry. The second subentry has both COMMON and DATA blocks.
 */
#pragma once

#include "entry/memorydocument.h"

#include <string>
#include <vector>

namespace caldera::test {

// A two-subentry entry: SUBENT 001 with TITLE, AUTHOR, METHOD; SUBENT 002 with
// a two-record REACTION, METHOD, COMMON and DATA.
inline const char* kTwoSubentries =
    "ENTRY            12345   20200101\n"               // 1
    "SUBENT        12345001   20200101\n"               // 2
    "BIB                  3          5\n"               // 3
    "TITLE      A title\n"                              // 4
    "AUTHOR     (A.Author)\n"                           // 5
    "METHOD     (ACTIV) first\n"                        // 6
    "ENDBIB               3\n"                          // 7
    "NOCOMMON             0          0\n"               // 8
    "ENDSUBENT            6\n"                          // 9
    "SUBENT        12345002   20200101\n"               // 10
    "BIB                  2          3\n"               // 11
    "REACTION   (26-FE-56(N,G)26-FE-57,,SIG)\n"         // 12
    "           continued\n"                            // 13
    "METHOD     (TOF)\n"                                // 14
    "ENDBIB               3\n"                          // 15
    "COMMON               1          3\n"               // 16
    "EN\n"                                              // 17
    "MEV\n"                                             // 18
    " 1.0\n"                                            // 19
    "ENDCOMMON            3\n"                          // 20
    "DATA                 2          1\n"               // 21
    "EN         DATA\n"                                 // 22
    "MEV        B\n"                                    // 23
    " 1.0       2.0\n"                                  // 24
    "ENDDATA              3\n"                          // 25
    "ENDSUBENT            6\n"                          // 26
    "ENDENTRY             2\n";                         // 27, then the empty line 28

// Returns the document's lines as a vector of its own, so a test can compare them with an expected
// list or index them.
inline std::vector<std::string> Lines(const MemoryDocument& doc) { return doc.lines(); }

} // namespace caldera::test

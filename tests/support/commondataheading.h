#pragma once

namespace caldera::test {

// An entry whose COMMON table starts with the heading DATA, as real entries
// have it (a DATA value common to the whole table), followed by NODATA.
inline constexpr const char* kCommonDataHeading =
    "ENTRY            12345   20261212\n"      // 1
    "SUBENT        12345001   20261212\n"      // 2
    "BIB                  1          1\n"      // 3
    "TITLE      A title\n"                     // 4
    "ENDBIB               1\n"                 // 5
    "COMMON               2          3\n"      // 6
    "DATA       EN\n"                          // 7
    "PER-CENT   MEV\n"                         // 8
    "        5.0        1.0\n"                 // 9
    "ENDCOMMON            3\n"                 // 10
    "NODATA\n"                                 // 11
    "ENDSUBENT            9\n"                 // 12
    "ENDENTRY             1\n";                // 13

// Its structure tree.
inline constexpr const char* kCommonDataHeadingTree =
    "ENTRY            12345  [1]\n"
    "  SUBENT        12345001  [2]\n"
    "    BIB  [3]\n"
    "      TITLE  [4]\n"
    "    ENDBIB  [5]\n"
    "    COMMON  [6]\n"
    "    NODATA  [11]\n"
    "  ENDSUBENT  [12]\n"
    "ENDENTRY  [13]\n";

} // namespace caldera::test

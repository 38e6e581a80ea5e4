#pragma once

namespace caldera {

// Column layout of an 80-column EXFOR record (1-based, inclusive).
inline constexpr int kKeywordFirst = 1;
inline constexpr int kKeywordLast = 10;
inline constexpr int kFlagColumn = 11;       // alteration flag of ENTRY/SUBENT/NOSUBENT, pointer in BIB
inline constexpr int kHeadLast = 11;         // a record head spans the keyword and the flag column
inline constexpr int kN1First = 12;
inline constexpr int kN1Last = 22;
inline constexpr int kN2First = 23;
inline constexpr int kN2Last = 33;
inline constexpr int kEntryNumberFirst = 18; // last five characters of N1 in ENTRY
inline constexpr int kEntryNumberLast = 22;
inline constexpr int kDateFirst = 26;        // YYYYMMDD in N2 of ENTRY, SUBENT, TRANS
inline constexpr int kDateLast = 33;
inline constexpr int kDateLead = 25;         // a dated record is padded to this many columns before the date
inline constexpr int kTextFirst = 12;        // free text of BIB records
inline constexpr int kTextLast = 66;
inline constexpr int kPointerTextFirst = 11; // REACTION and STATUS text starts at the pointer column
inline constexpr int kIdFirst = 67;          // record identification
inline constexpr int kIdLast = 79;
inline constexpr int kAlterationColumn = 80;
inline constexpr int kRecordWidth = 80;
inline constexpr int kFieldWidth = 11;       // COMMON and DATA fields
inline constexpr int kFieldsPerRecord = 6;
inline constexpr int kTabStop = 11;          // tab stops at columns 12, 23, 34, ...
inline constexpr int kMaxDataColumns = 18;
inline constexpr int kMaxSubentKeywords = 50;

} // namespace caldera

#pragma once

#include "entry/clock.h"
#include "entry/columns.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace caldera {

class TextDocument;

// Trim as the records are read: every character up to the blank counts as blank.
[[nodiscard]] std::string_view Trim(std::string_view s);
[[nodiscard]] std::string_view TrimRight(std::string_view s);
[[nodiscard]] inline bool IsBlank(std::string_view s) { return Trim(s).empty(); }
// Index of the ")" that closes the "(" at `open`; npos when it is not closed.
[[nodiscard]] size_t MatchingParen(std::string_view s, size_t open);

// Columns first..last of a line, unclipped (may be shorter, or empty).
[[nodiscard]] std::string_view Columns(std::string_view line, int first, int last);
// Columns first.. to the end of the line.
[[nodiscard]] std::string_view ColumnsFrom(std::string_view line, int first);

// Columns 1-10, trimmed.
[[nodiscard]] std::string_view RecordKey(std::string_view line);
// Columns 1-11: empty when column 1 is blank, otherwise trimmed.
[[nodiscard]] std::string_view RecordHead(std::string_view line);
// Keyword of a head: a head of 11 characters carries a flag or pointer in
// column 11, so its keyword is the first 10 characters, trimmed.
[[nodiscard]] std::string_view HeadKeyword(std::string_view head);

[[nodiscard]] std::string_view FieldText(std::string_view line, int first, int last);
// -1 when the field is empty or not an integer.
[[nodiscard]] int FieldInt(std::string_view line, int first, int last);

struct RealField {
    std::string text;
    double value = 0.0;
    bool ok = false;
};
[[nodiscard]] RealField FieldReal(std::string_view line, int first, int last);
// Parses a whole text as a real with the point as decimal separator.
[[nodiscard]] bool ParseReal(std::string_view text, double& value);
[[nodiscard]] bool ParseInt(std::string_view text, int& value);

// Columns 18-22 of an ENTRY record.
[[nodiscard]] std::string_view EntryNumberOf(std::string_view entryRecord);
// Entry number of a document: from its first ENTRY record, "00000" without one.
[[nodiscard]] std::string DocumentEntryNumber(const TextDocument& doc);
// Line of the first ENTRY record, -1 without one.
[[nodiscard]] int FindEntryLine(const TextDocument& doc);
// Columns 12-22 of a SUBENT or NOSUBENT record.
[[nodiscard]] std::string_view SubaccessionOf(std::string_view subentRecord);
// Integer value of the last three characters; 0 when absent or not a number.
[[nodiscard]] int SubentryNumber(std::string_view subaccession);
[[nodiscard]] bool IsFirstSubentry(std::string_view subaccession);
// Columns 26-33 of an ENTRY (or SUBENT, TRANS) record.
[[nodiscard]] std::string_view EntryDateOf(std::string_view record);

// Data fields: field k (1-based) of a table row lies in record (k-1) div 6 of the
// row, columns ((k-1) mod 6)*11+1 .. +11.
[[nodiscard]] inline int DataFieldRecord(int k) { return (k - 1) / kFieldsPerRecord; }
[[nodiscard]] inline int DataFieldFirstColumn(int k) { return ((k - 1) % kFieldsPerRecord) * kFieldWidth + 1; }
// The raw 11 columns of field k (1..6) of one record, untrimmed and possibly short.
[[nodiscard]] std::string_view RecordField(std::string_view record, int k);

// The identifiers the record builders write, in their fixed order.
inline constexpr std::array<std::string_view, 13> SystemIdentifiers = {
    "BIB", "COMMON", "DATA", "ENDBIB", "ENDCOMMON", "ENDDATA", "ENDENTRY",
    "ENDSUBENT", "ENTRY", "NOCOMMON", "NODATA", "SUBENT", "NOSUBENT"};
// Known to the readers besides the system identifiers.
inline constexpr std::array<std::string_view, 3> ReaderIdentifiers = {"NOBIB", "TRANS", "ENDTRANS"};

inline constexpr std::array<std::string_view, 38> BibKeywordList = {
    "ADD-RES", "ANALYSIS", "ASSUMED", "AUTHOR", "COMMENT", "CORRECTION", "COVARIANCE",
    "CRITIQUE", "DECAY-DATA", "DECAY-MON", "DETECTOR", "EMS-SEC", "EN-SEC", "ERR-ANALYS",
    "EXP-YEAR", "FACILITY", "FLAG", "HALF-LIFE", "HISTORY", "INC-SOURCE", "INC-SPECT",
    "INSTITUTE", "LEVEL-PROP", "METHOD", "MISC-COL", "MOM-SEC", "MONIT-REF", "MONITOR",
    "PART-DET", "RAD-DET", "REACTION", "REFERENCE", "REL-REF", "RESULT", "SAMPLE",
    "STATUS", "TITLE", "SUPPL-INF"};

[[nodiscard]] bool IsBibKeyword(std::string_view key);
[[nodiscard]] bool IsSystemIdentifier(std::string_view key);
// System identifiers plus NOBIB, TRANS, ENDTRANS.
[[nodiscard]] bool IsKnownIdentifier(std::string_view key);

// Text helpers.
[[nodiscard]] std::string RightJustify(std::string_view text, int width, char fill = ' ');
[[nodiscard]] std::string LeftJustify(std::string_view text, int width);
// Pads with blanks up to width but never cuts.
[[nodiscard]] std::string PadRight(std::string_view text, int width);
[[nodiscard]] std::string DateStamp(const Date& date);
[[nodiscard]] inline std::string TodayStamp() { return DateStamp(today()); }

// Record builders; each returns one record without line end.
[[nodiscard]] std::string EntryRecord(std::string_view entryNumber, std::optional<std::string_view> date, bool cFlag);
[[nodiscard]] std::string SubentRecord(std::string_view entryNumber, int subentryNumber);
[[nodiscard]] std::string FlaggedSubentRecord(std::string_view subaccession, bool noSubent, char flag);
[[nodiscard]] std::string TransRecord(std::string_view identifier);
[[nodiscard]] std::string CommonRecord(int fieldCount);
[[nodiscard]] std::string DataRecord(int columnCount, int rowCount);
// A bare identifier (BIB, ENDBIB, ...): padded to 11 columns, or alone.
[[nodiscard]] std::string BareRecord(std::string_view identifier, bool padded = false);
[[nodiscard]] std::string KeywordHead(std::string_view keyword);
[[nodiscard]] std::string HistoryCRecord();
[[nodiscard]] std::string HistoryARecord(bool first);

// Tab expansion with stops every 11 columns (columns 12, 23, 34, ...).
[[nodiscard]] std::string DisplayForm(std::string_view line);
// Column 80 stays only when it is an alteration flag; then padded or cut to 80.
[[nodiscard]] std::string NormaliseTo80(std::string_view line);
[[nodiscard]] bool IsAlterationFlag(char c);
// The rebuilt record, padded to 66 columns, then the old record's columns 67-79
// and the column-80 character.
[[nodiscard]] std::string RewriteKeepingIdColumns(std::string_view newRecord, std::string_view oldRecord, char column80);

// Whole-document column operations; each is one undo step and returns whether
// the text changed.
bool StripRecordIdentification(TextDocument& doc);
bool NormaliseDocumentTo80(TextDocument& doc);
// Every line except the last replaced by its display form cut to maxLength;
// lines whose display form is empty stay as they are.
bool ExpandTabsForSave(TextDocument& doc, std::size_t maxLength = 1024);

} // namespace caldera

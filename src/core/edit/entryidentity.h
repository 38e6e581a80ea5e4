#pragma once

#include "entry/analysis.h"
#include "entry/clock.h"
#include "entry/entrycontext.h"
#include "entry/textdocument.h"

#include <optional>
#include <string>
#include <string_view>

namespace caldera {

// The entry number of the "Entry Number" edit: nothing for 4 characters or
// fewer, the first five otherwise.
[[nodiscard]] std::optional<std::string> EntryNumberFromEdit(std::string_view edit);

// Entry number "Set": writes the number into the ENTRY record (or writes an
// ENTRY record as line 1) and into every SUBENT and NOSUBENT record, with the
// entry date; caret to line 1. One undo step; returns whether the text changed.
bool SetEntryNumber(EntryContext& ctx, const std::string& number);

// Entry date "Set": the same for the date in columns 26-33. `entryNumber` is
// the document's entry number.
bool SetEntryDate(EntryContext& ctx, const Date& date, const std::string& entryNumber);

// Where "Save file under new name?" puts the document: its folder, the entry
// number and the old extension.
[[nodiscard]] std::string PathForEntryNumber(const std::string& path, const std::string& number);

// "ENTRY Number" preset of "Add ENTRY and ENDENTRY": the first five characters
// of the first subentry's subaccession number (empty without subentries).
[[nodiscard]] std::string EntryNumberPreset(const EntryAnalysis& analysis);

// Which of the ENTRY and ENDENTRY records a document lacks.
struct EntryRecordGaps {
    bool entry = false;
    bool endentry = false;
};
[[nodiscard]] EntryRecordGaps MissingEntryRecords(const TextDocument& doc);

inline constexpr std::string_view kEntryRecordsPresent = "ENTRY and ENDENTRY records are already in the file";

// ENTRY+ENDENTRY: adds only the records the document lacks, an ENTRY record
// (today, optional C flag) as line 1 and ENDENTRY at the end; caret to line 1,
// column 12. With both present: information kEntryRecordsPresent and nothing
// changes. One undo step; returns whether the text changed.
bool AddEntryAndEndentry(EntryContext& ctx, std::string_view number, bool cFlag);

// Renumbers subentries whose subaccession number is not the entry number and
// their ordinal; a flag in column 11 goes. Nothing without an ENTRY record.
// One undo step; returns whether the text changed.
bool RenumberSubentries(EntryContext& ctx);

} // namespace caldera

/*
 * Works out where new subentry records go in an entry document, then writes them there. The
 * placement functions read the document and the analysis's subentries and return the line the
 * records go before. For SUBENT 001 they also return how many old lines are replaced.
 * InsertSkeleton applies such a target as one undo step, then calls RecountEndEntry so that a
 * filled N1 on the closing ENDENTRY matches the new count. Lines are 1-based, and a target of
 * lineCount()+1 appends.
 */
#include "create/subentplacement.h"

#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>
#include <string>

namespace caldera {

namespace {

// A subentry ends at its ENDSUBENT line when one was found (positive), else at its SUBENT line:
// SUBENT 10 with ENDSUBENT 25 gives 25, and with ENDSUBENT 0 gives 10.
int lastLineOf(const SubentStructure& s)
{
    return s.endsubentLine > 0 ? s.endsubentLine : s.subentLine;
}

} // namespace

int EndOfFileLine(const TextDocument& doc)
{
    int last = doc.lineCount();
    // Walks up past trailing blank lines; a document of only blank lines ends with last 0, so the
    // result is 1.
    while (last > 0 && IsBlank(doc.line(last)))
        --last;
    // A closing ENDENTRY, possibly followed by blank lines, stays at the end.
    if (last > 0 && Trim(Columns(doc.line(last), 1, kHeadLast)) == "ENDENTRY")
        return last;
    return last + 1;
}

Subent001Target Subent001Placement(const TextDocument& doc, const EntryAnalysis& a, Prompter& prompter)
{
    Subent001Target t;
    if (doc.lineCount() < 2) {
        // A blank single line is targeted at 1, where InsertSkeleton takes it over if it is empty;
        // otherwise the records are appended.
        t.before = IsBlank(doc.line(1)) ? 1 : doc.lineCount() + 1;
        return t;
    }
    if (!a.subents.empty() && IsFirstSubentry(a.subents.front().subaccession)) {
        const SubentStructure& s = a.subents.front();
        // The choice is 0 to replace and 1 to add; a negative result means the dialog was
        // cancelled and nothing is inserted.
        const int choice = prompter.choose(ChoiceRequest{"Input Mode", "This ENTRY already contains SUBENTRY1",
                                                         "What to Do:", {"Replace Information", "Add Information"}, 0});
        if (choice < 0) {
            t.cancelled = true;
            return t;
        }
        // Replace covers SUBENT through the subentry's last line: SUBENT 3 with ENDSUBENT 40 gives
        // before 3 and replaceCount 38, while Add gives before 41 and replaces nothing.
        t.before = choice == 0 ? s.subentLine : lastLineOf(s) + 1;
        t.replaceCount = choice == 0 ? lastLineOf(s) - s.subentLine + 1 : 0;
        return t;
    }
    // SUBENT 001 comes first: before the subentries that are already there.
    t.before = a.subents.empty() ? EndOfFileLine(doc) : a.subents.front().subentLine;
    return t;
}

DataSubentProposal ProposeDataSubent(const TextDocument& doc, const EntryAnalysis& a, int caretLine)
{
    DataSubentProposal p;
    p.endOfFileLine = EndOfFileLine(doc);
    if (a.subents.empty())
        return p;
    // The end-of-file proposal is one past the last analysed subentry: a last subentry 005
    // proposes 6.
    p.endOfFileNumber = a.subents.back().subentryNumber() + 1;
    const SubentStructure* current = nullptr;
    // Keeps the last subentry whose SUBENT line is at or above the caret; breaking at the first
    // one below relies on the list being in line order.
    for (const auto& s : a.subents) {
        if (s.subentLine > caretLine)
            break;
        current = &s;
    }
    // A caret above the first subentry leaves only the end-of-file proposal, with
    // afterCurrentEnabled false.
    if (!current)
        return p;
    p.afterCurrentEnabled = true;
    p.afterCurrentNumber = current->subentryNumber() + 1;
    p.afterCurrentLine = lastLineOf(*current) + 1;
    return p;
}

void RecountEndEntry(TextDocument& doc, int line)
{
    int first = std::min(line, doc.lineCount());
    while (first > 1 && RecordKey(doc.line(first)) != "ENTRY")
        --first;
    int subentries = 0;
    for (int k = first; k <= doc.lineCount(); ++k) {
        const std::string_view key = RecordKey(doc.line(k));
        if (key == "SUBENT" || key == "NOSUBENT") {
            ++subentries;
        } else if (key == "ENTRY" && k != first) {
            return;
        } else if (key == "ENDENTRY") {
            const std::string_view record = doc.line(k);
            // A blank count is the ordering's to fill; a written one must stay true.
            if (IsBlank(Columns(record, kN1First, kN1Last)))
                return;
            std::string updated(record);
            // Short records are padded to the end of the N1 field so that replace has columns to
            // overwrite.
            if (updated.size() < static_cast<size_t>(kN1Last))
                updated.resize(kN1Last, ' ');
            updated.replace(kN1First - 1, kN1Last - kN1First + 1, RightJustify(std::to_string(subentries), kN1Last - kN1First + 1));
            // The line is only replaced when the count differs, so an unchanged count adds no
            // edit.
            if (updated != record)
                doc.replaceLines(k, 1, {updated});
            return;
        }
    }
}

void InsertSkeleton(TextDocument& doc, int before, int replaceCount, const std::vector<std::string>& records)
{
    // The step spans the insert and the recount, so a single undo reverts both.
    UndoStep step(doc);
    // An empty document's single empty line is taken by the skeleton.
    if (doc.lineCount() == 1 && doc.line(1).empty() && replaceCount == 0) {
        doc.replaceLines(1, 1, records);
        doc.setCaret(1, 1);
        return;
    }
    if (replaceCount > 0)
        doc.replaceLines(before, replaceCount, records);
    else
        doc.insertLines(before, records);
    // Recounts from `before`, which lies inside the entry that received the records.
    RecountEndEntry(doc, before);
    doc.setCaret(before, 1);
}

} // namespace caldera

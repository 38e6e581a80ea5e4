/*
 * Edits a TRANS document entry by entry: finding the entry at a line or by number, choosing where
 * new records go, inserting entry files or one entry's records, and planning where a taken-out
 * entry is written. Positions come from a TransAnalysis whose entry and ENDTRANS lines are 1-based
 * document lines. The analysis is only read here, so its line numbers no longer match the document
 * after any insert made by these functions. Each edit is wrapped in one UndoStep.
 */
#include "trans/transedit.h"

#include "entry/areatable.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"
#include "trans/newtrans.h"

#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

int CurrentTransEntry(const TransAnalysis& a, int line)
{
    for (size_t k = 0; k < a.entries.size(); ++k) {
        const TransEntry& e = a.entries[k];
        // An entry whose endentryLine lies before its entryLine never counts as current; when
        // ranges overlap the first matching entry wins.
        if (e.endentryLine >= e.entryLine && e.entryLine <= line && line <= e.endentryLine)
            return static_cast<int>(k);
    }
    return -1;
}

int FindTransEntry(const TransAnalysis& a, std::string_view number)
{
    // The number is trimmed, then compared exactly with each stored entry number.
    number = Trim(number);
    for (size_t k = 0; k < a.entries.size(); ++k) {
        if (a.entries[k].entryNumber == number)
            return static_cast<int>(k);
    }
    return -1;
}

std::optional<AddPosition> AskAddPosition(Prompter& prompter, const TransEntry* current, bool withNumber)
{
    ChoiceRequest request{"Add Position in TRANS", "", "ENTRY Add Options", {}, 0};
    std::vector<AddPosition> positions;
    if (current) {
        const std::string number = withNumber ? " " + current->entryNumber : std::string();
        request.items = {"After current  ENTRY" + number, "Before current ENTRY" + number};
        positions = {AddPosition::AfterCurrent, AddPosition::BeforeCurrent};
    }
    // End of TRANS is always the last item, so with a current entry the indices 0, 1 and 2 mean
    // after, before and end, and without one index 0 means end.
    request.items.push_back("End of TRANS");
    positions.push_back(AddPosition::EndOfTrans);
    const int k = prompter.choose(request);
    // Cancel or any index outside the offered items gives nothing.
    if (k < 0 || k >= static_cast<int>(positions.size()))
        return std::nullopt;
    return positions[static_cast<size_t>(k)];
}

int InsertionLine(const TextDocument& doc, const TransAnalysis& a, int current, AddPosition where)
{
    if (current >= 0 && current < static_cast<int>(a.entries.size())) {
        const TransEntry& e = a.entries[static_cast<size_t>(current)];
        if (where == AddPosition::AfterCurrent)
            return e.endentryLine + 1;
        if (where == AddPosition::BeforeCurrent)
            return e.entryLine;
    }
    // Every other case, including an invalid current index, goes to the ENDTRANS line, so the
    // records land just before it.
    if (a.endtransLine > 0)
        return a.endtransLine;
    // No ENDTRANS: after the last record, keeping a final line end last.
    const int n = doc.lineCount();
    // An empty last line holds the final line end, so records go before it; otherwise they go
    // after the last line.
    return doc.line(n).empty() ? n : n + 1;
}

int AddEntryFiles(TextDocument& doc, int line, const std::vector<std::string>& paths, Prompter& prompter)
{
    UndoStep step(doc);
    int handled = 0;
    for (const auto& p : paths) {
        // Counted before the read, so a file that fails is included in the returned count.
        ++handled;
        std::string bytes, error;
        if (!ReadTextFile(p, bytes, error)) {
            prompter.error("Error Of ENTRY add " + p);
            // The break skips the remaining files; records already inserted stay, inside the same
            // undo step.
            break;
        }
        if (LooksBinary(bytes)) {
            prompter.error(NotTextMessage(p));
            break;
        }
        const std::vector<std::string> records = TextRecords(bytes);
        doc.insertLines(line, records);
        // The line moves past each file's records, so the next file follows it and the order of
        // paths is kept.
        line += static_cast<int>(records.size());
    }
    return handled;
}

std::optional<int> AddEntryToTrans(TextDocument& trans, const TransAnalysis& a, std::string_view entryNumber,
                                   const std::vector<std::string>& records, Prompter& prompter)
{
    const int old = FindTransEntry(a, entryNumber);
    if (old >= 0) {
        const TransEntry& e = a.entries[static_cast<size_t>(old)];
        const bool replace = prompter.confirm("File " + a.transIdentifier + " contains ENTRY "
                                              + std::string(entryNumber) + ". Delete old version?");
        UndoStep step(trans);
        trans.collapseSelection();
        // Replacing needs a well-formed range; an old entry without a valid ENDENTRY after its
        // ENTRY gets the new records added instead, even when the answer was Yes.
        if (replace && e.endentryLine >= e.entryLine) {
            trans.replaceLines(e.entryLine, e.endentryLine - e.entryLine + 1, records);
            return e.entryLine;
        }
        // No adds right after the old entry; a malformed old entry sends the records to the end of
        // TRANS through InsertionLine with no current entry.
        const int line = e.endentryLine >= e.entryLine ? e.endentryLine + 1
                                                        : InsertionLine(trans, a, -1, AddPosition::EndOfTrans);
        trans.insertLines(line, records);
        return line;
    }
    // The entry holding the caret is the reference for the position choice; its number is not put
    // into the choice texts.
    const int current = CurrentTransEntry(a, trans.caretLine());
    const std::optional<AddPosition> where =
        AskAddPosition(prompter, current >= 0 ? &a.entries[static_cast<size_t>(current)] : nullptr, false);
    if (!where)
        return std::nullopt;
    const int line = InsertionLine(trans, a, current, *where);
    UndoStep step(trans);
    trans.collapseSelection();
    trans.insertLines(line, records);
    return line;
}

std::string TransEntryText(const TextDocument& doc, const TransEntry& e)
{
    const std::string_view eol = lineEndingText(doc.lineEnding());
    std::string text;
    // k >= 1 keeps an entry line of zero or below from reading before the first line; an inverted
    // range yields an empty string.
    for (int k = e.entryLine; k >= 1 && k <= e.endentryLine; ++k) {
        text += doc.line(k);
        text += eol;
    }
    return text;
}

std::optional<std::string> TakeOutPath(const std::string& folder, std::string_view entryNumber)
{
    // Only a valid entry number forms a file name: number N gives folder/N_Trns.EXF.
    if (!IsEntryNumber(entryNumber))
        return std::nullopt;
    return (fs::path(folder) / (std::string(entryNumber) + "_Trns.EXF")).string();
}

std::optional<TakeOutPlan> PlanTakeOut(const std::string& folder, std::string_view entryNumber,
                                       const std::function<int(const std::string&)>& openIndexOf,
                                       Prompter& prompter)
{
    const std::optional<std::string> path = TakeOutPath(folder, entryNumber);
    if (!path) {
        prompter.error(kEntryIdentifierRule.error);
        return std::nullopt;
    }
    // Without a lookup function the file is treated as not open in any tab.
    TakeOutPlan plan{*path, openIndexOf ? openIndexOf(*path) : -1, false};
    std::error_code ec;
    if (plan.openIndex >= 0) {
        // For an open file the disk is not checked; No only leaves replaceOpen false, and the plan
        // is still returned.
        plan.replaceOpen = prompter.confirm("File " + plan.path + " is already opened. Replace its context?");
        return plan;
    }
    // An error while testing existence counts as no file, so the file is planned without asking.
    if (fs::exists(plan.path, ec) && !prompter.confirm("File " + plan.path + " exists. Replace it?"))
        return std::nullopt;
    return plan;
}

} // namespace caldera

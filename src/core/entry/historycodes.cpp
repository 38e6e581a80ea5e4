/*
 * Adds a history record to chosen subentries of an ENTRY document. RunHistoryCommand analyses the
 * document, turns the command into subentry indices, and hands each index to AddHistoryA, all
 * inside one undo step. HistoryCommands lists the four commands with their identifiers and labels.
 */
#include "entry/historycodes.h"

#include "entry/analysis.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

const std::vector<HistoryCommandSpec>& HistoryCommands()
{
    static const std::vector<HistoryCommandSpec> table = {
        {HistoryCommand::Subent001, "inpASbnt1", "SUBENT001"},
        {HistoryCommand::Current, "inpASbnt", "Current SUBENT"},
        {HistoryCommand::Selected, "inpASbntSel", "Selected SUBENT"},
        {HistoryCommand::All, "inpASbntAll", "All SUBENTRIES"},
    };
    return table;
}

bool AddHistoryA(TextDocument& doc, const SubentStructure& s)
{
    // Placement: the record goes after an existing HISTORY keyword if one is found, otherwise just
    // before ENDBIB. HistoryARecord gets true only in the ENDBIB case.
    const int history = s.findKeyword("HISTORY");
    if (history > 0) {
        doc.insertLines(history + 1, {HistoryARecord(false)});
        return true;
    }
    if (s.endbibLine > 0) {
        doc.insertLines(s.endbibLine, {HistoryARecord(true)});
        return true;
    }
    // A subentry with neither a HISTORY keyword nor an ENDBIB line is left unchanged.
    return false;
}

bool RunHistoryCommand(EntryContext& ctx, HistoryCommand command, const SubentChooser& chooser)
{
    TextDocument& doc = ctx.doc;
    const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
    std::vector<int> chosen;
    switch (command) {
    case HistoryCommand::Subent001:
        // Only the first subentry, and only if one exists.
        if (!a.subents.empty())
            chosen.push_back(0);
        break;
    case HistoryCommand::Current: {
        const auto current = CurrentSubentIndex(a, doc.caretLine(), ctx.prompter);
        // No current subentry, so the command does nothing and reports no change.
        if (!current)
            return false;
        chosen.push_back(*current);
        break;
    }
    case HistoryCommand::Selected: {
        const auto picked = PickSubents(a, chooser, kHistoryChooserCaption);
        if (!picked)
            return false;
        chosen = *picked;
        break;
    }
    case HistoryCommand::All:
        chosen = AllSubents(a);
        break;
    }

    // From the bottom up, so each insertion leaves the lines of the
    // subentries above it where the analysis found them.
    std::sort(chosen.begin(), chosen.end());
    // Removing duplicates stops a subentry chosen twice from getting two records.
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    UndoStep step(doc);
    doc.collapseSelection();
    bool changed = false;
    for (auto it = chosen.rbegin(); it != chosen.rend(); ++it) {
        // AddHistoryA is called before the ||, so it still runs after an earlier change. Indices
        // outside the analysis are skipped.
        if (*it >= 0 && *it < static_cast<int>(a.subents.size()))
            changed = AddHistoryA(doc, a.subents[*it]) || changed;
    }
    return changed;
}

} // namespace caldera

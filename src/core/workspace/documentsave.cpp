/*
 * Saves a TextDocument. With the full procedure it completes END records and expands tabs, or with
 * a width it only expands tabs, inside one undo step. It then writes atomically, optionally
 * keeping a backup. Success clears the modified flag; either way the caret goes back to its old
 * place if that place still exists.
 */
#include "workspace/documentsave.h"

#include "entry/analysis.h"
#include "entry/completeend.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"

namespace caldera {

std::string BackupPathOf(const std::string& path)
{
    return path + ".bak";
}

void RestoreCaret(TextDocument& doc, int line, int column)
{
    // Column may be one past the line's end: a caret at column 40 of a line now 30 long goes to
    // column 1, while column 31 is kept.
    if (line < 1 || line > doc.lineCount())
        line = 1;
    if (column < 1 || column > static_cast<int>(doc.line(line).size()) + 1)
        column = 1;
    doc.setCaret(line, column);
}

bool SaveDocument(TextDocument& doc, const SaveRequest& request, const KeywordLookup& isKeyword, std::string& error)
{
    const int caretLine = doc.caretLine();
    const int caretColumn = doc.caretColumn();
    bool changed = false;
    if (request.fullProcedure) {
        UndoStep step(doc);
        const EntryAnalysis analysis = AnalyseEntry(doc, isKeyword);
        changed = CompleteEndRecords(doc, analysis);
        // changed stays on the right of ||, so tab expansion runs even when the completion already
        // changed the text.
        changed = ExpandTabsForSave(doc) || changed;
    } else if (request.expandTabsTo > 0) {
        UndoStep step(doc);
        changed = ExpandTabsForSave(doc, request.expandTabsTo);
    }
    // Without keepBackup the backup path passed is empty.
    if (!WriteFileAtomic(request.path, doc.text(), error, request.keepBackup ? BackupPathOf(request.path) : "")) {
        // The completion was one undo step; take it back so a failed save
        // leaves the text as the user had it.
        if (changed)
            doc.undo();
        RestoreCaret(doc, caretLine, caretColumn);
        return false;
    }
    // The document counts as saved only after the write succeeded.
    doc.setModified(false);
    RestoreCaret(doc, caretLine, caretColumn);
    return true;
}

} // namespace caldera

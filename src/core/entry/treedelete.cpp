/*
 * Deletes what a structure-tree node stands for. DeleteKindOf classifies the node text,
 * DeleteEntryNode asks for confirmation, re-analyses the document and lets rangeOf turn the node
 * into a line range checked against that analysis, then replaces the range, optionally with a NO
 * record. DeleteTransNode finds the ENTRY at the node's line in a fresh transmission analysis and
 * deletes it through its ENDENTRY. Both analyse only after the question is answered, so the range
 * comes from the current text, and both make their edits one undo step.
 */
#include "entry/treedelete.h"

#include "entry/analysis.h"
#include "entry/keywordblock.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

bool contains(std::string_view s, std::string_view what) { return s.find(what) != std::string_view::npos; }
bool startsWith(std::string_view s, std::string_view what) { return s.substr(0, what.size()) == what; }

// Only the four section kinds have a NO record; Keyword and None give an empty view.
std::string_view replacementOf(DeleteKind kind)
{
    switch (kind) {
    case DeleteKind::Subent: return "NOSUBENT";
    case DeleteKind::Data: return "NODATA";
    case DeleteKind::Bib: return "NOBIB";
    case DeleteKind::Common: return "NOCOMMON";
    default: return {};
    }
}

// The node's line and the continuation records after it, for a keyword
// record that the keyword table does not know.
LineRange continuationRun(const TextDocument& doc, int line, int limit)
{
    // limit is exclusive. A continuation is a non-empty line whose RecordKey is empty, so the run
    // stops at the first blank or keyed line.
    LineRange r{line, line};
    while (r.last + 1 < limit && RecordKey(doc.line(r.last + 1)).empty() && !doc.line(r.last + 1).empty())
        ++r.last;
    return r;
}

// The lines the node stands for. The range comes from the node's kind, so a
// section node never removes a different section that the position query
// happens to report at its line.
LineRange rangeOf(const TextDocument& doc, DeleteKind kind, const SubentStructure& s, const PositionFlags& f, int line)
{
    // Each section case requires the node line to be where the analysis puts that section's start
    // and its end line not to lie before it; any mismatch leaves the switch and returns {}.
    switch (kind) {
    case DeleteKind::Subent:
        if (f.onUnitRecord && line == s.subentLine && s.endsubentLine >= line)
            return {s.subentLine, s.endsubentLine};
        break;
    case DeleteKind::Bib:
        if (f.onBibRecord && s.endbibLine >= line)
            return {line, s.endbibLine};
        break;
    case DeleteKind::Common:
        if (s.hasCommon && line == s.commonLine && s.endcommonLine >= line)
            return {line, s.endcommonLine};
        break;
    case DeleteKind::Data:
        if (s.hasData && line == s.dataLine && s.enddataLine >= line)
            return {line, s.enddataLine};
        break;
    case DeleteKind::Keyword: {
        // Keywords are deleted only inside BIB and never from the BIB or ENDBIB record itself.
        if (!f.inBib || f.onBibRecord || f.onEndbibRecord)
            break;
        const int k = KeywordIndexAtLine(s, line);
        // A keyword the analysis starts exactly at this line takes its whole block; otherwise the
        // line and its continuations go, bounded by ENDBIB when it lies below, else by the end of
        // the document.
        if (k >= 0 && s.keywords[k].line == line)
            return KeywordBlock(doc, s, k);
        return continuationRun(doc, line, s.endbibLine > line ? s.endbibLine : doc.lineCount() + 1);
    }
    case DeleteKind::None:
        break;
    }
    return {};
}

} // namespace

DeleteKind DeleteKindOf(std::string_view text)
{
    if (startsWith(text, "SUBENT"))
        return DeleteKind::Subent;
    if (startsWith(text, "DATA"))
        return DeleteKind::Data;
    if (startsWith(text, "BIB"))
        return DeleteKind::Bib;
    if (startsWith(text, "COMMON"))
        return DeleteKind::Common;
    // The section prefixes are tested first, so "SUBENT..." is never taken for a keyword. A
    // keyword matches anywhere in the text, not only at its start.
    for (std::string_view k : BibKeywordList) {
        if (contains(text, k))
            return DeleteKind::Keyword;
    }
    return DeleteKind::None;
}

bool DeleteEntryNode(EntryContext& ctx, std::string_view nodeText, int nodeLine, const DeleteConfirm& confirm)
{
    // End records and ENTRY/ENDENTRY are refused with a message naming the record key; "ENTRY"
    // alone already matches ENDENTRY too.
    if (nodeText.empty() || contains(nodeText, "ENDSUBENT") || contains(nodeText, "ENDBIB")
        || contains(nodeText, "ENDDATA") || contains(nodeText, "ENTRY") || contains(nodeText, "ENDENTRY")) {
        ctx.prompter.information("Delete is not provided for " + std::string(RecordKey(nodeText)));
        return false;
    }
    const DeleteKind kind = DeleteKindOf(nodeText);
    if (kind == DeleteKind::None)
        return false;

    DeleteQuestion q;
    if (kind == DeleteKind::Keyword) {
        q.label = "Delete Keyword " + std::string(nodeText) + "?";
    } else {
        q.label = "Delete Selected Section?";
        q.replaceCaption = "Replace by " + std::string(replacementOf(kind));
    }
    // With no confirm callback the answer is true, so a section is replaced by its NO record.
    const std::optional<bool> answer = confirm ? confirm(q) : std::optional<bool>(true);
    if (!answer)
        return false;
    // A keyword is never replaced, whatever the check box says.
    const bool replace = *answer && kind != DeleteKind::Keyword;

    TextDocument& doc = ctx.doc;
    if (nodeLine < 1 || nodeLine > doc.lineCount())
        return false;
    doc.setCaret(nodeLine, 1);
    const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, nodeLine, &ctx.prompter);
    // A negative index means the node line lies in no subentry.
    if (pos.subentIndex < 0)
        return false;
    const LineRange range = rangeOf(doc, kind, a.subents[pos.subentIndex], pos.flags, nodeLine);
    if (!range.valid())
        return false;

    std::vector<std::string> replacement;
    if (replace) {
        // NOSUBENT keeps the N1 to N2 columns of the SUBENT line; other sections get a bare NO
        // record.
        if (kind == DeleteKind::Subent)
            replacement.push_back(LeftJustify("NOSUBENT", kHeadLast)
                                  + std::string(Columns(doc.line(range.first), kN1First, kN2Last)));
        else
            replacement.push_back(BareRecord(replacementOf(kind)));
    }
    // The step ends when the function returns, so the replacement and the caret move undo
    // together.
    UndoStep step(doc);
    doc.collapseSelection();
    doc.replaceLines(range.first, range.count(), replacement);
    // min keeps the caret on an existing line when the range reached the end of the document.
    doc.setCaret(std::min(range.first, doc.lineCount()), 1);
    return true;
}

bool DeleteTransNode(EntryContext& ctx, std::string_view nodeText, int nodeLine)
{
    if (!startsWith(nodeText, "ENTRY")) {
        ctx.prompter.information("Delete is not provided for " + std::string(RecordKey(nodeText)));
        return false;
    }
    TextDocument& doc = ctx.doc;
    const std::string number(FieldText(nodeText, kN1First, kN1Last));
    if (!ctx.prompter.confirm("Delete ENTRY " + number))
        return false;
    const TransAnalysis a = AnalyseTrans(doc, ctx.isKeyword);
    // The entry is matched by its ENTRY line, not its number, so two entries with the same number
    // are told apart.
    const auto it = std::find_if(a.entries.begin(), a.entries.end(),
                                 [nodeLine](const TransEntry& e) { return e.entryLine == nodeLine; });
    if (it == a.entries.end() || it->endentryLine < it->entryLine)
        return false;
    UndoStep step(doc);
    doc.collapseSelection();
    doc.deleteLines(it->entryLine, it->endentryLine - it->entryLine + 1);
    doc.setCaret(std::min(nodeLine, doc.lineCount()), 1);
    return true;
}

} // namespace caldera

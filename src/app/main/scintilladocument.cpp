/*
 * Implements the text-document interface by sending Scintilla messages to the wrapped QScintilla
 * editor, turning 1-based lines and columns into 0-based byte positions. Every line edit ends in
 * replaceRange, so insertLines, deleteLines and replaceLines only work out byte ranges and where
 * line ends go. The ending kept in m_ending both joins inserted lines and sets the editor's
 * end-of-line mode. The modified state combines the editor's save point with a forced flag.
 */
#include "main/scintilladocument.h"

#include <Qsci/qsciscintilla.h>

#include <algorithm>

namespace caldera {

long ScintillaDocument::send(unsigned msg, unsigned long w, long l) const
{
    return m_editor.SendScintilla(msg, w, l);
}

int ScintillaDocument::textLength() const
{
    return static_cast<int>(send(QsciScintillaBase::SCI_GETLENGTH));
}

int ScintillaDocument::lineCount() const
{
    return static_cast<int>(send(QsciScintillaBase::SCI_GETLINECOUNT));
}

std::string_view ScintillaDocument::line(int k) const
{
    // Lines out of range and empty lines give an empty view. The view never includes the line end.
    if (k < 1 || k > lineCount())
        return {};
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, k - 1);
    const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, k - 1);
    if (end <= start)
        return {};
    // The first read after an edit moves the buffer's gap to the end; after
    // that the text stays in place, so every view stays valid until the next
    // edit (a range pointer would move the gap again and could shift the
    // bytes under views handed out before).
    const auto* p = reinterpret_cast<const char*>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return {p + start, static_cast<size_t>(end - start)};
}

long ScintillaDocument::position(int line, int column) const
{
    line = std::clamp(line, 1, lineCount());
    const long start = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line - 1);
    const long end = send(QsciScintillaBase::SCI_GETLINEENDPOSITION, line - 1);
    return std::clamp(start + std::max(column, 1) - 1, start, end);
}

void ScintillaDocument::replaceRange(long start, long end, std::string_view bytes)
{
    // Empty bytes mean a deletion, and an empty range then changes nothing.
    if (bytes.empty()) {
        if (end > start)
            send(QsciScintillaBase::SCI_DELETERANGE, start, end - start);
        return;
    }
    send(QsciScintillaBase::SCI_SETTARGETRANGE, start, end);
    // The explicit length means the bytes need no terminator.
    m_editor.SendScintilla(QsciScintillaBase::SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.data());
}

std::string ScintillaDocument::joined(const std::vector<std::string>& lines) const
{
    return joinLines(lines, m_ending);
}

void ScintillaDocument::insertLines(int before, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    const int n = lineCount();
    before = std::clamp(before, 1, n + 1);
    const std::string_view eol = lineEndingText(m_ending);
    // Before an existing line, the block gets a trailing line end. Past the last line it gets a
    // leading one instead, so appending to a 3-line text with before 4 adds the line end after the
    // old last line.
    if (before <= n) {
        const long pos = send(QsciScintillaBase::SCI_POSITIONFROMLINE, before - 1);
        replaceRange(pos, pos, joined(lines) + std::string(eol));
    } else {
        const long pos = textLength();
        replaceRange(pos, pos, std::string(eol) + joined(lines));
    }
}

void ScintillaDocument::deleteLines(int first, int count)
{
    const int n = lineCount();
    if (first < 1 || first > n || count <= 0)
        return;
    count = std::min(count, n - first + 1);
    const int last = first + count - 1;
    // A run followed by another line is removed up to that line's start, taking its own line ends.
    // A run reaching the end is removed from the end of the line before it, taking that line's
    // end, so no empty last line remains. Removing every line clears the text.
    if (last < n) {
        replaceRange(send(QsciScintillaBase::SCI_POSITIONFROMLINE, first - 1),
                     send(QsciScintillaBase::SCI_POSITIONFROMLINE, last), {});
    } else if (first > 1) {
        replaceRange(send(QsciScintillaBase::SCI_GETLINEENDPOSITION, first - 2), textLength(), {});
    } else {
        replaceRange(0, textLength(), {});
    }
}

void ScintillaDocument::replaceLines(int first, int count, const std::vector<std::string>& lines)
{
    const int n = lineCount();
    // As in memory: a first line outside 1..n+1 changes nothing.
    if (first < 1 || first > n + 1)
        return;
    // With first equal to n + 1 the count clamps to 0, and the lines are appended.
    count = std::clamp(count, 0, n - first + 1);
    if (count == 0) {
        insertLines(first, lines);
        return;
    }
    if (lines.empty()) {
        deleteLines(first, count);
        return;
    }
    // The range stops at the last replaced line's end, before its line end, and joined() adds none
    // after the last new line, so the following line end is kept.
    replaceRange(send(QsciScintillaBase::SCI_POSITIONFROMLINE, first - 1),
                 send(QsciScintillaBase::SCI_GETLINEENDPOSITION, first + count - 2), joined(lines));
}

std::string ScintillaDocument::text() const
{
    const long len = textLength();
    const auto* p = reinterpret_cast<const char*>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return std::string(p, static_cast<size_t>(len));
}

void ScintillaDocument::setText(std::string_view text)
{
    LineEnding ending = LineEnding::CrLf;
    const size_t nl = text.find('\n');
    // The first '\n' decides the ending. At offset 0, or without '\r' before it, the text is LF.
    // Otherwise, including text with no '\n' at all, it is CRLF: "A\r\nB\n" is CRLF, and its bare
    // '\n' is then converted.
    if (nl != std::string_view::npos && (nl == 0 || text[nl - 1] != '\r'))
        ending = LineEnding::Lf;
    setLineEnding(ending);
    replaceRange(0, textLength(), text);
    // One kind of line end in the buffer, so the buffer is the text as saved.
    send(QsciScintillaBase::SCI_CONVERTEOLS,
         ending == LineEnding::Lf ? QsciScintillaBase::SC_EOL_LF : QsciScintillaBase::SC_EOL_CRLF);
}

int ScintillaDocument::caretLine() const
{
    return static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, send(QsciScintillaBase::SCI_GETCURRENTPOS)))
        + 1;
}

int ScintillaDocument::caretColumn() const
{
    const long pos = send(QsciScintillaBase::SCI_GETCURRENTPOS);
    const long line = send(QsciScintillaBase::SCI_LINEFROMPOSITION, pos);
    // The column is the byte offset from the line start plus one.
    return static_cast<int>(pos - send(QsciScintillaBase::SCI_POSITIONFROMLINE, line)) + 1;
}

void ScintillaDocument::setCaret(int line, int column)
{
    send(QsciScintillaBase::SCI_GOTOPOS, position(line, column));
}

bool ScintillaDocument::hasSelection() const
{
    return send(QsciScintillaBase::SCI_GETSELECTIONSTART) != send(QsciScintillaBase::SCI_GETSELECTIONEND);
}

void ScintillaDocument::setSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn)
{
    send(QsciScintillaBase::SCI_SETSEL, position(anchorLine, anchorColumn), position(caretLine, caretColumn));
}

std::string ScintillaDocument::selectedText() const
{
    const long start = send(QsciScintillaBase::SCI_GETSELECTIONSTART);
    const long end = send(QsciScintillaBase::SCI_GETSELECTIONEND);
    if (end <= start)
        return {};
    const auto* p = reinterpret_cast<const char*>(send(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return std::string(p + start, static_cast<size_t>(end - start));
}

void ScintillaDocument::collapseSelection()
{
    // The caret stays at the selection end and the anchor joins it.
    send(QsciScintillaBase::SCI_SETEMPTYSELECTION, send(QsciScintillaBase::SCI_GETSELECTIONEND));
}

void ScintillaDocument::beginUndoStep()
{
    send(QsciScintillaBase::SCI_BEGINUNDOACTION);
}

void ScintillaDocument::endUndoStep()
{
    send(QsciScintillaBase::SCI_ENDUNDOACTION);
}

bool ScintillaDocument::undo()
{
    // Returns false when the editor has nothing to undo, so callers can tell that nothing
    // happened.
    if (!send(QsciScintillaBase::SCI_CANUNDO))
        return false;
    send(QsciScintillaBase::SCI_UNDO);
    return true;
}

bool ScintillaDocument::redo()
{
    if (!send(QsciScintillaBase::SCI_CANREDO))
        return false;
    send(QsciScintillaBase::SCI_REDO);
    return true;
}

bool ScintillaDocument::isModified() const
{
    return m_forcedModified || send(QsciScintillaBase::SCI_GETMODIFY) != 0;
}

void ScintillaDocument::setModified(bool modified)
{
    // The editor only knows "changed since the save point"; a document can be
    // marked modified without an edit.
    m_forcedModified = modified;
    // Clearing also sets the save point, so the editor's own flag drops too. Setting true leaves
    // the save point where it is.
    if (!modified)
        send(QsciScintillaBase::SCI_SETSAVEPOINT);
    // The combined state is announced even when only the forced flag changed, because no editor
    // change occurred that would signal it.
    emit m_editor.modificationChanged(isModified());
}

void ScintillaDocument::setLineEnding(LineEnding ending)
{
    m_ending = ending;
    // The editor's mode makes line ends typed by the user match the ones the inserting methods
    // write.
    send(QsciScintillaBase::SCI_SETEOLMODE,
         ending == LineEnding::Lf ? QsciScintillaBase::SC_EOL_LF : QsciScintillaBase::SC_EOL_CRLF);
}

} // namespace caldera

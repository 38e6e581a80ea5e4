/*
 * Keeps a document as a vector of lines, numbered from 1 for callers, with caret and anchor
 * positions and undo by whole-copy snapshots. Every mutating call first runs aboutToEdit, which
 * counts the edit, clears redo and pushes a snapshot of the lines and caret. Between beginUndoStep
 * and endUndoStep only the first edit's snapshot is pushed, so one undo reverts the whole step.
 * The save point stores the undo stack size at the last save, and isModified compares the current
 * size with it. The line ending found when the text is split is used again by text() and
 * selectedText().
 */
#include "entry/memorydocument.h"

#include <algorithm>

namespace caldera {

// One empty line: clampCaret indexes m_lines with the caret line, so the edit methods also put
// back an empty line whenever every line is removed.
MemoryDocument::MemoryDocument() : m_lines(1) {}

MemoryDocument::MemoryDocument(std::string_view text)
{
    m_lines = splitLines(text, &m_ending);
}

// Out-of-range line numbers give an empty view instead of failing.
std::string_view MemoryDocument::line(int k) const
{
    if (k < 1 || k > lineCount())
        return {};
    return m_lines[k - 1];
}

void MemoryDocument::aboutToEdit()
{
    // Example: saved at undo size 3, two undos leave size 1; the next edit clears redo, so state 3
    // is gone and the document stays modified until the next save.
    ++m_editCount;
    // The saved state lay in what could be redone: no undo reaches it again.
    if (m_savePoint > static_cast<std::ptrdiff_t>(m_undo.size()))
        m_savePoint = -1;
    m_redo.clear();
    // Inside an undo step only the state before its first edit is kept.
    if (m_undoDepth > 0 && m_stepSaved)
        return;
    // Only the caret is stored; undo and redo restore it through setCaret, which drops any
    // selection.
    m_undo.push_back({m_lines, m_caretLine, m_caretColumn});
    if (m_undoDepth > 0)
        m_stepSaved = true;
}

void MemoryDocument::clampCaret()
{
    // As in the editor: columns stay within the line, at most just past its end.
    m_caretLine = std::clamp(m_caretLine, 1, lineCount());
    m_anchorLine = std::clamp(m_anchorLine, 1, lineCount());
    // Columns run from 1 to one past the end: on "ABC" the caret may sit at 1 to 4.
    m_caretColumn = std::clamp(m_caretColumn, 1, static_cast<int>(m_lines[m_caretLine - 1].size()) + 1);
    m_anchorColumn = std::clamp(m_anchorColumn, 1, static_cast<int>(m_lines[m_anchorLine - 1].size()) + 1);
}

void MemoryDocument::insertLines(int before, const std::vector<std::string>& lines)
{
    if (lines.empty())
        return;
    aboutToEdit();
    // A position of 0 inserts at the top; anything past the end appends.
    before = std::clamp(before, 1, lineCount() + 1);
    m_lines.insert(m_lines.begin() + (before - 1), lines.begin(), lines.end());
    // A caret at or after the insertion point moves down with its text; any selection collapses to
    // the caret.
    if (m_caretLine >= before)
        m_caretLine += static_cast<int>(lines.size());
    m_anchorLine = m_caretLine;
    m_anchorColumn = m_caretColumn;
}

void MemoryDocument::deleteLines(int first, int count)
{
    if (first < 1 || first > lineCount() || count <= 0)
        return;
    aboutToEdit();
    count = std::min(count, lineCount() - first + 1);
    m_lines.erase(m_lines.begin() + (first - 1), m_lines.begin() + (first - 1 + count));
    if (m_lines.empty())
        m_lines.emplace_back();
    // A caret after the deleted lines moves up; a caret inside them goes to column 1 of the first
    // line after the deletion.
    if (m_caretLine >= first + count)
        m_caretLine -= count;
    else if (m_caretLine >= first)
        m_caretLine = first, m_caretColumn = 1;
    m_anchorLine = m_caretLine;
    m_anchorColumn = m_caretColumn;
    clampCaret();
}

void MemoryDocument::replaceLines(int first, int count, const std::vector<std::string>& lines)
{
    // first may be lineCount()+1, which appends because count then clamps to 0.
    if (first < 1 || first > lineCount() + 1)
        return;
    aboutToEdit();
    count = std::clamp(count, 0, lineCount() - first + 1);
    // The caret keeps its line here and is only clamped.
    if (static_cast<size_t>(count) == lines.size()) {
        // Same number of lines: rewrite in place instead of shifting the rest.
        std::copy(lines.begin(), lines.end(), m_lines.begin() + (first - 1));
        clampCaret();
        return;
    }
    m_lines.erase(m_lines.begin() + (first - 1), m_lines.begin() + (first - 1 + count));
    m_lines.insert(m_lines.begin() + (first - 1), lines.begin(), lines.end());
    if (m_lines.empty())
        m_lines.emplace_back();
    const int delta = static_cast<int>(lines.size()) - count;
    if (m_caretLine >= first + count)
        m_caretLine += delta;
    m_anchorLine = m_caretLine;
    m_anchorColumn = m_caretColumn;
    clampCaret();
}

std::string MemoryDocument::text() const
{
    return joinLines(m_lines, m_ending);
}

void MemoryDocument::setText(std::string_view text)
{
    aboutToEdit();
    m_lines = splitLines(text, &m_ending);
    m_caretLine = m_anchorLine = 1;
    m_caretColumn = m_anchorColumn = 1;
}

void MemoryDocument::setCaret(int line, int column)
{
    m_caretLine = line;
    m_caretColumn = column;
    clampCaret();
    m_anchorLine = m_caretLine;
    m_anchorColumn = m_caretColumn;
}

bool MemoryDocument::hasSelection() const
{
    return m_anchorLine != m_caretLine || m_anchorColumn != m_caretColumn;
}

void MemoryDocument::setSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn)
{
    m_anchorLine = anchorLine;
    m_anchorColumn = anchorColumn;
    m_caretLine = caretLine;
    m_caretColumn = caretColumn;
    clampCaret();
}

std::string MemoryDocument::selectedText() const
{
    if (!hasSelection())
        return {};
    auto a = std::pair{m_anchorLine, m_anchorColumn};
    auto b = std::pair{m_caretLine, m_caretColumn};
    // Pairs compare by line, then column, so an anchor after the caret is handled.
    if (b < a)
        std::swap(a, b);
    auto clip = [](const std::string& s, int col) {
        // Turns a column numbered from 1 into an offset capped at the line's length: on "ABCDE",
        // columns 2 to 4 give "BC".
        return std::min(static_cast<size_t>(col - 1), s.size());
    };
    const auto eol = lineEndingText(m_ending);
    std::string out;
    for (int k = a.first; k <= b.first; ++k) {
        const std::string& s = m_lines[k - 1];
        const size_t from = k == a.first ? clip(s, a.second) : 0;
        const size_t to = k == b.first ? clip(s, b.second) : s.size();
        if (to > from)
            out.append(s, from, to - from);
        // The line ending goes between lines only, never after the last one.
        if (k < b.first)
            out += eol;
    }
    return out;
}

void MemoryDocument::collapseSelection()
{
    auto a = std::pair{m_anchorLine, m_anchorColumn};
    auto b = std::pair{m_caretLine, m_caretColumn};
    if (b < a)
        std::swap(a, b);
    // The caret goes to the later end of the selection.
    setCaret(b.first, b.second);
}

void MemoryDocument::setModified(bool modified)
{
    // Marking as modified holds until setModified(false), which also sets the save point to the
    // current undo size.
    m_forcedModified = modified;
    if (!modified)
        m_savePoint = static_cast<std::ptrdiff_t>(m_undo.size());
}

void MemoryDocument::beginUndoStep()
{
    // Only the outermost begin allows a new snapshot; nested steps join it.
    if (m_undoDepth++ == 0)
        m_stepSaved = false;
}

void MemoryDocument::endUndoStep()
{
    // Extra ends are ignored, so the depth never goes below 0.
    if (m_undoDepth > 0)
        --m_undoDepth;
}

bool MemoryDocument::undo()
{
    if (m_undo.empty())
        return false;
    // Undo and redo skip aboutToEdit, so they neither clear the other stack nor change editCount;
    // isModified follows the new stack size.
    m_redo.push_back({m_lines, m_caretLine, m_caretColumn});
    Snapshot s = std::move(m_undo.back());
    m_undo.pop_back();
    m_lines = std::move(s.lines);
    setCaret(s.caretLine, s.caretColumn);
    return true;
}

bool MemoryDocument::redo()
{
    if (m_redo.empty())
        return false;
    m_undo.push_back({m_lines, m_caretLine, m_caretColumn});
    Snapshot s = std::move(m_redo.back());
    m_redo.pop_back();
    m_lines = std::move(s.lines);
    setCaret(s.caretLine, s.caretColumn);
    return true;
}

} // namespace caldera

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

enum class LineEnding { Lf, CrLf };

// The editor's text as core code sees it: a list of lines (1-based), a caret and
// a selection. A text that ends with a line end has an empty last line, as the
// editor shows it; an empty text has one empty line. The app implements this over
// the editor control, tests and tools use MemoryDocument.
class TextDocument {
public:
    virtual ~TextDocument() = default;

    [[nodiscard]] virtual int lineCount() const = 0;
    // Line k (1-based) without its line end; empty outside 1..lineCount().
    // The view stays valid until the next edit.
    [[nodiscard]] virtual std::string_view line(int k) const = 0;

    // Inserts lines before line `before` (1..lineCount()+1).
    virtual void insertLines(int before, const std::vector<std::string>& lines) = 0;
    // Deletes `count` lines from `first`; the document always keeps one line.
    virtual void deleteLines(int first, int count) = 0;
    // Replaces `count` lines from `first` by `lines` (any number).
    virtual void replaceLines(int first, int count, const std::vector<std::string>& lines) = 0;
    void replaceLine(int k, std::string text) { replaceLines(k, 1, {std::move(text)}); }

    // Whole text with the document's line ending between lines.
    [[nodiscard]] virtual std::string text() const;
    virtual void setText(std::string_view text) = 0;

    // Caret and selection, 1-based line and column. The anchor is the other end
    // of the selection; without selection it equals the caret.
    [[nodiscard]] virtual int caretLine() const = 0;
    [[nodiscard]] virtual int caretColumn() const = 0;
    virtual void setCaret(int line, int column) = 0;
    [[nodiscard]] virtual bool hasSelection() const = 0;
    virtual void setSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn) = 0;
    [[nodiscard]] virtual std::string selectedText() const = 0;
    // Drops the selection, leaving the caret at its end.
    virtual void collapseSelection() = 0;

    // Everything between begin and end is one undo step; calls nest.
    virtual void beginUndoStep() = 0;
    virtual void endUndoStep() = 0;
    virtual bool undo() = 0;
    virtual bool redo() = 0;

    [[nodiscard]] virtual bool isModified() const = 0;
    virtual void setModified(bool modified) = 0;

    [[nodiscard]] virtual LineEnding lineEnding() const = 0;
    virtual void setLineEnding(LineEnding ending) = 0;
};

// Groups the edits of one command into one undo step.
class UndoStep {
public:
    explicit UndoStep(TextDocument& doc) : m_doc(doc) { m_doc.beginUndoStep(); }
    ~UndoStep() { m_doc.endUndoStep(); }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    TextDocument& m_doc;
};

// Splits text into lines by LF or CR LF (the line model above), reporting which
// ending it met first (CR LF when there is no line end at all).
[[nodiscard]] std::vector<std::string> splitLines(std::string_view text, LineEnding* ending = nullptr);
// The records of a text as views into it: lines without their LF or CR LF; a
// final line end does not start another record.
[[nodiscard]] std::vector<std::string_view> SplitRecords(std::string_view text);
[[nodiscard]] std::string joinLines(const std::vector<std::string>& lines, LineEnding ending);
[[nodiscard]] inline std::string_view lineEndingText(LineEnding e) { return e == LineEnding::Lf ? "\n" : "\r\n"; }

} // namespace caldera

#pragma once

#include "entry/textdocument.h"

class QsciScintilla;

namespace caldera {

// The text-document seam over a QScintilla editor. The buffer holds single-byte
// text (code page 0): every byte is one column, lines are read straight from the
// editor's buffer without copying.
class ScintillaDocument : public TextDocument {
public:
    explicit ScintillaDocument(QsciScintilla& editor) : m_editor(editor) {}

    [[nodiscard]] int lineCount() const override;
    [[nodiscard]] std::string_view line(int k) const override;
    void insertLines(int before, const std::vector<std::string>& lines) override;
    void deleteLines(int first, int count) override;
    void replaceLines(int first, int count, const std::vector<std::string>& lines) override;
    [[nodiscard]] std::string text() const override;
    void setText(std::string_view text) override;

    [[nodiscard]] int caretLine() const override;
    [[nodiscard]] int caretColumn() const override;
    void setCaret(int line, int column) override;
    [[nodiscard]] bool hasSelection() const override;
    void setSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn) override;
    [[nodiscard]] std::string selectedText() const override;
    void collapseSelection() override;

    void beginUndoStep() override;
    void endUndoStep() override;
    bool undo() override;
    bool redo() override;

    [[nodiscard]] bool isModified() const override;
    void setModified(bool modified) override;
    [[nodiscard]] LineEnding lineEnding() const override { return m_ending; }
    void setLineEnding(LineEnding ending) override;

    // Position (0-based byte offset) of line k, column c (both 1-based), clamped
    // to the line.
    [[nodiscard]] long position(int line, int column) const;
    [[nodiscard]] int textLength() const;

private:
    long send(unsigned msg, unsigned long w = 0, long l = 0) const;
    void replaceRange(long start, long end, std::string_view bytes);
    [[nodiscard]] std::string joined(const std::vector<std::string>& lines) const;

    QsciScintilla& m_editor;
    LineEnding m_ending = LineEnding::CrLf;
    bool m_forcedModified = false;
};

} // namespace caldera

#pragma once

#include "entry/textdocument.h"

#include <cstddef>

namespace caldera {

// A TextDocument held in memory, with snapshot undo: used by tests and the
// command-line tools.
class MemoryDocument : public TextDocument {
public:
    MemoryDocument();
    explicit MemoryDocument(std::string_view text);

    [[nodiscard]] int lineCount() const override { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] std::string_view line(int k) const override;
    void insertLines(int before, const std::vector<std::string>& lines) override;
    void deleteLines(int first, int count) override;
    void replaceLines(int first, int count, const std::vector<std::string>& lines) override;
    [[nodiscard]] std::string text() const override;
    void setText(std::string_view text) override;

    [[nodiscard]] int caretLine() const override { return m_caretLine; }
    [[nodiscard]] int caretColumn() const override { return m_caretColumn; }
    void setCaret(int line, int column) override;
    [[nodiscard]] bool hasSelection() const override;
    void setSelection(int anchorLine, int anchorColumn, int caretLine, int caretColumn) override;
    [[nodiscard]] std::string selectedText() const override;
    void collapseSelection() override;

    void beginUndoStep() override;
    void endUndoStep() override;
    bool undo() override;
    bool redo() override;

    // As in the editor: modified when marked so, or when the undo history is
    // not where it was at the last save.
    [[nodiscard]] bool isModified() const override
    {
        return m_forcedModified || static_cast<std::ptrdiff_t>(m_undo.size()) != m_savePoint;
    }
    void setModified(bool modified) override;
    [[nodiscard]] LineEnding lineEnding() const override { return m_ending; }
    void setLineEnding(LineEnding ending) override { m_ending = ending; }

    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    // Number of edits made (each insert/delete/replace call counts one).
    [[nodiscard]] int editCount() const { return m_editCount; }

private:
    struct Snapshot {
        std::vector<std::string> lines;
        int caretLine, caretColumn;
    };
    void aboutToEdit();
    void clampCaret();

    std::vector<std::string> m_lines;
    LineEnding m_ending = LineEnding::CrLf;
    int m_caretLine = 1, m_caretColumn = 1;
    int m_anchorLine = 1, m_anchorColumn = 1;
    bool m_forcedModified = false;
    std::ptrdiff_t m_savePoint = 0; // undo depth at the last save, -1 once it cannot come back
    int m_undoDepth = 0;
    bool m_stepSaved = false;
    int m_editCount = 0;
    std::vector<Snapshot> m_undo, m_redo;
};

} // namespace caldera

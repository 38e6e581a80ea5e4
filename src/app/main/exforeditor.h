#pragma once

#include "main/scintilladocument.h"

#include <Qsci/qsciscintilla.h>

namespace caldera {

// The text editor of one document: fixed-pitch font, tab stops every 11
// columns, edge lines at the end of the text and of the record. Its text is
// reached by core code through document().
class ExforEditor : public QsciScintilla {
    Q_OBJECT
public:
    explicit ExforEditor(QWidget* parent = nullptr);

    [[nodiscard]] ScintillaDocument& document() { return m_doc; }
    [[nodiscard]] const ScintillaDocument& document() const { return m_doc; }

    // Loads bytes as the unmodified text, with an empty undo history.
    void loadText(std::string_view bytes);
    // The family falls back to Liberation Mono when it is not installed.
    void applyFont(const QString& family, int pointSize);
    // Column of the caret as shown, tabs expanded (1-based).
    [[nodiscard]] int displayColumn() const;
    [[nodiscard]] bool hasText() const { return length() > 0; }
    // Pastes the clipboard as one undo step; the pasted lines take their
    // display form (tabs expanded to the 11-column stops, at most 1024
    // characters).
    void pasteExpanded();
    [[nodiscard]] int textLeft() const;
    [[nodiscard]] int charWidth() const;

signals:
    void clicked();
    void doubleClicked();
    void contextMenuRequested(const QPoint& globalPos);

protected:
    void contextMenuEvent(QContextMenuEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    ScintillaDocument m_doc;
};

// The family used for a wanted editor font family.
[[nodiscard]] QString EditorFontFamily(const QString& wanted);

} // namespace caldera

#pragma once

#include "live/styleanchors.h"

#include <Qsci/qscilexercustom.h>

#include <cstdint>
#include <string>
#include <vector>

namespace caldera {

struct StylePalette;

// Colours EXFOR records in an editor by the rules of the core. Only the lines
// the editor shows and the lines an edit changes are coloured: when the editor
// asks for a range that starts above the shown lines, the lines above stay as
// they are and are coloured when they come into view. The state of the first
// shown line comes from the anchors, which follow every edit.
class ExforLexer : public QsciLexerCustom {
    Q_OBJECT
public:
    // Attaches itself to `editor` (its parent) and reads the anchors of its text.
    explicit ExforLexer(QsciScintilla* editor);
    ~ExforLexer() override;

    [[nodiscard]] const char* language() const override { return "EXFOR"; }
    [[nodiscard]] QString description(int style) const override;
    void styleText(int start, int end) override;

    // Colours for the editor's background, in the editor's font.
    void applyPalette(const StylePalette& palette, const QFont& font);

    // Lines coloured since the lexer was made (for measurements and tests).
    [[nodiscard]] long long styledLines() const { return m_styledLines; }
    [[nodiscard]] const StyleAnchors& anchors() const { return m_anchors; }

private:
    void onModified(int position, int type, int linesAdded);
    long send(unsigned msg, unsigned long w = 0, long l = 0) const;
    // Columns 1-22 of a line (1-based): all an anchor needs.
    std::string_view head(int line);

    QsciScintilla* m_editor;
    StyleAnchors m_anchors;
    std::vector<std::uint8_t> m_styles;
    std::vector<std::string_view> m_block;
    std::string m_head;
    long long m_styledLines = 0;
};

} // namespace caldera

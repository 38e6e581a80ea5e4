/*
 * Sets up a QScintilla editor for single-byte, fixed-pitch record text and adds a paste that
 * rewrites the pasted lines into their display form. The constructor fixes encoding, tabs,
 * margins, edge columns and scrolling. It also unbinds the undo, clipboard and select-all keys so
 * they go to the window instead, and turns Scintilla's double-click into a signal. Loading and
 * line edits go through m_doc, the ScintillaDocument bound to this widget, while caret and
 * geometry queries go straight to Scintilla. Right-click and mouse release become signals for the
 * window to handle.
 */
#include "main/exforeditor.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscilexer.h>

#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontMetrics>

namespace caldera {

namespace {
const QColor kRulerGreen(0xC0, 0xDC, 0xC0); // money green
constexpr size_t kMaxDisplayLine = 1024;
constexpr unsigned long kMargins = 5;
} // namespace

// Returns the wanted family only when the font database knows it; otherwise it returns the fixed
// fallback, so an uninstalled choice still ends up as a named monospaced family.
QString EditorFontFamily(const QString& wanted)
{
    if (QFontDatabase::hasFamily(wanted))
        return wanted;
    return QStringLiteral("Liberation Mono");
}

ExforEditor::ExforEditor(QWidget* parent) : QsciScintilla(parent), m_doc(*this)
{
    // UTF-8 off and code page 0 make Scintilla treat each byte as one character, so columns count
    // bytes of the record text.
    setUtf8(false);
    SendScintilla(SCI_SETCODEPAGE, 0);
    setTabWidth(kTabStop);
    setIndentationsUseTabs(true);
    setAutoIndent(false);
    // The first three margins are hidden and the text starts two pixels from the left edge;
    // textLeft() reads these values back when locating text on screen.
    setMarginWidth(0, 0);
    setMarginWidth(1, 0);
    setMarginWidth(2, 0);
    SendScintilla(SCI_SETMARGINLEFT, 0, 2);
    setWrapMode(WrapNone);
    setEdgeMode(EdgeMultipleLines);
    addEdgeColumn(kTextLast, kRulerGreen);
    addEdgeColumn(kRecordWidth, kRulerGreen);
    setCaretLineVisible(false);
    // The horizontal scroll range starts at one pixel and, with tracking on, grows to the widest
    // line drawn, so short documents get no needless scroll bar.
    SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
    SendScintilla(SCI_SETSCROLLWIDTH, 1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    applyFont(QStringLiteral("Courier New"), 10);
    // These keys belong to the window's commands (which refresh the tree and
    // expand pasted tabs), so the editor must not take them itself.
    const QKeyCombination taken[] = {Qt::CTRL | Qt::Key_Z,      Qt::CTRL | Qt::Key_Y,      Qt::CTRL | Qt::Key_X,
                                     Qt::CTRL | Qt::Key_C,      Qt::CTRL | Qt::Key_V,      Qt::SHIFT | Qt::Key_Delete,
                                     Qt::CTRL | Qt::Key_Insert, Qt::SHIFT | Qt::Key_Insert, Qt::CTRL | Qt::Key_Delete,
                                     Qt::CTRL | Qt::Key_A,      Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
    // Every binding, primary or alternate, that equals a taken key is set to 0, which leaves that
    // Scintilla command without the key so the editor no longer consumes it.
    for (QsciCommand* cmd : standardCommands()->commands()) {
        for (const QKeyCombination combination : taken) {
            const int key = combination.toCombined();
            if (cmd->key() == key)
                cmd->setKey(0);
            if (cmd->alternateKey() == key)
                cmd->setAlternateKey(0);
        }
    }
    // The position, line and modifier arguments are dropped; listeners only learn that a
    // double-click happened.
    connect(this, &QsciScintillaBase::SCN_DOUBLECLICK, this, [this](int, int, int) { emit doubleClicked(); });
}

void ExforEditor::loadText(std::string_view bytes)
{
    // The undo buffer is emptied after the text is set, so the load itself cannot be undone, and
    // the modified flag is cleared only once the text is in place.
    m_doc.setText(bytes);
    SendScintilla(SCI_EMPTYUNDOBUFFER);
    m_doc.setModified(false);
    SendScintilla(SCI_GOTOPOS, 0);
}

void ExforEditor::applyFont(const QString& family, int pointSize)
{
    // A non-positive size falls back to 10 points; e.g. applyFont(family, 0) gives the resolved
    // family at 10.
    QFont f(EditorFontFamily(family), pointSize > 0 ? pointSize : 10);
    f.setFixedPitch(true);
    f.setStyleHint(QFont::TypeWriter);
    setFont(f);
    // The font also goes straight into Scintilla's default style, with the family as Latin-1
    // bytes; charWidth() measures that style.
    SendScintilla(SCI_STYLESETFONT, static_cast<uintptr_t>(STYLE_DEFAULT), f.family().toLatin1().constData());
    SendScintilla(SCI_STYLESETSIZE, static_cast<unsigned long>(STYLE_DEFAULT), static_cast<long>(f.pointSize()));
    // With a colouring lexer the styles keep their colours and take the font;
    // clearing them would drop the colours.
    if (QsciLexer* lx = lexer()) {
        lx->setDefaultFont(f);
        lx->setFont(f, -1);
    } else {
        // Without a lexer, SCI_STYLECLEARALL copies the default style to every style, so all text
        // takes the new font.
        SendScintilla(SCI_STYLECLEARALL);
    }
}

void ExforEditor::pasteExpanded()
{
    TextDocument& doc = m_doc;
    // The step is opened before paste(), so the paste and the line rewrite below undo together.
    UndoStep step(doc);
    const long selStart = SendScintilla(SCI_GETSELECTIONSTART);
    const int from = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, selStart)) + 1;
    paste();
    const int to = doc.caretLine();
    // The caret's display column is read before any rewrite, so the caret can return to the same
    // column after tabs are expanded.
    const int column = displayColumn();
    // The caret's line is included, so a paste within one line is expanded too.
    std::vector<std::string> lines;
    bool changed = false;
    for (int k = from; k <= to; ++k) {
        const std::string_view old = doc.line(k);
        std::string d = DisplayForm(old);
        // Truncation comes before the empty check, and an empty display form keeps the line's
        // original bytes.
        if (d.size() > kMaxDisplayLine)
            d.resize(kMaxDisplayLine);
        if (d.empty())
            d = std::string(old);
        // When every line is already in display form, changed stays false; nothing is replaced and
        // the caret stays where paste() left it.
        changed = changed || d != old;
        lines.push_back(std::move(d));
    }
    if (changed) {
        doc.replaceLines(from, to - from + 1, lines);
        // to - 1 and column - 1 turn the 1-based line and column into Scintilla's 0-based ones;
        // SCI_FINDCOLUMN counts tabs by display width and stops at the line end when the column
        // lies beyond it.
        SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_FINDCOLUMN, to - 1, column - 1));
    }
}

int ExforEditor::displayColumn() const
{
    // SCI_GETCOLUMN counts from 0 with tabs expanded, hence the +1.
    return static_cast<int>(SendScintilla(SCI_GETCOLUMN, SendScintilla(SCI_GETCURRENTPOS))) + 1;
}

int ExforEditor::charWidth() const
{
    // Pixel width of "0" in the default style, used as the width of one character of the
    // fixed-pitch font.
    return static_cast<int>(SendScintilla(SCI_TEXTWIDTH, static_cast<uintptr_t>(STYLE_DEFAULT), "0"));
}

int ExforEditor::textLeft() const
{
    // The margins (the live check's markers) stand left of the text.
    long left = SendScintilla(SCI_GETMARGINLEFT);
    // Adds margins 0 to 4 to the left padding; a margin of width 0 adds nothing.
    for (unsigned long m = 0; m < kMargins; ++m)
        left += SendScintilla(SCI_GETMARGINWIDTHN, m);
    return static_cast<int>(left);
}

void ExforEditor::contextMenuEvent(QContextMenuEvent* e)
{
    // The base handler is not called, so Scintilla's own context menu never appears; the window
    // gets the screen position instead.
    emit contextMenuRequested(e->globalPos());
    e->accept();
}

void ExforEditor::mouseReleaseEvent(QMouseEvent* e)
{
    // The base handler runs first so the caret and selection are already updated when clicked() is
    // emitted.
    QsciScintilla::mouseReleaseEvent(e);
    emit clicked();
}

} // namespace caldera

/*
 * Implements the shared keyword text editor. Most operations make one round trip: model() turns
 * the editor's text and caret into a KeywordText, the operation changes that copy, and showText()
 * writes the result back and restores the caret. showText either replaces the text as one undoable
 * step or resets the editor, which drops the undo history; code insertions take the reset. The
 * spell-check function is one process-wide value shared by every frame. The buttons and pop-up
 * menu items are enabled from the current text and selection.
 */
#include "keywords/keywordtextframe.h"

#include "keywords/latin1text.h"
#include "keywords/symbolicon.h"
#include "workspace/caretinsert.h"
#include "main/caseformatdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace caldera {

namespace {

// A function-local static, so the single spell-check hook is shared by all frames and exists
// before any frame is built.
KeywordTextFrame::SpellCheckFn& spellCheckFn()
{
    static KeywordTextFrame::SpellCheckFn fn;
    return fn;
}

QFont FrameFont()
{
    // Courier New 10 pt is preferred. When that family is not installed Liberation Mono is used,
    // and the TypeWriter hint asks for a fixed-pitch font if neither exists.
    QFont f(QStringLiteral("Courier New"), 10);
    if (!QFontDatabase::families().contains(QStringLiteral("Courier New")))
        f.setFamily(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::TypeWriter);
    return f;
}

} // namespace

KeywordTextFrame::KeywordTextFrame(QWidget* parent)
    : QWidget(parent), m_label(new QLabel(this)), m_edit(new QPlainTextEdit(this)),
      m_regime(new QGroupBox(QStringLiteral("Text Input Regime"), this)),
      m_compressRegime(new QRadioButton(QStringLiteral("Compress"), m_regime)),
      m_userRegime(new QRadioButton(QStringLiteral("User's Format"), m_regime)),
      m_clear(new QPushButton(QStringLiteral("Clear"), this)),
      m_compress(new QPushButton(QStringLiteral("Compress"), this)),
      m_spell(new QPushButton(QStringLiteral("Spell Check"), this)), m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("KeywordTextFrame"));
    m_edit->setObjectName(QStringLiteral("TextEdt"));
    m_edit->setFont(FrameFont());
    m_edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The editor's own context menu is replaced by m_menu, which showMenu fills in and pops up.
    m_edit->setContextMenuPolicy(Qt::CustomContextMenu);
    // Tab moves focus instead of putting a tab character into the keyword text.
    m_edit->setTabChangesFocus(true);
    m_clear->setToolTip(QStringLiteral("Clear edit field"));
    m_compress->setToolTip(QStringLiteral("Compress information according to EXFOR rules"));
    m_spell->setToolTip(QStringLiteral("Checking of input information"));
    m_clear->setAutoDefault(false);
    m_compress->setAutoDefault(false);
    m_spell->setAutoDefault(false);
    // The button appears only when a spell-check function is set; a frame built before
    // setSpellCheck keeps it hidden until setUp runs.
    m_spell->setVisible(static_cast<bool>(spellCheckFn()));
    m_compressRegime->setChecked(true);

    auto* regimeLayout = new QHBoxLayout(m_regime);
    regimeLayout->addWidget(m_compressRegime);
    regimeLayout->addWidget(m_userRegime);
    m_regime->setVisible(false);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_clear);
    buttons->addWidget(m_compress);
    buttons->addWidget(m_spell);
    buttons->addStretch();
    buttons->addWidget(m_regime);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    layout->addWidget(m_edit, 1);
    layout->addLayout(buttons);

    m_menuCompress = m_menu->addAction(QStringLiteral("Compress"), this, &KeywordTextFrame::compress);
    m_menuCase = m_menu->addAction(QStringLiteral("Case Format..."), this, &KeywordTextFrame::caseFormat);
    QMenu* sub = m_menu->addMenu(QStringLiteral("Substitute"));
    // Adds one icon-only action per entry of kSymbolTable; index k selects both the icon and the
    // inserted word.
    for (int k = 0; k < static_cast<int>(kSymbolTable.size()); ++k) {
        const auto word = kSymbolTable[static_cast<std::size_t>(k)];
        const QString w = QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        // Drawn as the symbol; the word it inserts is the hint.
        QAction* a = sub->addAction(SymbolIcon(k), QString(), this, [this, w] { substitute(w); });
        a->setToolTip(w);
    }
    sub->setToolTipsVisible(true);
    m_menu->addSeparator();
    m_menuCopy = m_menu->addAction(QStringLiteral("Copy"), m_edit, &QPlainTextEdit::copy);
    m_menuCut = m_menu->addAction(QStringLiteral("Cut"), m_edit, &QPlainTextEdit::cut);
    m_menuPaste = m_menu->addAction(QStringLiteral("Paste"), this, &KeywordTextFrame::pasteInLine);
    m_menu->addSeparator();
    m_menuClear = m_menu->addAction(QStringLiteral("Clear"), this, &KeywordTextFrame::clear);
    m_menuUndo = m_menu->addAction(QStringLiteral("Undo"), m_edit, &QPlainTextEdit::undo);

    connect(m_clear, &QPushButton::clicked, this, &KeywordTextFrame::clear);
    connect(m_compress, &QPushButton::clicked, this, &KeywordTextFrame::compress);
    connect(m_spell, &QPushButton::clicked, this, &KeywordTextFrame::spellCheck);
    connect(m_edit, &QPlainTextEdit::customContextMenuRequested, this, &KeywordTextFrame::showMenu);
    // Every text change refreshes the buttons before listeners are told.
    connect(m_edit, &QPlainTextEdit::textChanged, this, [this] {
        updateButtons();
        emit textChanged();
    });
    updateButtons();
}

void KeywordTextFrame::setLabel(const QString& label)
{
    m_label->setText(label);
}

QString KeywordTextFrame::label() const
{
    return m_label->text();
}

void KeywordTextFrame::setUp(bool hideSpellCheck)
{
    setFrameEnabled(true);
    m_compressRegime->setChecked(true);
    m_regime->setVisible(false);
    // The shared function is checked again here because it may have been set after this frame was
    // built.
    m_spell->setVisible(!hideSpellCheck && spellCheckFn());
}

void KeywordTextFrame::setSpellCheck(SpellCheckFn fn)
{
    spellCheckFn() = std::move(fn);
}

void KeywordTextFrame::spellCheck()
{
    if (!spellCheckFn())
        return;
    KeywordText t = model();
    // A false result means nothing was checked, so the text and caret are left as they are.
    if (!spellCheckFn()(t))
        return;
    showText(t, true);
    m_edit->setFocus();
}

void KeywordTextFrame::setRegimeVisible(bool visible)
{
    m_regime->setVisible(visible);
}

void KeywordTextFrame::setFrameEnabled(bool on)
{
    m_enabled = on;
    m_label->setEnabled(on);
    m_edit->setEnabled(on);
    updateButtons();
}

bool KeywordTextFrame::isUserFormat() const
{
    return m_userRegime->isChecked();
}

void KeywordTextFrame::setUserFormat(bool on)
{
    (on ? m_userRegime : m_compressRegime)->setChecked(true);
}

std::vector<std::string> KeywordTextFrame::lines() const
{
    QString text = m_edit->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList parts = text.split(QLatin1Char('\n'));
    // Drops one trailing empty part so a final newline adds no line: A, newline, B, newline gives
    // the lines A and B, while a text of only a newline gives one empty line.
    if (parts.size() > 1 && parts.back().isEmpty())
        parts.removeLast();
    return Latin1Lines(parts);
}

void KeywordTextFrame::setLines(const std::vector<std::string>& lines)
{
    m_edit->setPlainText(FromLatin1Lines(lines).join(QLatin1Char('\n')));
}

bool KeywordTextFrame::hasText() const
{
    return !m_edit->toPlainText().trimmed().isEmpty();
}

KeywordText KeywordTextFrame::model() const
{
    KeywordText t(Latin1(m_label->text()));
    t.setSpaceInAuthorList(m_spaceInAuthorList);
    t.setLines(lines());
    const QTextCursor c = m_edit->textCursor();
    // The caret is stored 1-based, so the start of the first line is (1, 1).
    t.setCursor(c.blockNumber() + 1, c.positionInBlock() + 1);
    return t;
}

void KeywordTextFrame::showText(const KeywordText& text, bool keepUndo)
{
    const QString joined = FromLatin1Lines(text.lines()).join(QLatin1Char('\n'));
    // Replacing through a cursor that selects the whole document is a single undo step, whereas
    // setPlainText clears the undo history.
    if (keepUndo) {
        QTextCursor all(m_edit->document());
        all.select(QTextCursor::Document);
        all.insertText(joined);
    } else {
        m_edit->setPlainText(joined);
    }
    // cursorLine is 1-based; a line past the end gives an invalid block, and the caret stays
    // wherever the replacement left it.
    const QTextBlock block = m_edit->document()->findBlockByNumber(text.cursorLine() - 1);
    if (block.isValid()) {
        QTextCursor c(block);
        // The column is clamped to the block length minus its separator: for the line ABC (length
        // 4) and column 10 the move is min(9, 3) = 3, just after the C.
        c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                       std::min(text.cursorColumn() - 1, block.length() - 1));
        m_edit->setTextCursor(c);
    }
}

bool KeywordTextFrame::edit(const std::function<bool(KeywordText&)>& op, bool codeAdded)
{
    KeywordText t = model();
    // When the operation reports no change, nothing is redrawn and the undo history is untouched.
    if (!op(t))
        return false;
    // codeAdded selects the reset path, so the undo history ends at the added code.
    showText(t, !codeAdded);
    return true;
}

bool KeywordTextFrame::addCodeLine(const std::string& code, Prompter& prompter)
{
    KeywordText t = model();
    if (!t.addCodeLine(code, prompter))
        return false;
    // As with edit() and codeAdded, adding a code line resets the undo history.
    showText(t, false);
    return true;
}

bool KeywordTextFrame::addCodeToString(const std::string& code, Prompter& prompter)
{
    KeywordText t = model();
    if (!t.addCodeToString(code, prompter))
        return false;
    showText(t, false);
    return true;
}

void KeywordTextFrame::appendToLastLine(const std::string& text, bool commaFlag, bool parenthesisFlag)
{
    KeywordText t = model();
    t.appendToLastLine(text, commaFlag, parenthesisFlag);
    showText(t, true);
}

void KeywordTextFrame::insertAtCursor(const std::string& text)
{
    // Deleting the selection first leaves the editor's caret at the selection's start, which
    // model() then reads as the insertion point.
    m_edit->textCursor().removeSelectedText();
    KeywordText t = model();
    t.insertAtCursor(text);
    showText(t, true);
}

void KeywordTextFrame::addLine(const std::string& text)
{
    KeywordText t = model();
    t.addLine(text);
    showText(t, true);
}

void KeywordTextFrame::compress()
{
    KeywordText t = model();
    t.compress();
    showText(t, true);
}

void KeywordTextFrame::deleteFootnoteDigits()
{
    KeywordText t = model();
    t.deleteFootnoteDigits();
    showText(t, true);
}

void KeywordTextFrame::deleteFootnoteLetters()
{
    KeywordText t = model();
    t.deleteFootnoteLetters();
    showText(t, true);
}

void KeywordTextFrame::clear()
{
    KeywordText t = model();
    t.clear();
    showText(t, true);
}

void KeywordTextFrame::updateButtons()
{
    // Unlike hasText(), whitespace-only text counts here, so the buttons stay enabled for it; all
    // three also need the frame to be enabled.
    const bool any = !m_edit->toPlainText().isEmpty();
    m_clear->setEnabled(m_enabled && any);
    m_compress->setEnabled(m_enabled && any);
    m_spell->setEnabled(m_enabled && any);
}

void KeywordTextFrame::showMenu(const QPoint& pos)
{
    const bool any = !m_edit->toPlainText().isEmpty();
    const bool selection = m_edit->textCursor().hasSelection();
    m_menuCompress->setEnabled(any);
    m_menuCase->setEnabled(selection);
    m_menuCopy->setEnabled(selection);
    m_menuCut->setEnabled(selection);
    m_menuPaste->setEnabled(!QApplication::clipboard()->text().isEmpty());
    m_menuClear->setEnabled(any);
    // Undo is offered only while there is text and the document has undo steps.
    m_menuUndo->setEnabled(any && m_edit->document()->isUndoAvailable());
    // pos comes in viewport coordinates, as customContextMenuRequested reports it for a scroll
    // area, so it is mapped from the viewport.
    m_menu->popup(m_edit->viewport()->mapToGlobal(pos));
}

void KeywordTextFrame::substitute(const QString& word)
{
    QTextCursor c = m_edit->textCursor();
    const int at = c.selectionStart();
    // insertText replaces any selection. Moving back to the old selection start leaves the caret
    // before the inserted word: replacing positions 5 to 8 ends with the caret at 5.
    c.insertText(word);
    c.setPosition(at);
    m_edit->setTextCursor(c);
}

void KeywordTextFrame::caseFormat()
{
    QTextCursor c = m_edit->textCursor();
    if (!c.hasSelection())
        return;
    // When Ask yields no format, the selection is left unchanged.
    const auto format = CaseFormatDialog::Ask(this);
    if (!format)
        return;
    // The selection's paragraph separators are line breaks here.
    QString selected = c.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    c.insertText(FromLatin1(FormatCase(Latin1(selected), *format)));
}

void KeywordTextFrame::pasteInLine()
{
    QString text = QApplication::clipboard()->text();
    // CRLF pairs are replaced before lone LFs so each line break becomes exactly one space: a,
    // CRLF, b gives "a b".
    text.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    m_edit->textCursor().insertText(text);
}

} // namespace caldera

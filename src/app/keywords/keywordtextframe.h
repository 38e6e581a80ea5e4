#pragma once

#include "keywords/keywordtext.h"

#include <QStringList>
#include <QWidget>

#include <functional>

#include <string>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caldera {

class Prompter;

// The keyword text frame every composer collects its text in: a label, the
// text, "Clear", "Compress" and "Spell Check", the text input regime, and a
// pop-up menu of editing tools. The operations composers fill it with run on
// KeywordText and are shown again here.
class KeywordTextFrame : public QWidget {
    Q_OBJECT
public:
    explicit KeywordTextFrame(QWidget* parent = nullptr);

    void setLabel(const QString& label);
    [[nodiscard]] QString label() const;
    // Enables the frame, sets the regime to "Compress", hides the regime
    // choice, and hides "Spell Check" when asked.
    void setUp(bool hideSpellCheck);
    void setRegimeVisible(bool visible);
    void setFrameEnabled(bool on);
    [[nodiscard]] bool isUserFormat() const;
    void setUserFormat(bool on);
    // Setting "Use space in author list" for this frame's compressions.
    void setSpaceInAuthorList(bool on) { m_spaceInAuthorList = on; }

    // The text as lines (single-byte); an empty text has none.
    [[nodiscard]] std::vector<std::string> lines() const;
    void setLines(const std::vector<std::string>& lines);
    [[nodiscard]] bool hasText() const;

    bool addCodeLine(const std::string& code, Prompter& prompter);
    bool addCodeToString(const std::string& code, Prompter& prompter);
    void appendToLastLine(const std::string& text, bool commaFlag, bool parenthesisFlag);
    void insertAtCursor(const std::string& text);
    void addLine(const std::string& text);
    // Runs a composer's operation on the text (cursor included) and shows the
    // result when it reports a change; a code added clears the undo history.
    bool edit(const std::function<bool(KeywordText&)>& op, bool codeAdded = false);
    void compress();
    void deleteFootnoteDigits();
    void deleteFootnoteLetters();
    void clear();

    [[nodiscard]] QPlainTextEdit* editor() const { return m_edit; }
    [[nodiscard]] QPushButton* clearButton() const { return m_clear; }
    [[nodiscard]] QPushButton* compressButton() const { return m_compress; }
    [[nodiscard]] QPushButton* spellButton() const { return m_spell; }

    // What "Spell Check" runs on the frame's text (set by the spell-check
    // hookup; false when nothing was checked). Without it the button stays away.
    using SpellCheckFn = std::function<bool(KeywordText&)>;
    static void setSpellCheck(SpellCheckFn fn);
    // "Spell Check": the text checked word by word, the cursor to the start.
    void spellCheck();
    [[nodiscard]] QMenu* popupMenu() const { return m_menu; }

signals:
    void textChanged();

private:
    [[nodiscard]] KeywordText model() const;
    void showText(const KeywordText& text, bool keepUndo);
    void updateButtons();
    void showMenu(const QPoint& pos);
    void substitute(const QString& word);
    void caseFormat();
    void pasteInLine();

    QLabel* m_label;
    QPlainTextEdit* m_edit;
    QGroupBox* m_regime;
    QRadioButton* m_compressRegime;
    QRadioButton* m_userRegime;
    QPushButton* m_clear;
    QPushButton* m_compress;
    QPushButton* m_spell;
    QMenu* m_menu;
    QAction* m_menuCompress;
    QAction* m_menuCase;
    QAction* m_menuCopy;
    QAction* m_menuCut;
    QAction* m_menuPaste;
    QAction* m_menuClear;
    QAction* m_menuUndo;
    bool m_spaceInAuthorList = false;
    bool m_enabled = true;
};

} // namespace caldera

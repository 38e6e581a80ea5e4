#pragma once

#include "spell/spellcheck.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace caldera {

// "Spell Checker": the unknown word, the speller's choices and the
// replacement; "Replace", "Ignore" or "Cancel". One dialog serves a whole
// check: each ask() fills it and shows it modally.
class SpellCheckDialog : public QDialog, public SpellAsker {
    Q_OBJECT
public:
    explicit SpellCheckDialog(QWidget* parent = nullptr);

    SpellReply ask(const std::string& word, const std::vector<std::string>& choices) override;
    // Fills the controls as ask() does, without showing the dialog.
    void fill(const std::string& word, const std::vector<std::string>& choices);

    [[nodiscard]] QLineEdit* wordEdit() const { return m_word; }
    [[nodiscard]] QListWidget* choiceList() const { return m_choices; }
    [[nodiscard]] QLineEdit* replacementEdit() const { return m_replacement; }
    [[nodiscard]] QPushButton* replaceButton() const { return m_replace; }
    [[nodiscard]] QPushButton* ignoreButton() const { return m_ignore; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

private:
    QLineEdit* m_word;
    QListWidget* m_choices;
    QLineEdit* m_replacement;
    QPushButton* m_replace;
    QPushButton* m_ignore;
    QPushButton* m_cancel;
};

} // namespace caldera

/*
 * Declares the Find and Replace Text dialogs. Each returns a search text, SearchOptions and an
 * origin choice, and Replace also returns the replacement text. Both keep raw pointers to child
 * widgets that the dialog owns through Qt parenting.
 */
#pragma once

#include "workspace/textsearch.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace caldera {

// "Find": the search text and options.
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(const QString& text, const SearchOptions& options, QWidget* parent = nullptr);
    [[nodiscard]] QString text() const;
    [[nodiscard]] SearchOptions options() const;
    [[nodiscard]] bool entireScope() const;
    // These accessors hand out dialog-owned widgets so callers can fill or inspect them directly;
    // the pointers live only as long as the dialog.
    [[nodiscard]] QLineEdit* textEdit() const { return m_text; }
    [[nodiscard]] QRadioButton* upButton() const { return m_up; }
    [[nodiscard]] QRadioButton* entireScopeButton() const { return m_entire; }
    [[nodiscard]] QCheckBox* globalBox() const { return m_global; }

private:
    QLineEdit* m_text;
    // Down is not exposed, since its state is the opposite of Up's within their exclusive pair.
    QRadioButton* m_down;
    QRadioButton* m_up;
    QCheckBox* m_case;
    QCheckBox* m_global;
    QCheckBox* m_words;
    QRadioButton* m_fromCursor;
    QRadioButton* m_entire;
};

// "Replace Text": find and replacement texts and options.
class ReplaceDialog : public QDialog {
    Q_OBJECT
public:
    ReplaceDialog(const QString& text, const SearchOptions& options, QWidget* parent = nullptr);
    [[nodiscard]] QString text() const;
    [[nodiscard]] QString replacement() const;
    [[nodiscard]] SearchOptions options() const;
    [[nodiscard]] bool entireScope() const;
    [[nodiscard]] QLineEdit* textEdit() const { return m_text; }
    [[nodiscard]] QLineEdit* replacementEdit() const { return m_replacement; }
    [[nodiscard]] QCheckBox* globalBox() const { return m_global; }
    [[nodiscard]] QRadioButton* entireScopeButton() const { return m_entire; }

private:
    QLineEdit* m_text;
    // The replacement field starts empty; only the find text is seeded.
    QLineEdit* m_replacement;
    QCheckBox* m_case;
    QCheckBox* m_words;
    QCheckBox* m_global;
    QRadioButton* m_down;
    QRadioButton* m_up;
    QRadioButton* m_fromCursor;
    QRadioButton* m_entire;
};

} // namespace caldera

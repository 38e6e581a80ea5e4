#pragma once

#include "entry/treedelete.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace caldera {

// "Confirm Deletion" of the tree's "Delete...": the question and, for
// sections, "Replace by" + the NO record (checked at first).
class ConfirmDeletionDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmDeletionDialog(const DeleteQuestion& question, QWidget* parent = nullptr);

    [[nodiscard]] bool replace() const;
    [[nodiscard]] QLabel* label() const { return m_label; }
    [[nodiscard]] QCheckBox* replaceBox() const { return m_replace; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    // Nothing for Cancel, else the state of "Replace by".
    [[nodiscard]] static std::optional<bool> Ask(QWidget* parent, const DeleteQuestion& question);

private:
    QLabel* m_label;
    QCheckBox* m_replace;
    QPushButton* m_ok;
};

} // namespace caldera

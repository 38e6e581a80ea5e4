#pragma once

#include "edit/statustoeach.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace caldera {

// "Add STATUS to Each SUBENT with DATA": author, reference and a grid with one
// row per subentry after the first (SUBENTRY, CODE, #TABLE (FIG.)).
class StatusToEachDialog : public QDialog {
    Q_OBJECT
public:
    explicit StatusToEachDialog(const StatusForm& form, QWidget* parent = nullptr);

    // The form as the user left it.
    [[nodiscard]] StatusForm form() const;

    [[nodiscard]] QLineEdit* authorEdit() const { return m_author; }
    [[nodiscard]] QLineEdit* referenceEdit() const { return m_reference; }
    [[nodiscard]] QComboBox* referenceList() const { return m_references; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    // The drop-down of the CODE cell of a row.
    [[nodiscard]] QComboBox* codeBox(int row) const;
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }

    // Edits the form; false for Cancel.
    static bool Ask(QWidget* parent, StatusForm& form);

private:
    StatusForm m_form;
    QLineEdit* m_author;
    QLineEdit* m_reference;
    QComboBox* m_references;
    QTableWidget* m_grid;
    QPushButton* m_ok;
};

} // namespace caldera

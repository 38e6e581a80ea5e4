#pragma once

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace caldera {

class DataTable;
class Prompter;

// "Options for DATA Validation": one row of limits per column, the flags as
// "YES"/"NO" drop-downs. "CHECK" takes them as the user's rules.
class ValidationOptionsDialog : public QDialog {
    Q_OBJECT
public:
    ValidationOptionsDialog(DataTable& table, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    [[nodiscard]] QPushButton* checkButton() const { return m_check; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    // The text of a cell, whether a drop-down or a value.
    [[nodiscard]] QString cellText(int row, int col) const;
    void setCellText(int row, int col, const QString& text);

private:
    void accept() override;

    DataTable& m_table;
    Prompter& m_prompter;
    QTableWidget* m_grid;
    QPushButton* m_check;
    QPushButton* m_cancel;
};

} // namespace caldera

#pragma once

#include <QDialog>

#include <string_view>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace caldera {

class Prompter;
class UpDownEdit;

// The small dialogs that ask how many rows or columns an operation takes: a
// label with the current row or column, a count with an up-down and, for the
// deletions, a box that takes everything to the end.
class CountDialog : public QDialog {
    Q_OBJECT
public:
    [[nodiscard]] UpDownEdit* countEdit() const { return m_count; }
    [[nodiscard]] QCheckBox* toEndBox() const { return m_toEnd; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] QLabel* currentLabel() const { return m_current; }
    [[nodiscard]] bool toEnd() const;
    // The count after OK; a typed non-integer counts as 0 where it is allowed.
    [[nodiscard]] int count() const;

protected:
    CountDialog(const QString& caption, const QString& current, const QString& group, const QString& toEndText,
              std::string_view wrongCountText, Prompter* prompter, QWidget* parent);
    void accept() override;

private:
    Prompter* m_prompter;
    std::string_view m_wrongCount;
    QLabel* m_current;
    QGroupBox* m_group;
    UpDownEdit* m_count;
    QCheckBox* m_toEnd = nullptr;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// "Add Rows", "Insert Rows", "Copy Row": one count, 1 to 1000.
class RowCountDialog : public CountDialog {
    Q_OBJECT
public:
    RowCountDialog(const QString& caption, const QString& current, const QString& group, QWidget* parent = nullptr);
};

// "Delete Rows": from the current row, up to the end of the table.
class DeleteRowsDialog : public CountDialog {
    Q_OBJECT
public:
    DeleteRowsDialog(int currentRow, int rows, Prompter& prompter, QWidget* parent = nullptr);
};

// "Delete Columns": from the current column, up to the last one.
class DeleteColumnsDialog : public CountDialog {
    Q_OBJECT
public:
    DeleteColumnsDialog(int currentColumn, int columns, Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace caldera

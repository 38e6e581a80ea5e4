/*
 * Declares the table's operation dialogs on a shared base that owns the OK and Cancel buttons and
 * puts a subclass's body above them. Column Value, Column Calculation and Paste each keep
 * references to the caller's DataTable and Prompter, so both must outlive the dialog. Each of
 * those three replaces accept privately, so a call to accept on the dialog reaches the subclass's
 * version. TableSortDialog stores no table; it reads the const table only while being built, and
 * its static Run takes the table and prompter for the sort itself.
 */
#pragma once

#include "datatable/calculation.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace caldera {

class DataTable;
class Prompter;
class UpDownEdit;
struct PrecisionOptions;

// OK and Cancel of the table's operation dialogs.
class TableOperationDialog : public QDialog {
    Q_OBJECT
public:
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

protected:
    // Protected, so the base is only ever built as part of one of the operation dialogs below.
    TableOperationDialog(const QString& caption, const char* name, QWidget* parent);
    // Puts the body above the buttons.
    void setBody(QLayout* body);

private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// "Column Value Set": a constant into a range of rows of one column.
class ColumnValueDialog : public TableOperationDialog {
    Q_OBJECT
public:
    // The table and prompter are bound by reference here and used later, not copied.
    ColumnValueDialog(DataTable& table, int currentColumn, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* columnBox() const { return m_column; }
    [[nodiscard]] QLineEdit* constantEdit() const { return m_constant; }
    [[nodiscard]] UpDownEdit* startEdit() const { return m_start; }
    [[nodiscard]] UpDownEdit* endEdit() const { return m_end; }

private:
    void accept() override;

    // References, not copies: the dialog acts on the caller's table, so the table must stay alive
    // as long as the dialog.
    DataTable& m_table;
    Prompter& m_prompter;
    QComboBox* m_column;
    QLineEdit* m_constant;
    UpDownEdit* m_start;
    UpDownEdit* m_end;
};

// "Calculations with columns": a result column from an argument column.
class ColumnCalculationDialog : public TableOperationDialog {
    Q_OBJECT
public:
    // working is kept by reference, so the caller's PrecisionOptions must outlive the dialog, and
    // any change the caller makes to it is seen later.
    ColumnCalculationDialog(DataTable& table, const PrecisionOptions& working, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* argumentBox() const { return m_argument; }
    [[nodiscard]] QComboBox* functionBox() const { return m_function; }
    [[nodiscard]] QLineEdit* constantEdit() const { return m_constant; }
    [[nodiscard]] QComboBox* resultBox() const { return m_result; }
    [[nodiscard]] QComboBox* baseBox() const { return m_base; }
    [[nodiscard]] QCheckBox* convertBox() const { return m_convert; }
    [[nodiscard]] QGroupBox* convertGroup() const { return m_convertGroup; }
    [[nodiscard]] QLabel* formulaLabel() const { return m_formula; }
    // No request is stored, so each call derives it from the dialog's state at that moment.
    [[nodiscard]] CalculationRequest request() const;

private:
    void accept() override;
    void sync();

    DataTable& m_table;
    const PrecisionOptions& m_working;
    Prompter& m_prompter;
    QComboBox* m_argument;
    QComboBox* m_function;
    QLabel* m_constantLabel;
    QLineEdit* m_constant;
    QComboBox* m_result;
    QGroupBox* m_convertGroup;
    QComboBox* m_base;
    QCheckBox* m_convert;
    QLabel* m_formula;
};

// "Paste ": clipboard lines split into the table.
class PasteDialog : public TableOperationDialog {
    Q_OBJECT
public:
    // The clipboard text is passed in, not read here, so the caller decides what is offered for
    // pasting.
    PasteDialog(DataTable& table, const QString& clipboardText, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* memo() const { return m_memo; }
    [[nodiscard]] QButtonGroup* separators() const { return m_separators; }
    [[nodiscard]] QLineEdit* separatorEdit() const { return m_other; }
    [[nodiscard]] UpDownEdit* startColumnEdit() const { return m_startColumn; }
    [[nodiscard]] UpDownEdit* startRowEdit() const { return m_startRow; }
    [[nodiscard]] QCheckBox* addToEndBox() const { return m_addToEnd; }
    [[nodiscard]] QRadioButton* insertButton() const { return m_insert; }
    [[nodiscard]] QRadioButton* replaceButton() const { return m_replace; }
    [[nodiscard]] QPushButton* refreshButton() const { return m_refresh; }
    [[nodiscard]] QPushButton* trimButton() const { return m_trim; }

private:
    void accept() override;

    DataTable& m_table;
    Prompter& m_prompter;
    QPlainTextEdit* m_memo;
    QPushButton* m_refresh;
    QPushButton* m_trim;
    // The group of separator choices works with m_other, the free-text separator, and m_otherLabel
    // beside it.
    QButtonGroup* m_separators;
    QLineEdit* m_other;
    QLabel* m_otherLabel;
    UpDownEdit* m_startColumn;
    UpDownEdit* m_startRow;
    QCheckBox* m_addToEnd;
    QGroupBox* m_regime;
    QRadioButton* m_insert;
    QRadioButton* m_replace;
};

// "Data Sort" of the table dialog: up to three key columns.
class TableSortDialog : public TableOperationDialog {
    Q_OBJECT
public:
    // Only a const table is taken and no member keeps it, so it is used during construction alone.
    TableSortDialog(const DataTable& table, QWidget* parent = nullptr);

    // k must be 0, 1 or 2: the index goes unchecked into the three-element m_keys.
    [[nodiscard]] QComboBox* keyBox(int k) const { return m_keys[k]; }
    // The chosen columns, 0 for a blank entry.
    [[nodiscard]] int key(int k) const;

    // The "Sort" button: the undo copy, then the rows sorted. True when sorted.
    static bool Run(DataTable& table, Prompter& prompter, QWidget* parent);

private:
    // Three boxes, one per sort key; key and keyBox index into this array.
    QComboBox* m_keys[3];
};

} // namespace caldera

/*
 * Declares TTableOpDlg, a dialog base that owns the OK and Cancel buttons and places a subclass
 * body above them, and four operation dialogs built on it. The operations are setting a value in a
 * column, calculating with columns, pasting, and sorting. Each dialog holds a DataTable reference,
 * const only for sorting, so the table must outlive the dialog. The widget accessors expose
 * controls, and value set, calculation and paste each override accept privately. TDtSrtDlg also
 * offers a static Run for the Sort button.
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
class TEdtUpDn;
struct PrecisionOptions;

// OK and Cancel of the table's operation dialogs.
class TTableOpDlg : public QDialog {
    Q_OBJECT
public:
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }

protected:
    // The constructor is protected, so only the subclasses build this dialog.
    TTableOpDlg(const QString& caption, const char* name, QWidget* parent);
    // Puts the body above the buttons.
    void setBody(QLayout* body);

private:
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

// "Column Value Set": a constant into a range of rows of one column.
class TAssignDlg : public TTableOpDlg {
    Q_OBJECT
public:
    TAssignDlg(DataTable& table, int currentColumn, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* columnBox() const { return m_column; }
    [[nodiscard]] QLineEdit* constantEdit() const { return m_constant; }
    [[nodiscard]] TEdtUpDn* startEdit() const { return m_start; }
    [[nodiscard]] TEdtUpDn* endEdit() const { return m_end; }

private:
    // This is a private override of the virtual QDialog::accept, so it still runs when accept is
    // reached through QDialog or a slot connection.
    void accept() override;

    DataTable& m_table;
    Prompter& m_prompter;
    QComboBox* m_column;
    QLineEdit* m_constant;
    TEdtUpDn* m_start;
    TEdtUpDn* m_end;
};

// "Calculations with columns": a result column from an argument column.
class TCulcDlg : public TTableOpDlg {
    Q_OBJECT
public:
    // working is held as a reference in m_working, so the caller's options must outlive the
    // dialog.
    TCulcDlg(DataTable& table, const PrecisionOptions& working, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* argumentBox() const { return m_argument; }
    [[nodiscard]] QComboBox* functionBox() const { return m_function; }
    [[nodiscard]] QLineEdit* constantEdit() const { return m_constant; }
    [[nodiscard]] QComboBox* resultBox() const { return m_result; }
    [[nodiscard]] QComboBox* baseBox() const { return m_base; }
    [[nodiscard]] QCheckBox* convertBox() const { return m_convert; }
    [[nodiscard]] QGroupBox* convertGroup() const { return m_convertGroup; }
    [[nodiscard]] QLabel* formulaLabel() const { return m_formula; }
    [[nodiscard]] CalculationRequest request() const;

private:
    void accept() override;
    void sync();

    DataTable& m_table;
    // This is a reference, not a copy; changes the caller makes to the options are seen here.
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
class TPstDlg : public TTableOpDlg {
    Q_OBJECT
public:
    // The clipboard text is supplied by the caller, so the dialog itself does not read the
    // clipboard.
    TPstDlg(DataTable& table, const QString& clipboardText, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] QPlainTextEdit* memo() const { return m_memo; }
    [[nodiscard]] QButtonGroup* separators() const { return m_separators; }
    [[nodiscard]] QLineEdit* separatorEdit() const { return m_other; }
    [[nodiscard]] TEdtUpDn* startColumnEdit() const { return m_startColumn; }
    [[nodiscard]] TEdtUpDn* startRowEdit() const { return m_startRow; }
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
    QButtonGroup* m_separators;
    QLineEdit* m_other;
    QLabel* m_otherLabel;
    TEdtUpDn* m_startColumn;
    TEdtUpDn* m_startRow;
    QCheckBox* m_addToEnd;
    QGroupBox* m_regime;
    QRadioButton* m_insert;
    QRadioButton* m_replace;
};

// "Data Sort" of the table dialog: up to three key columns.
class TDtSrtDlg : public TTableOpDlg {
    Q_OBJECT
public:
    // The table is taken as const; the sort itself happens in Run, which takes a non-const table.
    TDtSrtDlg(const DataTable& table, QWidget* parent = nullptr);

    // k must be 0, 1 or 2, because m_keys holds three boxes.
    [[nodiscard]] QComboBox* keyBox(int k) const { return m_keys[k]; }
    // The chosen columns, 0 for a blank entry.
    [[nodiscard]] int key(int k) const;

    // The "Sort" button: the undo copy, then the rows sorted. True when sorted.
    static bool Run(DataTable& table, Prompter& prompter, QWidget* parent);

private:
    // The boxes are in key order: primary, secondary, last.
    QComboBox* m_keys[3];
};

} // namespace caldera

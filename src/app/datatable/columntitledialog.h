#pragma once

#include "datatable/tableedit.h"

#include <QDialog>

#include <string>

class QPushButton;

namespace caldera {

class DataTable;
class Prompter;
class DictionaryData;
class ColumnTitleFrame;

// "Column Title for Data Table": a heading and a unit for a column, renamed,
// added at the end or inserted at the current column.
class ColumnTitleDialog : public QDialog {
    Q_OBJECT
public:
    ColumnTitleDialog(TitleMode mode, DictionaryData* module, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] ColumnTitleFrame* frame() const { return m_frame; }
    [[nodiscard]] QPushButton* okButton() const { return m_ok; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    // The accepted codes after OK.
    [[nodiscard]] const std::string& heading() const { return m_headingCode; }
    [[nodiscard]] const std::string& unit() const { return m_unitCode; }

    // The column commands "Add", "Insert" and "Rename": the refusals first,
    // then the dialog, then the title into the table. True when it changed.
    static bool Run(DataTable& table, int col, TitleMode mode, DictionaryData* module, Prompter& prompter, QWidget* parent);

private:
    void accept() override;
    void syncOk();

    Prompter& m_prompter;
    ColumnTitleFrame* m_frame;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    std::string m_headingCode, m_unitCode;
};

} // namespace caldera

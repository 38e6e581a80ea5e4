#pragma once

#include "keywords/commoncolumns.h"

#include <QWidget>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace caldera {

class Prompter;
class DictionaryData;
class ColumnTitleFrame;

// The COMMON column frame of the entry and subentry wizards: a heading, its
// unit and a value per COMMON field, collected column by column in a grid of
// three rows (heading code, unit code, value).
class CommonColumnsFrame : public QWidget {
    Q_OBJECT
public:
    CommonColumnsFrame(DictionaryData* module, Prompter& prompter, QWidget* parent = nullptr);

    // Prepares the heading picker and the buttons.
    void setUp();
    [[nodiscard]] const CommonColumns& columns() const { return m_columns; }
    // Shows stored columns (none: one empty column); the pickers are emptied.
    void setColumns(std::vector<CommonColumns::Column> columns);

    [[nodiscard]] ColumnTitleFrame* headingFrame() const { return m_heading; }
    [[nodiscard]] QLineEdit* valueEdit() const { return m_value; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    QPushButton* addButton;
    QPushButton* deleteButton;
    QPushButton* insertButton;
    QPushButton* moveLeftButton;
    QPushButton* moveRightButton;

private:
    void addColumn(bool insert);
    void showColumns();
    void updateState();

    Prompter& m_prompter;
    CommonColumns m_columns;
    ColumnTitleFrame* m_heading;
    QLineEdit* m_value;
    QTableWidget* m_grid;
};

} // namespace caldera

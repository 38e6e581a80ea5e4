#pragma once

#include "datatable/datatableservices.h"

class QWidget;

namespace caldera {

class DataTableFrame;

// The buttons of the table dialogs as commands on their table frame: each
// opens its small dialog or question, runs the table command and returns
// whether the table changed (the caller then redraws the grid).
class TableCommands {
public:
    TableCommands(DataTableFrame& frame, const DataTableServices& services, QWidget* parent)
        : m_frame(frame), m_services(services), m_parent(parent)
    {
    }

    // Rows.
    bool addRows();
    bool insertRows();
    bool copyRow();
    bool deleteRows();
    bool moveRowUp();
    bool moveRowDown();
    // Data.
    bool clearData();
    bool sort();
    bool paste();
    // Columns.
    bool addColumn();
    bool insertColumn();
    bool renameColumn(int col = 0);
    bool copyColumn();
    bool deleteColumns();
    bool moveColumnLeft();
    bool moveColumnRight();
    bool calculate();
    bool setValue();
    bool clearColumn();
    bool columnPrecision();
    bool check();
    // Table.
    bool tablePrecision();
    bool clearTable();

private:
    [[nodiscard]] int column() const;
    [[nodiscard]] int row() const;

    DataTableFrame& m_frame;
    DataTableServices m_services;
    QWidget* m_parent;
};

} // namespace caldera

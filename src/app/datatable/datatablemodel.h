#pragma once

#include <QAbstractTableModel>

#include <functional>

namespace caldera {

class DataTable;

// The grid's view of a DataTable, read in place: data rows as rows, columns
// 1..N as columns, headings and units as the two lines of the column header,
// row numbers as the row header. An edit in place takes the undo copy and
// marks the table modified.
class DataTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    DataTableModel(DataTable& table, QObject* parent = nullptr);

    [[nodiscard]] DataTable& table() { return m_table; }
    // After the table changed behind the model.
    void reload();
    // Rows (0-based data rows) drawn yellow with red text, for the check.
    void setHighlight(std::function<bool(int row)> highlight);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

signals:
    // A cell was edited in place.
    void edited();

private:
    DataTable& m_table;
    std::function<bool(int)> m_highlight;
};

} // namespace caldera

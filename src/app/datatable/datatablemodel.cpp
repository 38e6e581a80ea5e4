/*
 * Presents a DataTable to Qt views without copying it: every call reads the table directly. Model
 * indices are 0-based, table columns start at 1 and table data rows start at 2, so model cell (0,
 * 0) is table cell (1, 2). reload only brackets a reset, because nothing is cached. Edits go
 * through setData, which trims the text, ignores unchanged values, takes the undo copy, writes the
 * cell, marks the table modified and emits edited.
 */
#include "datatable/datatablemodel.h"

#include "datatable/datatable.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QBrush>

namespace caldera {

DataTableModel::DataTableModel(DataTable& table, QObject* parent) : QAbstractTableModel(parent), m_table(table) {}

void DataTableModel::reload()
{
    // The reset pair is empty because data is read live; the views still drop their cached sizes,
    // selection and current index.
    beginResetModel();
    endResetModel();
}

void DataTableModel::setHighlight(std::function<bool(int)> highlight)
{
    m_highlight = std::move(highlight);
    // The guard is needed because an empty model has no index (0, 0) to use as the range start.
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int DataTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.dataRowCount();
}

int DataTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_table.columnCount();
}

QVariant DataTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const std::string_view text = m_table.cell(index.column() + 1, index.row() + 2);
        return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The callback receives the 0-based model row; the check dialog adds 2 itself.
        if (m_highlight && m_highlight(index.row()))
            return QBrush(Qt::yellow);
        return {};
    case Qt::ForegroundRole:
        if (m_highlight && m_highlight(index.row()))
            return QBrush(Qt::red);
        return {};
    default:
        return {};
    }
}

QVariant DataTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // Row headers number the data rows from 1.
    if (orientation == Qt::Vertical)
        return section + 1;
    // The header shows the heading and the unit on two lines; model section 0 is table column 1.
    return FromLatin1(std::string(m_table.heading(section + 1))) + QLatin1Char('\n')
        + FromLatin1(std::string(m_table.unit(section + 1)));
}

Qt::ItemFlags DataTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool DataTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    // The comparison is made after trimming, so typing " 5 " over "5" counts as no change.
    const std::string text(Trim(Latin1(value.toString())));
    const int col = index.column() + 1, row = index.row() + 2;
    // Returning early here means no undo copy, no modified flag and no edited signal.
    if (m_table.cell(col, row) == text)
        return false;
    // The undo copy is taken before setCell, so it holds the value from before the edit.
    m_table.takeUndoCopy();
    m_table.setCell(col, row, text);
    m_table.setModified();
    emit dataChanged(index, index);
    emit edited();
    return true;
}

} // namespace caldera

/*
 * Builds a widget with a grid over a DataTableModel and a status bar whose three labels show what
 * StatusPanels reports for the current cell. Callers see 1-based columns and rows, which are
 * converted from the view's 0-based indices, and 0 means there is no current cell. Shift+Insert
 * and Shift+Delete, with or without Ctrl, are caught by an event filter on the grid and passed to
 * runGridKey. runGridKey calls the table command, then reload to reset the model and put the
 * current cell back, then emits tableChanged. Edits made in a cell reach tableChanged through the
 * model's edited signal instead.
 */
#include "datatable/datatableframe.h"

#include "datatable/datatable.h"
#include "datatable/datatablemodel.h"
#include "datatable/tableedit.h"
#include "keywords/latin1text.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace caldera {

namespace {

// QTableView keeps its editing state to itself.
class Grid : public QTableView {
public:
    using QTableView::QTableView;
    // runGridKey reaches this through a static_cast of m_grid, which holds only because the
    // constructor creates m_grid as a Grid.
    [[nodiscard]] bool editing() const { return state() == QAbstractItemView::EditingState; }
};

} // namespace

DataTableFrame::DataTableFrame(DataTable& table, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_table(table), m_prompter(prompter), m_model(new DataTableModel(table, this)),
      m_grid(new Grid(this)), m_status(new QStatusBar(this))
{
    setObjectName(QStringLiteral("DataTableFrame"));
    m_grid->setObjectName(QStringLiteral("FBK"));
    m_status->setObjectName(QStringLiteral("StBr"));
    m_status->setSizeGripEnabled(false);
    m_grid->setModel(m_model);
    m_grid->horizontalHeader()->setDefaultSectionSize(90);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    // AnyKeyPressed opens an editor on typing, but the Shift+Insert and Shift+Delete combinations
    // never get here because the event filter takes them first.
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                            | QAbstractItemView::AnyKeyPressed);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The frame filters the grid's own events, so key presses reach eventFilter before the view's
    // key handling.
    m_grid->installEventFilter(this);
    // Label order is column, row, total, which matches the indexes updateStatus writes; the total
    // panel is narrower.
    for (int k = 0; k < 3; ++k) {
        m_panels[k] = new QLabel(this);
        m_panels[k]->setMinimumWidth(k == 2 ? 80 : 130);
        m_status->addWidget(m_panels[k]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_status);

    connect(m_model, &DataTableModel::edited, this, &DataTableFrame::tableChanged);
    connect(m_model, &QAbstractItemModel::modelReset, this, &DataTableFrame::updateStatus);
    // This must follow setModel, because the view creates its selection model when the model is
    // set.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, &DataTableFrame::updateStatus);
    // Header sections are 0-based, so a double click on the third column's header emits 3.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            [this](int section) { emit renameRequested(section + 1); });
    updateStatus();
}

int DataTableFrame::currentColumn() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

int DataTableFrame::currentRow() const
{
    const QModelIndex i = m_grid->currentIndex();
    return i.isValid() ? i.row() + 1 : 0;
}

void DataTableFrame::setCurrent(int col, int row)
{
    // With no rows or columns there is no valid index, and std::clamp(x, 1, 0) would break its lo
    // <= hi precondition.
    if (m_model->rowCount() == 0 || m_model->columnCount() == 0)
        return;
    // For example, col 7 on a 5-column table clamps to 5 and becomes index 4, and row 0 clamps to
    // 1 and becomes index 0.
    const QModelIndex i = m_model->index(std::clamp(row, 1, m_model->rowCount()) - 1,
                                         std::clamp(col, 1, m_model->columnCount()) - 1);
    m_grid->setCurrentIndex(i);
    m_grid->scrollTo(i);
    updateStatus();
}

void DataTableFrame::reload()
{
    // The position is read before the reset because the reset drops the view's current index; with
    // no current cell it falls back to cell (1, 1).
    const int col = std::max(currentColumn(), 1), row = std::max(currentRow(), 1);
    m_model->reload();
    setCurrent(col, row);
    // setCurrent returns without updating the status when the table is empty, so this call keeps
    // the panels right in that case.
    updateStatus();
}

void DataTableFrame::setStatusVisible(bool visible) { m_status->setVisible(visible); }

void DataTableFrame::updateStatus()
{
    const TableStatus s = StatusPanels(m_table, currentColumn(), currentRow());
    m_panels[0]->setText(FromLatin1(s.column));
    m_panels[1]->setText(FromLatin1(s.row));
    m_panels[2]->setText(FromLatin1(s.total));
}

bool DataTableFrame::runGridKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key != Qt::Key_Insert && key != Qt::Key_Delete)
        return false;
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    // Shift is required, and the keys are refused while the frame is locked or an editor is open.
    if (!shift || m_locked || static_cast<Grid*>(m_grid)->editing())
        return false;
    // With no current cell the command acts on row 1 or column 1.
    const int col = std::max(currentColumn(), 1), row = std::max(currentRow(), 1);
    bool changed = false;
    // Shift+Insert inserts one row at the current row, Shift+Delete deletes one row,
    // Ctrl+Shift+Insert inserts a blank column, and Ctrl+Shift+Delete deletes one column.
    if (key == Qt::Key_Insert && !ctrl)
        changed = InsertRows(m_table, row, 1);
    else if (key == Qt::Key_Delete && !ctrl)
        changed = DeleteRows(m_table, row, 1, false, m_prompter);
    else if (key == Qt::Key_Insert)
        changed = InsertBlankColumn(m_table, col, m_prompter);
    else
        changed = DeleteColumns(m_table, col, 1, false, m_prompter);
    if (changed) {
        // The grid is reloaded before the signal, so listeners see the changed table.
        reload();
        emit tableChanged();
    }
    return changed;
}

bool DataTableFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Insert and Delete without Shift fall through to the view's normal handling.
        if ((e->key() == Qt::Key_Insert || e->key() == Qt::Key_Delete) && e->modifiers().testFlag(Qt::ShiftModifier)) {
            runGridKey(e->key(), e->modifiers());
            return true; // handled or refused, never passed on to the view
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace caldera

/*
 * Each TableCommands method is one button's action on the frame's DataTable: it checks the table,
 * asks through a small dialog or the prompter, runs a table function and returns its result as
 * whether the table changed. Commands that move the cursor reload the frame themselves before
 * setting the current cell; the rest leave redrawing to the caller. column() and row() give the
 * current cell with a floor of 1, so with nothing selected commands act on the first column or
 * row. The services are a copy taken at construction; its prompter and precision store are
 * dereferenced without checks.
 */
#include "datatable/tablecommands.h"

#include "config/settings.h"
#include "datatable/columntitledialog.h"
#include "datatable/countdialogs.h"
#include "datatable/wrongvaluedialog.h"
#include "datatable/datatable.h"
#include "datatable/datatableframe.h"
#include "datatable/tableoperationdialogs.h"
#include "datatable/precisiondialogs.h"
#include "datatable/precisionstore.h"
#include "datatable/tableedit.h"
#include "datatable/validationoptionsdialog.h"
#include "datatable/validation.h"
#include "entry/prompter.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace caldera {

// A current column of 0 or below, as with no selection, becomes column 1; the same holds for
// row().
int TableCommands::column() const { return std::max(m_frame.currentColumn(), 1); }
int TableCommands::row() const { return std::max(m_frame.currentRow(), 1); }

bool TableCommands::addRows()
{
    RowCountDialog dlg(QStringLiteral("Add Rows"), QStringLiteral("End of Table"), QStringLiteral("Number of Rows to Add"),
                   m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // AddRows returns the row to show through the pointer; the frame is reloaded first so the new
    // rows exist in the grid, and the cursor goes to column 1.
    int cursor = 0;
    if (!AddRows(m_frame.table(), dlg.count(), &cursor))
        return false;
    m_frame.reload();
    m_frame.setCurrent(1, cursor);
    return true;
}

bool TableCommands::insertRows()
{
    RowCountDialog dlg(QStringLiteral("Insert Rows"), QStringLiteral("Current row : %1").arg(row()),
                   QStringLiteral("Number of Rows to Insert"), m_parent);
    // InsertRows runs only after OK, at the current row clamped to at least 1.
    return dlg.exec() == QDialog::Accepted && InsertRows(m_frame.table(), row(), dlg.count());
}

bool TableCommands::copyRow()
{
    DataTable& t = m_frame.table();
    // An empty table is refused with a message before any count is asked.
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    RowCountDialog dlg(QStringLiteral("Copy Row"), QStringLiteral("Current row : %1").arg(row()),
                   QStringLiteral("Number of Repeated Copies"), m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    int cursor = 0;
    // CopyRow receives the current row plus one and hands back the cursor row through its last
    // argument.
    if (!CopyRow(t, m_frame.currentRow() + 1, dlg.count(), *m_services.prompter, &cursor))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), cursor);
    return true;
}

bool TableCommands::deleteRows()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    // The dialog is given the start row and the data row count; its count and to-end choice pass
    // straight to DeleteRows.
    DeleteRowsDialog dlg(row(), t.dataRowCount(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted
        && DeleteRows(t, row(), dlg.count(), dlg.toEnd(), *m_services.prompter);
}

bool TableCommands::moveRowUp()
{
    int r = m_frame.currentRow();
    // On success the grid is reloaded and the cursor placed at the current column and whatever r
    // holds after the call.
    if (!MoveRowUp(m_frame.table(), r, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), r);
    return true;
}

bool TableCommands::moveRowDown()
{
    int r = m_frame.currentRow();
    if (!MoveRowDown(m_frame.table(), r, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), r);
    return true;
}

bool TableCommands::clearData() { return ClearData(m_frame.table(), *m_services.prompter); }

bool TableCommands::sort() { return TableSortDialog::Run(m_frame.table(), *m_services.prompter, m_parent); }

bool TableCommands::paste()
{
    const QString text = QApplication::clipboard()->text();
    // An empty clipboard returns false without opening the dialog.
    if (text.isEmpty())
        return false;
    PasteDialog dlg(m_frame.table(), text, *m_services.prompter, m_parent);
    // The paste happens in the dialog's accept, so acceptance stands for a change.
    return dlg.exec() == QDialog::Accepted;
}

bool TableCommands::addColumn()
{
    return ColumnTitleDialog::Run(m_frame.table(), column(), TitleMode::Add, m_services.dictionary, *m_services.prompter,
                             m_parent);
}

bool TableCommands::insertColumn()
{
    return ColumnTitleDialog::Run(m_frame.table(), column(), TitleMode::Insert, m_services.dictionary,
                             *m_services.prompter, m_parent);
}

bool TableCommands::renameColumn(int col)
{
    // A positive column argument overrides the current column.
    return ColumnTitleDialog::Run(m_frame.table(), col > 0 ? col : column(), TitleMode::Rename, m_services.dictionary,
                             *m_services.prompter, m_parent);
}

bool TableCommands::copyColumn() { return CopyColumn(m_frame.table(), column(), *m_services.prompter); }

bool TableCommands::deleteColumns()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    DeleteColumnsDialog dlg(column(), t.columnCount(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted
        && DeleteColumns(t, column(), dlg.count(), dlg.toEnd(), *m_services.prompter);
}

bool TableCommands::moveColumnLeft()
{
    int c = m_frame.currentColumn();
    if (!MoveColumnLeft(m_frame.table(), c, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(c, row());
    return true;
}

bool TableCommands::moveColumnRight()
{
    int c = m_frame.currentColumn();
    if (!MoveColumnRight(m_frame.table(), c, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(c, row());
    return true;
}

bool TableCommands::calculate()
{
    if (m_frame.table().isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    // Calculated results are written with the store's working precision record.
    ColumnCalculationDialog dlg(m_frame.table(), m_services.precision->working, *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

bool TableCommands::setValue()
{
    if (m_frame.table().isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    ColumnValueDialog dlg(m_frame.table(), column(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

bool TableCommands::clearColumn() { return ClearColumn(m_frame.table(), column(), *m_services.prompter); }

bool TableCommands::columnPrecision()
{
    const bool changed =
        ColumnPrecisionDialog::Run(m_frame.table(), column(), *m_services.precision, *m_services.prompter, m_parent);
    // The working record is written to the settings whenever settings exist, even when the dialog
    // was cancelled.
    if (m_services.settings)
        m_services.precision->storeInto(*m_services.settings);
    return changed;
}

bool TableCommands::check()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    ValidationOptionsDialog dlg(t, *m_services.prompter, m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The modified flag is cleared so that afterwards it shows only whether a wrong-value
    // correction touched the table; CheckTable's own result is ignored, and the earlier state is
    // restored alongside.
    const bool before = t.isModified();
    t.setModified(false);
    (void)CheckTable(t, WrongValueDialog::Runner(m_parent), *m_services.prompter);
    const bool changed = t.isModified();
    t.setModified(before || changed);
    return changed;
}

bool TableCommands::tablePrecision()
{
    return TablePrecisionDialog::Run(m_frame.table(), *m_services.precision, m_services.settings, *m_services.prompter,
                           m_parent);
}

bool TableCommands::clearTable() { return ClearWholeTable(m_frame.table(), *m_services.prompter); }

} // namespace caldera

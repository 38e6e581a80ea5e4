#include "datatable/tablecommands.h"

#include "config/settings.h"
#include "datatable/clmntitldlg.h"
#include "datatable/countdlgs.h"
#include "datatable/crctdlg.h"
#include "datatable/datatable.h"
#include "datatable/dttblfrm.h"
#include "datatable/editdlgs.h"
#include "datatable/precisiondlgs.h"
#include "datatable/precisionstore.h"
#include "datatable/tableedit.h"
#include "datatable/tstsetdlg.h"
#include "datatable/validation.h"
#include "entry/prompter.h"

#include <QApplication>
#include <QClipboard>

#include <algorithm>

namespace caldera {

int TTableCommands::column() const { return std::max(m_frame.currentColumn(), 1); }
int TTableCommands::row() const { return std::max(m_frame.currentRow(), 1); }

bool TTableCommands::addRows()
{
    TInpRowDlg dlg(QStringLiteral("Add Rows"), QStringLiteral("End of Table"), QStringLiteral("Number of Rows to Add"),
                   m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    int cursor = 0;
    if (!AddRows(m_frame.table(), dlg.count(), &cursor))
        return false;
    m_frame.reload();
    m_frame.setCurrent(1, cursor);
    return true;
}

bool TTableCommands::insertRows()
{
    TInpRowDlg dlg(QStringLiteral("Insert Rows"), QStringLiteral("Current row : %1").arg(row()),
                   QStringLiteral("Number of Rows to Insert"), m_parent);
    return dlg.exec() == QDialog::Accepted && InsertRows(m_frame.table(), row(), dlg.count());
}

bool TTableCommands::copyRow()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TInpRowDlg dlg(QStringLiteral("Copy Row"), QStringLiteral("Current row : %1").arg(row()),
                   QStringLiteral("Number of Repeated Copies"), m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    int cursor = 0;
    if (!CopyRow(t, m_frame.currentRow() + 1, dlg.count(), *m_services.prompter, &cursor))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), cursor);
    return true;
}

bool TTableCommands::deleteRows()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TDelRwDlg dlg(row(), t.dataRowCount(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted
        && DeleteRows(t, row(), dlg.count(), dlg.toEnd(), *m_services.prompter);
}

bool TTableCommands::moveRowUp()
{
    int r = m_frame.currentRow();
    if (!MoveRowUp(m_frame.table(), r, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), r);
    return true;
}

bool TTableCommands::moveRowDown()
{
    int r = m_frame.currentRow();
    if (!MoveRowDown(m_frame.table(), r, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(column(), r);
    return true;
}

bool TTableCommands::clearData() { return ClearData(m_frame.table(), *m_services.prompter); }

bool TTableCommands::sort() { return TDtSrtDlg::Run(m_frame.table(), *m_services.prompter, m_parent); }

bool TTableCommands::paste()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty())
        return false;
    TPstDlg dlg(m_frame.table(), text, *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

bool TTableCommands::addColumn()
{
    return TClmnTitlDlg::Run(m_frame.table(), column(), TitleMode::Add, m_services.dictionary, *m_services.prompter,
                             m_parent);
}

bool TTableCommands::insertColumn()
{
    return TClmnTitlDlg::Run(m_frame.table(), column(), TitleMode::Insert, m_services.dictionary,
                             *m_services.prompter, m_parent);
}

bool TTableCommands::renameColumn(int col)
{
    return TClmnTitlDlg::Run(m_frame.table(), col > 0 ? col : column(), TitleMode::Rename, m_services.dictionary,
                             *m_services.prompter, m_parent);
}

bool TTableCommands::copyColumn() { return CopyColumn(m_frame.table(), column(), *m_services.prompter); }

bool TTableCommands::deleteColumns()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TDelClmnDlg dlg(column(), t.columnCount(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted
        && DeleteColumns(t, column(), dlg.count(), dlg.toEnd(), *m_services.prompter);
}

bool TTableCommands::moveColumnLeft()
{
    int c = m_frame.currentColumn();
    if (!MoveColumnLeft(m_frame.table(), c, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(c, row());
    return true;
}

bool TTableCommands::moveColumnRight()
{
    int c = m_frame.currentColumn();
    if (!MoveColumnRight(m_frame.table(), c, *m_services.prompter))
        return false;
    m_frame.reload();
    m_frame.setCurrent(c, row());
    return true;
}

bool TTableCommands::calculate()
{
    if (m_frame.table().isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TCulcDlg dlg(m_frame.table(), m_services.precision->working, *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

bool TTableCommands::setValue()
{
    if (m_frame.table().isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TAssignDlg dlg(m_frame.table(), column(), *m_services.prompter, m_parent);
    return dlg.exec() == QDialog::Accepted;
}

bool TTableCommands::clearColumn() { return ClearColumn(m_frame.table(), column(), *m_services.prompter); }

bool TTableCommands::columnPrecision()
{
    const bool changed =
        TPrcDlg::Run(m_frame.table(), column(), *m_services.precision, *m_services.prompter, m_parent);
    if (m_services.settings)
        m_services.precision->storeInto(*m_services.settings);
    return changed;
}

bool TTableCommands::check()
{
    DataTable& t = m_frame.table();
    if (t.isEmpty()) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    TTstSetDlg dlg(t, *m_services.prompter, m_parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const bool before = t.isModified();
    t.setModified(false);
    (void)CheckTable(t, TCrctDlg::Runner(m_parent), *m_services.prompter);
    const bool changed = t.isModified();
    t.setModified(before || changed);
    return changed;
}

bool TTableCommands::tablePrecision()
{
    return TPrsTblDlg::Run(m_frame.table(), *m_services.precision, m_services.settings, *m_services.prompter,
                           m_parent);
}

bool TTableCommands::clearTable() { return ClearWholeTable(m_frame.table(), *m_services.prompter); }

} // namespace caldera

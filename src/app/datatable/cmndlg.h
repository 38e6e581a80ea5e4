#pragma once

#include "datatable/datatable.h"
#include "datatable/datatableservices.h"
#include "datatable/tablecommands.h"

#include <QDialog>
#include <QGroupBox>

class QPushButton;

namespace caldera {

class TDtTblFrm;
class TPnl;

// "COMMON section": the one-row table of a COMMON section with its column
// buttons.
class TCommonFrm : public QGroupBox {
    Q_OBJECT
public:
    TCommonFrm(DataTable& table, const DataTableServices& services, QWidget* parent = nullptr);

    [[nodiscard]] TDtTblFrm* tableFrame() const { return m_frame; }
    [[nodiscard]] QPushButton* findButton(const char* name) const;

private:
    void addButton(const char* name, const char* caption, bool (TTableCommands::*command)());

    TDtTblFrm* m_frame;
    TTableCommands m_commands;
    QWidget* m_buttons;
};

// "Input of Common Data": the keyword panel with its placement and the
// COMMON frame. The caller writes the section after OK.
class TCmnDlg : public QDialog {
    Q_OBJECT
public:
    TCmnDlg(const DataTableServices& services, QWidget* parent = nullptr);
    ~TCmnDlg() override;

    [[nodiscard]] DataTable& table() { return m_table; }
    [[nodiscard]] TPnl* panel() const { return m_panel; }
    [[nodiscard]] TCommonFrm* commonFrame() const { return m_common; }

private:
    void ok();

    DataTableServices m_services;
    DataTable m_table;
    TPnl* m_panel;
    TCommonFrm* m_common;
};

} // namespace caldera

#pragma once

#include "datatable/datatable.h"
#include "datatable/datatableservices.h"
#include "datatable/tablecommands.h"

#include <QDialog>
#include <QGroupBox>

class QPushButton;

namespace caldera {

class DataTableFrame;
class KeywordPanel;

// "COMMON section": the one-row table of a COMMON section with its column
// buttons.
class CommonSectionFrame : public QGroupBox {
    Q_OBJECT
public:
    CommonSectionFrame(DataTable& table, const DataTableServices& services, QWidget* parent = nullptr);

    [[nodiscard]] DataTableFrame* tableFrame() const { return m_frame; }
    [[nodiscard]] QPushButton* findButton(const char* name) const;

private:
    void addButton(const char* name, const char* caption, bool (TableCommands::*command)());

    DataTableFrame* m_frame;
    TableCommands m_commands;
    QWidget* m_buttons;
};

// "Input of Common Data": the keyword panel with its placement and the
// COMMON frame. The caller writes the section after OK.
class CommonDataDialog : public QDialog {
    Q_OBJECT
public:
    CommonDataDialog(const DataTableServices& services, QWidget* parent = nullptr);
    ~CommonDataDialog() override;

    [[nodiscard]] DataTable& table() { return m_table; }
    [[nodiscard]] KeywordPanel* panel() const { return m_panel; }
    [[nodiscard]] CommonSectionFrame* commonFrame() const { return m_common; }

private:
    void ok();

    DataTableServices m_services;
    DataTable m_table;
    KeywordPanel* m_panel;
    CommonSectionFrame* m_common;
};

} // namespace caldera

#pragma once

#include "datatable/datatableservices.h"
#include "datatable/supplinf.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace caldera {

class TDtTblFrm;
class TPnl;
class TTableCommands;

// "SUPPL-INF Input" / "SUPPL-INF Edit": the keyword panel with the placement
// choices and the SUPPL-INF editor (code, free text, column list and table
// with its data, column, row and table commands).
class TDlgSplInf : public QDialog {
    Q_OBJECT
public:
    // Import and export of the table, set by the office feature.
    using TableHandler = std::function<bool(DataTable&, QWidget*)>;

    TDlgSplInf(const SupplInf& content, const DataTableServices& services, TableHandler import, TableHandler exportTable,
               QWidget* parent = nullptr);
    ~TDlgSplInf() override;

    [[nodiscard]] TPnl* panel() const { return m_panel; }
    [[nodiscard]] TDtTblFrm* tableFrame() const { return m_frame; }
    // The editor's content as it stands.
    [[nodiscard]] SupplInf content() const;
    // The records written on OK.
    [[nodiscard]] const std::vector<std::string>& records() const { return m_records; }
    [[nodiscard]] QPushButton* findButton(const char* name) const;
    // New input: asked on OK with the chosen placement; false abandons the
    // input (the dialog closes without records).
    std::function<bool(int placement)> placementCheck;
    // "Chart": shows the button and runs the handler on the editor's content.
    void setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler);
    // EDIT: the block's own records, given back when nothing changed.
    void setOriginal(const SupplInf& opened, std::vector<std::string> records);

    void accept() override;

private:
    QPushButton* addButton(QWidget* group, const char* name, const char* caption, const char* hint,
                           std::function<bool()> run);
    void loadColumns();
    void columnCountChanged(int n);
    void changed(bool didChange);
    bool precision();
    bool check();
    bool copyColumn();
    bool importInto();

    DataTableServices m_services;
    SupplInf m_content;
    TableHandler m_import;
    TableHandler m_export;
    std::function<void(const SupplInf&, QWidget*)> m_chart;
    std::optional<SupplInf> m_opened;
    std::vector<std::string> m_originalRecords;
    std::vector<std::string> m_records;
    TPnl* m_panel = nullptr;
    QComboBox* m_code = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_userFormat = nullptr;
    QTableWidget* m_columns = nullptr;
    QSpinBox* m_columnCount = nullptr;
    TDtTblFrm* m_frame = nullptr;
    TTableCommands* m_commands = nullptr;
    QPushButton* m_undo = nullptr;
};

} // namespace caldera

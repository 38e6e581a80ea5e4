#pragma once

#include "datatable/datatableservices.h"
#include "datatable/supplinf.h"

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace caldera {

class DataTableFrame;
class TableCommands;

// The SUPPL-INF editor: code, free text, column list and the table with its
// data, column, row and table commands. "SUPPL-INF Input" and the SUPPL-INF
// subentry wizard embed it.
class SupplInfFrame : public QWidget {
    Q_OBJECT
public:
    // Import and export of the table, set by the office feature.
    using TableHandler = std::function<bool(DataTable&, QWidget*)>;

    SupplInfFrame(const SupplInf& content, const DataTableServices& services, QWidget* parent = nullptr);
    ~SupplInfFrame() override;

    void setImportHandler(TableHandler handler);
    void setExportHandler(TableHandler handler);
    // "Chart": shows the button and runs the handler on the editor's content.
    void setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler);

    [[nodiscard]] DataTableFrame* tableFrame() const { return m_frame; }
    [[nodiscard]] QComboBox* codeList() const { return m_code; }
    [[nodiscard]] QPlainTextEdit* freeTextEdit() const { return m_text; }
    // The editor's content as it stands.
    [[nodiscard]] SupplInf content() const;
    [[nodiscard]] QPushButton* findButton(const char* name) const;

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
    QComboBox* m_code = nullptr;
    QPlainTextEdit* m_text = nullptr;
    QCheckBox* m_userFormat = nullptr;
    QTableWidget* m_columns = nullptr;
    QSpinBox* m_columnCount = nullptr;
    DataTableFrame* m_frame = nullptr;
    TableCommands* m_commands = nullptr;
    QPushButton* m_undo = nullptr;
};

} // namespace caldera

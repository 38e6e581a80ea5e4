#pragma once

#include "datatable/datatableservices.h"
#include "datatable/supplinf.h"
#include "supplinf/supplinfframe.h"

#include <QDialog>

#include <functional>
#include <optional>

class QPushButton;

namespace caldera {

class Prompter;
class DataTableFrame;
class KeywordPanel;

// "SUPPL-INF Input" / "SUPPL-INF Edit": the keyword panel with the placement
// choices and the SUPPL-INF editor.
class SupplInfDialog : public QDialog {
    Q_OBJECT
public:
    using TableHandler = SupplInfFrame::TableHandler;

    SupplInfDialog(const SupplInf& content, const DataTableServices& services, TableHandler import, TableHandler exportTable,
               QWidget* parent = nullptr);

    [[nodiscard]] KeywordPanel* panel() const { return m_panel; }
    [[nodiscard]] SupplInfFrame* editor() const { return m_editor; }
    [[nodiscard]] DataTableFrame* tableFrame() const { return m_editor->tableFrame(); }
    // The editor's content as it stands.
    [[nodiscard]] SupplInf content() const { return m_editor->content(); }
    // The records written on OK.
    [[nodiscard]] const std::vector<std::string>& records() const { return m_records; }
    [[nodiscard]] QPushButton* findButton(const char* name) const { return m_editor->findButton(name); }
    // New input: asked on OK with the chosen placement; false abandons the
    // input (the dialog closes without records).
    std::function<bool(int placement)> placementCheck;
    // "Chart": shows the button and runs the handler on the editor's content.
    void setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler);
    // EDIT: the block's own records, given back when nothing changed.
    void setOriginal(const SupplInf& opened, std::vector<std::string> records);

    void accept() override;

private:
    Prompter& m_prompter;
    std::optional<SupplInf> m_opened;
    std::vector<std::string> m_originalRecords;
    std::vector<std::string> m_records;
    KeywordPanel* m_panel = nullptr;
    SupplInfFrame* m_editor = nullptr;
};

} // namespace caldera

#pragma once

#include "chart/chartservices.h"
#include "chart/curvedefinition.h"
#include "entry/subent.h"

#include <QDialog>

#include <optional>

class QTabWidget;

namespace caldera {

class DataTable;
class TAddCrvNewFrm;
class TChrtFrm;

// The "Data Table" dialog's "Data Chart": the curve definition on "Options",
// the chart of the table being edited on "Chart", rebuilt from the table when
// the definition changed since the last build.
class TDtChrtNewDlg : public QDialog {
    Q_OBJECT
public:
    // `subent`: the subentry the table belongs to, for the information box;
    // without one the box is hidden.
    TDtChrtNewDlg(const DataTable& table, std::optional<TSubent> subent, ChartServices services,
                  QWidget* parent = nullptr);

    [[nodiscard]] TAddCrvNewFrm* definitionFrame() const { return m_definition; }
    [[nodiscard]] TChrtFrm* chart() const { return m_chart; }
    [[nodiscard]] QTabWidget* pages() const { return m_pages; }
    // Shows the "Chart" page (when it is offered).
    void showChart();

private:
    void definitionChanged();
    void pageChanged(int page);

    const DataTable& m_table;
    std::optional<TSubent> m_subent;
    ChartServices m_services;
    QTabWidget* m_pages = nullptr;
    TAddCrvNewFrm* m_definition = nullptr;
    TChrtFrm* m_chart = nullptr;
    std::optional<CurveDefinition> m_built;
};

} // namespace caldera

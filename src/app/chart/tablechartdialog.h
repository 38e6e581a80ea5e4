#pragma once

#include "chart/chartservices.h"
#include "chart/curvedefinition.h"
#include "entry/subentstructure.h"

#include <QDialog>

#include <optional>

class QTabWidget;

namespace caldera {

class DataTable;
class CurveDefinitionFrame;
class ChartFrame;

// The "Data Table" dialog's "Data Chart": the curve definition on "Options",
// the chart of the table being edited on "Chart", rebuilt from the table when
// the definition changed since the last build.
class TableChartDialog : public QDialog {
    Q_OBJECT
public:
    // `subent`: the subentry the table belongs to, for the information box;
    // without one the box is hidden.
    TableChartDialog(const DataTable& table, std::optional<SubentStructure> subent, ChartServices services,
                  QWidget* parent = nullptr);

    [[nodiscard]] CurveDefinitionFrame* definitionFrame() const { return m_definition; }
    [[nodiscard]] ChartFrame* chart() const { return m_chart; }
    [[nodiscard]] QTabWidget* pages() const { return m_pages; }
    // Shows the "Chart" page (when it is offered).
    void showChart();

private:
    void definitionChanged();
    void pageChanged(int page);

    const DataTable& m_table;
    std::optional<SubentStructure> m_subent;
    ChartServices m_services;
    QTabWidget* m_pages = nullptr;
    CurveDefinitionFrame* m_definition = nullptr;
    ChartFrame* m_chart = nullptr;
    std::optional<CurveDefinition> m_built;
};

} // namespace caldera

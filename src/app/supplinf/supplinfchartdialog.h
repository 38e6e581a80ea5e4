#pragma once

#include "chart/chartservices.h"
#include "datatable/supplinf.h"

#include <QDialog>

class QComboBox;

namespace caldera {

class ChartFrame;

// "Data Chart (SUPPL-INF)": the chart frame without its information box, the
// X and Y column choices, "Plot" and "EXIT", on the table of the editor that
// opened it.
class SupplInfChartDialog : public QDialog {
    Q_OBJECT
public:
    SupplInfChartDialog(const SupplInf& content, const ChartServices& services, QWidget* parent = nullptr);

    [[nodiscard]] ChartFrame* chart() const { return m_chart; }
    [[nodiscard]] QComboBox* xBox() const { return m_x; }
    [[nodiscard]] QComboBox* yBox() const { return m_y; }
    void plot();

private:
    SupplInf m_content;
    ChartServices m_services;
    ChartFrame* m_chart;
    QComboBox* m_x;
    QComboBox* m_y;
};

} // namespace caldera

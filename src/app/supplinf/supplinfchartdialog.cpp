/*
 * A dialog that plots two columns of a SUPPL-INF table. The X and Y boxes list an empty entry
 * followed by "Col #n" for each column. Plot passes the chosen indices to SupplInfChart, which
 * fills the chart's model. On success the chart frame is finished with afterBuild; on failure the
 * message is shown and the chart is left unchanged.
 */
#include "supplinf/supplinfchartdialog.h"

#include "chart/chartframe.h"
#include "chart/supplinfchart.h"
#include "entry/prompter.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

SupplInfChartDialog::SupplInfChartDialog(const SupplInf& content, const ChartServices& services, QWidget* parent)
    : QDialog(parent), m_content(content), m_services(services)
{
    setObjectName(QStringLiteral("DlgSplChrt"));
    setWindowTitle(QStringLiteral("Data Chart (SUPPL-INF)"));
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    m_x = new QComboBox(this);
    m_x->setObjectName(QStringLiteral("XCmbBx"));
    m_y = new QComboBox(this);
    m_y->setObjectName(QStringLiteral("YCmbBx"));
    for (QComboBox* box : {m_x, m_y}) {
        // The empty first entry makes the box index equal the column number: "Col #3" is index 3,
        // and index 0 means no column.
        box->addItem(QString());
        for (int c = 1; c <= m_content.table.columnCount(); ++c)
            box->addItem(QStringLiteral("Col #") + QString::number(c));
    }
    auto* plotButton = new QPushButton(QStringLiteral("Plot"), this);
    plotButton->setObjectName(QStringLiteral("PlotBtn"));
    auto* exitButton = new QPushButton(QStringLiteral("EXIT"), this);
    exitButton->setObjectName(QStringLiteral("ExitBtn"));
    row->addWidget(new QLabel(QStringLiteral("X-value"), this));
    row->addWidget(m_x);
    row->addWidget(new QLabel(QStringLiteral("Y-value"), this));
    row->addWidget(m_y);
    row->addWidget(plotButton);
    row->addStretch(1);
    row->addWidget(exitButton);
    v->addLayout(row);
    m_chart = new ChartFrame(m_services, this);
    // The chart's info box is turned off for this dialog.
    m_chart->setInfoBoxAllowed(false);
    v->addWidget(m_chart, 1);
    connect(plotButton, &QPushButton::clicked, this, &SupplInfChartDialog::plot);
    // EXIT closes with Accepted.
    connect(exitButton, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 640);
}

void SupplInfChartDialog::plot()
{
    std::string message;
    if (!SupplInfChart(m_content, m_x->currentIndex(), m_y->currentIndex(), m_chart->model(), message)) {
        // On failure afterBuild is skipped, so the previous plot stays on screen.
        m_services.prompter->error(message);
        return;
    }
    m_chart->afterBuild();
}

} // namespace caldera

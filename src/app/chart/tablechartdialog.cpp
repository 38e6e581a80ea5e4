/*
 * A two-tab dialog: Options holds a curve-definition frame over the table's column headings, and
 * Chart holds a chart frame. definitionChanged decides whether the chart tab is enabled.
 * pageChanged builds the curves lazily when the chart tab is opened, and rebuilds only when the
 * definition differs from the last one built (m_built). The services given to the chart frame wrap
 * tableChanged, so writes from the chart to the table refresh the offered columns and the tab
 * state.
 */
#include "chart/tablechartdialog.h"

#include "chart/buildcurves.h"
#include "chart/curvesource.h"
#include "chart/curvedefinitionframe.h"
#include "chart/chartframe.h"
#include "datatable/datatable.h"
#include "help/helpviewer.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {
constexpr int kChartPage = 1;
}

TableChartDialog::TableChartDialog(const DataTable& table, std::optional<SubentStructure> subent, ChartServices services,
                             QWidget* parent)
    : QDialog(parent), m_table(table), m_subent(std::move(subent)), m_services(services)
{
    setObjectName(QStringLiteral("DtChrtNewDlg"));
    setWindowTitle(QStringLiteral("Data Chart"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("ChrtPgs"));
    m_definition = new CurveDefinitionFrame(m_pages);
    // After "To Data Table" the definition offers the new columns.
    ChartServices frameServices = services;
    // The caller's own tableChanged runs first; after it, the definition re-reads the headings and
    // the chart tab's enabled state is recomputed.
    frameServices.tableChanged = [this, outer = services.tableChanged] {
        if (outer)
            outer();
        m_definition->setColumns(m_table.columnHeadings(true));
        definitionChanged();
    };
    m_chart = new ChartFrame(frameServices, m_pages);
    m_pages->addTab(m_definition, QStringLiteral("Options"));
    m_pages->addTab(m_chart, QStringLiteral("Chart"));

    auto* exit = new QPushButton(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("ExtBtn"));
    auto* help = new QPushButton(QStringLiteral("Help"), this);
    help->setObjectName(QStringLiteral("HlpBtn"));
    help->setProperty("helpTopic", QStringLiteral("Presenting_of_data_in_a_graphic_form"));
    ConnectHelpButton(help, HelpBook::Program, QStringLiteral("Presenting_of_data_in_a_graphic_form"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(help);
    buttons->addWidget(exit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    m_definition->setColumns(m_table.columnHeadings(true));
    connect(m_definition, &CurveDefinitionFrame::changed, this, &TableChartDialog::definitionChanged);
    connect(m_pages, &QTabWidget::currentChanged, this, &TableChartDialog::pageChanged);
    definitionChanged();
    resize(1000, 680);
}

// A table without titled columns has nothing to plot, but its chart is where
// a figure is digitised into it.
void TableChartDialog::definitionChanged()
{
    // For example, an empty table with no axes chosen keeps the chart tab enabled for digitising,
    // while a filled table with no axes disables it.
    m_pages->setTabEnabled(kChartPage, m_definition->hasAxes() || m_table.isEmpty());
}

void TableChartDialog::showChart()
{
    if (m_pages->isTabEnabled(kChartPage))
        m_pages->setCurrentIndex(kChartPage);
}

void TableChartDialog::pageChanged(int page)
{
    if (page != kChartPage)
        return;
    // Without axes (the empty-table case) the chart is shown as it is, with nothing built, and
    // m_built is left unchanged.
    if (!m_definition->hasAxes())
        return;
    const CurveDefinition d = m_definition->definition();
    // An unchanged definition keeps the curves already drawn, and anything added to the chart
    // since the last build.
    if (m_built && *m_built == d)
        return;
    // The table chart is built from scratch every time.
    ChartModel& model = m_chart->model();
    model.clear();
    // When a subentry structure was given, the curves are read through it and its subaccession;
    // otherwise they are read from the table alone.
    const CurveSource source = m_subent ? CurveSource(m_table, *m_subent, m_subent->subaccession) : CurveSource(m_table);
    const bool built = BuildCurves(model, d, source, *m_services.prompter);
    m_chart->afterBuild();
    // On failure m_built is reset, so the next visit to the chart tab tries again. Switching to
    // page 0 re-enters pageChanged with 0, which returns at once.
    if (!built) {
        m_built.reset();
        m_pages->setCurrentIndex(0);
        return;
    }
    m_built = d;
}

} // namespace caldera

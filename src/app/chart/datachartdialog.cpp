/*
 * Builds a dialog around one chart frame whose model accumulates curves, with buttons to add
 * curves, clear them and close. "Add Curves" runs a modal add-curves dialog on the chart's own
 * model, fed by the entries provider. The chart is rebuilt only when that dialog is accepted, so a
 * cancelled dialog leaves the plot untouched.
 */
#include "chart/datachartdialog.h"

#include "chart/chartframe.h"
#include "chart/addcurvesdialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace caldera {

DataChartDialog::DataChartDialog(ChartEntriesProvider entries, ChartServices services, QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries)), m_services(services)
{
    setObjectName(QStringLiteral("NewGrphDlg"));
    setWindowTitle(QStringLiteral("Data Chart"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_chart = new ChartFrame(services, this);
    // Accumulation is set before the first build, so curves from successive "Add Curves" runs stay
    // together until "Clear Curves".
    m_chart->model().accumulate = true;
    m_chart->afterBuild();

    auto* exit = new QPushButton(QStringLiteral("EXIT"), this);
    exit->setObjectName(QStringLiteral("ExtBtn"));
    auto* add = new QPushButton(QStringLiteral("Add Curves"), this);
    add->setObjectName(QStringLiteral("AddCrvBtn"));
    auto* clear = new QPushButton(QStringLiteral("Clear Curves"), this);
    clear->setObjectName(QStringLiteral("ClrCrvBtn"));
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(add, &QPushButton::clicked, this, [this] { (void)addCurves(); });
    connect(clear, &QPushButton::clicked, this, &DataChartDialog::clearCurves);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(clear);
    buttons->addStretch();
    buttons->addWidget(exit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_chart, 1);
    layout->addLayout(buttons);
    resize(1000, 680);
}

bool DataChartDialog::addCurves()
{
    // The provider is called again on every click, so entries opened after this dialog was built
    // are offered too.
    AddCurvesDialog dlg(m_entries(), m_chart->model(), *m_services.prompter, this);
    // Emitted before exec, so a listener can reach the dialog while it runs modally.
    emit curveDialogOpened(&dlg);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    m_chart->afterBuild();
    return true;
}

void DataChartDialog::clearCurves() { m_chart->clearCurves(); }

} // namespace caldera

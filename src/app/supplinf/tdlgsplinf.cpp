/*
 * Builds the SUPPL-INF dialog from a TPnl keyword panel above a TfrmSupplInf editor, and produces
 * its records on OK. setOriginal switches to edit mode with the opened block and its records, and
 * hides the placement options. accept writes records as an edit or as new input, reports errors
 * and stays open, and then consults placementCheck before keeping them.
 */
#include "supplinf/tdlgsplinf.h"

#include "entry/prompter.h"
#include "keywords/tpnl.h"

#include <QVBoxLayout>

namespace caldera {

TDlgSplInf::TDlgSplInf(const SupplInf& content, const DataTableServices& services, TableHandler import,
                       TableHandler exportTable, QWidget* parent)
    : QDialog(parent), m_prompter(*services.prompter)
{
    setObjectName(QStringLiteral("DlgSplInf"));
    setWindowTitle(QStringLiteral("SUPPL-INF Input"));
    auto* v = new QVBoxLayout(this);
    m_panel = new TPnl(this);
    v->addWidget(m_panel);
    m_editor = new TfrmSupplInf(content, services, this);
    // The editor receives both table handlers, and setChartHandler also forwards to the editor.
    m_editor->setImportHandler(std::move(import));
    m_editor->setExportHandler(std::move(exportTable));
    v->addWidget(m_editor, 1);
    connect(m_panel, &TPnl::okClicked, this, &TDlgSplInf::accept);
    connect(m_panel, &TPnl::cancelClicked, this, &QDialog::reject);
    resize(820, 760);
}

void TDlgSplInf::setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler)
{
    m_editor->setChartHandler(std::move(handler));
}

void TDlgSplInf::setOriginal(const SupplInf& opened, std::vector<std::string> records)
{
    m_opened = opened;
    m_originalRecords = std::move(records);
    setWindowTitle(QStringLiteral("SUPPL-INF Edit"));
    m_panel->setOptionsVisible(false);
}

void TDlgSplInf::accept()
{
    const SupplInf now = content();
    std::string error;
    std::vector<std::string> records;
    // With an opened block the records are derived by comparing against it; otherwise they are
    // written from scratch.
    const bool ok = m_opened ? SupplInfEditRecords(*m_opened, now, m_originalRecords, records, error)
                             : WriteSupplInfRecords(now, records, error);
    if (!ok) {
        m_prompter.error(error);
        return;
    }
    // Reached only after the records were written, so a write error never leads to the placement
    // question.
    if (placementCheck && !placementCheck(m_panel->chosen())) {
        QDialog::reject();
        return;
    }
    m_records = std::move(records);
    QDialog::accept();
}

} // namespace caldera

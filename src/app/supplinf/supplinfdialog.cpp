/*
 * Builds the SUPPL-INF dialog as a keyword panel above a SupplInfFrame editor, and turns the
 * editor's content into records on OK. The constructor passes the import and export handlers
 * straight to the editor. setOriginal switches the dialog to edit mode and keeps the parsed block
 * and its records for comparison. accept writes records as an edit or as new input; on failure it
 * shows the error and leaves the dialog open.
 */
#include "supplinf/supplinfdialog.h"

#include "entry/prompter.h"
#include "keywords/keywordpanel.h"

#include <QVBoxLayout>

namespace caldera {

SupplInfDialog::SupplInfDialog(const SupplInf& content, const DataTableServices& services, TableHandler import,
                       TableHandler exportTable, QWidget* parent)
    : QDialog(parent), m_prompter(*services.prompter)
{
    setObjectName(QStringLiteral("DlgSplInf"));
    setWindowTitle(QStringLiteral("SUPPL-INF Input"));
    auto* v = new QVBoxLayout(this);
    m_panel = new KeywordPanel(this);
    v->addWidget(m_panel);
    m_editor = new SupplInfFrame(content, services, this);
    m_editor->setImportHandler(std::move(import));
    m_editor->setExportHandler(std::move(exportTable));
    // Stretch factor 1 gives the editor all the spare height, so the panel keeps its natural size.
    v->addWidget(m_editor, 1);
    connect(m_panel, &KeywordPanel::okClicked, this, &SupplInfDialog::accept);
    connect(m_panel, &KeywordPanel::cancelClicked, this, &QDialog::reject);
    resize(820, 760);
}

void SupplInfDialog::setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler)
{
    m_editor->setChartHandler(std::move(handler));
}

void SupplInfDialog::setOriginal(const SupplInf& opened, std::vector<std::string> records)
{
    m_opened = opened;
    m_originalRecords = std::move(records);
    setWindowTitle(QStringLiteral("SUPPL-INF Edit"));
    // In edit mode the placement options are hidden, so the panel's choice plays no part in the
    // edit path.
    m_panel->setOptionsVisible(false);
}

void SupplInfDialog::accept()
{
    const SupplInf now = content();
    std::string error;
    std::vector<std::string> records;
    // With an opened block, SupplInfEditRecords compares the current content against it and its
    // records; otherwise WriteSupplInfRecords writes the content from scratch.
    const bool ok = m_opened ? SupplInfEditRecords(*m_opened, now, m_originalRecords, records, error)
                             : WriteSupplInfRecords(now, records, error);
    if (!ok) {
        m_prompter.error(error);
        return;
    }
    // This is checked only after records were written, so a format error keeps the dialog open
    // before any placement question is asked.
    if (placementCheck && !placementCheck(m_panel->chosen())) {
        QDialog::reject();
        return;
    }
    m_records = std::move(records);
    QDialog::accept();
}

} // namespace caldera

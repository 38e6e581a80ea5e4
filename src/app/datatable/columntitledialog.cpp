/*
 * Asks for a column's heading and unit and applies them to a data table. Run checks whether the
 * command may proceed, opens the dialog around a ColumnTitleFrame and, on acceptance, passes the
 * chosen codes to EditColumnTitle. OK is enabled only while both texts are filled, and accept
 * stores the codes that the frame validated before the dialog closes.
 */
#include "datatable/columntitledialog.h"

#include "datatable/datatable.h"
#include "datatable/columntitleframe.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

ColumnTitleDialog::ColumnTitleDialog(TitleMode mode, DictionaryData* module, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_frame(new ColumnTitleFrame(module, prompter, this)),
      m_ok(new QPushButton(this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ColumnTitleDialog"));
    setWindowTitle(QStringLiteral("Column Title for Data Table"));
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    // The caption follows the mode passed in, and Run passes Rename for an empty table whatever
    // the command.
    m_ok->setText(mode == TitleMode::Rename ? QStringLiteral("Rename Column")
                  : mode == TitleMode::Insert ? QStringLiteral("Insert Column")
                                              : QStringLiteral("Add Column"));
    m_ok->setToolTip(QStringLiteral("Add new column to data table"));
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(buttons);

    connect(m_frame, &ColumnTitleFrame::textsChanged, this, &ColumnTitleDialog::syncOk);
    connect(m_ok, &QPushButton::clicked, this, &ColumnTitleDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &ColumnTitleDialog::reject);
    // Run once here so OK starts disabled while both boxes are empty.
    syncOk();
}

void ColumnTitleDialog::syncOk() { m_ok->setEnabled(m_frame->bothFilled()); }

void ColumnTitleDialog::accept()
{
    // The filled texts are checked again, since accept can also be called without the enabled OK
    // button.
    if (!m_frame->bothFilled())
        return;
    const auto title = m_frame->acceptTitle();
    // When acceptTitle returns nothing, the dialog stays open for correction.
    if (!title)
        return;
    m_headingCode = title->first;
    m_unitCode = title->second;
    QDialog::accept();
}

bool ColumnTitleDialog::Run(DataTable& table, int col, TitleMode mode, DictionaryData* module, Prompter& prompter,
                       QWidget* parent)
{
    // Rename is refused on an empty table, while Add and Insert must first pass CanAddColumn.
    if (mode == TitleMode::Rename && table.isEmpty()) {
        prompter.error(std::string(kTableEmptyText));
        return false;
    }
    if (mode != TitleMode::Rename && !CanAddColumn(table, prompter))
        return false;
    // The first title of an empty table names its blank column.
    const TitleMode shown = table.isEmpty() ? TitleMode::Rename : mode;
    ColumnTitleDialog dlg(shown, module, prompter, parent);
    // Prefilling follows the requested mode, not the shown one, so Add on an empty table gets the
    // Rename caption with empty boxes.
    if (mode == TitleMode::Rename)
        dlg.frame()->setTitle(FromLatin1(std::string(table.heading(col))), FromLatin1(std::string(table.unit(col))));
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // EditColumnTitle gets the requested mode, not the shown one.
    return EditColumnTitle(table, col, mode, dlg.heading(), dlg.unit(), prompter);
}

} // namespace caldera

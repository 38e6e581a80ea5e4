/*
 * Builds the dialog for entering a COMMON section's values as a one-row data table. TCmnDlg owns
 * the DataTable and hands it to TCommonFrm. In that frame, a grid frame shows the table and
 * TTableCommands edit its columns, and every command that reports a change is followed by a reload
 * of the grid. OK is refused while the table is empty; otherwise the dialog is accepted and the
 * table stays readable through table().
 */
#include "datatable/cmndlg.h"

#include "datatable/datatablemodel.h"
#include "datatable/dttblfrm.h"
#include "datatable/sectionwriter.h"
#include "entry/prompter.h"
#include "keywords/tpnl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace caldera {

// m_commands is built on *m_frame, which works because m_frame is declared, and so constructed,
// before it.
TCommonFrm::TCommonFrm(DataTable& table, const DataTableServices& services, QWidget* parent)
    : QGroupBox(QStringLiteral("COMMON section"), parent), m_frame(new TDtTblFrm(table, *services.prompter, this)),
      m_commands(*m_frame, services, this), m_buttons(new QWidget(this))
{
    setObjectName(QStringLiteral("TCommonFrm"));
    m_frame->setObjectName(QStringLiteral("CmnFr"));
    m_frame->setStatusVisible(false);
    // One row of values: no row numbers, no row commands from the grid keys.
    m_frame->grid()->verticalHeader()->setVisible(false);
    new QGridLayout(m_buttons);
    addButton("ClAddBtn", "Add", &TTableCommands::addColumn);
    addButton("ClInsBtn", "Insert", &TTableCommands::insertColumn);
    addButton("ClCopyBtn", "Copy", &TTableCommands::copyColumn);
    addButton("ClDelBtn", "Delete", &TTableCommands::deleteColumns);
    // Rename gets no member pointer; it is connected by hand below, next to the grid's rename
    // request for a given column.
    addButton("ClRenameBtn", "Rename", nullptr);
    addButton("ClLeftBtn", "Move Left", &TTableCommands::moveColumnLeft);
    addButton("ClRightBtn", "Move Right", &TTableCommands::moveColumnRight);
    addButton("ClPrecBtn", "Precision", &TTableCommands::columnPrecision);
    connect(findButton("ClRenameBtn"), &QPushButton::clicked, this, [this] {
        if (m_commands.renameColumn())
            m_frame->reload();
    });
    connect(m_frame, &TDtTblFrm::renameRequested, this, [this](int col) {
        if (m_commands.renameColumn(col))
            m_frame->reload();
    });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_buttons);
    // The first load shows the table as it was handed in.
    m_frame->reload();
}

void TCommonFrm::addButton(const char* name, const char* caption, bool (TTableCommands::*command)())
{
    auto* b = new QPushButton(QString::fromLatin1(caption), m_buttons);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    auto* grid = static_cast<QGridLayout*>(m_buttons->layout());
    // Buttons fill a two-column grid in call order: button k goes to row k/2, column k%2. So
    // Rename (k = 4) lands at row 2, column 0.
    const int k = grid->count();
    grid->addWidget(b, k / 2, k % 2);
    if (command)
        connect(b, &QPushButton::clicked, this, [this, command] {
            // The command is called through the member pointer, and the grid is reloaded only when
            // it reports a change.
            if ((m_commands.*command)())
                m_frame->reload();
        });
}

QPushButton* TCommonFrm::findButton(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// m_table is declared before m_common, so the table exists by the time the COMMON frame is built
// on it.
TCmnDlg::TCmnDlg(const DataTableServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_panel(new TPnl(this)), m_common(new TCommonFrm(m_table, services, this))
{
    setObjectName(QStringLiteral("TCmnDlg"));
    setWindowTitle(QStringLiteral("Input of Common Data"));
    m_panel->setHelpTopics(QStringLiteral("Common"), QStringLiteral("Common1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_common, 1);
    layout->addWidget(m_panel);
    resize(760, 320);
    connect(m_panel, &TPnl::okClicked, this, &TCmnDlg::ok);
    connect(m_panel, &TPnl::cancelClicked, this, &QDialog::reject);
}

TCmnDlg::~TCmnDlg()
{
    // The grid reads the table, which goes before the base class deletes children.
    delete m_common;
}

void TCmnDlg::ok()
{
    // OK with no columns shows the error text and leaves the dialog open.
    if (m_table.isEmpty()) {
        m_services.prompter->error(std::string(kNoCommonFieldsText));
        return;
    }
    accept();
}

} // namespace caldera

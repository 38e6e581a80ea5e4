/*
 * Builds the editor for a COMMON section. CommonSectionFrame puts a DataTableFrame over the
 * dialog's table beside a two-column grid of column buttons. Each button runs a TableCommands
 * member and reloads the grid only when that command reports a change. CommonDataDialog stacks
 * this frame above a KeywordPanel. OK is accepted only once the table holds at least one field,
 * and Cancel rejects. The frame keeps a reference to the dialog's table, so the frame has to be
 * destroyed before the table.
 */
#include "datatable/commondatadialog.h"

#include "datatable/datatablemodel.h"
#include "datatable/datatableframe.h"
#include "datatable/sectionwriter.h"
#include "entry/prompter.h"
#include "keywords/keywordpanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace caldera {

// m_frame is declared before m_commands, so the frame already exists when TableCommands is built
// on it. The buttons are placed only in the body, after m_buttons exists.
CommonSectionFrame::CommonSectionFrame(DataTable& table, const DataTableServices& services, QWidget* parent)
    : QGroupBox(QStringLiteral("COMMON section"), parent), m_frame(new DataTableFrame(table, *services.prompter, this)),
      m_commands(*m_frame, services, this), m_buttons(new QWidget(this))
{
    setObjectName(QStringLiteral("CommonSectionFrame"));
    m_frame->setObjectName(QStringLiteral("CmnFr"));
    m_frame->setStatusVisible(false);
    // One row of values: no row numbers, no row commands from the grid keys.
    m_frame->grid()->verticalHeader()->setVisible(false);
    // The layout installs itself on m_buttons, and addButton finds it again through
    // m_buttons->layout().
    new QGridLayout(m_buttons);
    addButton("ClAddBtn", "Add", &TableCommands::addColumn);
    addButton("ClInsBtn", "Insert", &TableCommands::insertColumn);
    addButton("ClCopyBtn", "Copy", &TableCommands::copyColumn);
    addButton("ClDelBtn", "Delete", &TableCommands::deleteColumns);
    // A null command makes addButton only place Rename; its click is connected by hand below.
    addButton("ClRenameBtn", "Rename", nullptr);
    addButton("ClLeftBtn", "Move Left", &TableCommands::moveColumnLeft);
    addButton("ClRightBtn", "Move Right", &TableCommands::moveColumnRight);
    addButton("ClPrecBtn", "Precision", &TableCommands::columnPrecision);
    connect(findButton("ClRenameBtn"), &QPushButton::clicked, this, [this] {
        if (m_commands.renameColumn())
            m_frame->reload();
    });
    // A rename asked for from the grid carries the column index and goes through the same command
    // for that column.
    connect(m_frame, &DataTableFrame::renameRequested, this, [this](int col) {
        if (m_commands.renameColumn(col))
            m_frame->reload();
    });
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_buttons);
    m_frame->reload();
}

// Places a captioned button in the button grid and, when a command is given, runs it on click.
void CommonSectionFrame::addButton(const char* name, const char* caption, bool (TableCommands::*command)())
{
    auto* b = new QPushButton(QString::fromLatin1(caption), m_buttons);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    auto* grid = static_cast<QGridLayout*>(m_buttons->layout());
    const int k = grid->count();
    // Buttons fill the grid two per row in creation order: widget k goes to row k/2, column k%2.
    // For example the fifth button (k = 4) lands at row 2, column 0.
    grid->addWidget(b, k / 2, k % 2);
    if (command)
        connect(b, &QPushButton::clicked, this, [this, command] {
            // The command returns true when it changed the table, and only then is the grid
            // redrawn.
            if ((m_commands.*command)())
                m_frame->reload();
        });
}

QPushButton* CommonSectionFrame::findButton(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

CommonDataDialog::CommonDataDialog(const DataTableServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_panel(new KeywordPanel(this)), m_common(new CommonSectionFrame(m_table, services, this))
{
    setObjectName(QStringLiteral("CommonDataDialog"));
    setWindowTitle(QStringLiteral("Input of Common Data"));
    m_panel->setHelpTopics(QStringLiteral("Common"), QStringLiteral("Common1"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_common, 1);
    layout->addWidget(m_panel);
    resize(760, 320);
    connect(m_panel, &KeywordPanel::okClicked, this, &CommonDataDialog::ok);
    connect(m_panel, &KeywordPanel::cancelClicked, this, &QDialog::reject);
}

CommonDataDialog::~CommonDataDialog()
{
    // The grid reads the table, which goes before the base class deletes children.
    delete m_common;
}

void CommonDataDialog::ok()
{
    // An empty table means no COMMON fields, so the error is shown and the dialog stays open.
    if (m_table.isEmpty()) {
        m_services.prompter->error(std::string(kNoCommonFieldsText));
        return;
    }
    accept();
}

} // namespace caldera

/*
 * Builds the Data Table dialog: a DataTableFrame over the dialog's own DataTable, beside groups of
 * row, data, column, table and undo buttons. The save options and help buttons sit at the bottom.
 * Most buttons call a TableCommands member through run, which reloads the grid and, after a
 * change, sets Undo from the table's undo copy. Import, Export and Chart stay hidden until a
 * handler is bound, either on one dialog or through process-wide defaults copied into each new
 * dialog. Paste is enabled only while the clipboard holds text. Save asks before accepting, and
 * every other way of closing asks before a modified table is lost.
 */
#include "datatable/datatabledialog.h"

#include "datatable/datatableframe.h"
#include "help/helpviewer.h"
#include "keywords/latin1text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace caldera {

namespace {

// A function-local static, so the map is created on first use. All dialogs share it, but each
// dialog reads it only in its constructor, so a change reaches only dialogs created afterwards.
std::map<DataTableDialog::Button, DataTableDialog::ButtonHandler>& defaultHandlers()
{
    static std::map<DataTableDialog::Button, DataTableDialog::ButtonHandler> handlers;
    return handlers;
}

// Each group gets its own grid layout, which plainButton fills two buttons per row.
QGroupBox* group(const char* title, const char* name, QWidget* parent)
{
    auto* box = new QGroupBox(QString::fromLatin1(title), parent);
    box->setObjectName(QString::fromLatin1(name));
    new QGridLayout(box);
    return box;
}

QPushButton* plainButton(QWidget* group, const char* name, const char* caption, const char* hint)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), group);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QString::fromLatin1(hint));
    b->setAutoDefault(false);
    auto* grid = static_cast<QGridLayout*>(group->layout());
    const int k = grid->count();
    // Row k/2, column k%2: the third button (k = 2) starts the second row.
    grid->addWidget(b, k / 2, k % 2);
    return b;
}

} // namespace

// Setting a handler replaces any earlier one for that button, and a null handler removes the
// default.
void DataTableDialog::setDefaultButtonHandler(Button button, ButtonHandler handler)
{
    if (handler)
        defaultHandlers()[button] = std::move(handler);
    else
        defaultHandlers().erase(button);
}

// The member order matters here. The table exists before the frame that reads it, the frame exists
// before TableCommands is built on it, and m_saveOptions exists before the group that it parents.
DataTableDialog::DataTableDialog(const DataTableServices& services, QWidget* parent)
    : QDialog(parent), m_services(services), m_frame(new DataTableFrame(m_table, *services.prompter, this)),
      m_commands(*m_frame, services, this), m_subentLabel(new QLabel(this)),
      m_saveOptions(new QGroupBox(QStringLiteral("Save Options"), this)),
      m_selectedGroup(new QGroupBox(QStringLiteral("Selected SUBENT"), m_saveOptions)),
      m_selected(new QComboBox(m_selectedGroup)), m_clipboardTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("DataTableDialog"));
    setWindowTitle(QStringLiteral("Data Table"));
    m_frame->setObjectName(QStringLiteral("DtTblFr"));
    m_subentLabel->setObjectName(QStringLiteral("SubentLbl"));
    m_selected->setObjectName(QStringLiteral("SelectedCmbBx"));

    auto* subent = new QGroupBox(QStringLiteral("Current Subentry"), this);
    (new QHBoxLayout(subent))->addWidget(m_subentLabel);

    QGroupBox* rows = group("Row", "RowGrp", this);
    addButton(rows, "RwAddBtn", "Add", "Add new row at the end of table", &TableCommands::addRows);
    addButton(rows, "RwInsBtn", "Insert", "Insert new row at cursor position", &TableCommands::insertRows);
    addButton(rows, "RwCopyBtn", "Copy", "Copy values to another row", &TableCommands::copyRow);
    addButton(rows, "RwDelBtn", "Delete", "Delete selected row", &TableCommands::deleteRows);
    addButton(rows, "RwUpBtn", "Move Up", "Move selected row up", &TableCommands::moveRowUp);
    addButton(rows, "RwDownBtn", "Move Down", "Move selected row down", &TableCommands::moveRowDown);

    QGroupBox* data = group("Data", "DataGrp", this);
    // The buttons other features wire come last, so hidden ones leave no gap.
    addButton(data, "DtClearBtn", "Clear", "Delete data in table", &TableCommands::clearData);
    addButton(data, "SortBtn", "Sort", "Sort data by three columns", &TableCommands::sort);
    // Kept so syncPaste can enable and disable it.
    m_paste = addButton(data, "PasteBtn", "Paste", "Paste data from clipboard", &TableCommands::paste);
    QPushButton* import = plainButton(data, "ImportBtn", "Import", "Import data from external file");
    QPushButton* chart = plainButton(data, "ChartBtn", "Chart", "Data plotting");

    QGroupBox* columns = group("Column", "ColumnGrp", this);
    addButton(columns, "ClAddBtn", "Add", "Add new column at the end  of table", &TableCommands::addColumn);
    addButton(columns, "ClInsBtn", "Insert", "Insert column at cursor position", &TableCommands::insertColumn);
    QPushButton* rename = plainButton(columns, "ClRenameBtn", "Rename", "Rename selected column");
    // Rename is wired by hand because it calls renameColumn rather than passing a member pointer.
    connect(rename, &QPushButton::clicked, this, [this] { run(m_commands.renameColumn()); });
    addButton(columns, "ClCopyBtn", "Copy", "Copy selected column", &TableCommands::copyColumn);
    addButton(columns, "ClDelBtn", "Delete", "Delete selected columns", &TableCommands::deleteColumns);
    addButton(columns, "ClLeftBtn", "Move Left", "Move selected column left", &TableCommands::moveColumnLeft);
    addButton(columns, "ClRightBtn", "Move Right", "Move selected column right", &TableCommands::moveColumnRight);
    addButton(columns, "ClCalcBtn", "Calculate", "Calculations with columns", &TableCommands::calculate);
    addButton(columns, "ClSetBtn", "Set Value", "Set constant value into column", &TableCommands::setValue);
    addButton(columns, "ClClearBtn", "Clear", "Clear data in selected column", &TableCommands::clearColumn);
    addButton(columns, "ClPrecBtn", "Precision", "Set precision for one column", &TableCommands::columnPrecision);
    addButton(columns, "ClCheckBtn", "Check", "Data validation", &TableCommands::check);

    QGroupBox* table = group("Table", "TableGrp", this);
    QPushButton* saveButton = plainButton(table, "SaveBtn", "Save", "Insert data table into EXFOR file");
    QPushButton* cancel = plainButton(table, "CancelBtn", "Cancel", "Close window without adding");
    addButton(table, "TblPrecBtn", "Precision", "Set precision for every column", &TableCommands::tablePrecision);
    addButton(table, "TblClearBtn", "Clear ", "Clear data table", &TableCommands::clearTable);
    QPushButton* exportButton = plainButton(table, "ExportBtn", "Export", "Export data table into external file");
    connect(saveButton, &QPushButton::clicked, this, &DataTableDialog::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    QGroupBox* undoGroup = group("Undo", "UndoGrp", this);
    // Undo starts disabled because no change has been made yet.
    m_undo = plainButton(undoGroup, "UndoBtn", "Undo Last Action", "Restore the table as it was before the last change");
    m_undo->setEnabled(false);
    connect(m_undo, &QPushButton::clicked, this, &DataTableDialog::undo);

    // Only these three buttons are in m_wired, so button() and setButtonHandler() accept exactly
    // these Button values.
    m_wired = {{Button::Import, import}, {Button::Export, exportButton}, {Button::Chart, chart}};
    for (auto& [which, b] : m_wired)
        b->setVisible(false);

    // "Save to:" with the subentry list beside it.
    auto* saveTo = new QGroupBox(QStringLiteral("Save to:"), m_saveOptions);
    saveTo->setObjectName(QStringLiteral("SaveToGrp"));
    auto* saveToLayout = new QVBoxLayout(saveTo);
    // The radio order must match DataSaveTo, because saveTo() and setSaveChoices() convert between
    // the enum and this index directly.
    const char* choices[] = {"End of File", "Current SUBENTRY", "Selected SUBENT"};
    for (int k = 0; k < 3; ++k) {
        m_saveTo[k] = new QRadioButton(QString::fromLatin1(choices[k]), saveTo);
        saveToLayout->addWidget(m_saveTo[k]);
    }
    m_saveTo[0]->setChecked(true);
    (new QVBoxLayout(m_selectedGroup))->addWidget(m_selected);
    auto* optionsLayout = new QHBoxLayout(m_saveOptions);
    optionsLayout->addWidget(saveTo);
    optionsLayout->addWidget(m_selectedGroup);
    // The save options stay hidden until setSaveChoices is called for new input.
    m_saveOptions->setVisible(false);
    // Picking a subentry from the list also selects the "Selected SUBENT" choice.
    connect(m_selected, &QComboBox::activated, this, [this] { m_saveTo[2]->setChecked(true); });

    auto* help = new QPushButton(QStringLiteral("Help"), this);
    auto* exforHelp = new QPushButton(QStringLiteral("EXFOR-Help"), this);
    help->setToolTip(QStringLiteral("Help on the program"));
    exforHelp->setToolTip(QStringLiteral("Help on EXFOR and LEXFOR"));
    ConnectHelpButton(help, HelpBook::Program, QStringLiteral("Data"));
    ConnectHelpButton(exforHelp, HelpBook::Exfor, QStringLiteral("Data1"));

    auto* side = new QVBoxLayout;
    for (QGroupBox* g : {rows, data, columns, table, undoGroup})
        side->addWidget(g);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_frame, 1);
    body->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_saveOptions, 1);
    bottom->addWidget(help);
    bottom->addWidget(exforHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(subent);
    layout->addLayout(body, 1);
    layout->addLayout(bottom);
    resize(800, 715);

    // Edits made in the grid itself also update Undo.
    connect(m_frame, &DataTableFrame::tableChanged, this, [this] { m_undo->setEnabled(m_table.hasUndoCopy()); });
    connect(m_frame, &DataTableFrame::renameRequested, this, [this](int col) { run(m_commands.renameColumn(col)); });
    // "Paste" follows the clipboard.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &DataTableDialog::syncPaste);
    // The clipboard is also polled every 500 ms, besides the dataChanged signal.
    connect(m_clipboardTimer, &QTimer::timeout, this, &DataTableDialog::syncPaste);
    m_clipboardTimer->start(500);
    // Sets Paste for the clipboard as it is at opening.
    syncPaste();

    // Defaults are applied only after m_wired is filled, because setButtonHandler looks the button
    // up there.
    for (const auto& [which, handler] : defaultHandlers())
        setButtonHandler(which, handler);
    m_frame->reload();
}

DataTableDialog::~DataTableDialog()
{
    // The grid reads the table, which goes before the base class deletes children.
    delete m_frame;
}

QPushButton* DataTableDialog::addButton(QWidget* group, const char* name, const char* caption, const char* hint,
                                  bool (TableCommands::*command)())
{
    QPushButton* b = plainButton(group, name, caption, hint);
    connect(b, &QPushButton::clicked, this, [this, command] { run((m_commands.*command)()); });
    return b;
}

QPushButton* DataTableDialog::findButton(const char* name) const
{
    return findChild<QPushButton*>(QString::fromLatin1(name));
}

// at() is used for the lookup, and every Button value is present in m_wired.
QPushButton* DataTableDialog::button(Button button) const { return m_wired.at(button); }

void DataTableDialog::setButtonHandler(Button button, ButtonHandler handler)
{
    QPushButton* b = m_wired.at(button);
    // This removes the button's earlier connections to this dialog, so binding again replaces the
    // old handler instead of adding a second one.
    b->disconnect(this);
    if (!handler) {
        b->setVisible(false);
        return;
    }
    // The handler is moved into the lambda and is called with the dialog itself.
    connect(b, &QPushButton::clicked, this, [this, handler = std::move(handler)] { handler(*this); });
    b->setVisible(true);
}

// For handlers that changed the table directly, this is treated like a command that reported a
// change.
void DataTableDialog::tableChanged() { run(true); }

void DataTableDialog::run(bool changed)
{
    // The grid is redrawn even when nothing changed, while Undo is refreshed only after a change.
    m_frame->reload();
    if (changed)
        m_undo->setEnabled(m_table.hasUndoCopy());
}

void DataTableDialog::undo()
{
    // When no undo copy is restored, the grid is left as it is.
    if (m_table.restoreUndoCopy())
        m_frame->reload();
}

void DataTableDialog::syncPaste() { m_paste->setEnabled(!QApplication::clipboard()->text().isEmpty()); }

void DataTableDialog::setCurrentSubentText(const QString& text) { m_subentLabel->setText(text); }

// m_selectable holds analysis indices, and each one selects its label. An index outside labels
// still gets an empty item, so combo positions stay aligned with m_selectable. For example,
// selectable {2, 5} with four labels gives "SUBENT "+labels[2] and an empty item.
void DataTableDialog::setSaveChoices(const DataSaveChoices& choices, const std::vector<std::string>& labels)
{
    m_saveOptions->setVisible(true);
    m_selectable = choices.selectable;
    m_selected->clear();
    for (int k : m_selectable)
        m_selected->addItem(k >= 0 && k < static_cast<int>(labels.size())
                                ? QStringLiteral("SUBENT ") + FromLatin1(labels[static_cast<size_t>(k)])
                                : QString());
    // With no selectable subentry, nothing is current, and selectedSubent() returns −1.
    m_selected->setCurrentIndex(m_selectable.empty() ? -1 : 0);
    m_saveTo[1]->setEnabled(choices.currentEnabled);
    m_saveTo[2]->setEnabled(!m_selectable.empty());
    m_selectedGroup->setEnabled(!m_selectable.empty());
    // The preset's enum value is used directly as the radio index.
    m_saveTo[static_cast<int>(choices.preset)]->setChecked(true);
}

void DataTableDialog::setEditing(bool editing) { m_saveOptions->setVisible(!editing); }

DataSaveTo DataTableDialog::saveTo() const
{
    for (int k = 0; k < 3; ++k)
        if (m_saveTo[k]->isChecked())
            return static_cast<DataSaveTo>(k);
    // Reached only if no radio is checked.
    return DataSaveTo::EndOfFile;
}

int DataTableDialog::selectedSubent() const
{
    const int k = m_selected->currentIndex();
    // This maps the combo position back to its analysis index. With selectable {2, 5} and position
    // 1 the result is 5, and −1 when nothing is chosen.
    return k >= 0 && k < static_cast<int>(m_selectable.size()) ? m_selectable[static_cast<size_t>(k)] : -1;
}

void DataTableDialog::save()
{
    // Calls QDialog::done directly, so the close confirmation in done() is not asked again after
    // the save was confirmed.
    if (ConfirmDataSave(m_table, *m_services.prompter))
        QDialog::done(QDialog::Accepted);
}

void DataTableDialog::done(int r)
{
    // Closing in any other way asks before a modified table is lost.
    if (r != QDialog::Accepted && !ConfirmCloseTable(m_table, *m_services.prompter))
        return;
    QDialog::done(r);
}

} // namespace caldera

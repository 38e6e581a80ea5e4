/*
 * Builds the SUPPL-INF editor: a code list, a user-format box, a free-text memo, a column count
 * and a column list above a DataTableFrame, with grouped command buttons below. m_content is the
 * working copy. The grid edits its table in place, while the code, free text, column titles and
 * precision flags stay in the widgets until content() lays them over a copy. Each button runs a
 * bool-returning action through addButton, and a true result goes to changed(). changed() writes
 * the column list back, resyncs it with the table, reloads both views and enables Undo. Import,
 * export and chart stay hidden until their handlers are set.
 */
#include "supplinf/supplinfframe.h"

#include "datatable/wrongvaluedialog.h"
#include "datatable/datatableframe.h"
#include "datatable/precisionstore.h"
#include "datatable/tablecommands.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"
#include "supplinf/supplinfprecisiondialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Makes a titled, named group box holding an empty horizontal layout; addButton later adds to that
// layout through group->layout().
QGroupBox* buttonGroup(QWidget* parent, const char* title, const char* name)
{
    auto* g = new QGroupBox(QLatin1String(title), parent);
    g->setObjectName(QLatin1String(name));
    new QHBoxLayout(g);
    return g;
}

} // namespace

SupplInfFrame::SupplInfFrame(const SupplInf& content, const DataTableServices& services, QWidget* parent)
    : QWidget(parent), m_services(services), m_content(content)
{
    setObjectName(QStringLiteral("SupplInfFrame"));
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Code (Dict.38)"), this));
    m_code = new QComboBox(this);
    m_code->setObjectName(QStringLiteral("CodeCmbBx"));
    for (const char* c : kSupplInfCodes)
        m_code->addItem(QLatin1String(c));
    // A code not in kSupplInfCodes is appended first, because a non-editable combo's
    // setCurrentText selects only an existing item and would otherwise stay on the first code.
    if (m_code->findText(FromLatin1(m_content.code)) < 0)
        m_code->addItem(FromLatin1(m_content.code));
    m_code->setCurrentText(FromLatin1(m_content.code));
    top->addWidget(m_code);
    m_userFormat = new QCheckBox(QStringLiteral("User's Format"), this);
    m_userFormat->setObjectName(QStringLiteral("UsrFrmtChBx"));
    m_userFormat->setChecked(m_content.userFormat);
    top->addWidget(m_userFormat);
    top->addStretch(1);
    v->addLayout(top);

    v->addWidget(new QLabel(QStringLiteral("Free Text"), this));
    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("FreeTextMemo"));
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    // Lines are joined with newlines for the memo, and content() splits them back on the same
    // character.
    m_text->setPlainText(FromLatin1Lines(m_content.freeText).join(QLatin1Char('\n')));
    m_text->setMaximumHeight(130);
    v->addWidget(m_text);

    auto* middle = new QHBoxLayout;
    auto* columnBox = new QVBoxLayout;
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Col.Number"), this));
    m_columnCount = new QSpinBox(this);
    m_columnCount->setObjectName(QStringLiteral("ClmnNmbrEdt"));
    // Zero columns is a valid count; the upper bound is kSupplInfMaxColumns.
    m_columnCount->setRange(0, kSupplInfMaxColumns);
    countRow->addWidget(m_columnCount);
    countRow->addStretch(1);
    columnBox->addLayout(countRow);
    m_columns = new QTableWidget(0, 3, this);
    m_columns->setObjectName(QStringLiteral("ClmnLst"));
    m_columns->setHorizontalHeaderLabels(
        {QStringLiteral("Col.#"), QStringLiteral("Data Title & Data Units"), QStringLiteral("Precision")});
    m_columns->verticalHeader()->hide();
    m_columns->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_columns->setMaximumHeight(150);
    columnBox->addWidget(m_columns);
    middle->addLayout(columnBox, 1);
    v->addLayout(middle);

    // The grid works directly on m_content.table, so cell edits change the working copy without
    // going through content().
    m_frame = new DataTableFrame(m_content.table, *m_services.prompter, this);
    v->addWidget(m_frame, 1);
    m_commands = new TableCommands(*m_frame, m_services, this);

    auto* buttons = new QGridLayout;
    QGroupBox* data = buttonGroup(this, "Data", "DataGrp");
    QGroupBox* column = buttonGroup(this, "Column", "ColumnGrp");
    QGroupBox* row = buttonGroup(this, "Row", "RowGrp");
    QGroupBox* table = buttonGroup(this, "Table", "TableGrp");
    TableCommands& c = *m_commands;
    addButton(data, "ImportBtn", "Import", "Import data from external file", [this] { return importInto(); });
    addButton(data, "SortBtn", "Sort", "Sort data by three columns", [&c] { return c.sort(); });
    // Chart returns false because it only reads content(), so changed() does nothing afterwards.
    addButton(data, "ChartBtn", "Chart", "Data plotting", [this] {
        if (m_chart)
            m_chart(this->content(), this);
        return false;
    });
    // A successful paste syncs the column list at once, and changed() then syncs and reloads again
    // because the lambda returns true.
    addButton(data, "PasteBtn", "Paste", "Paste data from clipboard", [this, &c] {
        const bool pasted = c.paste();
        if (pasted)
            SyncSupplInfColumns(m_content);
        return pasted;
    });
    addButton(data, "ClearDataBtn", "Clear", "Delete data in table", [&c] { return c.clearData(); });
    addButton(column, "CalcBtn", "Calculate", "Perform calculations with columns", [&c] { return c.calculate(); });
    addButton(column, "SetValueBtn", "Set Value", "Set value for a cell range", [&c] { return c.setValue(); });
    addButton(column, "PrecisionBtn", "Precision", "Set precision for one column", [this] { return precision(); });
    addButton(column, "CheckBtn", "Check", "Data validation", [this] { return check(); });
    addButton(column, "ClearColumnBtn", "Clear", "Delete data in column", [&c] { return c.clearColumn(); });
    addButton(column, "CopyColumnBtn", "Copy", "Copy column data to another one", [this] { return copyColumn(); });
    addButton(row, "AddRowBtn", "Add", "Add new row at the end of table", [&c] { return c.addRows(); });
    addButton(row, "InsertRowBtn", "Insert", "Insert new row at cursor position", [&c] { return c.insertRows(); });
    addButton(row, "CopyRowBtn", "Copy", "Copy values to another row", [&c] { return c.copyRow(); });
    addButton(row, "DeleteRowBtn", "Delete", "Delete selected row", [&c] { return c.deleteRows(); });
    addButton(row, "UpBtn", "Move Up", "Move selected row up", [&c] { return c.moveRowUp(); });
    addButton(row, "DownBtn", "Move Down", "Move selected row down", [this, &c] {
        const int r = m_frame->currentRow();
        // Row 0 and any row at or past dataRowCount() are refused. For example, with 5 data rows,
        // a current row of 5 or more gets kSupplInfMovingDownText and the move is not made.
        if (r == 0 || r >= m_content.table.dataRowCount()) {
            m_services.prompter->error(std::string(kSupplInfMovingDownText));
            return false;
        }
        return c.moveRowDown();
    });
    addButton(table, "ExportBtn", "Export", "Export data table into external file",
              [this] {
                  // An export leaves the table as it is.
                  if (m_export)
                      (void)m_export(m_content.table, this);
                  return false;
              });
    // When restoreUndoCopy reports failure, nothing is synced and changed() is skipped.
    m_undo = addButton(table, "UndoBtn", "Undo", "Clear data table", [this] {
        if (!m_content.table.restoreUndoCopy())
            return false;
        SyncSupplInfColumns(m_content);
        return true;
    });
    buttons->addWidget(data, 0, 0);
    buttons->addWidget(column, 0, 1);
    buttons->addWidget(row, 1, 0);
    buttons->addWidget(table, 1, 1);
    v->addLayout(buttons);
    // These stay hidden until the matching set…Handler receives a non-empty function.
    findButton("ImportBtn")->setVisible(false);
    findButton("ExportBtn")->setVisible(false);
    findButton("ChartBtn")->setVisible(false);
    // Undo starts disabled. Any table edit, column-count change or successful command enables it,
    // and nothing here disables it again.
    m_undo->setEnabled(false);

    // loadColumns runs before the spin box is connected, so setting its first value does not call
    // columnCountChanged.
    loadColumns();
    connect(m_columnCount, &QSpinBox::valueChanged, this, &SupplInfFrame::columnCountChanged);
    connect(m_frame, &DataTableFrame::tableChanged, this, [this] { m_undo->setEnabled(true); });
}

SupplInfFrame::~SupplInfFrame()
{
    // m_commands was built on *m_frame, so it is deleted before the frame.
    delete m_commands;
    // The grid reads m_content's table: it must go before the members do.
    delete m_frame;
}

QPushButton* SupplInfFrame::addButton(QWidget* group, const char* name, const char* caption, const char* hint,
                                   std::function<bool()> run)
{
    auto* b = new QPushButton(QLatin1String(caption), group);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(hint));
    // With autoDefault off, pressing Enter inside the dialog does not trigger these buttons.
    b->setAutoDefault(false);
    group->layout()->addWidget(b);
    // Whatever the action returns is passed to changed(), so an action returns true only when it
    // altered the table or the columns.
    connect(b, &QPushButton::clicked, this, [this, run = std::move(run)] { changed(run()); });
    return b;
}

QPushButton* SupplInfFrame::findButton(const char* name) const
{
    // Searches all descendants by objectName and returns null for an unknown name.
    return findChild<QPushButton*>(QLatin1String(name));
}

// Rebuilds the column list from m_content.columns. Each row gets a read-only number such as "1:",
// an editable title, and a YES/NO combo where index 0 means precision on. The blocker stops
// setValue from re-entering columnCountChanged.
void SupplInfFrame::loadColumns()
{
    const QSignalBlocker block(m_columnCount);
    m_columnCount->setValue(static_cast<int>(m_content.columns.size()));
    m_columns->setRowCount(static_cast<int>(m_content.columns.size()));
    for (int k = 0; k < static_cast<int>(m_content.columns.size()); ++k) {
        auto* number = new QTableWidgetItem(QString::number(k + 1) + QLatin1Char(':'));
        number->setFlags(Qt::ItemIsEnabled);
        m_columns->setItem(k, 0, number);
        m_columns->setItem(k, 1, new QTableWidgetItem(FromLatin1(m_content.columns[static_cast<size_t>(k)].title)));
        auto* yes = new QComboBox(m_columns);
        yes->addItems({QStringLiteral("YES"), QStringLiteral("NO")});
        yes->setCurrentIndex(m_content.columns[static_cast<size_t>(k)].precision ? 0 : 1);
        m_columns->setCellWidget(k, 2, yes);
    }
}

// Copies m_content and lays the widgets over it: the trimmed code, the checkbox, and the free text
// split on newlines, where an empty memo gives no lines. For rows present in both lists, titles
// and precision flags are copied; a missing title item reads as empty and a missing combo as
// precision on.
SupplInf SupplInfFrame::content() const
{
    SupplInf s = m_content;
    s.code = Latin1(m_code->currentText().trimmed());
    s.userFormat = m_userFormat->isChecked();
    const QString text = m_text->toPlainText();
    s.freeText = text.isEmpty() ? std::vector<std::string>{} : Latin1Lines(text.split(QLatin1Char('\n')));
    for (int k = 0; k < m_columns->rowCount() && k < static_cast<int>(s.columns.size()); ++k) {
        const QTableWidgetItem* title = m_columns->item(k, 1);
        s.columns[static_cast<size_t>(k)].title = title ? Latin1(title->text()) : std::string();
        const auto* yes = qobject_cast<QComboBox*>(m_columns->cellWidget(k, 2));
        s.columns[static_cast<size_t>(k)].precision = !yes || yes->currentIndex() == 0;
    }
    return s;
}

void SupplInfFrame::columnCountChanged(int n)
{
    // Current titles and flags are folded into m_content before resizing, so columns that survive
    // keep their edits; the undo copy is taken before the table changes.
    const SupplInf now = content();
    m_content.columns = now.columns;
    m_content.table.takeUndoCopy();
    SetSupplInfColumnCount(m_content, n);
    m_content.table.setModified();
    loadColumns();
    m_frame->reload();
    m_undo->setEnabled(true);
}

void SupplInfFrame::changed(bool didChange)
{
    if (!didChange)
        return;
    const SupplInf now = content();
    // Titles and flags from the widgets are written into m_content before SyncSupplInfColumns, and
    // both views are then rebuilt from the result.
    const size_t n = std::min(now.columns.size(), m_content.columns.size());
    for (size_t k = 0; k < n; ++k)
        m_content.columns[k] = now.columns[k];
    SyncSupplInfColumns(m_content);
    loadColumns();
    m_frame->reload();
    m_undo->setEnabled(true);
}

// Returns false with no handler or when the handler reports no change; on success the column list
// is resynced with the imported table.
bool SupplInfFrame::importInto()
{
    if (!m_import || !m_import(m_content.table, this))
        return false;
    SyncSupplInfColumns(m_content);
    return true;
}

// Works on the grid's current column, treating a column below 1 as column 1. A column whose
// precision is NO is refused with kPrecisionDisabledText. The precision store is saved to settings
// whenever settings exist, whether or not anything changed.
bool SupplInfFrame::precision()
{
    const int col = m_frame->currentColumn();
    const SupplInf now = content();
    if (col >= 1 && col <= static_cast<int>(now.columns.size()) && !now.columns[static_cast<size_t>(col - 1)].precision) {
        m_services.prompter->information(std::string(kPrecisionDisabledText));
        return false;
    }
    // The caption names the column by its title in the column list.
    m_content.columns = now.columns;
    const bool changed =
        SupplInfPrecisionDialog::Run(m_content, std::max(col, 1), *m_services.precision, *m_services.prompter, this);
    if (m_services.settings)
        m_services.precision->storeInto(*m_services.settings);
    return changed;
}

bool SupplInfFrame::check()
{
    // Validates the current column (at least 1), with wrong values offered through
    // WrongValueDialog; the result decides whether changed() runs.
    return CheckSupplInfColumn(m_content.table, std::max(m_frame->currentColumn(), 1), WrongValueDialog::Runner(this),
                               *m_services.prompter);
}

// Fills items and targets in step, so the chosen index maps back to a column number. For example,
// with 4 columns and column 2 current, the choices are 1, 3 and 4, and index 1 copies to column 3.
// A negative choice cancels, and a table that is empty or has fewer than 2 columns gets
// kTableEmptyText.
bool SupplInfFrame::copyColumn()
{
    DataTable& t = m_content.table;
    const int from = std::max(m_frame->currentColumn(), 1);
    if (t.isEmpty() || t.columnCount() < 2) {
        m_services.prompter->error(std::string(kTableEmptyText));
        return false;
    }
    std::vector<std::string> items;
    std::vector<int> targets;
    for (int c = 1; c <= t.columnCount(); ++c) {
        if (c != from) {
            items.push_back(SupplInfColumnTitle(c));
            targets.push_back(c);
        }
    }
    const int k = m_services.prompter->choose(ChoiceRequest{"Number of Target Column", "", "Copy to:", items, 0});
    if (k < 0)
        return false;
    return CopySupplInfColumn(t, from, targets[static_cast<size_t>(k)], *m_services.prompter);
}

void SupplInfFrame::setImportHandler(TableHandler handler)
{
    m_import = std::move(handler);
    // Passing an empty handler hides the button again; the same holds for export and chart.
    findButton("ImportBtn")->setVisible(static_cast<bool>(m_import));
}

void SupplInfFrame::setExportHandler(TableHandler handler)
{
    m_export = std::move(handler);
    findButton("ExportBtn")->setVisible(static_cast<bool>(m_export));
}

void SupplInfFrame::setChartHandler(std::function<void(const SupplInf&, QWidget*)> handler)
{
    m_chart = std::move(handler);
    findButton("ChartBtn")->setVisible(static_cast<bool>(m_chart));
}

} // namespace caldera

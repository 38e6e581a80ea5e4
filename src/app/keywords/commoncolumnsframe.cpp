/*
 * Edits COMMON columns: a ColumnTitleFrame picks the heading and unit, and a line edit takes the
 * value. Add and Insert hand the three strings to a CommonColumns model, Delete and the Move
 * buttons change it, and each change ends in showColumns, which redraws a read-only three-row grid
 * from the model and selects its current column. updateState enables Add and Insert from the
 * pickers' contents and the other buttons from the model's can* queries; clicking a grid column
 * only moves the model's current column.
 */
#include "keywords/commoncolumnsframe.h"

#include "datatable/columntitleframe.h"
#include "keywords/latin1text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Builds a button with no parent; adding it to a layout reparents it. autoDefault is off so Enter
// does not press it.
QPushButton* button(const QString& text, const QString& hint, const char* name)
{
    auto* b = new QPushButton(text);
    b->setToolTip(hint);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

CommonColumnsFrame::CommonColumnsFrame(DictionaryData* module, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_heading(new ColumnTitleFrame(module, prompter)), m_value(new QLineEdit),
      m_grid(new QTableWidget(3, 1))
{
    setObjectName(QStringLiteral("CommonColumnsFrame"));
    auto* layout = new QVBoxLayout(this);
    auto* section = new QGroupBox(tr("COMMON section"));
    auto* sl = new QVBoxLayout(section);
    sl->addWidget(m_heading);
    auto* valueRow = new QHBoxLayout;
    valueRow->addWidget(new QLabel(tr("Value :")));
    m_value->setObjectName(QStringLiteral("ValueEdt"));
    valueRow->addWidget(m_value, 1);
    sl->addLayout(valueRow);
    auto* actions = new QGroupBox(tr("Actions with Columns"));
    auto* al = new QHBoxLayout(actions);
    addButton = button(tr("Add"), tr("Add new column at the end of the table"), "AddBtn");
    deleteButton = button(tr("Delete"), tr("Delete selected column"), "DeleteBtn");
    insertButton = button(tr("Insert"), tr("Insert column at cursor position"), "InsertBtn");
    moveLeftButton = button(tr("Move Left"), tr("Move selected column to the left"), "MoveLeftBtn");
    moveRightButton = button(tr("Move Right"), tr("Move selected column to the right"), "MoveRightBtn");
    for (QPushButton* b : {addButton, deleteButton, insertButton, moveLeftButton, moveRightButton})
        al->addWidget(b);
    sl->addWidget(actions);
    m_grid->setObjectName(QStringLiteral("ComnGrd"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setDefaultSectionSize(75);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectColumns);
    // Fixes the grid to three rows plus the frame borders and 20 pixels, e.g. with 30-pixel rows
    // and a 1-pixel frame: 90 + 2 + 20 = 112.
    m_grid->setFixedHeight(3 * m_grid->verticalHeader()->defaultSectionSize() + 2 * m_grid->frameWidth() + 20);
    sl->addWidget(m_grid);
    layout->addWidget(section);

    connect(m_heading, &ColumnTitleFrame::textsChanged, this, &CommonColumnsFrame::updateState);
    connect(m_value, &QLineEdit::textChanged, this, &CommonColumnsFrame::updateState);
    connect(addButton, &QPushButton::clicked, this, [this] { addColumn(false); });
    connect(insertButton, &QPushButton::clicked, this, [this] { addColumn(true); });
    connect(deleteButton, &QPushButton::clicked, this, [this] {
        m_columns.remove();
        showColumns();
    });
    connect(moveLeftButton, &QPushButton::clicked, this, [this] {
        m_columns.moveLeft();
        showColumns();
    });
    connect(moveRightButton, &QPushButton::clicked, this, [this] {
        m_columns.moveRight();
        showColumns();
    });
    // Only the new column matters; -1 (no cell) and the column that is already current are
    // ignored.
    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int, int column) {
        if (column >= 0 && column != m_columns.current()) {
            m_columns.setCurrent(column);
            updateState();
        }
    });
    // Draws the empty model so the buttons start in the right state.
    setUp();
}

void CommonColumnsFrame::setUp()
{
    showColumns();
}

void CommonColumnsFrame::setColumns(std::vector<CommonColumns::Column> columns)
{
    m_columns.assign(std::move(columns));
    m_heading->setTitle(QString(), QString());
    m_value->clear();
    showColumns();
}

void CommonColumnsFrame::addColumn(bool insert)
{
    // The model checks for room (and may tell the user) before the heading is accepted.
    if (!m_columns.roomFor(m_prompter))
        return;
    const auto title = m_heading->acceptTitle();
    // An empty result means the heading and unit were not accepted, so nothing is added.
    if (!title)
        return;
    const std::string value = Latin1(m_value->text().trimmed());
    const bool done = insert ? m_columns.insert(title->first, title->second, value, m_prompter)
                             : m_columns.add(title->first, title->second, value, m_prompter);
    if (!done)
        return;
    // After Add, the new last column becomes current, e.g. with 3 columns the current index
    // becomes 3; after Insert the model's choice of current column stays.
    if (!insert)
        m_columns.setCurrent(m_columns.count() - 1);
    // The pickers are emptied only on success, so after a refusal the user can correct the
    // entries.
    m_heading->setTitle(QString(), QString());
    m_value->clear();
    showColumns();
}

void CommonColumnsFrame::showColumns()
{
    const auto& cols = m_columns.columns();
    // Signals are blocked so that rebuilding the cells does not fire currentCellChanged;
    // updateState is then called directly.
    m_grid->blockSignals(true);
    m_grid->setColumnCount(static_cast<int>(cols.size()));
    for (int c = 0; c < static_cast<int>(cols.size()); ++c)
        for (int r = 0; r < 3; ++r)
            m_grid->setItem(r, c, new QTableWidgetItem(FromLatin1(cols[static_cast<size_t>(c)][static_cast<size_t>(r)])));
    m_grid->setCurrentCell(0, m_columns.current());
    m_grid->blockSignals(false);
    updateState();
}

void CommonColumnsFrame::updateState()
{
    // The value is trimmed, so a value of only spaces keeps Add and Insert disabled.
    const bool filled = m_heading->bothFilled() && !m_value->text().trimmed().isEmpty();
    addButton->setEnabled(filled);
    insertButton->setEnabled(filled);
    deleteButton->setEnabled(m_columns.canDelete());
    moveLeftButton->setEnabled(m_columns.canMoveLeft());
    moveRightButton->setEnabled(m_columns.canMoveRight());
}

} // namespace caldera

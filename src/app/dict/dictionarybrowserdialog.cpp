/*
 * Shows every dictionary in a left index grid and the rows of the chosen one in a wider context
 * grid, and both are driven by a BrowserModel. Picking an index row calls the model's
 * selectDictionary, clears the find text and rebuilds the context. Find passes the edit's Latin-1
 * text to the model's find and rebuilds the context the same way. fillContext is the one place
 * that copies model rows into the grid and reads back whether the find box shows and whether
 * Insert Code is enabled. Only closing with Insert Code runs done's accepted branch, which gathers
 * the marked rows and the current row into m_result.
 */
#include "dict/dictionarybrowserdialog.h"

#include "keywords/latin1text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <set>

namespace caldera {

namespace {

// The context's name column can be wider than the grid: a click or a new
// current row scrolls to its row, never sideways away from the codes.
class ContextGrid : public QTableWidget {
public:
    using QTableWidget::QTableWidget;
    // The base scrollTo may move both ways. Restoring the saved horizontal value keeps only the
    // vertical move, so a long name never shifts the view sideways.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        const int x = horizontalScrollBar()->value();
        QTableWidget::scrollTo(index, hint);
        horizontalScrollBar()->setValue(x);
    }
};

constexpr int kNameColumn = 0;
constexpr int kStatusColumn = 1;

// Shared setup for both grids: one column per header, read-only, whole-row selection, no row
// numbers and last column stretched. It returns its argument so it can be used inside the member
// initializer list.
QTableWidget* Grid(QTableWidget* g, const QStringList& headers)
{
    g->setColumnCount(static_cast<int>(headers.size()));
    g->setHorizontalHeaderLabels(headers);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

} // namespace

DictionaryBrowserDialog::DictionaryBrowserDialog(BrowseSource& source, bool documentOpen, bool entryMode, bool statusColumn, QWidget* parent)
    : QDialog(parent), m_model(source, documentOpen, entryMode),
      m_index(Grid(new QTableWidget(this), {QStringLiteral("Name")})),
      // The codes first, then their status flag.
      m_context(Grid(new ContextGrid(this), {QStringLiteral("Name"), QStringLiteral("statFlag")})),
      m_findBox(new QGroupBox(this)),
      m_edit(new QLineEdit(this)), m_find(new QPushButton(QStringLiteral("Find"), this)),
      m_insert(new QPushButton(QStringLiteral("Insert Code"), this)),
      m_exit(new QPushButton(QStringLiteral("EXIT"), this))
{
    setObjectName(QStringLiteral("DictionaryBrowserDialog"));
    setWindowTitle(QStringLiteral("Dictionary Browser"));
    m_index->setSelectionMode(QAbstractItemView::SingleSelection);
    m_index->setColumnWidth(0, 300);
    m_context->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Per-pixel scrolling with no stretch lets the name column keep its content width, even beyond
    // the view, and scroll smoothly.
    m_context->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_context->horizontalHeader()->setStretchLastSection(false);
    // The status column always exists and is filled; it is only hidden when statusColumn is false.
    m_context->setColumnHidden(kStatusColumn, !statusColumn);
    m_find->setToolTip(QStringLiteral("Find symbol combination in dictionary"));
    m_insert->setToolTip(QStringLiteral("Insert highlighted code from dictionary into EXFOR file"));
    // Only EXIT is default. Find and Insert are not auto-default, so giving them focus does not
    // make them the Enter target.
    m_find->setAutoDefault(false);
    m_insert->setAutoDefault(false);
    m_exit->setDefault(true);
    m_insert->setVisible(m_model.insertVisible());

    // m_findBox is stored as a plain QWidget but was created as a QGroupBox in the initializer
    // list, so this cast is valid.
    auto* findBox = static_cast<QGroupBox*>(m_findBox);
    findBox->setTitle(QStringLiteral("Text to Find"));
    auto* fl = new QHBoxLayout(findBox);
    fl->addWidget(m_edit, 1);
    fl->addWidget(m_find);

    auto* all = new QGroupBox(QStringLiteral("All Dictionaries"), this);
    (new QVBoxLayout(all))->addWidget(m_index);
    auto* context = new QGroupBox(QStringLiteral("Dictionary Context"), this);
    (new QVBoxLayout(context))->addWidget(m_context);
    auto* grids = new QHBoxLayout;
    // Stretch 1 against 2: the context group gets two thirds of the width.
    grids->addWidget(all, 1);
    grids->addWidget(context, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_findBox, 1);
    buttons->addWidget(m_insert);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grids, 1);
    layout->addLayout(buttons);
    resize(1000, 560);

    const auto& dicts = m_model.dictionaries();
    m_index->setRowCount(static_cast<int>(dicts.size()));
    // Index row r shows dicts[r].name, so row numbers passed to the model line up with its
    // dictionary list.
    for (int r = 0; r < static_cast<int>(dicts.size()); ++r)
        m_index->setItem(r, 0, new QTableWidgetItem(FromLatin1(dicts[static_cast<std::size_t>(r)].name)));

    // currentCellChanged also passes column and previous cell; only the new row is used, and it is
    // -1 when the current cell is cleared.
    connect(m_index, &QTableWidget::currentCellChanged, this, [this](int row) { selectDictionary(row); });
    connect(m_find, &QPushButton::clicked, this, &DictionaryBrowserDialog::find);
    connect(m_edit, &QLineEdit::returnPressed, this, &DictionaryBrowserDialog::find);
    // Insert accepts, so done builds the result; EXIT rejects and leaves it empty.
    connect(m_insert, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::reject);

    // This runs after the connect above, so moving to cell (0,0) fires currentCellChanged and
    // fills the context through selectDictionary(0). With no dictionaries, fillContext is called
    // directly so the find box and Insert still get their states from the model.
    if (!dicts.empty())
        m_index->setCurrentCell(0, 0);
    else
        fillContext();
}

void DictionaryBrowserDialog::selectDictionary(int row)
{
    // A cleared current cell reports row -1, which has no dictionary.
    if (row < 0)
        return;
    m_model.selectDictionary(row);
    // clear does not emit returnPressed, so no find runs here.
    m_edit->clear();
    fillContext();
}

void DictionaryBrowserDialog::find()
{
    m_model.find(Latin1(m_edit->text()));
    fillContext();
}

void DictionaryBrowserDialog::fillContext()
{
    const auto& rows = m_model.rows();
    // clearContents deletes the old items but keeps the headers; setRowCount then fits the new row
    // count.
    m_context->clearContents();
    m_context->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& rec = rows[static_cast<std::size_t>(r)];
        m_context->setItem(r, kNameColumn, new QTableWidgetItem(FromLatin1(rec.name)));
        m_context->setItem(r, kStatusColumn, new QTableWidgetItem(FromLatin1(rec.statFlag)));
    }
    // Both sized to what they hold, header included, and shown from the left.
    m_context->resizeColumnToContents(kNameColumn);
    m_context->resizeColumnToContents(kStatusColumn);
    // NoUpdate makes row 0 current without selecting it, so nothing is marked until the user
    // picks. done still passes the current row.
    if (!rows.empty())
        m_context->setCurrentCell(0, kNameColumn, QItemSelectionModel::NoUpdate);
    // The current-row change above goes through ContextGrid::scrollTo, which keeps the old
    // horizontal offset, so the offset is reset to the left edge here.
    m_context->horizontalScrollBar()->setValue(0);
    m_findBox->setVisible(m_model.textToFindVisible());
    m_insert->setEnabled(m_model.insertEnabled());
}

void DictionaryBrowserDialog::done(int r)
{
    // done runs for every way of closing, including Escape, so the result is cleared first.
    m_result.clear();
    if (r == QDialog::Accepted) {
        // The std::set sorts and removes duplicates. For example, rows picked as 4 then 1 reach
        // the model as {1, 4}.
        std::set<int> marked;
        for (const auto& index : m_context->selectionModel()->selectedRows())
            marked.insert(index.row());
        std::optional<int> current;
        // currentRow is -1 when no row is current, and then current stays empty.
        if (m_context->currentRow() >= 0)
            current = m_context->currentRow();
        m_result = FromLatin1(m_model.result(std::vector<int>(marked.begin(), marked.end()), current));
    }
    QDialog::done(r);
}

} // namespace caldera

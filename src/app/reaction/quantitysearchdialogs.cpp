/*
 * Builds two modal pickers that each end with one chosen line of text. CodeListSearchDialog reads
 * a code-list file once into m_lines and lists all of it. Each Find then narrows the list with
 * FindInCodeList over those held lines, so the file is never read again. FindQuantitiesDialog
 * keeps a QuantitySearch that holds the reaction type and the search text; a change to either is
 * pushed into it, and the grid is rebuilt from its rows. Each class has a static Ask that runs the
 * dialog on the stack and returns the chosen text, or nothing on Cancel.
 */
#include "reaction/quantitysearchdialogs.h"

#include "entry/prompter.h"
#include "keywords/latin1text.h"
#include "reaction/codelists.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

// The path is converted to Latin-1 and read here, before any widget exists; m_lines keeps the
// whole file for the dialog's life.
CodeListSearchDialog::CodeListSearchDialog(const QString& caption, const QString& path, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_lines(ReadCodeList(Latin1(path))), m_find(new QLineEdit),
      m_findButton(new QPushButton(tr("Find"))), m_list(new QListWidget), m_select(new QPushButton(tr("Select")))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(tr("Text to Find")));
    row->addWidget(m_find, 1);
    row->addWidget(m_findButton);
    layout->addLayout(row);
    layout->addWidget(m_list, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->addButton(m_select, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    // Find is the default button, so Enter starts a search instead of pressing Select.
    m_findButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_findButton, &QPushButton::clicked, this, &CodeListSearchDialog::find);
    connect(m_find, &QLineEdit::returnPressed, this, &CodeListSearchDialog::find);
    // Select does nothing without a current item, and showLines also disables it whenever the list
    // is empty.
    connect(m_select, &QPushButton::clicked, this, [this] {
        if (m_list->currentItem()) {
            m_chosen = m_list->currentItem()->text();
            accept();
        }
    });
    // A double-click goes through Select's click, so both ways store the chosen text and accept in
    // the same place.
    connect(m_list, &QListWidget::itemDoubleClicked, m_select, &QPushButton::click);
    // The dialog opens with every line of the file listed.
    showLines(m_lines);
    resize(560, 480);
}

void CodeListSearchDialog::find()
{
    // The edit is upper-cased in place before the search, so the user sees the exact text that was
    // matched, e.g. "gamma" becomes "GAMMA".
    m_find->setText(m_find->text().toUpper());
    const auto found = FindInCodeList(m_lines, Latin1(m_find->text()));
    showLines(found);
    // An empty result leaves the list empty and Select disabled. m_lines is untouched, so the next
    // Find searches the full file again.
    if (found.empty())
        m_prompter.information("Empty list");
}

// The lines are Latin-1 bytes and are converted for display. Row 0 is made current so Select works
// without a click.
void CodeListSearchDialog::showLines(const std::vector<std::string>& lines)
{
    m_list->clear();
    for (const auto& l : lines)
        m_list->addItem(FromLatin1(l));
    if (m_list->count() > 0)
        m_list->setCurrentRow(0);
    m_select->setEnabled(m_list->count() > 0);
}

// The result is chosenText only when the dialog was accepted.
std::optional<QString> CodeListSearchDialog::Ask(const QString& caption, const QString& path, Prompter& prompter,
                                        QWidget* parent)
{
    CodeListSearchDialog dlg(caption, path, prompter, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenText();
}

// services.dict and services.settings are dereferenced here, so both must be set before this
// dialog is built.
FindQuantitiesDialog::FindQuantitiesDialog(const ReactionServices& services, QWidget* parent)
    : QDialog(parent), m_search(*services.dict, *services.settings), m_type(new QComboBox), m_find(new QLineEdit),
      m_grid(new QTableWidget(0, 2)), m_select(new QPushButton(tr("Select")))
{
    setWindowTitle(tr("Find Quantities"));
    // The editable combo with a blank first item lets the type be left empty or typed freely. Its
    // signal is connected later, so these addItem calls do not trigger a reload.
    m_type->setEditable(true);
    m_type->addItem(QString());
    for (const auto& t : m_search.reactionTypes())
        m_type->addItem(FromLatin1(t));
    m_type->setMaxVisibleItems(12);
    m_grid->setHorizontalHeaderLabels({QStringLiteral("statFlag"), QStringLiteral("Name")});
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The statFlag column is shown only when the search says it shows status.
    m_grid->setColumnHidden(0, !m_search.showsStatus());

    auto* layout = new QVBoxLayout(this);
    auto* form = new QGridLayout;
    form->addWidget(new QLabel(tr("Reaction Type")), 0, 0);
    form->addWidget(m_type, 0, 1, 1, 2);
    form->addWidget(new QLabel(tr("Text to Find")), 1, 0);
    form->addWidget(m_find, 1, 1);
    auto* findButton = new QPushButton(tr("Find"));
    form->addWidget(findButton, 1, 2);
    layout->addLayout(form);
    layout->addWidget(m_grid, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    buttons->addButton(m_select, QDialogButtonBox::AcceptRole);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The type applies on every text change, whether typed or picked, so each keystroke reloads
    // the grid.
    connect(m_type, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        m_search.setReactionType(Latin1(text));
        reload();
    });
    // The search text applies only on Find or Enter, unlike the type.
    auto find = [this] {
        m_search.setSearchText(Latin1(m_find->text()));
        reload();
    };
    connect(findButton, &QPushButton::clicked, this, find);
    connect(m_find, &QLineEdit::returnPressed, this, find);
    // row is -1 when there is no current cell. A row whose Name is empty cannot be selected.
    connect(m_grid, &QTableWidget::currentCellChanged, this,
            [this](int row) { m_select->setEnabled(row >= 0 && !m_grid->item(row, 1)->text().isEmpty()); });
    connect(m_select, &QPushButton::clicked, this, [this] {
        const int row = m_grid->currentRow();
        if (row < 0)
            return;
        m_chosen = m_grid->item(row, 1)->text();
        accept();
    });
    connect(m_grid, &QTableWidget::cellDoubleClicked, m_select, &QPushButton::click);
    // The first grid shows the rows for a blank type and a blank search text.
    reload();
    resize(720, 520);
}

void FindQuantitiesDialog::reload()
{
    const auto& rows = m_search.rows();
    // Clearing to zero rows first drops every old item before the grid is resized and refilled.
    m_grid->setRowCount(0);
    m_grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        m_grid->setItem(r, 0, new QTableWidgetItem(FromLatin1(rows[static_cast<size_t>(r)].statFlag)));
        m_grid->setItem(r, 1, new QTableWidgetItem(FromLatin1(rows[static_cast<size_t>(r)].name)));
    }
    // After a reload, Select depends only on whether any row exists.
    if (!rows.empty())
        m_grid->selectRow(0);
    m_select->setEnabled(!rows.empty());
}

std::optional<QString> FindQuantitiesDialog::Ask(const ReactionServices& services, QWidget* parent)
{
    FindQuantitiesDialog dlg(services, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenText();
}

} // namespace caldera

/*
 * Shows the table's rule grid as an editable table widget. Flag columns become NO/YES drop-downs,
 * and column 0 is read-only text. cellText and setCellText hide which kind a cell is, so accept
 * and outside callers read and write both the same way. On CHECK, accept reads every cell back as
 * trimmed Latin-1 text and hands the rows to ApplyRuleGrid. The dialog closes only when that call
 * returns true.
 */
#include "datatable/validationoptionsdialog.h"

#include "datatable/validation.h"
#include "keywords/latin1text.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {
// Columns 1, 2, 3, 5 and 6 get drop-downs; all others, including 0 and 4, are plain text items.
bool isFlagColumn(int col) { return col == 1 || col == 2 || col == 3 || col == 5 || col == 6; }
} // namespace

ValidationOptionsDialog::ValidationOptionsDialog(DataTable& table, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_table(table), m_prompter(prompter), m_grid(new QTableWidget(this)),
      m_check(new QPushButton(QStringLiteral("CHECK"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ValidationOptionsDialog"));
    setWindowTitle(QStringLiteral("Options for DATA Validation"));
    m_check->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    const std::vector<RuleGridRow> rows = RuleGrid(table);
    // The column count comes from kRuleGridTitles, and both building and reading index each
    // RuleGridRow by these same positions.
    m_grid->setColumnCount(static_cast<int>(kRuleGridTitles.size()));
    m_grid->setRowCount(static_cast<int>(rows.size()));
    QStringList titles;
    for (auto t : kRuleGridTitles)
        titles << FromLatin1(std::string(t));
    m_grid->setHorizontalHeaderLabels(titles);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < static_cast<int>(kRuleGridTitles.size()); ++c) {
            const QString text = FromLatin1(rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
            if (isFlagColumn(c)) {
                auto* box = new QComboBox(m_grid);
                box->addItems({QStringLiteral("NO"), QStringLiteral("YES")});
                // The box cannot be edited, so a value other than "NO" or "YES" matches no item
                // and the box stays on its first entry, "NO".
                box->setCurrentText(text);
                m_grid->setCellWidget(r, c, box);
            } else {
                auto* item = new QTableWidgetItem(text);
                // Only typing is blocked: setCellText can still change column 0.
                if (c == 0)
                    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                m_grid->setItem(r, c, item);
            }
        }
    }
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_check);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addLayout(buttons);
    resize(820, 320);
    // CHECK goes to the overridden accept, not straight to QDialog::accept.
    connect(m_check, &QPushButton::clicked, this, &ValidationOptionsDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &ValidationOptionsDialog::reject);
}

QString ValidationOptionsDialog::cellText(int row, int col) const
{
    // qobject_cast yields null when the cell has no widget, which falls through to the item.
    if (auto* box = qobject_cast<QComboBox*>(m_grid->cellWidget(row, col)))
        return box->currentText();
    const QTableWidgetItem* item = m_grid->item(row, col);
    // A cell with neither a widget nor an item reads as an empty string.
    return item ? item->text() : QString();
}

void ValidationOptionsDialog::setCellText(int row, int col, const QString& text)
{
    // A cell with neither a widget nor an item is left alone; no item is created.
    if (auto* box = qobject_cast<QComboBox*>(m_grid->cellWidget(row, col)))
        box->setCurrentText(text);
    else if (QTableWidgetItem* item = m_grid->item(row, col))
        item->setText(text);
}

void ValidationOptionsDialog::accept()
{
    // One row per grid row at the moment of the check.
    std::vector<RuleGridRow> rows(static_cast<size_t>(m_grid->rowCount()));
    for (int r = 0; r < m_grid->rowCount(); ++r)
        for (int c = 0; c < m_grid->columnCount(); ++c)
            rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = Latin1(cellText(r, c).trimmed());
    // On false the dialog stays open with the user's edits intact.
    if (!ApplyRuleGrid(m_table, rows, m_prompter))
        return;
    QDialog::accept();
}

} // namespace caldera

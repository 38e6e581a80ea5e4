/*
 * A search dialog over a SearchDialogModel. The constructor seeds both the model and the edit with
 * textToFind and fills the grid from the model's first rows. Find hands the edit text and the
 * Prompter to the model and refills the grid. done chooses a row and stores the model's result for
 * it. Pick runs the dialog modally and turns a cancel or an empty result into nothing.
 */
#include "dict/findtextdialog.h"

#include "keywords/latin1text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

FindTextDialog::FindTextDialog(CodeSource& source, const QString& textToFind, bool statusColumn, Prompter& prompter,
                   QWidget* parent)
    : QDialog(parent), m_model(source, Latin1(textToFind)), m_prompter(prompter), m_edit(new QLineEdit(this)),
      m_find(new QPushButton(QStringLiteral("Find"), this)), m_grid(new QTableWidget(this)),
      m_select(new QPushButton(QStringLiteral("Select"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("FindTextDialog"));
    setWindowTitle(QStringLiteral("Find Text"));
    auto* box = new QGroupBox(QStringLiteral("Text to Find"), this);
    auto* boxLayout = new QHBoxLayout(box);
    boxLayout->addWidget(m_edit, 1);
    boxLayout->addWidget(m_find);
    m_edit->setText(textToFind);
    m_find->setToolTip(QStringLiteral("Search combination in dictionary"));
    m_find->setAutoDefault(false);
    m_select->setToolTip(QStringLiteral("Choose highlighted code"));
    // Select is the Enter default; Find is not auto-default, while Return in the edit is wired to
    // find separately.
    m_select->setDefault(true);
    m_cancel->setAutoDefault(false);

    m_grid->setColumnCount(2);
    // The status column comes first here, the reverse of the dictionary browser's order. It is
    // hidden below when statusColumn is false.
    m_grid->setHorizontalHeaderLabels({QStringLiteral("statFlag"), QStringLiteral("Name")});
    m_grid->setColumnWidth(0, 60);
    m_grid->setColumnWidth(1, 420);
    m_grid->setColumnHidden(0, !statusColumn);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_select);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_grid, 1);
    layout->addLayout(buttons);
    resize(560, 420);

    connect(m_find, &QPushButton::clicked, this, &FindTextDialog::find);
    connect(m_edit, &QLineEdit::returnPressed, this, &FindTextDialog::find);
    connect(m_select, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double-click accepts only while Select is enabled, so it cannot get round a disabled
    // Select.
    connect(m_grid, &QTableWidget::cellDoubleClicked, this, [this] {
        if (m_select->isEnabled())
            accept();
    });
    fill();
}

void FindTextDialog::fill()
{
    const auto& rows = m_model.rows();
    // There is no clearContents: setRowCount drops surplus rows, and setItem replaces both cells
    // of each kept row.
    m_grid->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const auto& rec = rows[static_cast<std::size_t>(r)];
        m_grid->setItem(r, 0, new QTableWidgetItem(FromLatin1(rec.statFlag)));
        m_grid->setItem(r, 1, new QTableWidgetItem(FromLatin1(rec.name)));
    }
    if (!rows.empty())
        m_grid->selectRow(0);
    m_select->setEnabled(m_model.selectEnabled());
}

void FindTextDialog::find()
{
    m_model.find(Latin1(m_edit->text()), m_prompter);
    fill();
}

// The model's result is asked for on every close. On reject, row stays empty.
void FindTextDialog::done(int r)
{
    std::optional<int> row;
    if (r == QDialog::Accepted && m_grid->currentRow() >= 0)
        row = m_grid->currentRow();
    // If the dialog is accepted with no current row but the model allows selecting, row 0 is used.
    if (r == QDialog::Accepted && !row && m_model.selectEnabled())
        row = 0;
    m_result = FromLatin1(m_model.result(row));
    QDialog::done(r);
}

std::optional<std::string> FindTextDialog::Pick(CodeSource& source, const std::string& textToFind, bool statusColumn,
                                          Prompter& prompter, QWidget* parent)
{
    FindTextDialog dlg(source, FromLatin1(textToFind), statusColumn, prompter, parent);
    // An empty result is treated the same as Cancel, so callers get either a text or nothing.
    if (dlg.exec() != QDialog::Accepted || dlg.result().isEmpty())
        return std::nullopt;
    return Latin1(dlg.result());
}

} // namespace caldera

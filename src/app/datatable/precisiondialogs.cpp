/*
 * Two precision dialogs built on PrecisionFrame, each opened through a static Run that prepares
 * the store, shows the dialog modally and reformats only after OK. ColumnPrecisionDialog edits the
 * store's single working record for one column. TablePrecisionDialog lists the table's columns and
 * keeps one record per column in the store, writing the frame back into the store before it
 * switches columns, saves defaults or accepts. Both Runs return whether the table changed, not
 * whether the dialog was accepted.
 */
#include "datatable/precisiondialogs.h"

#include "datatable/datatable.h"
#include "datatable/precisionstore.h"
#include "datatable/precisionframe.h"
#include "datatable/reformat.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Names both buttons and right-aligns them behind a stretch; the returned row has no parent, so
// the caller must add it to a layout, which then owns it.
QHBoxLayout* okCancel(QPushButton* ok, QPushButton* cancel)
{
    ok->setObjectName(QStringLiteral("OKBtn"));
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

QString headingOf(const DataTable& table, int col)
{
    // The heading is copied into a std::string and converted with the Latin-1 helper, as all table
    // text is.
    return FromLatin1(std::string(table.heading(col)));
}

} // namespace

ColumnPrecisionDialog::ColumnPrecisionDialog(const QString& caption, QWidget* parent)
    : QDialog(parent), m_frame(new PrecisionFrame(this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("ColumnPrecisionDialog"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addLayout(okCancel(m_ok, m_cancel));
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool ColumnPrecisionDialog::Run(DataTable& table, int col, PrecisionStore& store, Prompter& prompter, QWidget* parent)
{
    // When preparation refuses, no dialog opens and the table is left alone.
    if (!PrepareColumnPrecision(table, col, store, prompter))
        return false;
    ColumnPrecisionDialog dlg(FromLatin1(ColumnPrecisionCaption(table, col)), parent);
    dlg.frame()->load(store.working);
    // Cancel, or OK with nothing edited, leaves both the store and the table untouched.
    if (dlg.exec() != QDialog::Accepted || !dlg.frame()->isModified())
        return false;
    // The edited record becomes the working record and the column is reformatted; true is returned
    // without looking at what the reformat did.
    store.working = dlg.frame()->options();
    ReformatColumn(table, col, store.working);
    return true;
}

TablePrecisionDialog::TablePrecisionDialog(const DataTable& table, PrecisionStore& store, Settings* settings, Prompter& prompter,
                       QWidget* parent)
    : QDialog(parent), m_table(table), m_store(store), m_settings(settings), m_prompter(prompter),
      m_list(new QTreeWidget(this)), m_box(new QGroupBox(this)), m_frame(new PrecisionFrame(m_box)),
      m_defaults(new QGroupBox(QStringLiteral("Default Values"), this)),
      m_load(new QPushButton(QStringLiteral("Load"), m_defaults)),
      m_save(new QPushButton(QStringLiteral("Save"), m_defaults)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("TablePrecisionDialog"));
    setWindowTitle(QStringLiteral("Set Precision for DATA Table"));
    m_list->setObjectName(QStringLiteral("Lst"));
    m_box->setObjectName(QStringLiteral("PrsBx"));
    m_list->setHeaderLabels({QStringLiteral("COLUMNS")});
    m_list->setRootIsDecorated(false);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setMaximumWidth(160);
    // Only columns that have both a heading and a record in the store are listed; list item i
    // stands for column i + 1.
    for (int c = 1; c <= table.columnCount() && c <= static_cast<int>(store.column.size()); ++c)
        m_list->addTopLevelItem(new QTreeWidgetItem(QStringList{headingOf(table, c)}));
    auto* boxLayout = new QVBoxLayout(m_box);
    boxLayout->addWidget(m_frame);
    auto* defaults = new QHBoxLayout(m_defaults);
    defaults->addWidget(m_load);
    defaults->addWidget(m_save);
    // The defaults stay out of reach of the user, as the form has them.
    m_defaults->setVisible(false);
    auto* body = new QHBoxLayout;
    body->addWidget(m_list);
    body->addWidget(m_box, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(m_defaults);
    layout->addLayout(okCancel(m_ok, m_cancel));

    connect(m_list, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // Maps the item back to its column number; a null item gives 0.
        const int col = item ? m_list->indexOfTopLevelItem(item) + 1 : 0;
        if (col < 1) {
            // A click on no item re-selects the current one.
            if (QTreeWidgetItem* back = m_list->topLevelItem(m_current - 1))
                m_list->setCurrentItem(back);
            return;
        }
        // Re-selecting the shown column must not reload it, or edits not yet stored would be lost.
        if (col == m_current)
            return;
        // Stored before the switch: showColumn reloads the frame and clears its modified flag, so
        // the other order would drop the edits of the column being left.
        storeFrame();
        showColumn(col);
    });
    connect(m_load, &QPushButton::clicked, this, &TablePrecisionDialog::loadDefaults);
    connect(m_save, &QPushButton::clicked, this, &TablePrecisionDialog::saveDefaults);
    connect(m_ok, &QPushButton::clicked, this, &TablePrecisionDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Opens on column 1; the first item is selected under a signal blocker so the change handler
    // does not run for it.
    showColumn(1);
    if (QTreeWidgetItem* first = m_list->topLevelItem(0)) {
        const QSignalBlocker block(m_list);
        m_list->setCurrentItem(first);
    }
}

void TablePrecisionDialog::showColumn(int col)
{
    // Set first so that a later storeFrame writes into this column's record.
    m_current = col;
    m_box->setTitle(QStringLiteral("Precision for ") + headingOf(m_table, col));
    m_frame->load(m_store.columnOptions(col));
}

void TablePrecisionDialog::storeFrame()
{
    // An untouched frame writes nothing, so a record changes only when its column was edited.
    // Records stored here stay in the store even if the dialog is later cancelled.
    if (m_frame->isModified())
        m_store.columnOptions(m_current) = m_frame->options();
}

void TablePrecisionDialog::loadDefaults()
{
    if (!m_prompter.confirm("Load default precision options for this table?"))
        return;
    // Every column's record is replaced by the defaults, not only the shown one; the frame is
    // reloaded without storeFrame, so its pending edits are discarded.
    m_store.column = m_store.defaults;
    m_frame->load(m_store.columnOptions(m_current));
}

void TablePrecisionDialog::saveDefaults()
{
    if (!m_prompter.confirm("Save current precision options as default?"))
        return;
    // The shown column's pending edits are stored first so they become part of the defaults.
    storeFrame();
    m_store.defaults = m_store.column;
    std::string error;
    // With no settings the defaults change only in memory; when saving fails the error is shown,
    // but the in-memory defaults stay replaced.
    if (m_settings && !m_store.saveDefaults(*m_settings, error))
        m_prompter.error(error);
}

void TablePrecisionDialog::accept()
{
    // Stores the shown column's edits before closing, since they would otherwise never reach the
    // store.
    storeFrame();
    QDialog::accept();
}

bool TablePrecisionDialog::Run(DataTable& table, PrecisionStore& store, Settings* settings, Prompter& prompter,
                     QWidget* parent)
{
    if (!PrepareTablePrecision(table, store))
        return false;
    TablePrecisionDialog dlg(table, store, settings, prompter, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    // The flag is cleared so that afterwards it tells only whether ReformatTable changed a cell;
    // it is then restored together with the earlier state. Example: already modified and nothing
    // reformatted gives false, with the flag still set.
    const bool wasModified = table.isModified();
    table.setModified(false);
    (void)ReformatTable(table, store, prompter);
    const bool changed = table.isModified();
    table.setModified(changed || wasModified);
    return changed;
}

} // namespace caldera

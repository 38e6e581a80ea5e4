/*
 * Provides EntryTableDialog, a base that shows the entry label, a subentry combo box, three key
 * boxes and tabbed pages around a DataTableFrame over its own DataTable. reanalyse refills the
 * subentry list from the source, reloadTable loads the selected subentry's data section into the
 * table, and loadSubent also refills the key boxes from the column headings. DataSortDialog sorts
 * the loaded rows by up to three keys and writes them back. EqualAbscissaDialog hands selection,
 * checking and saving to m_state and highlights the rows that state reports. After a write, each
 * dialog calls source.written and then reanalyse.
 */
#include "datatable/entrytabledialogs.h"

#include "datatable/datatablemodel.h"
#include "datatable/datatableframe.h"
#include "datatable/sectionreader.h"
#include "datatable/sortrows.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

namespace caldera {

// --- shared

EntryTableDialog::EntryTableDialog(const EntryTableSource& source, const QString& caption, const char* name,
                               QWidget* parent)
    : QDialog(parent), m_source(source), m_entry(new QLabel(source.entryText, this)), m_subents(new QComboBox(this)),
      m_keys{new QComboBox(this), new QComboBox(this), new QComboBox(this)}, m_pages(new QTabWidget(this)),
      m_frame(new DataTableFrame(m_table, *source.prompter, this)), m_save(new QPushButton(QStringLiteral("Save"), this))
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    m_subents->setObjectName(QStringLiteral("SubentCmbBx"));
    m_save->setObjectName(QStringLiteral("SaveBtn"));
    m_save->setAutoDefault(false);
    // The grid keys cannot insert or delete rows or columns here, because the rows are written
    // back onto the subentry's lines.
    m_frame->setStructureLocked(true);
    m_frame->setStatusVisible(false);
    // Save starts disabled; only a successful sort or check enables it.
    m_save->setEnabled(false);
    resize(760, 560);
}

EntryTableDialog::~EntryTableDialog()
{
    // The grid reads the table, which goes before the base class deletes children.
    delete m_frame;
}

const SubentStructure* EntryTableDialog::subent() const
{
    const int k = m_subents->currentIndex();
    // Returns null when the box is empty (index -1) or its index is past the current analysis.
    return k >= 0 && k < static_cast<int>(m_analysis.subents.size()) ? &m_analysis.subents[static_cast<size_t>(k)]
                                                                        : nullptr;
}

void EntryTableDialog::reanalyse()
{
    // The index is kept before clearing; max turns -1 into 0.
    const int keep = std::max(m_subents->currentIndex(), 0);
    m_analysis = m_source.analyse();
    // Signals are blocked so that clearing and refilling the box does not fire currentIndexChanged
    // and reload the table halfway through.
    const QSignalBlocker block(m_subents);
    m_subents->clear();
    for (const SubentStructure& s : m_analysis.subents)
        m_subents->addItem(QStringLiteral("SUBENTRY ") + FromLatin1(std::string(Trim(s.subaccession))));
    // The old position is kept where it still fits: a kept index of 3 with two subentries becomes
    // 1, and with none it becomes -1, so nothing is selected.
    m_subents->setCurrentIndex(std::min(keep, m_subents->count() - 1));
}

void EntryTableDialog::reloadTable()
{
    const SubentStructure* s = subent();
    // With no subentry or a failed load the table is cleared, so the grid never shows stale rows.
    if (!s || !LoadDataSection(m_table, *m_source.doc, *s, *m_source.prompter, CellReading::AsRead))
        m_table.clearTable();
    // A freshly loaded table counts as unmodified.
    m_table.setModified(false);
    m_frame->reload();
}

void EntryTableDialog::loadSubent()
{
    reloadTable();
    for (QComboBox* box : m_keys) {
        // Blocked so each refill does not trigger the dialog's key handlers; in the check dialog
        // those would reload the table once per box.
        const QSignalBlocker block(box);
        box->clear();
        if (!m_table.isEmpty())
            for (const auto& h : m_table.columnHeadings(true))
                box->addItem(FromLatin1(h));
        box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    }
}

// An empty box (-1) gives 0, and so does a box at its first item, so the default selection set by
// loadSubent leaves Sort disabled. Sort and check treat 0 as no key.
int EntryTableDialog::key(int k) const { return std::max(m_keys[k]->currentIndex(), 0); }

// --- sort

DataSortDialog::DataSortDialog(const EntryTableSource& source, QWidget* parent)
    : EntryTableDialog(source, QStringLiteral("Data Sort"), "DataSortDialog", parent),
      m_sort(new QPushButton(QStringLiteral("Sort"), this)), m_exit(new QPushButton(QStringLiteral("Exit"), this))
{
    m_sort->setObjectName(QStringLiteral("SortBtn"));
    m_exit->setObjectName(QStringLiteral("ExitBtn"));
    m_sort->setToolTip(QStringLiteral("Sort data by keys"));
    m_save->setToolTip(QStringLiteral("Rewrite sorted data in file"));
    m_sort->setAutoDefault(false);
    m_exit->setAutoDefault(false);
    auto* options = new QWidget(m_pages);
    auto* group = new QGroupBox(QStringLiteral("Choose Table Columns to Sort"), options);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Primary Sort Key:"), m_keys[0]);
    form->addRow(QStringLiteral("Secondary Sort Key:"), m_keys[1]);
    form->addRow(QStringLiteral("Last Sort Key:"), m_keys[2]);
    (new QVBoxLayout(options))->addWidget(group);
    // The spacer pushes the key group to the top of the Options page.
    options->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_pages->addTab(options, QStringLiteral("Options"));
    // The tab widget becomes the frame's parent, but the base destructor still deletes the frame
    // first.
    m_pages->addTab(m_frame, QStringLiteral("Data"));

    auto* top = new QFormLayout;
    top->addRow(m_entry);
    top->addRow(QStringLiteral("SUBENTRY to sort:"), m_subents);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_sort);
    buttons->addWidget(m_save);
    buttons->addStretch(1);
    buttons->addWidget(m_exit);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_pages, 1);
    layout->addLayout(buttons);

    // Another subentry means another table: it is reloaded, the view returns to Options and Save
    // is disabled.
    connect(m_subents, &QComboBox::currentIndexChanged, this, [this] {
        loadSubent();
        m_pages->setCurrentIndex(0);
        unsorted();
    });
    // Only a change of the primary key resets the sort state; the other key boxes have no
    // connection here.
    connect(m_keys[0], &QComboBox::currentIndexChanged, this, &DataSortDialog::unsorted);
    connect(m_sort, &QPushButton::clicked, this, &DataSortDialog::sort);
    connect(m_save, &QPushButton::clicked, this, &DataSortDialog::save);
    connect(m_exit, &QPushButton::clicked, this, &QDialog::accept);
    // reanalyse fills the combo with signals blocked, so the first subentry has to be loaded
    // explicitly here.
    reanalyse();
    loadSubent();
    unsorted();
}

void DataSortDialog::unsorted()
{
    m_sort->setEnabled(key(0) > 0);
    m_save->setEnabled(false);
}

void DataSortDialog::sort()
{
    const int secondary = key(1);
    // The last key counts only when a secondary key is set: keys 3, 0, 5 sort by column 3 alone.
    if (!SortRows(m_table, key(0), secondary, secondary > 0 ? key(2) : 0, *m_source.prompter))
        return;
    m_frame->reload();
    m_source.prompter->information(std::string(kSortCompletedText));
    m_pages->setCurrentIndex(1);
    // Save is enabled only after a sort succeeds, and unsorted disables it again.
    m_save->setEnabled(true);
}

void DataSortDialog::save()
{
    const SubentStructure* s = subent();
    if (!s || !WriteSortedRows(*m_source.doc, *s, m_table, *m_source.prompter))
        return;
    if (m_source.written)
        m_source.written();
    // After a write, source.written runs first, then the subentry list is rebuilt with its index
    // kept where it still fits.
    reanalyse();
    m_save->setEnabled(false);
}

// --- check

EqualAbscissaDialog::EqualAbscissaDialog(const EntryTableSource& source, QWidget* parent)
    : EntryTableDialog(source, QStringLiteral("Data Table Check For Equal Abscissa"), "EqualAbscissaDialog", parent),
      m_check(new QPushButton(QStringLiteral("Check"), this)),
      m_saveFlag(new QCheckBox(QStringLiteral("Save Flag"), this)), m_ok(new QPushButton(QStringLiteral("OK"), this))
{
    m_check->setObjectName(QStringLiteral("CheckBtn"));
    m_saveFlag->setObjectName(QStringLiteral("SaveFlagChBx"));
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_save->setToolTip(QStringLiteral("Rewrite sorted data in file"));
    m_check->setAutoDefault(false);
    m_ok->setAutoDefault(false);

    auto* options = new QWidget(m_pages);
    auto* optionsLayout = new QVBoxLayout(options);
    auto* subentRow = new QHBoxLayout;
    subentRow->addWidget(new QLabel(QStringLiteral("Choose SUBENTRY  for data check:"), options));
    subentRow->addWidget(m_subents, 1);
    subentRow->addWidget(m_check);
    auto* group = new QGroupBox(QStringLiteral("Choose Table Columns for Equal Abscissa Checking"), options);
    auto* form = new QFormLayout(group);
    form->addRow(QStringLiteral("Abscissa axis (X)"), m_keys[0]);
    form->addRow(QStringLiteral("Additional Invariable Parameter 1"), m_keys[1]);
    form->addRow(QStringLiteral("Additional Invariable Parameter 2"), m_keys[2]);
    optionsLayout->addLayout(subentRow);
    optionsLayout->addWidget(group);
    optionsLayout->addStretch(1);
    auto* data = new QWidget(m_pages);
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->addWidget(m_frame, 1);
    auto* saveRow = new QHBoxLayout;
    saveRow->addWidget(m_save);
    saveRow->addWidget(m_saveFlag);
    saveRow->addStretch(1);
    dataLayout->addLayout(saveRow);
    m_pages->addTab(options, QStringLiteral("Options"));
    m_pages->addTab(data, QStringLiteral("Data Table"));

    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_entry);
    layout->addWidget(m_pages, 1);
    layout->addLayout(bottom);

    // The model passes its 0-based row, and +2 turns it into the table row number the state works
    // with.
    m_frame->model()->setHighlight([this](int row) { return m_state.highlighted(m_table, row + 2); });
    connect(m_subents, &QComboBox::currentIndexChanged, this, [this] {
        loadSubent();
        choiceChanged();
    });
    for (QComboBox* box : m_keys)
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            reloadTable();
            choiceChanged();
        });
    connect(m_check, &QPushButton::clicked, this, &EqualAbscissaDialog::check);
    connect(m_save, &QPushButton::clicked, this, &EqualAbscissaDialog::save);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    reanalyse();
    loadSubent();
    choiceChanged();
}

void EqualAbscissaDialog::choiceChanged()
{
    m_state.select(key(0), key(1), key(2));
    m_check->setEnabled(m_state.canCheck());
    m_save->setEnabled(false);
    // The data tab stays hidden until a check succeeds.
    m_pages->setTabVisible(1, false);
    m_pages->setCurrentIndex(0);
}

void EqualAbscissaDialog::check()
{
    const bool wasChecked = m_state.isChecked();
    if (!m_state.check(m_table, *m_source.prompter))
        return;
    // The model is reset only when the state was unchecked before this call.
    if (!wasChecked)
        m_frame->reload();
    // Save depends on the state after the check, not simply on the check succeeding.
    m_save->setEnabled(m_state.canSave());
    m_pages->setTabVisible(1, true);
    m_pages->setCurrentIndex(1);
}

void EqualAbscissaDialog::save()
{
    const SubentStructure* s = subent();
    // The Save Flag box is read at save time and passed to the state's save.
    if (!s || !m_state.save(*m_source.doc, *s, m_table, m_saveFlag->isChecked(), *m_source.prompter))
        return;
    if (m_source.written)
        m_source.written();
    // The lines of every later subentry may have moved: analyse again.
    reanalyse();
    m_save->setEnabled(false);
}

} // namespace caldera

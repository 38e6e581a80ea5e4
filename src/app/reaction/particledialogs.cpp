/*
 * Dialogs for picking an incident particle, a process or a particle considered from the
 * dictionary's particle table, with an element frame below. ParticleDialog builds the sorted
 * particle grid and the element frame and sends every choice through choose. It also holds a
 * ParticleFilterGuard that narrows the particle table while the dialog exists and restores it
 * afterwards. The subclasses fill or hide the m_extra slot: ProcessDialog adds process codes and
 * combinations that follow the current particle, and ParticleConsideredDialog adds a fixed
 * combination list.
 */
#include "reaction/particledialogs.h"

#include "dict/dictionarydata.h"
#include "keywords/latin1text.h"
#include "reaction/codelists.h"
#include "reaction/elementframe.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace caldera {

namespace {

// Makes a one-column, read-only table that selects whole rows, one at a time.
QTableWidget* nameGrid(const QString& title)
{
    auto* grid = new QTableWidget(0, 1);
    grid->setHorizontalHeaderLabels({title});
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setVisible(false);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

void addRow(QTableWidget* grid, const QString& text)
{
    const int row = grid->rowCount();
    grid->insertRow(row);
    grid->setItem(row, 0, new QTableWidgetItem(text));
}

QListWidget* lineList(const std::vector<std::string>& lines)
{
    auto* list = new QListWidget;
    for (const auto& l : lines)
        list->addItem(FromLatin1(l));
    // The first line is preselected so that Select works without a click.
    if (list->count() > 0)
        list->setCurrentRow(0);
    return list;
}

} // namespace

ParticleFilterGuard::ParticleFilterGuard(DictionaryData& dict, const std::string& subfield)
    : m_dict(dict), m_subfield(dict.AllowedSubfield()), m_filtered(dict.IncTbl().filtered()),
      m_notify(dict.NotifyParticleScroll())
{
    // The old subfield, filter flag and notify flag were saved in the initializer list before
    // being changed here, and the destructor puts them back.
    m_dict.SetAllowedSubfield(subfield);
    m_dict.IncTbl().open();
    m_dict.IncTbl().setFiltered(true);
}

ParticleFilterGuard::~ParticleFilterGuard()
{
    m_dict.SetNotifyParticleScroll(m_notify);
    // The scroll handler is not saved, only emptied, so a handler that captured a dialog is not
    // left behind in the dictionary.
    m_dict.SetParticleScrollHandler({});
    m_dict.IncTbl().setFiltered(m_filtered);
    m_dict.IncTbl().close();
    m_dict.SetAllowedSubfield(m_subfield);
}

ParticleDialog::ParticleDialog(const QString& caption, const char* subfield, const ReactionServices& services,
                           QWidget* parent)
    : QDialog(parent), m_extra(new QWidget), m_services(services), m_guard(*services.dict, subfield),
      m_particles(nameGrid(tr("Particle Code"))), m_particleSelect(new QPushButton(tr("Select"))),
      m_elements(new ElementFrame(services.codes, services.elements, ElementMode::Particle))
{
    setWindowTitle(caption);
    DictDataset& inc = services.dict->IncTbl();
    // Accepted particles sorted by code.
    m_positions = inc.acceptedPositions();
    // stable_sort keeps particles with equal codes in dataset order. From here on, grid row i
    // stands for dataset position m_positions[i].
    std::stable_sort(m_positions.begin(), m_positions.end(),
                     [&inc](int a, int b) { return inc.code(a) < inc.code(b); });
    for (int p : m_positions)
        addRow(m_particles, FromLatin1(inc.displayName(p)));
    if (m_particles->rowCount() > 0)
        m_particles->selectRow(0);
    m_particles->setObjectName(QStringLiteral("ParticleGrd"));

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* particleBox = new QGroupBox(tr("Particle Code"));
    auto* pl = new QVBoxLayout(particleBox);
    pl->addWidget(m_particles);
    pl->addWidget(m_particleSelect);
    top->addWidget(particleBox, 1);
    // m_extra is an empty slot beside the particle group that each subclass fills or hides.
    top->addWidget(m_extra, 1);
    layout->addLayout(top, 1);
    layout->addWidget(m_elements, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_elements, &ElementFrame::chosen, this, &ParticleDialog::choose);
    connect(m_particleSelect, &QPushButton::clicked, this, [this] {
        if (!currentParticle().isEmpty())
            choose(currentParticle());
    });
    resize(820, 620);
}

void ParticleDialog::choose(const QString& text)
{
    m_chosen = text;
    accept();
}

QString ParticleDialog::currentParticle() const
{
    const int row = m_particles->currentRow();
    return row >= 0 && m_particles->item(row, 0) ? m_particles->item(row, 0)->text() : QString();
}

std::string ParticleDialog::currentParticleCode() const
{
    const int row = m_particles->currentRow();
    // Returns the dataset code, not the shown name, and an empty string when no row is current.
    if (row < 0 || row >= static_cast<int>(m_positions.size()))
        return {};
    return m_services.dict->IncTbl().code(m_positions[static_cast<size_t>(row)]);
}

ProjectileDialog::ProjectileDialog(const ReactionServices& services, QWidget* parent)
    : ParticleDialog(tr("Incident Particle"), "2", services, parent)
{
    // A hidden widget takes no room, so the particle group fills the top row.
    m_extra->hide();
}

ProcessDialog::ProcessDialog(const ReactionServices& services, QWidget* parent)
    : ParticleDialog(tr("Process"), "3", services, parent), m_processes(nameGrid(tr("Process Code"))),
      m_combinations(new QListWidget)
{
    // The SF3 code list is read once, and refreshCombinations filters it for each particle.
    m_lines = ReadCodeList(Latin1(services.codeListPath(kSf3ListFile)));
    DictDataset& prc = services.dict->PrcTbl();
    {
        // Names are listed under the filter, and the table's previous filter state is put back
        // right away.
        const bool was = prc.filtered();
        prc.setFiltered(true);
        for (const auto& name : prc.listNames())
            addRow(m_processes, FromLatin1(name));
        prc.setFiltered(was);
    }
    if (m_processes->rowCount() > 0)
        m_processes->selectRow(0);
    auto* processSelect = new QPushButton(tr("Select"));
    auto* combinationBox = new QGroupBox(tr("Combinations"));
    auto* cl = new QVBoxLayout(combinationBox);
    cl->addWidget(m_combinations);
    auto* l = new QHBoxLayout(m_extra);
    auto* processBox = new QGroupBox(tr("Process Code"));
    auto* pl = new QVBoxLayout(processBox);
    pl->addWidget(m_processes);
    pl->addWidget(processSelect);
    l->addWidget(processBox);
    l->addWidget(combinationBox);
    m_combinations->setObjectName(QStringLiteral("Combinations"));
    connect(processSelect, &QPushButton::clicked, this, [this] {
        const int row = m_processes->currentRow();
        if (row >= 0)
            choose(m_processes->item(row, 0)->text());
    });
    // The particle group's "Select" gives the combination when there is one.
    disconnect(particleSelect(), nullptr, this, nullptr);
    connect(particleSelect(), &QPushButton::clicked, this, [this] {
        if (m_combinations->count() > 0 && m_combinations->currentItem())
            choose(m_combinations->currentItem()->text());
        else if (!currentParticle().isEmpty())
            choose(currentParticle());
    });
    DictionaryData& dict = *services.dict;
    // The dictionary calls this handler on particle scrolls once notification is on. The guard
    // clears the handler and restores the flag when the dialog goes.
    dict.SetParticleScrollHandler([this] { refreshCombinations(); });
    dict.SetNotifyParticleScroll(true);
    // Keeps the particle table's cursor on the grid's current particle. This slot does not refresh
    // the combination list itself.
    connect(particles(), &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0 && row < static_cast<int>(m_positions.size()))
            m_services.dict->IncTbl().moveTo(m_positions[static_cast<size_t>(row)]);
    });
    // The first row was selected before this slot existed, so the first combinations are filled
    // here.
    refreshCombinations();
}

void ProcessDialog::refreshCombinations()
{
    m_combinations->clear();
    for (const auto& line : Sf3Combinations(m_lines, currentParticleCode()))
        m_combinations->addItem(FromLatin1(line));
    if (m_combinations->count() > 0)
        m_combinations->setCurrentRow(0);
}

ParticleConsideredDialog::ParticleConsideredDialog(const ReactionServices& services, QWidget* parent)
    : ParticleDialog(tr("Particle Considered"), "7", services, parent),
      m_combinations(lineList(ReadCodeList(Latin1(services.codeListPath(kSf7ListFile)))))
{
    auto* box = new QGroupBox(tr("Combinations"));
    auto* bl = new QVBoxLayout(box);
    bl->addWidget(m_combinations);
    auto* select = new QPushButton(tr("Select"));
    bl->addWidget(select);
    auto* l = new QVBoxLayout(m_extra);
    l->addWidget(box);
    m_combinations->setObjectName(QStringLiteral("Combinations"));
    // The particle group's own Select still chooses the particle.
    connect(select, &QPushButton::clicked, this, [this] {
        if (m_combinations->currentItem())
            choose(m_combinations->currentItem()->text());
    });
}

} // namespace caldera

/*
 * Implements the dialog that picks an open entry, one of its subentries and a curve definition,
 * then builds the curves into the chart. The entry box drives the subentry box, and the subentry
 * box drives the column choices of the definition frame. subent() reads both current indices back
 * against the entry list the dialog holds. accept closes the dialog only when a curve source could
 * be made and BuildCurves succeeded; otherwise the problem goes through the shared prompter.
 */
#include "chart/addcurvesdialog.h"

#include "chart/buildcurves.h"
#include "chart/curvesource.h"
#include "chart/curvedefinitionframe.h"
#include "datatable/datatable.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace caldera {

AddCurvesDialog::AddCurvesDialog(ChartEntries entries, ChartModel& chart, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_entries(std::move(entries)), m_chart(chart), m_prompter(prompter)
{
    setObjectName(QStringLiteral("CrvSlctDlg"));
    setWindowTitle(QStringLiteral("Add Curves to Chart"));
    m_entry = new QComboBox(this);
    m_entry->setObjectName(QStringLiteral("EntrCmbBx"));
    m_subent = new QComboBox(this);
    m_subent->setObjectName(QStringLiteral("SbntCmbBx"));
    for (const ChartEntry& e : m_entries.entries)
        m_entry->addItem(FromLatin1(e.label));
    auto* pick = new QFormLayout;
    pick->addRow(QStringLiteral("Select Entry"), m_entry);
    pick->addRow(QStringLiteral("Select Subentry"), m_subent);
    m_frame = new CurveDefinitionFrame(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("CrvSlctBtns"));
    connect(buttons, &QDialogButtonBox::accepted, this, &AddCurvesDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(pick);
    layout->addWidget(m_frame);
    layout->addWidget(buttons);

    // The signals are connected after the entry box is filled, so adding items does not trigger a
    // refill.
    connect(m_entry, &QComboBox::currentIndexChanged, this, &AddCurvesDialog::fillSubentries);
    connect(m_subent, &QComboBox::currentIndexChanged, this, &AddCurvesDialog::fillColumns);
    const int count = static_cast<int>(m_entries.entries.size());
    // An active index out of range falls back to the first entry.
    m_entry->setCurrentIndex(m_entries.active >= 0 && m_entries.active < count ? m_entries.active : 0);
    // setCurrentIndex emits only when the index changes, so this direct call fills the subentries
    // in every case, an active index of 0 included.
    fillSubentries();
}

void AddCurvesDialog::selectEntry(int k) { m_entry->setCurrentIndex(k); }
void AddCurvesDialog::selectSubentry(int k) { m_subent->setCurrentIndex(k); }

void AddCurvesDialog::fillSubentries()
{
    // Blocking the subentry box keeps clear, addItem and setCurrentIndex from calling fillColumns
    // once per change; fillColumns is called once at the end.
    const QSignalBlocker block(m_subent);
    m_subent->clear();
    const int k = m_entry->currentIndex();
    int preset = -1;
    if (k >= 0 && k < static_cast<int>(m_entries.entries.size())) {
        const auto& subs = m_entries.entries[static_cast<size_t>(k)].subents;
        for (size_t i = 0; i < subs.size(); ++i) {
            m_subent->addItem(QStringLiteral("SUBENTRY ") + FromLatin1(subs[i].subaccession));
            // The first subentry with a table is the likely choice.
            if (preset < 0 && subs[i].hasData && subs[i].columnCount > 0)
                preset = static_cast<int>(i);
        }
    }
    // When no subentry has data columns, the first one is chosen; with no subentries, subent()
    // finds no valid index.
    m_subent->setCurrentIndex(preset >= 0 ? preset : 0);
    fillColumns();
}

const SubentStructure* AddCurvesDialog::subent() const
{
    const int k = m_entry->currentIndex();
    const int s = m_subent->currentIndex();
    if (k < 0 || k >= static_cast<int>(m_entries.entries.size()))
        return nullptr;
    const auto& subs = m_entries.entries[static_cast<size_t>(k)].subents;
    return s >= 0 && s < static_cast<int>(subs.size()) ? &subs[static_cast<size_t>(s)] : nullptr;
}

void AddCurvesDialog::fillColumns()
{
    // An empty first choice leads the list; a subentry without data offers only that choice.
    std::vector<std::string> choices{std::string()};
    // Columns stop at the smaller of columnCount and the number of headings, and each heading is
    // trimmed.
    if (const SubentStructure* s = subent(); s && s->hasData)
        for (int c = 0; c < s->columnCount && c < static_cast<int>(s->headings.size()); ++c)
            choices.emplace_back(Trim(s->headings[static_cast<size_t>(c)]));
    m_frame->setColumns(choices);
}

void AddCurvesDialog::accept()
{
    const SubentStructure* s = subent();
    const CurveDefinition d = m_frame->definition();
    if (!s) {
        // Nothing to read from: the same refusal as without columns.
        (void)BuildCurves(m_chart, d, CurveSource(DataTable()), m_prompter);
        return;
    }
    // A non-null subentry means the entry index is in range.
    const ChartEntry& e = m_entries.entries[static_cast<size_t>(m_entry->currentIndex())];
    // The source is named as the entry name, '|' and the subaccession; a null source or a failed
    // build keeps the dialog open.
    const auto source = CurveSource::FromSubent(*e.document, *s, e.name + "|" + s->subaccession, m_prompter);
    if (!source || !BuildCurves(m_chart, d, *source, m_prompter))
        return;
    QDialog::accept();
}

} // namespace caldera

/*
 * Lays out a periodic table of checkable buttons from the element list, with isotope and compound
 * lists and code buttons beside it. Clicking an element button passes its Z, which is the button's
 * group id, to listElement. listElement refills both lists from the nuclide codes for the current
 * mode. The Select buttons, a double-click in either list and the code buttons all report their
 * text through chosen. The frame never closes anything itself, and the mode decides which buttons
 * and whether the compound group are visible.
 */
#include "reaction/elementframe.h"

#include "keywords/latin1text.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Row and column of an element in the periodic table; lanthanides and
// actinides in two rows below, past 118 a row of their own.
std::pair<int, int> cellOf(int z)
{
    // Holds the Z of the first element of each period, indexed by zero-based grid row. For Z = 26
    // the loop stops at period 3, since 37 is past it, and the offset 26 - 19 = 7 gives cell (3,
    // 7).
    static const int periodStart[] = {1, 3, 11, 19, 37, 55, 87, 119};
    if (z <= 2)
        return {0, z == 1 ? 0 : 17};
    if (z >= 57 && z <= 71)
        return {8, 2 + z - 57};
    if (z >= 89 && z <= 103)
        return {9, 2 + z - 89};
    int period = 1;
    while (period < 7 && z >= periodStart[period + 1])
        ++period;
    // Elements past the table all go into row 10, wrapping every 18 columns: Z = 120 lands in cell
    // (10, 1).
    if (z >= 119)
        return {10, (z - 119) % 18};
    const int offset = z - periodStart[period];
    // Periods 1 and 2 leave a gap of ten columns after the s-block, so Z = 5 has offset 2 and
    // lands in column 12.
    if (period <= 2)
        return {period, offset < 2 ? offset : offset + 10};
    if (period <= 4)
        return {period, offset};
    // Periods 6 and 7: the f-block is taken out after the second element.
    if (offset < 2)
        return {period, offset};
    // For Z = 72 the offset in row 5 is 72 - 55 = 17, which gives column 3, the same column as Z =
    // 40 in the row above.
    return {period, offset - 14 + (offset >= 17 ? 0 : 14)};
}

} // namespace

ElementFrame::ElementFrame(std::shared_ptr<const NuclideCodes> codes, const std::vector<Element>& elements, ElementMode mode,
                 QWidget* parent)
    : QWidget(parent), m_codes(std::move(codes)), m_mode(mode), m_group(new QButtonGroup(this)),
      m_isotopes(new QListWidget), m_compounds(new QListWidget), m_isotopeSelect(new QPushButton(tr("Select"))),
      m_compoundSelect(new QPushButton(tr("Select"))), m_compoundBox(new QGroupBox(tr("Chemical Compounds")))
{
    auto* layout = new QHBoxLayout(this);
    auto* tableBox = new QWidget;
    auto* grid = new QGridLayout(tableBox);
    grid->setSpacing(1);
    int maxZ = 0;
    for (const Element& e : elements)
        maxZ = std::max(maxZ, e.z);
    // The vector is indexed by Z, so it holds maxZ + 1 slots and gaps in the element list stay
    // null. elementCount reports this size, not the number of elements.
    m_buttons.assign(static_cast<size_t>(maxZ + 1), nullptr);
    m_group->setExclusive(true);
    for (const Element& e : elements) {
        auto* b = new QToolButton;
        b->setCheckable(true);
        b->setAutoRaise(false);
        b->setObjectName(QStringLiteral("Elm%1").arg(e.z));
        if (e.z == 0) {
            b->setText(tr("Particles"));
            b->setVisible(ShowsParticles(mode));
        } else {
            b->setText(FromLatin1(e.symbol));
            b->setToolTip(QStringLiteral("%1 %2").arg(e.z).arg(FromLatin1(e.name)));
            b->setFixedSize(30, 24);
            if (e.z == 1)
                b->setVisible(ShowsHydrogen(mode));
        }
        // The group id is Z, which is what idClicked hands to listElement. The group is exclusive,
        // so checking one button unchecks the previous one.
        m_group->addButton(b, e.z);
        m_buttons[static_cast<size_t>(e.z)] = b;
        // Z = 0 is the Particles button, which spans the first two columns of row 8, left of the
        // lanthanide row that starts at column 2.
        if (e.z == 0) {
            grid->addWidget(b, 8, 0, 1, 2);
        } else {
            const auto [row, col] = cellOf(e.z);
            grid->addWidget(b, row, col);
        }
    }
    connect(m_group, &QButtonGroup::idClicked, this, &ElementFrame::listElement);
    layout->addWidget(tableBox);

    auto* side = new QVBoxLayout;
    auto* isoBox = new QGroupBox(tr("Isotopes"));
    auto* isoLayout = new QVBoxLayout(isoBox);
    isoLayout->addWidget(m_isotopes);
    isoLayout->addWidget(m_isotopeSelect);
    side->addWidget(isoBox, 1);
    auto* cmpLayout = new QVBoxLayout(m_compoundBox);
    cmpLayout->addWidget(m_compounds);
    cmpLayout->addWidget(m_compoundSelect);
    side->addWidget(m_compoundBox, 1);
    auto* codeRow = new QHBoxLayout;
    for (const char* text : {"ELEM/MASS", "MASS", "ELEM", "NPART"}) {
        auto* b = new QPushButton(QString::fromLatin1(text));
        b->setObjectName(QString::fromLatin1(text));
        const bool partCode = std::string_view(text) != "ELEM/MASS";
        b->setVisible(partCode ? ShowsPartCodes(mode) : ShowsCompounds(mode));
        // Capturing the char pointer stays valid after the loop because it points to a string
        // literal, which lives for the whole program.
        connect(b, &QPushButton::clicked, this, [this, text] { emit chosen(QString::fromLatin1(text)); });
        codeRow->addWidget(b);
    }
    side->addLayout(codeRow);
    layout->addLayout(side, 1);
    m_compoundBox->setVisible(ShowsCompounds(mode));
    m_isotopes->setObjectName(QStringLiteral("Isotopes"));
    m_compounds->setObjectName(QStringLiteral("Compounds"));

    connect(m_isotopeSelect, &QPushButton::clicked, this, [this] {
        if (auto* item = m_isotopes->currentItem())
            emit chosen(item->text());
    });
    connect(m_compoundSelect, &QPushButton::clicked, this, [this] {
        if (auto* item = m_compounds->currentItem())
            emit chosen(item->text());
    });
    connect(m_isotopes, &QListWidget::itemDoubleClicked, m_isotopeSelect, &QPushButton::click);
    connect(m_compounds, &QListWidget::itemDoubleClicked, m_compoundSelect, &QPushButton::click);
    listElement(FirstElement(mode));
}

QToolButton* ElementFrame::elementButton(int z) const
{
    // Returns null both outside the vector and for a Z that the element list did not contain.
    return z >= 0 && z < static_cast<int>(m_buttons.size()) ? m_buttons[static_cast<size_t>(z)] : nullptr;
}

void ElementFrame::listElement(int z)
{
    m_z = z;
    if (QToolButton* b = elementButton(z))
        b->setChecked(true);
    m_isotopes->clear();
    m_compounds->clear();
    // Without nuclide codes both lists stay empty, and the two Select buttons end up disabled.
    if (m_codes) {
        const ElementListing listing = ListElement(*m_codes, z, m_mode);
        for (const auto& c : listing.isotopes)
            m_isotopes->addItem(FromLatin1(c));
        for (const auto& c : listing.compounds)
            m_compounds->addItem(FromLatin1(c));
    }
    if (m_isotopes->count() > 0)
        m_isotopes->setCurrentRow(0);
    if (m_compounds->count() > 0)
        m_compounds->setCurrentRow(0);
    m_isotopeSelect->setEnabled(m_isotopes->count() > 0);
    m_compoundSelect->setEnabled(m_compounds->count() > 0);
}

} // namespace caldera

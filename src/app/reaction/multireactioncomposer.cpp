/*
 * Builds all six rows up front and shows only the first m_count, so rows hidden by Delete String
 * keep their contents and come back with Add String. Each row is a prefix field, nine subfield
 * boxes fed by shared SubfieldModels, and a suffix field. fields turns a row's boxes into codes
 * through BoxCode, and BuildReactionString adds the prefix and suffix. lines and rowsDetermined
 * walk only the visible rows, and the Pointer switch numbers the prefixes and is relayed through
 * pointerClicked.
 */
#include "reaction/multireactioncomposer.h"

#include "keywords/latin1text.h"
#include "reaction/subfieldboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

MultiReactionComposer::MultiReactionComposer(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : QWidget(parent), m_services(services), m_models(new SubfieldModels(lists, this)),
      m_pointer(new QCheckBox(tr("Pointer"))), m_addRow(new QPushButton(tr("Add String"))),
      m_deleteRow(new QPushButton(tr("Delete String")))
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(2);
    // The grid has eleven columns: the prefix in 0, SF1 to SF9 in 1 to 9, and the suffix in 10.
    // Row 0 holds these headers, and composer row r sits in grid row r + 1.
    const char* heads[] = {"", "SF1", "SF2", "SF3", "SF4", "SF5", "SF6", "SF7", "SF8", "SF9", ""};
    for (int c = 0; c < 11; ++c)
        grid->addWidget(new QLabel(QString::fromLatin1(heads[c])), 0, c, Qt::AlignHCenter);
    for (int r = 0; r < kMaxRows; ++r) {
        Row& row = m_rows[static_cast<size_t>(r)];
        row.prefix = new QLineEdit;
        row.prefix->setFixedWidth(40);
        row.prefix->setObjectName(QStringLiteral("Prefix%1").arg(r + 1));
        grid->addWidget(row.prefix, r + 1, 0);
        // widgets collects the prefix, the nine cells and the suffix, the eleven items that
        // updateRows shows or hides together.
        row.widgets.push_back(row.prefix);
        for (int k = 0; k < 9; ++k) {
            const auto s = static_cast<Subfield>(k + 1);
            auto* cell = new QWidget;
            auto* cl = new QHBoxLayout(cell);
            cl->setContentsMargins(0, 0, 0, 0);
            cl->setSpacing(0);
            QComboBox* b = MakeSubfieldBox(m_models->model(s), QStringLiteral("Row%1SF%2").arg(r + 1).arg(k + 1), this);
            b->setMinimumContentsLength(7);
            // Each box is stored at index k, while box looks it up through SubfieldIndex, so
            // SubfieldIndex must map subfield k + 1 back to k.
            row.boxes[static_cast<size_t>(k)] = b;
            cl->addWidget(b, 1);
            if (s != Subfield::SF9) {
                auto* search = new QToolButton;
                search->setText(QStringLiteral("..."));
                // A search result replaces the box text, and when the search returns nothing the
                // box is left as it was. SF9 gets no search button.
                connect(search, &QToolButton::clicked, this, [this, b, s] {
                    if (const auto text = SearchSubfield(s, SearchStyle::MultiRow, m_services, this))
                        b->setCurrentText(*text);
                });
                cl->addWidget(search);
            }
            grid->addWidget(cell, r + 1, k + 1);
            row.widgets.push_back(cell);
        }
        row.suffix = new QLineEdit;
        row.suffix->setFixedWidth(40);
        row.suffix->setObjectName(QStringLiteral("Suffix%1").arg(r + 1));
        grid->addWidget(row.suffix, r + 1, 10);
        row.widgets.push_back(row.suffix);
    }
    layout->addLayout(grid);
    auto* buttons = new QHBoxLayout;
    m_pointer->setObjectName(QStringLiteral("PointerChBx"));
    m_addRow->setObjectName(QStringLiteral("AddStrBtn"));
    m_deleteRow->setObjectName(QStringLiteral("DelStrBtn"));
    buttons->addWidget(m_pointer);
    buttons->addStretch(1);
    buttons->addWidget(m_addRow);
    buttons->addWidget(m_deleteRow);
    layout->addLayout(buttons);
    layout->addStretch(1);
    connect(m_addRow, &QPushButton::clicked, this, [this] { setRowCount(m_count + 1); });
    connect(m_deleteRow, &QPushButton::clicked, this, [this] { setRowCount(m_count - 1); });
    // clicked comes only from the user, so setting the check box in code neither numbers the rows
    // nor emits pointerClicked.
    connect(m_pointer, &QCheckBox::clicked, this, [this](bool on) {
        showPointers(on);
        emit pointerClicked(on);
    });
    updateRows();
}

void MultiReactionComposer::setRowCount(int n)
{
    // The count is clamped to 1..6: Delete String with one row gives 0, which stays 1, and the
    // buttons are also disabled at both ends.
    m_count = std::clamp(n, 1, kMaxRows);
    updateRows();
}

QComboBox* MultiReactionComposer::box(int row, Subfield s) const
{
    return m_rows[static_cast<size_t>(row)].boxes[static_cast<size_t>(SubfieldIndex(s))];
}

void MultiReactionComposer::updateRows()
{
    for (int r = 0; r < kMaxRows; ++r) {
        const Row& row = m_rows[static_cast<size_t>(r)];
        for (QWidget* w : row.widgets)
            w->setVisible(r < m_count);
        // A row added while the pointer switch is on gets its number.
        if (r < m_count && m_pointer->isChecked() && row.prefix->text().isEmpty())
            row.prefix->setText(QString::number(r + 1));
    }
    m_addRow->setEnabled(m_count < kMaxRows);
    m_deleteRow->setEnabled(m_count > 1);
}

void MultiReactionComposer::showPointers(bool on)
{
    // Only the switch writes or takes back the row numbers: the parentheses a
    // compiler typed into a prefix stay through "Add String".
    for (int r = 0; r < kMaxRows; ++r) {
        QLineEdit* p = m_rows[static_cast<size_t>(r)].prefix;
        const QString number = QString::number(r + 1);
        // Turning the switch on overwrites every visible prefix with its row number. Turning it
        // off clears only prefixes still equal to that number, in hidden rows too, so row 2
        // holding "2" is cleared while "((" stays.
        if (on && r < m_count)
            p->setText(number);
        else if (!on && p->text() == number)
            p->clear();
    }
}

ReactionFields MultiReactionComposer::fields(int row) const
{
    ReactionFields f;
    for (int k = 0; k < 9; ++k) {
        const auto s = static_cast<Subfield>(k + 1);
        f[s] = BoxCode(box(row, s), s, m_services);
    }
    return f;
}

std::string MultiReactionComposer::BuildReactionString(int row) const
{
    return BuildRowString(Latin1(prefix(row)->text()), fields(row), Latin1(suffix(row)->text()));
}

bool MultiReactionComposer::rowsDetermined() const
{
    // Only visible rows count, so a hidden row with empty subfields does not block OK.
    for (int r = 0; r < m_count; ++r) {
        const ReactionFields f = fields(r);
        // Emptiness is judged on the codes from BoxCode, not on the text shown in the box.
        if (f[Subfield::SF1].empty() || f[Subfield::SF2].empty() || f[Subfield::SF3].empty())
            return false;
    }
    return true;
}

std::vector<std::string> MultiReactionComposer::lines() const
{
    std::vector<std::string> out;
    for (int r = 0; r < m_count; ++r)
        out.push_back(BuildReactionString(r));
    return out;
}

} // namespace caldera

/*
 * Provides the two group boxes of the pattern dialogs. KeywordBoxes makes one check box per table
 * row, laid out in two columns. It turns their states, in table order, into keywords through
 * CheckedKeywords. SectionChoiceBox pairs an "Active" box with a column count and, optionally, a
 * row count, and reports them as a SectionChoice.
 */
#include "create/patternboxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

namespace caldera {

KeywordBoxes::KeywordBoxes(const QString& title, const std::vector<KeywordChoice>& table,
                             std::function<void(const QString&)> warn, QWidget* parent)
    : QGroupBox(title, parent), m_table(table)
{
    auto* grid = new QGridLayout(this);
    // Each column takes half the table, rounded up: 7 keywords give 4 rows, so entries 0 to 3 fill
    // column 0 and 4 to 6 column 1. An empty table gives 0 rows, but then the loop never divides
    // by it.
    const int rows = static_cast<int>((table.size() + 1) / 2);
    for (std::size_t i = 0; i < table.size(); ++i) {
        const QString caption = QString::fromLatin1(table[i].keyword);
        auto* b = new QCheckBox(caption, this);
        b->setObjectName(caption + QStringLiteral("ChBx"));
        // Obligatory boxes start checked, and only a user click that unchecks one calls the
        // warning; the box stays unchecked.
        b->setChecked(table[i].obligatory);
        if (table[i].obligatory)
            connect(b, &QCheckBox::clicked, this, [warn, caption](bool on) {
                if (!on)
                    warn(caption);
            });
        grid->addWidget(b, static_cast<int>(i) % rows, static_cast<int>(i) / rows);
        m_boxes.push_back(b);
    }
}

QCheckBox* KeywordBoxes::box(const QString& keyword) const
{
    // m_boxes parallels m_table index by index, so the match found in the table gives the box; an
    // unknown keyword yields nullptr.
    for (std::size_t i = 0; i < m_table.size(); ++i)
        if (keyword == QLatin1String(m_table[i].keyword))
            return m_boxes[i];
    return nullptr;
}

std::vector<std::string> KeywordBoxes::checkedKeywords() const
{
    // The flags follow the order of m_table, which is how CheckedKeywords pairs each flag with its
    // keyword.
    std::vector<bool> checked;
    for (QCheckBox* b : m_boxes)
        checked.push_back(b->isChecked());
    return CheckedKeywords(m_table, checked);
}

SectionChoiceBox::SectionChoiceBox(const QString& title, bool withRows, QWidget* parent) : QGroupBox(title, parent)
{
    setObjectName(title + QStringLiteral("Grp"));
    auto* row = new QHBoxLayout(this);
    m_active = new QCheckBox(QStringLiteral("Active"), this);
    m_active->setObjectName(QStringLiteral("ActiveChBx"));
    row->addWidget(m_active);
    row->addWidget(new QLabel(QStringLiteral("Columns:"), this));
    m_columns = new QSpinBox(this);
    m_columns->setObjectName(QStringLiteral("ColumnsEdt"));
    m_columns->setRange(1, kMaxSectionColumns);
    row->addWidget(m_columns);
    if (withRows) {
        row->addWidget(new QLabel(QStringLiteral("Rows:"), this));
        m_rows = new QSpinBox(this);
        m_rows->setObjectName(QStringLiteral("RowsEdt"));
        m_rows->setRange(1, kMaxSkeletonRows);
        row->addWidget(m_rows);
    }
    row->addStretch(1);
    const auto follow = [this](bool on) {
        m_columns->setEnabled(on);
        if (m_rows)
            m_rows->setEnabled(on);
    };
    // "Active" starts unchecked, so the counts start disabled; the toggled signal then keeps them
    // in step with it.
    follow(false);
    connect(m_active, &QCheckBox::toggled, this, follow);
}

SectionChoice SectionChoiceBox::choice() const
{
    // A box built without rows reports a row count of 1.
    return SectionChoice{m_active->isChecked(), m_columns->value(), m_rows ? m_rows->value() : 1};
}

} // namespace caldera

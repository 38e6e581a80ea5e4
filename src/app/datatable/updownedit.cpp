/*
 * Builds a line edit with two auto-repeating arrow buttons beside it. The arrows go through step
 * and setValue, which clamp to [m_min, m_max]; typed text is kept exactly as typed and passed on
 * through textChanged, so value() may find no integer at all.
 */
#include "datatable/updownedit.h"

#include "datatable/sectioninput.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace caldera {

UpDownEdit::UpDownEdit(QWidget* parent)
    : QWidget(parent), m_edit(new QLineEdit(this)), m_up(new QToolButton(this)), m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down}) {
        b->setFixedSize(16, 11);
        // Holding an arrow keeps emitting clicked, so the step repeats while the button is
        // pressed.
        b->setAutoRepeat(true);
    }
    m_edit->setMaximumWidth(80);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(m_edit);
    layout->addLayout(arrows);
    layout->addStretch(1);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    // The edit's signal is forwarded, so both typing and setValue reach listeners.
    connect(m_edit, &QLineEdit::textChanged, this, &UpDownEdit::textChanged);
}

void UpDownEdit::setRange(int min, int max)
{
    m_min = min;
    // A max below min collapses the range: setRange(5, 2) gives [5, 5].
    m_max = std::max(min, max);
    // Only an integer that falls outside the new range is rewritten; text that is not an integer
    // is left as typed.
    if (const auto v = value(); v && (*v < m_min || *v > m_max))
        setValue(*v);
}

// Always clamps: with range [0, 100], setValue(120) shows "100".
void UpDownEdit::setValue(int value) { m_edit->setText(QString::number(std::clamp(value, m_min, m_max))); }

std::optional<int> UpDownEdit::value() const { return ParseCount(m_edit->text().toStdString()); }

QString UpDownEdit::text() const { return m_edit->text(); }

void UpDownEdit::setText(const QString& text) { m_edit->setText(text); }

// Text that is not an integer steps from the minimum: with min 1 and an empty edit, up gives 2,
// and down gives 0, clamped back to 1.
void UpDownEdit::step(int by) { setValue(value().value_or(m_min) + by); }

} // namespace caldera

/*
 * Builds the identifier parts: a CenterIdBox, a number edit as wide as the rule's digits, and up
 * and down arrow buttons. Subclasses place them, using numberWithArrows for the edit and arrows.
 * identifier composes the area index and edit text through ComposeIdentifier. The arrows rewrite
 * the edit through StepIdentifierNumber. The rule is held by reference and must outlive the frame.
 */
#include "entry/identifierframe.h"

#include "entry/centeridbox.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

IdentifierFrame::IdentifierFrame(int& centerId, const IdentifierRule& rule, bool masked, QWidget* parent)
    : QWidget(parent), m_rule(rule)
{
    m_center = new CenterIdBox(centerId, this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("NmbEdt"));
    if (masked)
        m_number->setInputMask(QString(rule.digits, QLatin1Char('0')));
    // The edit starts as rule.digits zeros whether masked or not.
    m_number->setText(QString(rule.digits, QLatin1Char('0')));
    // Width grows 8 px per digit: 5 digits gives 16 + 40 = 56 px.
    m_number->setMaximumWidth(16 + 8 * rule.digits);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("UpBtn"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("DownBtn"));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down})
        b->setFixedSize(18, 11);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

QLayout* IdentifierFrame::numberWithArrows()
{
    // The layouts are created without a parent, so the caller must add the returned layout
    // somewhere to own it.
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(m_number);
    row->addLayout(arrows);
    return row;
}

int IdentifierFrame::areaIndex() const
{
    return m_center->areaIndex();
}

std::string IdentifierFrame::numberText() const
{
    return Latin1(m_number->text());
}

std::string IdentifierFrame::identifier() const
{
    return ComposeIdentifier(areaIndex(), numberText(), m_rule);
}

void IdentifierFrame::step(int delta)
{
    // delta is +1 for the up arrow and -1 for the down arrow. The stepped text replaces the edit
    // contents.
    m_number->setText(QString::fromStdString(StepIdentifierNumber(numberText(), delta, m_rule)));
}

} // namespace caldera

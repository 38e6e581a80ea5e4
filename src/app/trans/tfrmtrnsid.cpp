/*
 * Builds the exchange-file identifier row: a centre box bound to the caller's centre id, a number
 * field and two arrow buttons. areaIndex and numberText read the current values. step passes the
 * field's text, a direction of +1 or -1 and kTransIdentifierRule to StepIdentifierNumber and
 * writes the result back into the field.
 */
#include "trans/tfrmtrnsid.h"

#include "entry/areatable.h"
#include "entry/centeridbox.h"
#include "keywords/latin1text.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

TFrmTrnsId::TFrmTrnsId(int& centerId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTrnsId"));
    m_center = new TCenterIdBox(centerId, this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("NmbEdt"));
    // The mask allows at most three digits, and the field starts at 000.
    m_number->setInputMask(QStringLiteral("000"));
    m_number->setText(QStringLiteral("000"));
    m_number->setMaximumWidth(48);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("UpBtn"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("DownBtn"));
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {m_up, m_down})
        b->setFixedSize(18, 11);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(m_center);
    row->addWidget(m_number);
    row->addLayout(arrows);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

int TFrmTrnsId::areaIndex() const
{
    return m_center->areaIndex();
}

std::string TFrmTrnsId::numberText() const
{
    return Latin1(m_number->text());
}

void TFrmTrnsId::step(int delta)
{
    // Whatever stepping rule applies, wrap included, comes from StepIdentifierNumber with
    // kTransIdentifierRule. This code only writes back its result.
    m_number->setText(QString::fromStdString(StepIdentifierNumber(numberText(), delta, kTransIdentifierRule)));
}

} // namespace caldera

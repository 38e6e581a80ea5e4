/*
 * A compact entry identifier row made of a centre selector and a number edit with up and down
 * arrow buttons. The arrows rewrite the edit's text through StepIdentifierNumber. entryNumber()
 * combines the selected centre's area index with that text under kEntryIdentifierRule.
 */
#include "create/tfrmentrid.h"

#include "entry/areatable.h"
#include "entry/centeridbox.h"
#include "keywords/latin1text.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

TFrmEntrId::TFrmEntrId(int& centerId, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmEntrId"));
    // The centre box is given the caller's centerId by reference, so it works directly on the
    // caller's setting and not on a copy made here.
    m_center = new TCenterIdBox(centerId, this);
    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("NmbEdt"));
    // The edit starts at "0000"; the arrows step from whatever text it holds.
    m_number->setText(QStringLiteral("0000"));
    m_number->setMaximumWidth(56);
    m_up = new QToolButton(this);
    m_up->setObjectName(QStringLiteral("UpBtn"));
    m_up->setArrowType(Qt::UpArrow);
    m_down = new QToolButton(this);
    m_down->setObjectName(QStringLiteral("DownBtn"));
    m_down->setArrowType(Qt::DownArrow);
    // Each arrow is 18×11 and the pair sits in a zero-spacing column, so the two buttons stack at
    // about the edit's height.
    for (QToolButton* b : {m_up, m_down})
        b->setFixedSize(18, 11);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    arrows->addWidget(m_up);
    arrows->addWidget(m_down);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Center ID:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ENTRY:"), this), 0, 1);
    grid->addWidget(m_center, 1, 0);
    auto* number = new QHBoxLayout;
    number->setSpacing(2);
    number->addWidget(m_number);
    number->addLayout(arrows);
    grid->addLayout(number, 1, 1);
    // The empty third column takes all extra width, which keeps the labels and fields packed to
    // the left.
    grid->setColumnStretch(2, 1);
    connect(m_up, &QToolButton::clicked, this, [this] { step(+1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

std::string TFrmEntrId::entryNumber() const
{
    // The text is converted to Latin-1 before composing. Whether the result is valid, or empty, is
    // decided by kEntryIdentifierRule inside ComposeIdentifier.
    return ComposeIdentifier(m_center->areaIndex(), Latin1(m_number->text()), kEntryIdentifierRule);
}

void TFrmEntrId::step(int delta)
{
    // Writes back the stepped text, so a later entryNumber() or step sees the new value in the
    // edit itself.
    m_number->setText(
        QString::fromStdString(StepIdentifierNumber(Latin1(m_number->text()), delta, kEntryIdentifierRule)));
}

} // namespace caldera

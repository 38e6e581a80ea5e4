/*
 * A combo box with one entry per CentreAreas() item. Choosing an entry writes its index into the
 * caller's centerId and sets the tooltip from AreaHint.
 */
#include "entry/centeridbox.h"

#include "entry/areatable.h"

namespace caldera {

CenterIdBox::CenterIdBox(int& centerId, QWidget* parent) : QComboBox(parent), m_centerId(centerId)
{
    setObjectName(QStringLiteral("CntrIdCmbBx"));
    for (const CentreArea& a : CentreAreas())
        addItem(QString(QLatin1Char(a.area)));
    // An out-of-range id such as -1 shows index 0. The connect comes after this, so centerId keeps
    // its old value until the user picks an entry.
    setCurrentIndex(centerId >= 0 && centerId < kAreaCount ? centerId : 0);
    setToolTip(QString::fromLatin1(AreaHint(currentIndex())));
    connect(this, &QComboBox::currentIndexChanged, this, &CenterIdBox::areaChosen);
}

char CenterIdBox::area() const
{
    return AreaAt(currentIndex());
}

void CenterIdBox::areaChosen(int index)
{
    // A combo box with no items reports index -1, which has no area.
    if (index < 0)
        return;
    m_centerId = index;
    setToolTip(QString::fromLatin1(AreaHint(index)));
}

} // namespace caldera

/*
 * Lays out the TRANS identifier frame. The IdentifierFrame base, built with kTransIdentifierRule,
 * supplies the centre list and the number with arrows, which sit side by side in one tight row.
 */
#include "trans/transidentifierframe.h"

#include "entry/centeridbox.h"

#include <QHBoxLayout>

namespace caldera {

TransIdentifierFrame::TransIdentifierFrame(int& centerId, QWidget* parent)
    : IdentifierFrame(centerId, kTransIdentifierRule, true, parent)
{
    setObjectName(QStringLiteral("FrmTrnsId"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(centerList());
    row->addLayout(numberWithArrows());
}

} // namespace caldera

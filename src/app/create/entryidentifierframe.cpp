/*
 * Lays out the entry identifier as a two-row grid: the labels in the top row, the centre list and
 * the number with its step buttons below. Both come from IdentifierFrame under the entry rule.
 */
#include "create/entryidentifierframe.h"

#include "entry/centeridbox.h"

#include <QGridLayout>
#include <QLabel>

namespace caldera {

EntryIdentifierFrame::EntryIdentifierFrame(int& centerId, QWidget* parent)
    : IdentifierFrame(centerId, kEntryIdentifierRule, false, parent)
{
    setObjectName(QStringLiteral("FrmEntrId"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(4);
    grid->addWidget(new QLabel(QStringLiteral("Center ID:"), this), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("ENTRY:"), this), 0, 1);
    grid->addWidget(centerList(), 1, 0);
    grid->addLayout(numberWithArrows(), 1, 1);
    // The empty third column takes the extra width, so both fields keep their natural size at the
    // left.
    grid->setColumnStretch(2, 1);
}

} // namespace caldera

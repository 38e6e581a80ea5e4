/*
 * Builds the three radio buttons in the order Text, WORD, EXCEL, with the ids 0, 1 and 2, and Text
 * checked. The QButtonGroup belongs to parent, not to the box, and reaches the caller through
 * group.
 */
#include "office/formatchoice.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace caldera {

QWidget* MakeFormatChoice(QWidget* parent, QButtonGroup*& group)
{
    auto* box = new QGroupBox(QStringLiteral("File Format"), parent);
    auto* h = new QHBoxLayout(box);
    group = new QButtonGroup(parent);
    const char* names[] = {"FrmtTxtRb", "FrmtWordRb", "FrmtExclRb"};
    const char* texts[] = {"Text", "WORD", "EXCEL"};
    for (int k = 0; k < 3; ++k) {
        auto* r = new QRadioButton(QLatin1String(texts[k]), box);
        r->setObjectName(QLatin1String(names[k]));
        group->addButton(r, k);
        h->addWidget(r);
    }
    group->button(0)->setChecked(true);
    return box;
}

} // namespace caldera

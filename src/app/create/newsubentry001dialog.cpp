/*
 * Shows the SUBENT 001 keyword boxes with a COMMON choice and hands both back as one SubentChoice
 * through choice().
 */
#include "create/newsubentry001dialog.h"

#include "create/createhelp.h"
#include "create/patternboxes.h"
#include "entry/prompter.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

NewSubentry001Dialog::NewSubentry001Dialog(Prompter& prompter, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Sbnt1Dlg"));
    setWindowTitle(QStringLiteral("New SUBENTRY001"));
    // The warning ignores the caption and shows one fixed message; prompter is captured by
    // reference, so it must outlive the dialog.
    m_boxes = new KeywordBoxes(QStringLiteral("BIB section"), FirstSubentChoices(),
                                [&prompter](const QString&) { prompter.error("This field is obligatory."); }, this);
    m_boxes->setObjectName(QStringLiteral("BibGrp"));
    m_common = new SectionChoiceBox(QStringLiteral("COMMON"), false, this);
    QHBoxLayout* buttons = OkCancelHelpRow(this, "Input_of_a_new_Subentry_to_Exfor_file");
    auto* v = new QVBoxLayout(this);
    v->addWidget(m_boxes);
    v->addWidget(m_common);
    v->addLayout(buttons);
}

SubentChoice NewSubentry001Dialog::choice() const
{
    // SUBENT 001 carries no DATA section, so the third member stays empty.
    return SubentChoice{m_boxes->checkedKeywords(), m_common->choice(), {}};
}

} // namespace caldera

/*
 * Builds the "New SUBENTRY" dialog. The data-subentry keyword boxes go on the left. On the right
 * come the number edit and placement options, then the COMMON and DATA choices. A
 * SubentryPlacement object owns the number edit and placement options, and the dialog forwards its
 * number, radio-button and insertion-line accessors to it. accept lets that object read and check
 * the number, and stores the result before closing.
 */
#include "create/newsubentrydialog.h"

#include "create/createhelp.h"
#include "create/patternboxes.h"
#include "create/subentryplacement.h"
#include "entry/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

NewSubentryDialog::NewSubentryDialog(const DataSubentProposal& proposal, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("ExfSbntDlg"));
    setWindowTitle(QStringLiteral("New SUBENTRY"));
    m_boxes = new KeywordBoxes(QStringLiteral("BIB section"), DataSubentChoices(),
                                [&prompter](const QString&) { prompter.error("This field is obligatory."); }, this);
    m_boxes->setObjectName(QStringLiteral("BibGrp"));
    m_common = new SectionChoiceBox(QStringLiteral("COMMON"), false, this);
    m_data = new SectionChoiceBox(QStringLiteral("DATA"), true, this);

    // The placement object creates the number edit and the options group itself; this dialog only
    // puts them into its own layout.
    m_place = new SubentryPlacement(proposal, SubentryPlacementStyle{}, this);
    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("SUBENT Number"), this));
    numberRow->addWidget(m_place->numberEdit());
    numberRow->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addLayout(numberRow);
    side->addWidget(m_place->optionsGroup());
    side->addWidget(m_common);
    side->addWidget(m_data);
    side->addStretch(1);
    auto* body = new QHBoxLayout;
    body->addWidget(m_boxes);
    body->addLayout(side);

    QHBoxLayout* buttons = OkCancelHelpRow(this, "Input_of_a_new_Subentry_to_Exfor_file");
    auto* v = new QVBoxLayout(this);
    v->addLayout(body);
    v->addLayout(buttons);
}

SubentChoice NewSubentryDialog::choice() const
{
    return SubentChoice{m_boxes->checkedKeywords(), m_common->choice(), m_data->choice()};
}

// These accessors forward to m_place, so the widgets and line they return are those the placement
// object manages.
QLineEdit* NewSubentryDialog::numberEdit() const
{
    return m_place->numberEdit();
}

QRadioButton* NewSubentryDialog::afterCurrentButton() const
{
    return m_place->afterCurrentButton();
}

QRadioButton* NewSubentryDialog::endOfFileButton() const
{
    return m_place->endOfFileButton();
}

int NewSubentryDialog::insertionLine() const
{
    return m_place->insertionLine();
}

void NewSubentryDialog::accept()
{
    // On an empty result the dialog stays open; any message is left to readNumber, which receives
    // the prompter.
    const std::optional<int> n = m_place->readNumber(m_prompter);
    if (!n)
        return;
    // number() holds 0 until an accept passes this point.
    m_chosenNumber = *n;
    QDialog::accept();
}

} // namespace caldera

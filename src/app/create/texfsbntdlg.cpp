/*
 * A dialog that collects the bibliography keywords, the COMMON and DATA section choices, the
 * number and the place of a new data subentry. TSbntPlacement owns the number edit and the
 * placement options. The dialog lays them out and forwards to them through its accessors. The
 * chosen number is copied into m_chosenNumber only when OK succeeds, so number() means something
 * only after accept() has closed the dialog.
 */
#include "create/texfsbntdlg.h"

#include "create/createhelp.h"
#include "create/patternboxes.h"
#include "create/sbntplacement.h"
#include "entry/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QRadioButton>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

TExfSbntDlg::TExfSbntDlg(const DataSubentProposal& proposal, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter)
{
    setObjectName(QStringLiteral("ExfSbntDlg"));
    setWindowTitle(QStringLiteral("New SUBENTRY"));
    // The callback passed to the boxes reports an obligatory field through the prompter. It
    // captures the prompter object, which the dialog also keeps as m_prompter.
    m_boxes = new TKeywordBoxes(QStringLiteral("BIB section"), DataSubentChoices(),
                                [&prompter](const QString&) { prompter.error("This field is obligatory."); }, this);
    m_boxes->setObjectName(QStringLiteral("BibGrp"));
    m_common = new TSectionChoice(QStringLiteral("COMMON"), false, this);
    m_data = new TSectionChoice(QStringLiteral("DATA"), true, this);

    // The placement is built before the layout because its number edit and options group are
    // placed into the side column.
    m_place = new TSbntPlacement(proposal, SbntPlacementStyle{}, this);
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

// Bundles the checked keywords and both section choices, read at call time from the widgets.
SubentChoice TExfSbntDlg::choice() const
{
    return SubentChoice{m_boxes->checkedKeywords(), m_common->choice(), m_data->choice()};
}

QLineEdit* TExfSbntDlg::numberEdit() const
{
    return m_place->numberEdit();
}

QRadioButton* TExfSbntDlg::afterCurrentButton() const
{
    return m_place->afterCurrentButton();
}

QRadioButton* TExfSbntDlg::endOfFileButton() const
{
    return m_place->endOfFileButton();
}

int TExfSbntDlg::insertionLine() const
{
    return m_place->insertionLine();
}

void TExfSbntDlg::accept()
{
    // readNumber returns nothing when the typed number cannot be used. OK then leaves the dialog
    // open and m_chosenNumber unchanged.
    const std::optional<int> n = m_place->readNumber(m_prompter);
    if (!n)
        return;
    m_chosenNumber = *n;
    QDialog::accept();
}

} // namespace caldera

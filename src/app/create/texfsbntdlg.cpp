#include "create/texfsbntdlg.h"

#include "create/createhelp.h"
#include "create/patternboxes.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

TExfSbntDlg::TExfSbntDlg(const DataSubentProposal& proposal, Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_proposal(proposal), m_prompter(prompter)
{
    setObjectName(QStringLiteral("ExfSbntDlg"));
    setWindowTitle(QStringLiteral("New SUBENTRY"));
    m_boxes = new TKeywordBoxes(QStringLiteral("BIB section"), DataSubentChoices(),
                                [&prompter](const QString&) { prompter.error("This field is obligatory."); }, this);
    m_boxes->setObjectName(QStringLiteral("BibGrp"));
    m_common = new TSectionChoice(QStringLiteral("COMMON"), false, this);
    m_data = new TSectionChoice(QStringLiteral("DATA"), true, this);

    m_number = new QLineEdit(this);
    m_number->setObjectName(QStringLiteral("SbntNmbEdt"));
    m_number->setMaximumWidth(60);
    auto* options = new QGroupBox(QStringLiteral("SUBENT Input Options"), this);
    m_afterCurrent = new QRadioButton(QStringLiteral("After Current SUBENT"), options);
    m_afterCurrent->setObjectName(QStringLiteral("AfterCurrentRb"));
    m_endOfFile = new QRadioButton(QStringLiteral("End of File"), options);
    m_endOfFile->setObjectName(QStringLiteral("EndOfFileRb"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_afterCurrent);
    group->addButton(m_endOfFile);
    auto* ov = new QVBoxLayout(options);
    ov->addWidget(m_afterCurrent);
    ov->addWidget(m_endOfFile);
    // Without a current subentry only the end of the file is possible.
    m_afterCurrent->setEnabled(proposal.afterCurrentEnabled);
    (proposal.afterCurrentEnabled ? m_afterCurrent : m_endOfFile)->setChecked(true);
    optionChosen();
    connect(m_number, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool on) {
        if (on)
            optionChosen();
    });

    auto* numberRow = new QHBoxLayout;
    numberRow->addWidget(new QLabel(QStringLiteral("SUBENT Number"), this));
    numberRow->addWidget(m_number);
    numberRow->addStretch(1);
    auto* side = new QVBoxLayout;
    side->addLayout(numberRow);
    side->addWidget(options);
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

void TExfSbntDlg::optionChosen()
{
    if (m_typed)
        return;
    const int n = m_afterCurrent->isChecked() ? m_proposal.afterCurrentNumber : m_proposal.endOfFileNumber;
    // A proposal beyond three digits shows whole, so OK refuses it.
    const std::string digits = std::to_string(n);
    m_number->setText(QString::fromStdString(n <= kMaxSubentryNumber ? RightJustify(digits, 3, '0') : digits));
}

SubentChoice TExfSbntDlg::choice() const
{
    return SubentChoice{m_boxes->checkedKeywords(), m_common->choice(), m_data->choice()};
}

int TExfSbntDlg::insertionLine() const
{
    return m_afterCurrent->isChecked() ? m_proposal.afterCurrentLine : m_proposal.endOfFileLine;
}

void TExfSbntDlg::accept()
{
    const std::string text = Latin1(m_number->text());
    const std::optional<int> n = SubentNumberOf(text);
    if (!n) {
        m_prompter.error(kSubentNumberError + text);
        return;
    }
    m_chosenNumber = *n;
    QDialog::accept();
}

} // namespace caldera

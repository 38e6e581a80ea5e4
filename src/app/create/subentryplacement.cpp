/*
 * Builds the "SUBENT Number" edit and the "after current" / "End of File" radio pair, keeps the
 * edit showing the proposal of the chosen option until the user types, and runs a wizard's OK
 * sequence. That sequence reads and checks the number, composes the records, then hands them with
 * the chosen line to the inserter. The constructor checks a button and fills the number before it
 * connects any signal, so this setup neither counts as typing nor runs optionChosen twice.
 */
#include "create/subentryplacement.h"

#include "create/skeleton.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "keywords/latin1text.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

SubentryPlacement::SubentryPlacement(const DataSubentProposal& proposal, const SubentryPlacementStyle& style, QWidget* parent)
    : QObject(parent), m_proposal(proposal), m_style(style)
{
    m_number = new QLineEdit(parent);
    m_number->setObjectName(QStringLiteral("SbntNmbEdt"));
    m_number->setMaximumWidth(60);
    m_group = new QGroupBox(QString::fromLatin1(style.groupTitle), parent);
    m_group->setObjectName(QStringLiteral("InputOptionsGrp"));
    m_afterCurrent = new QRadioButton(QString::fromLatin1(style.afterCurrentCaption), m_group);
    m_afterCurrent->setObjectName(QStringLiteral("AfterCurrentRb"));
    m_endOfFile = new QRadioButton(QStringLiteral("End of File"), m_group);
    m_endOfFile->setObjectName(QStringLiteral("EndOfFileRb"));
    auto* buttons = new QButtonGroup(this);
    buttons->addButton(m_afterCurrent);
    buttons->addButton(m_endOfFile);
    auto* v = new QVBoxLayout(m_group);
    if (style.endOfFileListedFirst)
        v->addWidget(m_endOfFile);
    v->addWidget(m_afterCurrent);
    if (!style.endOfFileListedFirst)
        v->addWidget(m_endOfFile);
    // Without a current subentry only the end of the file is possible.
    m_afterCurrent->setEnabled(proposal.afterCurrentEnabled);
    // "End of File" starts checked when the style asks for it or when there is no current
    // subentry. The SUPPL-INF style always starts there; the SUBENTRY style does only when
    // afterCurrentEnabled is false.
    const bool endAtStart = style.endOfFileAtStart || !proposal.afterCurrentEnabled;
    (endAtStart ? m_endOfFile : m_afterCurrent)->setChecked(true);
    optionChosen(endAtStart);
    // Only textEdited, which Qt emits for user edits and not for setText, marks the number as
    // typed, so the proposals written by optionChosen never count as typing.
    connect(m_number, &QLineEdit::textEdited, this, [this] { m_typed = true; });
    // buttonToggled fires once for the button turning off and once for the one turning on; only
    // the one turning on re-proposes.
    connect(buttons, &QButtonGroup::buttonToggled, this, [this](QAbstractButton* b, bool on) {
        if (on)
            optionChosen(b == m_endOfFile);
    });
}

void SubentryPlacement::optionChosen(bool endOfFile)
{
    // Once the user has typed, switching options keeps the typed number, except that "End of File"
    // overwrites it when the style sets endOfFileAlwaysProposes.
    if (m_typed && !(endOfFile && m_style.endOfFileAlwaysProposes))
        return;
    const int n = endOfFile ? m_proposal.endOfFileNumber : m_proposal.afterCurrentNumber;
    // A proposal beyond three digits shows whole, so OK refuses it.
    const std::string digits = std::to_string(n);
    // Numbers up to kMaxSubentryNumber are zero-padded to three digits, so 7 shows as "007".
    m_number->setText(QString::fromStdString(n <= kMaxSubentryNumber ? RightJustify(digits, 3, '0') : digits));
}

int SubentryPlacement::insertionLine() const
{
    return m_afterCurrent->isChecked() ? m_proposal.afterCurrentLine : m_proposal.endOfFileLine;
}

std::optional<int> SubentryPlacement::readNumber(Prompter& prompter) const
{
    const std::string text = Latin1(m_number->text());
    // The error message ends with the text exactly as typed.
    const std::optional<int> n = SubentNumberOf(text);
    if (!n)
        prompter.error(kSubentNumberError + text);
    return n;
}

bool SubentryPlacement::insertComposed(Prompter& prompter, const Composer& compose, const Inserter& insert) const
{
    const std::optional<int> number = readNumber(prompter);
    if (!number)
        return false;
    std::string error;
    const auto records = compose(*number, error);
    if (!records) {
        prompter.error(error);
        return false;
    }
    // The records are composed in full before anything is inserted, so a refused record leaves the
    // document unchanged. An empty inserter counts as success.
    return !insert || insert(insertionLine(), *records);
}

} // namespace caldera

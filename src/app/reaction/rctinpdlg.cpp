/*
 * Puts a TRctInpFrm into the composer dialog and relays the frame's pointer clicks through the
 * dialog's own pointerClicked signal. result packs the frame's lines, the pointer check box and
 * the placement into a ReactionResult.
 */
#include "reaction/rctinpdlg.h"

#include "entry/prompter.h"
#include "keywords/tpnl.h"
#include "reaction/rctinpfrm.h"
#include "reaction/reactionresult.h"

#include <QCheckBox>

namespace caldera {

TRctInpDlg::TRctInpDlg(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : TComposerDlg(*services.prompter, parent), m_form(new TRctInpFrm(services, lists))
{
    setWindowTitle(QStringLiteral("REACTION Input (New)"));
    setContent(m_form);
    panel()->setHelpTopics(QStringLiteral("Reaction"), QStringLiteral("Reaction1"));
    connect(m_form, &TRctInpFrm::pointerClicked, this, &TRctInpDlg::pointerClicked);
    resize(1180, 480);
}

ComposerResult TRctInpDlg::result() const
{
    return ReactionResult(m_form->lines(), m_form->pointerBox()->isChecked(), placement());
}

// OK passes only when every row is determined; otherwise the error is shown and the dialog stays
// open.
bool TRctInpDlg::okAllowed()
{
    if (m_form->rowsDetermined())
        return true;
    m_prompter.error(kReactionFieldsNotDetermined);
    return false;
}

// Calls QDialog::reject directly, not the composer base's reject.
void TRctInpDlg::reject()
{
    QDialog::reject();
}

} // namespace caldera

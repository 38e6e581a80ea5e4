/*
 * Puts a TRctModFrm into the composer dialog. result packs the frame's lines, its pointer switch
 * and the placement into a ReactionResult. OK is judged by ComposerOkAllowed as free text over
 * those lines, and hasText reads the frame's text box.
 */
#include "reaction/rctmoddlg.h"

#include "keywords/composerclose.h"
#include "keywords/tpnl.h"
#include "keywords/ttlfr.h"
#include "reaction/rctmodfrm.h"
#include "reaction/reactionresult.h"

namespace caldera {

TRctModDlg::TRctModDlg(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : TComposerDlg(*services.prompter, parent), m_form(new TRctModFrm(services, lists))
{
    setWindowTitle(QStringLiteral("REACTION Input"));
    setContent(m_form);
    panel()->setHelpTopics(QStringLiteral("Reaction"), QStringLiteral("Reaction1"));
    resize(1000, 560);
}

ComposerResult TRctModDlg::result() const
{
    return ReactionResult(m_form->lines(), m_form->pointerOn(), placement());
}

bool TRctModDlg::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::FreeText, m_form->lines(), m_prompter);
}

bool TRctModDlg::hasText() const
{
    return m_form->frame()->hasText();
}

} // namespace caldera

/*
 * Puts a ReactionComposerFrame into a ComposerDialog. result packs the frame's lines, its pointer
 * switch and the placement into a ReactionResult. OK is judged by ComposerOkAllowed as free text
 * over the frame's lines, and hasText reports whether the frame's text box holds text.
 */
#include "reaction/reactioncomposerdialog.h"

#include "keywords/composerclose.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactioncomposerframe.h"
#include "reaction/reactionresult.h"

namespace caldera {

ReactionComposerDialog::ReactionComposerDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : ComposerDialog(*services.prompter, parent), m_form(new ReactionComposerFrame(services, lists))
{
    setWindowTitle(QStringLiteral("REACTION Input"));
    setContent(m_form);
    panel()->setHelpTopics(QStringLiteral("Reaction"), QStringLiteral("Reaction1"));
    resize(1000, 560);
}

ComposerResult ReactionComposerDialog::result() const
{
    return ReactionResult(m_form->lines(), m_form->pointerOn(), placement());
}

bool ReactionComposerDialog::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::FreeText, m_form->lines(), m_prompter);
}

bool ReactionComposerDialog::hasText() const
{
    return m_form->frame()->hasText();
}

} // namespace caldera

/*
 * Implements the composer dialog for keywords found in the own-composer table. The table entry
 * supplies the caption and help topics. The result, the OK check and the text test all read the
 * text frame that a subclass sets with setTextFrame.
 */
#include "keywords/owncomposerdialog.h"

#include "keywords/composerkit.h"
#include "keywords/owncomposertable.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

namespace caldera {

OwnComposerDialog::OwnComposerDialog(std::string_view keyword, Prompter& prompter, QWidget* parent)
    : ComposerDialog(prompter, parent), m_composer(*FindOwnComposer(keyword))
{
    setWindowTitle(ViewText(m_composer.caption));
    panel()->setHelpTopics(ViewText(m_composer.helpTopic), ViewText(m_composer.exforHelpTopic));
}

ComposerResult OwnComposerDialog::result() const
{
    // m_text starts null, so setTextFrame must run before result, okAllowed or hasText.
    return FrameResult(*m_text, placement());
}

bool OwnComposerDialog::okAllowed()
{
    // OK is decided from the table entry and the frame's lines, and m_prompter reports a refusal.
    return OwnComposerOkAllowed(m_composer, m_text->lines(), m_prompter);
}

bool OwnComposerDialog::hasText() const
{
    return m_text->hasText();
}

} // namespace caldera

/*
 * Implements TOwnComposerDlg. The own-composer table entry for the keyword gives the window
 * caption and help topics. result, okAllowed and hasText all read the text frame held in m_text,
 * which must be set before they run.
 */
#include "keywords/owncomposerdlg.h"

#include "keywords/composerkit.h"
#include "keywords/owncomposertable.h"
#include "keywords/tpnl.h"
#include "keywords/ttlfr.h"

namespace caldera {

TOwnComposerDlg::TOwnComposerDlg(std::string_view keyword, Prompter& prompter, QWidget* parent)
    : TComposerDlg(prompter, parent), m_composer(*FindOwnComposer(keyword))
{
    setWindowTitle(ViewText(m_composer.caption));
    panel()->setHelpTopics(ViewText(m_composer.helpTopic), ViewText(m_composer.exforHelpTopic));
}

ComposerResult TOwnComposerDlg::result() const
{
    return FrameResult(*m_text, placement());
}

bool TOwnComposerDlg::okAllowed()
{
    // The entry's rules, the frame's lines and m_prompter decide whether OK proceeds.
    return OwnComposerOkAllowed(m_composer, m_text->lines(), m_prompter);
}

bool TOwnComposerDlg::hasText() const
{
    return m_text->hasText();
}

} // namespace caldera

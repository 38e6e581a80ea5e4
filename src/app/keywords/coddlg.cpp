/*
 * Three composer dialogs on TComposerDlg, for coded keywords, FACILITY and free-text keywords.
 * Each constructor takes the caption and help topics from a GenericComposer entry, sets up its
 * frame and makes the frame the content. result, okAllowed and hasText all work on the keyword
 * text frame inside that frame. result combines that text with placement(), and okAllowed passes a
 * ComposerKind so that ComposerOkAllowed checks the lines for that kind.
 */
#include "keywords/coddlg.h"

#include "keywords/composerkit.h"
#include "keywords/codfrm.h"
#include "keywords/composerclose.h"
#include "keywords/fclfrm.h"
#include "keywords/latin1text.h"
#include "keywords/tpnl.h"
#include "keywords/ttlfr.h"

namespace caldera {

TCodDlg::TCodDlg(const GenericComposer& keyword, CodeSource* source, bool statusColumn, Prompter& prompter,
                 QWidget* parent)
    : TComposerDlg(prompter, parent), m_frame(new TCodFrm(prompter, this))
{
    setObjectName(QStringLiteral("TCodDlg"));
    setWindowTitle(ViewText(keyword.caption));
    panel()->setHelpTopics(ViewText(keyword.helpTopic), ViewText(keyword.exforHelpTopic));
    m_frame->setUp(ViewText(keyword.keyword), false);
    m_frame->setSource(source);
    m_frame->setStatusColumn(statusColumn);
    // Called last, so the list is built from the source and status-column setting given just
    // before.
    m_frame->fillList();
    setContent(m_frame);
}

ComposerResult TCodDlg::result() const
{
    return FrameResult(*m_frame->frame(), placement());
}

bool TCodDlg::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::Coded, m_frame->frame()->lines(), m_prompter);
}

bool TCodDlg::hasText() const
{
    return m_frame->frame()->hasText();
}

TFacDlg::TFacDlg(CodeSource* facilities, CodeSource* institutes, bool statusColumn, const TextDocument* doc,
                 const std::vector<TSubent>* subents, Prompter& prompter, QWidget* parent)
    : TComposerDlg(prompter, parent), m_frame(new TFclFrm(prompter, this))
{
    setObjectName(QStringLiteral("TFacDlg"));
    // Looked up by name and used without a null check, so the composer table must contain
    // FACILITY.
    const auto* facility = FindGenericComposer("FACILITY");
    setWindowTitle(ViewText(facility->caption));
    panel()->setHelpTopics(ViewText(facility->helpTopic), ViewText(facility->exforHelpTopic));
    // The status column is set before setUp, which receives both code sources together with the
    // document and subentries.
    m_frame->setStatusColumn(statusColumn);
    m_frame->setUp(facilities, institutes, false, doc, subents);
    setContent(m_frame);
}

TFacDlg::~TFacDlg()
{
    // The destructor body runs before the QObject base deletes the children, so the frame, which
    // is a child of this dialog, still exists here.
    m_frame->finish();
}

ComposerResult TFacDlg::result() const
{
    // FACILITY text lives in the codes sub-frame of the facility frame, so result, okAllowed and
    // hasText all go through codes().
    return FrameResult(*m_frame->codes()->frame(), placement());
}

bool TFacDlg::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::Facility, m_frame->codes()->frame()->lines(), m_prompter);
}

bool TFacDlg::hasText() const
{
    return m_frame->codes()->frame()->hasText();
}

TTitlDlg::TTitlDlg(const GenericComposer& keyword, Prompter& prompter, QWidget* parent)
    : TComposerDlg(prompter, parent), m_frame(new TTtlFr(this))
{
    setObjectName(QStringLiteral("TTitlDlg"));
    setWindowTitle(ViewText(keyword.caption));
    panel()->setHelpTopics(ViewText(keyword.helpTopic), ViewText(keyword.exforHelpTopic));
    // The label is the composer's Latin-1 label converted for display.
    m_frame->setLabel(FromLatin1(ComposerLabel(keyword)));
    m_frame->setUp(false);
    setContent(m_frame);
}

ComposerResult TTitlDlg::result() const
{
    return FrameResult(*m_frame, placement());
}

bool TTitlDlg::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::FreeText, m_frame->lines(), m_prompter);
}

bool TTitlDlg::hasText() const
{
    return m_frame->hasText();
}

} // namespace caldera

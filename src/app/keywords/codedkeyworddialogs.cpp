/*
 * Builds the three composer dialogs for generic keywords: a coded-keyword dialog over a code
 * picker, a FACILITY dialog over a facility frame, and a free-text dialog over a keyword text
 * frame. Each constructor takes the caption and help topics from the keyword's composer entry,
 * prepares its frame and places it above the panel with setContent. In each dialog, result,
 * okAllowed and hasText read one KeywordTextFrame inside the content, so the text that OK checks
 * and cancel warns about is also the text returned with the panel's placement.
 */
#include "keywords/codedkeyworddialogs.h"

#include "keywords/composerkit.h"
#include "keywords/codepickerframe.h"
#include "keywords/composerclose.h"
#include "keywords/facilityframe.h"
#include "keywords/latin1text.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

namespace caldera {

CodedKeywordDialog::CodedKeywordDialog(const GenericComposer& keyword, CodeSource* source, bool statusColumn, Prompter& prompter,
                 QWidget* parent)
    : ComposerDialog(prompter, parent), m_frame(new CodePickerFrame(prompter, this))
{
    setObjectName(QStringLiteral("CodedKeywordDialog"));
    setWindowTitle(ViewText(keyword.caption));
    panel()->setHelpTopics(ViewText(keyword.helpTopic), ViewText(keyword.exforHelpTopic));
    // The frame is labelled with the keyword and its list text cleared; the source is attached
    // before fillList, which loads the picker's codes into the combo box.
    m_frame->setUp(ViewText(keyword.keyword), false);
    m_frame->setSource(source);
    m_frame->setStatusColumn(statusColumn);
    m_frame->fillList();
    setContent(m_frame);
}

ComposerResult CodedKeywordDialog::result() const
{
    return FrameResult(*m_frame->frame(), placement());
}

bool CodedKeywordDialog::okAllowed()
{
    // The coded OK rules get the frame's lines and the prompter, so a refusal can be explained to
    // the user before false keeps the dialog open.
    return ComposerOkAllowed(ComposerKind::Coded, m_frame->frame()->lines(), m_prompter);
}

bool CodedKeywordDialog::hasText() const
{
    return m_frame->frame()->hasText();
}

FacilityDialog::FacilityDialog(CodeSource* facilities, CodeSource* institutes, bool statusColumn, const TextDocument* doc,
                 const std::vector<SubentStructure>* subents, Prompter& prompter, QWidget* parent)
    : ComposerDialog(prompter, parent), m_frame(new FacilityFrame(prompter, this))
{
    setObjectName(QStringLiteral("FacilityDialog"));
    // The FACILITY entry is dereferenced without a check, so it must exist in the composer table.
    const auto* facility = FindGenericComposer("FACILITY");
    setWindowTitle(ViewText(facility->caption));
    panel()->setHelpTopics(ViewText(facility->helpTopic), ViewText(facility->exforHelpTopic));
    m_frame->setStatusColumn(statusColumn);
    // The status column flag is set before setUp, which also receives the document and subentries
    // for the institute list.
    m_frame->setUp(facilities, institutes, false, doc, subents);
    setContent(m_frame);
}

FacilityDialog::~FacilityDialog()
{
    // Runs while the frame still exists: Qt deletes child widgets only later, in the QWidget
    // destructor.
    m_frame->finish();
}

ComposerResult FacilityDialog::result() const
{
    // The composed text lives in the text frame of the facility frame's code picker.
    return FrameResult(*m_frame->codes()->frame(), placement());
}

bool FacilityDialog::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::Facility, m_frame->codes()->frame()->lines(), m_prompter);
}

bool FacilityDialog::hasText() const
{
    return m_frame->codes()->frame()->hasText();
}

FreeTextDialog::FreeTextDialog(const GenericComposer& keyword, Prompter& prompter, QWidget* parent)
    : ComposerDialog(prompter, parent), m_frame(new KeywordTextFrame(this))
{
    setObjectName(QStringLiteral("FreeTextDialog"));
    setWindowTitle(ViewText(keyword.caption));
    panel()->setHelpTopics(ViewText(keyword.helpTopic), ViewText(keyword.exforHelpTopic));
    // The label comes from the keyword entry as Latin-1 bytes converted to a QString.
    m_frame->setLabel(FromLatin1(ComposerLabel(keyword)));
    m_frame->setUp(false);
    setContent(m_frame);
}

ComposerResult FreeTextDialog::result() const
{
    return FrameResult(*m_frame, placement());
}

bool FreeTextDialog::okAllowed()
{
    return ComposerOkAllowed(ComposerKind::FreeText, m_frame->lines(), m_prompter);
}

bool FreeTextDialog::hasText() const
{
    return m_frame->hasText();
}

} // namespace caldera

/*
 * Builds the frames and small widgets that the entry wizards share. WizardKit holds references to
 * the run's dictionary, settings and prompter. Its constructor makes the code sources, the
 * reaction services and the single-form reaction lists once, so every frame it hands out later
 * draws on those same objects. The free functions make wizard buttons, wrap pages in scroll areas,
 * narrow code lists, convert COMMON grid columns and pass composed records to a creator callback.
 */
#include "create/wizardframes.h"

#include "config/settings.h"
#include "create/skeleton.h"
#include "entry/prompter.h"
#include "dict/searchdialogmodel.h"
#include "keywords/codepickerframe.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactioncomposerframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>

namespace caldera {

WizardKit::WizardKit(DictionaryData& dict, Settings& settings, Prompter& prompter)
    : m_dict(dict), m_settings(settings), m_prompter(prompter), m_sources(&dict),
      m_reaction(ReactionServices::Make(dict, settings, prompter)),
      m_lists(FillReactionLists(dict, settings, ReactionListForm::Single))
{
}

bool WizardKit::statusColumn() const
{
    return StatusColumnVisible(m_settings.extinctUse, m_settings.obsoleteUse);
}

WizardFrameServices WizardKit::services()
{
    // A fresh bundle is built on each call, so the status column flag follows the current
    // settings. The sources and prompter go in as references to the kit's own members, not as
    // copies.
    return {m_sources, statusColumn(), m_prompter};
}

WizardObligatoryPage* WizardKit::obligatoryPage()
{
    // The page is made without a parent, so the caller must place or delete it.
    auto* page = new WizardObligatoryPage(services());
    page->titleFrame()->setLabel(QStringLiteral("TITLE"));
    page->authorFrame()->spacesBox()->setChecked(m_settings.useSpaceInAuthorList);
    return page;
}

ReactionComposerFrame* WizardKit::reactionFrame()
{
    // Each call makes a new frame over the same services and lists held by the kit.
    return new ReactionComposerFrame(m_reaction, m_lists);
}

CommonColumnsFrame* WizardKit::commonFrame()
{
    return new CommonColumnsFrame(&m_dict, m_prompter);
}

QPushButton* WizardButton(const char* caption, const char* name, const char* hint, QWidget* parent)
{
    auto* b = new QPushButton(QString::fromLatin1(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    if (hint)
        b->setToolTip(QString::fromLatin1(hint));
    // Not auto-default, so Return in the dialog does not press this button.
    b->setAutoDefault(false);
    return b;
}

QScrollArea* Scrolled(QWidget* page)
{
    auto* area = new QScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    return area;
}

bool HandOver(const std::string& entryNumber, const std::optional<std::vector<std::string>>& records,
              const std::string& error, Prompter& prompter,
              const std::function<bool(const std::string&, const std::string&)>& creator)
{
    // No records means a cell was refused: the error is shown and false keeps the wizard open.
    if (!records) {
        prompter.error(error);
        return false;
    }
    // An empty creator counts as success; otherwise the creator's own result decides whether the
    // wizard closes.
    return !creator || creator(entryNumber, NewDocumentText(*records));
}

void NarrowLists(QWidget* page)
{
    for (QComboBox* list : page->findChildren<QComboBox*>()) {
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        list->setMinimumContentsLength(12);
        // A set minimum overrides the hint the list computed before.
        list->setMinimumWidth(120);
    }
}

std::vector<CommonColumn> StoredColumns(const CommonColumnsFrame& frame)
{
    return ColumnsOfGrid(frame.columns().columns());
}

void ShowColumns(CommonColumnsFrame& frame, const std::vector<CommonColumn>& columns)
{
    frame.setColumns(GridOfColumns(columns));
}

} // namespace caldera

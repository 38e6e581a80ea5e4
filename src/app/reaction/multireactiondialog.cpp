/*
 * Puts a MultiReactionComposer into a ComposerDialog and relays its pointer switch. The result is
 * built from the composer's lines, its pointer state and the placement.
 */
#include "reaction/multireactiondialog.h"

#include "entry/prompter.h"
#include "keywords/keywordpanel.h"
#include "reaction/multireactioncomposer.h"
#include "reaction/reactionresult.h"

#include <QCheckBox>

namespace caldera {

MultiReactionDialog::MultiReactionDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : ComposerDialog(*services.prompter, parent), m_form(new MultiReactionComposer(services, lists))
{
    setWindowTitle(QStringLiteral("REACTION Input (New)"));
    setContent(m_form);
    panel()->setHelpTopics(QStringLiteral("Reaction"), QStringLiteral("Reaction1"));
    connect(m_form, &MultiReactionComposer::pointerClicked, this, &MultiReactionDialog::pointerClicked);
    resize(1180, 480);
}

ComposerResult MultiReactionDialog::result() const
{
    return ReactionResult(m_form->lines(), m_form->pointerBox()->isChecked(), placement());
}

bool MultiReactionDialog::okAllowed()
{
    if (m_form->rowsDetermined())
        return true;
    // The error is shown here, and returning false keeps the dialog open.
    m_prompter.error(kReactionFieldsNotDetermined);
    return false;
}

void MultiReactionDialog::reject()
{
    // Calls QDialog::reject directly, so nothing ComposerDialog adds to reject runs, and closing
    // never asks.
    QDialog::reject();
}

} // namespace caldera

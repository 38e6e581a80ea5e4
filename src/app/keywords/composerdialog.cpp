/*
 * Frames each composer dialog: the content widget sits above a KeywordPanel, OK goes through the
 * subclass's okAllowed, and Cancel, Escape and closing the window all go through reject, which
 * asks ComposerMayClose. Subclasses supply okAllowed and hasText; applyRequest must run before
 * exec to set caption, placement options and position text.
 */
#include "keywords/composerdialog.h"

#include "keywords/composerclose.h"
#include "keywords/keywordpanel.h"

#include <QVBoxLayout>

namespace caldera {

ComposerDialog::ComposerDialog(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_layout(new QVBoxLayout(this)), m_panel(new KeywordPanel(this))
{
    m_layout->addWidget(m_panel);
    connect(m_panel, &KeywordPanel::okClicked, this, &ComposerDialog::tryOk);
    connect(m_panel, &KeywordPanel::cancelClicked, this, &ComposerDialog::reject);
    resize(760, 460);
}

void ComposerDialog::setContent(QWidget* content)
{
    // Index 0 puts the content above the panel; stretch 1 gives it any extra height.
    m_layout->insertWidget(0, content, 1);
}

void ComposerDialog::applyRequest(const ComposerRequest& request, const QString& defaultCaption,
                                const QString& positionText)
{
    setWindowTitle(request.caption.empty() ? defaultCaption : QString::fromLatin1(request.caption.c_str()));
    m_panel->setPositionText(positionText);
    const auto& c = request.choices;
    // The enabled flags are passed to setOptions in the order 0, 3, 2, 1.
    m_panel->setOptions(static_cast<int>(c.preset), c.enabled[0], c.enabled[3], c.enabled[2], c.enabled[1]);
    m_panel->setOptionsVisible(!request.editing);
}

Placement ComposerDialog::placement() const
{
    // The panel's chosen index is cast directly to Placement, so both must use the same order.
    return static_cast<Placement>(m_panel->chosen());
}

void ComposerDialog::tryOk()
{
    if (okAllowed())
        accept();
}

void ComposerDialog::reject()
{
    // QDialog routes Escape and the window's close button through reject, so every close other
    // than OK reaches this check.
    if (ComposerMayClose(m_panel->optionsVisible(), hasText(), m_prompter))
        QDialog::reject();
}

} // namespace caldera

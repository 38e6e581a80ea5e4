/*
 * Frames a composer dialog around a TPnl panel: the subclass's content sits above it, the panel's
 * OK runs okAllowed before accept, and every other way of closing goes through reject and
 * ComposerMayClose. applyRequest sets caption, placement options and position text before the
 * dialog runs.
 */
#include "keywords/composerdlg.h"

#include "keywords/composerclose.h"
#include "keywords/tpnl.h"

#include <QVBoxLayout>

namespace caldera {

TComposerDlg::TComposerDlg(Prompter& prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_layout(new QVBoxLayout(this)), m_panel(new TPnl(this))
{
    m_layout->addWidget(m_panel);
    connect(m_panel, &TPnl::okClicked, this, &TComposerDlg::tryOk);
    connect(m_panel, &TPnl::cancelClicked, this, &TComposerDlg::reject);
    resize(760, 460);
}

void TComposerDlg::setContent(QWidget* content)
{
    // Inserted at index 0 with stretch 1, the content goes above the panel and takes the spare
    // height.
    m_layout->insertWidget(0, content, 1);
}

void TComposerDlg::applyRequest(const ComposerRequest& request, const QString& defaultCaption,
                                const QString& positionText)
{
    setWindowTitle(request.caption.empty() ? defaultCaption : QString::fromLatin1(request.caption.c_str()));
    m_panel->setPositionText(positionText);
    const auto& c = request.choices;
    // The enabled flags reach setOptions in the order 0, 3, 2, 1.
    m_panel->setOptions(static_cast<int>(c.preset), c.enabled[0], c.enabled[3], c.enabled[2], c.enabled[1]);
    m_panel->setOptionsVisible(!request.editing);
}

Placement TComposerDlg::placement() const
{
    // The chosen index is cast straight to Placement, so the panel and the enum must share one
    // order.
    return static_cast<Placement>(m_panel->chosen());
}

void TComposerDlg::tryOk()
{
    if (okAllowed())
        accept();
}

void TComposerDlg::reject()
{
    // Escape and the window's close button also arrive here, so closing without OK always asks
    // first.
    if (ComposerMayClose(m_panel->optionsVisible(), hasText(), m_prompter))
        QDialog::reject();
}

} // namespace caldera

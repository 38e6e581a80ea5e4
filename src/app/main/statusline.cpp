/*
 * Builds the status bar from a fixed array of sunken QLabel panels and rewrites a panel only when
 * its text differs.
 */
#include "main/statusline.h"

#include <QLabel>

namespace caldera {

StatusLine::StatusLine(QWidget* parent) : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    // A width of 0 sets no minimum. The position panel gets stretch 1 and takes the spare width.
    static const int widths[kStatusPanels] = {90, 90, 90, 70, 200, 0};
    for (int k = 0; k < kStatusPanels; ++k) {
        m_panels[k] = new QLabel(this);
        m_panels[k]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        if (widths[k] > 0)
            m_panels[k]->setMinimumWidth(widths[k]);
        addWidget(m_panels[k], k == kPanelPosition ? 1 : 0);
    }
}

void StatusLine::setPanel(int panel, const QString& text)
{
    // Indices outside the array are ignored here, and panel() returns an empty string for them.
    if (panel < 0 || panel >= kStatusPanels || m_panels[panel]->text() == text)
        return;
    m_panels[panel]->setText(text);
}

QString StatusLine::panel(int panel) const
{
    return panel >= 0 && panel < kStatusPanels ? m_panels[panel]->text() : QString();
}

void StatusLine::clearPanels()
{
    for (auto* p : m_panels)
        p->clear();
}

} // namespace caldera

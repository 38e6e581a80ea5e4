#pragma once

#include "workspace/statustexts.h"

#include <QStatusBar>

class QLabel;

namespace caldera {

// A status bar of six panels: column, row, total, insert/overwrite, file name,
// position in the entry. A panel is only rewritten when its text changes.
class StatusLine : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setPanel(int panel, const QString& text);
    void setPanel(int panel, const std::string& text) { setPanel(panel, QString::fromLatin1(text.c_str())); }
    [[nodiscard]] QString panel(int panel) const;
    void clearPanels();

private:
    QLabel* m_panels[kStatusPanels];
};

} // namespace caldera

#pragma once

#include "chart/chartservices.h"

#include <QDialog>
#include <QImage>

class QRadioButton;

namespace caldera {

// "Select Background ": where the picture comes from (a file, the clipboard or
// a screen capture) and how it fills the plot area.
class BackgroundDialog : public QDialog {
    Q_OBJECT
public:
    explicit BackgroundDialog(ChartServices services, QWidget* parent = nullptr);

    enum class Source { File, Clipboard, Screen };
    void setSource(Source s);
    void setStretched(bool stretched);
    [[nodiscard]] bool stretched() const;
    // After OK: the picture from the chosen place; a null image when the user
    // cancelled or it could not be read (then an error box said why).
    [[nodiscard]] QImage loadImage();

private:
    ChartServices m_services;
    QRadioButton* m_file = nullptr;
    QRadioButton* m_clipboard = nullptr;
    QRadioButton* m_screen = nullptr;
    QRadioButton* m_optimal = nullptr;
    QRadioButton* m_stretch = nullptr;
};

} // namespace caldera

#pragma once

#include <QDialog>

namespace caldera {

// "About Caldera": a picture, the program's name and version, and OK.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

// The picture of the about box and of the splash window.
[[nodiscard]] QPixmap CalderaPicture(int width, int height);

} // namespace caldera

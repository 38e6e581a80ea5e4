#pragma once

#include <QImage>
#include <QWidget>

class QEventLoop;

namespace caldera {

// The screen-capture window of the charts, one for the run: a see-through
// window the user places over a part of the screen; F6 copies that part to the
// clipboard and hands it back, Esc closes.
class ScreenCaptureFrame : public QWidget {
    Q_OBJECT
public:
    explicit ScreenCaptureFrame(QWidget* parent = nullptr);

    // Whether the display lets a program read the screen (X11, Windows, macOS;
    // not Wayland or a screenless run).
    [[nodiscard]] static bool available();
    // Shows the window and waits for F6 (the picture) or Esc (a null image).
    QImage capture();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void finish();

    QImage m_image;
    QEventLoop* m_loop = nullptr;
};

} // namespace caldera

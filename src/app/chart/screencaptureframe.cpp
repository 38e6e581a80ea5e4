/*
 * A frameless-looking, always-on-top, translucent top-level window that the user moves and sizes
 * over part of the screen. capture shows it and runs a local event loop. F6 grabs the screen under
 * the window's geometry, and Esc or closing the window ends the loop without a picture. m_loop is
 * set only while capture waits, so finish and closeEvent only quit a loop that is actually
 * running.
 */
#include "chart/screencaptureframe.h"

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QThread>

namespace caldera {

ScreenCaptureFrame::ScreenCaptureFrame(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("CptFrm"));
    setWindowTitle(QStringLiteral("SELECT AREA AND PRESS F6 TO CAPTURE AND ESC TO EXIT"));
    setWindowOpacity(0.35);
    resize(480, 320);
}

bool ScreenCaptureFrame::available()
{
    const QString p = QGuiApplication::platformName();
    return p == QLatin1String("xcb") || p == QLatin1String("windows") || p == QLatin1String("cocoa");
}

QImage ScreenCaptureFrame::capture()
{
    // The image is cleared first, so Esc, closing the window, or a grab that finds no screen all
    // return a null image.
    m_image = QImage();
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    return m_image;
}

void ScreenCaptureFrame::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_F6) {
        const QRect area = frameGeometry().isValid() ? geometry() : QRect();
        // The window itself must not be in the picture.
        hide();
        QApplication::processEvents();
        // Hiding the window, processing events and pausing 150 ms gives the window system time to
        // remove the window before the grab.
        QThread::msleep(150);
        if (QScreen* screen = QGuiApplication::screenAt(area.center())) {
            const QRect g = screen->geometry();
            // grabWindow(0, ...) takes coordinates relative to the screen. For example, with the
            // screen at x 1920 and the window at x 2000, the grab starts at x 80.
            m_image = screen->grabWindow(0, area.x() - g.x(), area.y() - g.y(), area.width(), area.height())
                          .toImage();
            if (!m_image.isNull())
                QGuiApplication::clipboard()->setImage(m_image);
        }
        finish();
    } else if (e->key() == Qt::Key_Escape) {
        finish();
    } else {
        QWidget::keyPressEvent(e);
    }
}

void ScreenCaptureFrame::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (m_loop)
        m_loop->quit();
}

void ScreenCaptureFrame::finish()
{
    hide();
    if (m_loop)
        m_loop->quit();
}

} // namespace caldera

/*
 * Paints the program's picture on a pixmap of any size and builds the about dialog from it, a
 * caption text and an OK button that accepts.
 */
#include "main/aboutdialog.h"

#include "main/mainwindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QVBoxLayout>

namespace caldera {

QPixmap CalderaPicture(int width, int height)
{
    // The pixmap starts uninitialised; the gradient fill below covers every pixel before anything
    // else is drawn.
    QPixmap pm(width, height);
    QPainter p(&pm);
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, QColor(0x1B, 0x2A, 0x49));
    g.setColorAt(1, QColor(0x8A, 0x3B, 0x12));
    p.fillRect(pm.rect(), g);
    // A crater rim over a field of record lines.
    p.setPen(QColor(255, 255, 255, 40));
    // Faint record lines every 9 pixels from y 8, inset 10 pixels from each side.
    for (int y = 8; y < height; y += 9)
        p.drawLine(10, y, width - 10, y);
    p.setPen(QPen(QColor(0xF2, 0xA6, 0x3B), 3));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 draws the upper half of a circle as
    // wide as the picture is high, centred across the width. At 400 by 200 the box is (100, 66,
    // 200, 200), so the arc peaks at y 66.
    p.drawArc(QRect(width / 2 - height / 2, height / 3, height, height), 0, 180 * 16);
    p.setPen(Qt::white);
    QFont f = p.font();
    // The title scales with the height but never falls below 10 points: 200 gives 28 points, 140
    // gives 20.
    f.setPointSize(std::max(10, height / 7));
    f.setBold(true);
    p.setFont(f);
    // Centred in the picture less its bottom quarter, so the name sits above the middle and clear
    // of the arc's base.
    p.drawText(pm.rect().adjusted(0, 0, 0, -height / 4), Qt::AlignCenter, QString::fromLatin1(kApplicationTitle));
    return pm;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("About Caldera"));
    auto* v = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(CalderaPicture(320, 140));
    v->addWidget(picture);
    auto* text = new QLabel(QString::fromLatin1(kMainCaption) + QStringLiteral("\n\nCaldera is free software under the "
                                                                            "GNU General Public License, version 3 or "
                                                                            "later."),
                            this);
    text->setWordWrap(true);
    v->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    v->addWidget(buttons);
}

} // namespace caldera

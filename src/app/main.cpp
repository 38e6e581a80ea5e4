#include "main/mainfrm.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(caldera::kApplicationTitle));
    caldera::TMainFrm window;
    window.show();
    return QApplication::exec();
}

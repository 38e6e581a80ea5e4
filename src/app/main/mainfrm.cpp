/*
 * Gives the main window its fixed caption and a starting size.
 */
#include "main/mainfrm.h"

namespace caldera {

TMainFrm::TMainFrm(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(kMainCaption));
    resize(1055, 675);
}

} // namespace caldera

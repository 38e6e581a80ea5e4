#pragma once

#include <QObject>

namespace caldera {

class MainWindow;

// "Program Help" and "EXFOR help" of both modes: the contents of the program
// pages and of the EXFOR format pages in the help browser.
class HelpHookup : public QObject {
    Q_OBJECT
public:
    explicit HelpHookup(MainWindow& window);
};

} // namespace caldera

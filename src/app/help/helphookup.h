#pragma once

#include <QObject>

namespace caldera {

class TMainFrm;

// "Program Help" and "EXFOR help" of both modes: the contents of the program
// pages and of the EXFOR format pages in the help browser.
class THelpHookup : public QObject {
    Q_OBJECT
public:
    explicit THelpHookup(TMainFrm& window);
};

} // namespace caldera

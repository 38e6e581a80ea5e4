#pragma once

#include <QObject>

#include <functional>

namespace caldera {

class TMainFrm;

// Puts the entry creators into the main window: "ENTRY File..." makes a new
// document from a pattern; "SUBENTRY001..." and "SUBENTRY..." insert
// skeletons into the active document as one undo step.
class TCreateHookup : public QObject {
    Q_OBJECT
public:
    explicit TCreateHookup(TMainFrm& window);

    void newEntryFile();
    void newSubent001();
    void newSubentry();

private:
    void wire(const char* name, std::function<void()> handler);

    TMainFrm& m_window;
};

} // namespace caldera

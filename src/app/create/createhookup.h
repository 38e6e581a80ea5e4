#pragma once

#include <QObject>

#include <functional>
#include <string>

namespace caldera {

class MainWindow;

// Puts the entry creators into the main window: "ENTRY File..." makes a new
// document from a pattern; "SUBENTRY001..." and "SUBENTRY..." insert
// skeletons into the active document as one undo step; "Wizard..." and
// "EXFOR dummy" compose a whole entry page by page.
class CreateHookup : public QObject {
    Q_OBJECT
public:
    explicit CreateHookup(MainWindow& window);

    void newEntryFile();
    void newSubent001();
    void newSubentry();
    void newEntryWizard();
    void newDummy();

private:
    // Makes the new document named after the entry number; false when nothing was made.
    [[nodiscard]] std::function<bool(const std::string&, const std::string&)> creator();
    void wire(const char* name, std::function<void()> handler);

    MainWindow& m_window;
};

} // namespace caldera

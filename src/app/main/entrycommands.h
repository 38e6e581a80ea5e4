#pragma once

#include "entry/alterationflags.h"
#include "entry/historycodes.h"

#include <QObject>

#include <functional>

namespace caldera {

class MainWindow;

// The bookkeeping and structure commands of the main window: the
// "Alteration Flag C" and "Alteration Flag I" drop-downs, "Code A to HISTORY",
// "STATUS to Each SUBENT", the "Set" buttons of "Entry Number" and "Entry
// Date", and the tree's "Delete...". Each is one undo step in the editor and
// ends with a structure refresh.
class EntryCommands : public QObject {
    Q_OBJECT
public:
    explicit EntryCommands(MainWindow& window);

    void runFlag(FlagCommand command);
    void runHistory(HistoryCommand command);
    void runStatusToEach();
    void setEntryNumber();
    void setEntryDate();
    // Deletes what the selected node of the entry tree stands for.
    void deleteTreeNode();

private:
    void wire(const char* name, std::function<void()> handler);

    MainWindow& m_window;
};

} // namespace caldera

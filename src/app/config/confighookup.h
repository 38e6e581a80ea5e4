#pragma once

#include <QObject>

namespace caldera {

class MainWindow;

// The options dialogs in the main window's "Tools" menus: "Path Options...",
// "Editor Options..." and "Customise..." of both modes.
class ConfigHookup : public QObject {
    Q_OBJECT
public:
    explicit ConfigHookup(MainWindow& window);

    void pathOptions();
    void editorOptions();
    void customise();

private:
    MainWindow& m_window;
};

} // namespace caldera

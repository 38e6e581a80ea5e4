#pragma once

#include <QObject>

namespace caldera {

class TMainFrm;

// The options dialogs in the main window's "Tools" menus: "Path Options...",
// "Editor Options..." and "Customise..." of both modes.
class TConfigHookup : public QObject {
    Q_OBJECT
public:
    explicit TConfigHookup(TMainFrm& window);

    void pathOptions();
    void editorOptions();
    void customise();

private:
    TMainFrm& m_window;
};

} // namespace caldera

#pragma once

#include <QObject>

namespace caldera {

class ComposerHookup;
class MainWindow;
struct KeywordAction;

// Puts the REACTION composers into the main window: registers "REACTION"
// (so EDIT opens it on REACTION blocks), wires "REACTION..." to the
// single-reaction composer and the "REACTION (New)" button to the multi-row
// composer, and shows both.
class ReactionHookup : public QObject {
    Q_OBJECT
public:
    ReactionHookup(MainWindow& window, ComposerHookup& composers);
    ~ReactionHookup() override;

private:
    void run(const KeywordAction& action);

    MainWindow& m_window;
    ComposerHookup& m_composers;
};

} // namespace caldera

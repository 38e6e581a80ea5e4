#pragma once

#include <QObject>

namespace caldera {

class TComposerHookup;
class TMainFrm;
struct KeywordAction;

// Puts the REACTION composers into the main window: registers "REACTION"
// (so EDIT opens it on REACTION blocks), wires "REACTION..." to the
// single-reaction composer and the "REACTION (New)" button to the multi-row
// composer, and shows both.
class TReactionHookup : public QObject {
    Q_OBJECT
public:
    TReactionHookup(TMainFrm& window, TComposerHookup& composers);
    ~TReactionHookup() override;

private:
    void run(const KeywordAction& action);

    TMainFrm& m_window;
    TComposerHookup& m_composers;
};

} // namespace caldera

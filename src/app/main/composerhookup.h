#pragma once

#include "entry/entrycontext.h"

#include <QObject>

#include <memory>

class QAction;

namespace caldera {

class TDictPnlFrm;
class TDtMd;
class TEditAids;
class TMainFrm;
struct KeywordAction;

// Puts the dictionary module, the keyword composers and the editing aids into
// the main window: opens the store beside the program, fills the dictionary
// panel, registers the composer dialogs, and wires and shows the keyword
// actions that have a composer, EDIT, ENTRY+ENDENTRY, Find, Find again,
// Replace, "Case Format...", "Substitute" and the dictionary browser.
class TComposerHookup : public QObject {
    Q_OBJECT
public:
    explicit TComposerHookup(TMainFrm& window);
    ~TComposerHookup() override;

    [[nodiscard]] TDtMd& dictionary() { return *m_dict; }
    [[nodiscard]] TEditAids& aids() { return *m_aids; }
    [[nodiscard]] TDictPnlFrm* panel() const { return m_panel; }
    [[nodiscard]] KeywordSession& session() { return m_session; }

private:
    void registerComposers();
    void wireKeywordActions();
    void wireEditAids();
    void runKeyword(const KeywordAction& action);
    void runEdit();
    void runEntryTitle();
    QAction* wire(const char* name, std::function<void()> handler);

    TMainFrm& m_window;
    TDtMd* m_dict = nullptr; // owned by the window
    std::unique_ptr<TEditAids> m_aids;
    TDictPnlFrm* m_panel = nullptr;
    KeywordSession m_session;
};

} // namespace caldera

#pragma once

#include "entry/entrycontext.h"

#include <QObject>

#include <memory>

class QAction;

namespace caldera {

class DictionaryPanel;
class DictionaryData;
class EditAids;
class MainWindow;
struct KeywordAction;

// Puts the dictionary module, the keyword composers and the editing aids into
// the main window: opens the store beside the program, fills the dictionary
// panel, registers the composer dialogs, and wires and shows the keyword
// actions that have a composer, EDIT, ENTRY+ENDENTRY, Find, Find again,
// Replace, "Case Format...", "Substitute" and the dictionary browser.
class ComposerHookup : public QObject {
    Q_OBJECT
public:
    explicit ComposerHookup(MainWindow& window);
    ~ComposerHookup() override;

    [[nodiscard]] DictionaryData& dictionary() { return *m_dict; }
    [[nodiscard]] EditAids& aids() { return *m_aids; }
    [[nodiscard]] DictionaryPanel* panel() const { return m_panel; }
    [[nodiscard]] KeywordSession& session() { return m_session; }

private:
    void registerComposers();
    void wireKeywordActions();
    void wireEditAids();
    void runKeyword(const KeywordAction& action);
    void runEdit();
    void runEntryTitle();
    QAction* wire(const char* name, std::function<void()> handler);

    MainWindow& m_window;
    DictionaryData* m_dict = nullptr; // owned by the window
    std::unique_ptr<EditAids> m_aids;
    DictionaryPanel* m_panel = nullptr;
    KeywordSession m_session;
};

} // namespace caldera

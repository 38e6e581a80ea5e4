#pragma once

#include "live/livecheck.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <memory>

class QAction;
class QLabel;

namespace caldera {

class ExforEditor;
class ExforLexer;
class LiveCheckWorker;
class CheckResultFrame;
class MainWindow;

// EXFOR colouring and live checking in the window's editors. Every editor gets
// a colouring lexer; after a pause in typing the entry under the caret of the
// active document is checked on the checker's thread, from a copy of the text.
// A result counts only for the text it was made from: an edit since makes it
// stale and it is dropped. Findings become margin markers and underlines with
// their message on hover, the live list of the check-result panel, and the
// error and warning count in the status bar; F8 / Shift+F8 step through them.
class LiveHookup : public QObject {
    Q_OBJECT
public:
    // `results` is the ENTRY check-result panel (it lists the live findings).
    LiveHookup(MainWindow& window, CheckResultFrame* results);
    ~LiveHookup() override;

    // Takes colouring, live checking and the size limit from the settings
    // (also after the options dialog changed them).
    void applySettings();

    // Goes to the next (or previous) finding of the active document.
    void goToFinding(bool forward);

    // Applies a checker result; one for an edited text or a closed document is dropped.
    void applyResult(const LiveCheckResult& result);
    // Hands the active document to the checker now instead of after the pause.
    void checkNow();

    [[nodiscard]] const std::vector<CheckFinding>& findings(const ExforEditor* editor) const;
    [[nodiscard]] std::uint64_t generation(const ExforEditor* editor) const;
    [[nodiscard]] std::uint64_t documentId(const ExforEditor* editor) const;
    [[nodiscard]] ExforLexer* lexer(const ExforEditor* editor) const;
    [[nodiscard]] QLabel* countLabel() const { return m_count; }
    // What resting the mouse at (x, y) of the editor shows: the messages of the
    // record under an underline or beside a marker ("" for nothing).
    [[nodiscard]] QString hoverText(ExforEditor* editor, int x, int y) const;
    // Pause between the last keystroke and the check.
    static constexpr int kPauseMs = 500;

signals:
    // A result was shown (tests wait for it).
    void resultApplied();

private:
    struct Doc {
        std::uint64_t id = 0;
        std::uint64_t generation = 0;
        std::vector<CheckFinding> findings;
        RecordRange entry;
        std::uint64_t checkedGeneration = 0;  // of the text the findings belong to
        bool tooLarge = false;
    };

    void attach(ExforEditor* editor);
    void attachLexer(ExforEditor* editor, bool on);
    void onModified(ExforEditor* editor);
    void onActiveChanged();
    void onCaretMoved(ExforEditor* editor);
    void updateStatus();
    void updatePanel(bool mayShow);
    void clearFindings(ExforEditor* editor, Doc& doc);
    [[nodiscard]] bool liveOn() const;
    [[nodiscard]] ExforEditor* active() const;
    [[nodiscard]] std::string activePath() const;

    MainWindow& m_window;
    CheckResultFrame* m_results;
    QHash<const ExforEditor*, Doc> m_docs;
    QTimer m_pause;
    QLabel* m_count = nullptr;
    QAction* m_colourAction = nullptr;
    QAction* m_liveAction = nullptr;
    std::uint64_t m_nextId = 1;
    bool m_listDismissed = false;
    std::unique_ptr<LiveCheckWorker> m_worker;
};

} // namespace caldera

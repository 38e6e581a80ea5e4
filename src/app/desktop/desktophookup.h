#pragma once

#include "desktop/autosavestore.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>

namespace caldera {

class ExforEditor;
class MainWindow;

// Caldera as a desktop program: the files named on the command line, the
// autosave copies of modified documents (every 30 s and when the program
// loses the focus), their restore after an abnormal end, and a clean close on
// SIGTERM (the session ending).
class DesktopHookup : public QObject {
    Q_OBJECT
public:
    static constexpr int kAutosaveInterval = 30000; // ms

    // folder: the autosave folder (empty: the user's data folder).
    explicit DesktopHookup(MainWindow& window, const QString& folder = {});
    // A clean close: the copies of this run go.
    ~DesktopHookup() override;

    // Files from the command line, relative to the working folder.
    void openFiles(const QStringList& files);
    // Offers each copy left by an abnormal end; run once the window is shown.
    void restoreCrashed();
    // Writes a copy of every modified document and drops those of the others.
    void autosaveNow();

    [[nodiscard]] const QTimer& timer() const { return m_timer; }
    [[nodiscard]] const AutosaveStore& store() const { return m_store; }

    // Closes the window (asking as on Exit) when the process gets SIGTERM.
    static void closeOnTerminate(MainWindow& window);

private:
    int keyOf(ExforEditor* editor);

    MainWindow& m_window;
    AutosaveStore m_store;
    bool m_started = false;
    QTimer m_timer;
    QHash<ExforEditor*, int> m_keys;
    int m_nextKey = 1;
};

} // namespace caldera

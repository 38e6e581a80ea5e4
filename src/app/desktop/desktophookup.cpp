/*
 * Ties the main window to an AutosaveStore and to the process. The timer and the loss of
 * application focus both trigger autosaveNow. autosaveNow writes each modified document under a
 * per-editor key and drops the copies of unmodified ones. keyOf hands out the keys and, when an
 * editor is destroyed, removes its key and its copy. restoreCrashed offers the copies left from an
 * abnormal end, and closeOnTerminate turns SIGTERM into a window close on the event loop through a
 * socket pair.
 */
#include "desktop/desktophookup.h"

#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/pathtext.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace caldera {

namespace {

// Both ends of the SIGTERM socket pair; -1 means closeOnTerminate has not yet created it.
int g_termPipe[2] = {-1, -1};

void onTerminate(int)
{
    // The handler writes one byte to end 0; the notifier watching end 1 wakes the event loop.
    const char b = 1;
    // Only async-signal-safe work here: the event loop does the rest.
    (void)!::write(g_termPipe[0], &b, 1);
}

} // namespace

DesktopHookup::DesktopHookup(MainWindow& window, const QString& folder)
    : QObject(&window), m_window(window),
      m_store(folder.isEmpty() ? AutosaveStore::DefaultFolder() : folder.toStdString())
{
    setObjectName(QStringLiteral("DesktopHookup"));
    std::string error;
    // If begin fails, m_started stays false: autosaveNow returns at once and the destructor skips
    // end, while the error text is dropped.
    m_started = m_store.begin(error);
    m_timer.setInterval(kAutosaveInterval);
    connect(&m_timer, &QTimer::timeout, this, &DesktopHookup::autosaveNow);
    m_timer.start();
    // Any state other than active, such as inactive, hidden or suspended, saves at once.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            autosaveNow();
    });
}

DesktopHookup::~DesktopHookup()
{
    if (m_started)
        m_store.end();
}

void DesktopHookup::openFiles(const QStringList& files)
{
    QStringList paths;
    // Relative names resolve against the working folder at the time of this call.
    for (const QString& f : files)
        paths << QFileInfo(f).absoluteFilePath();
    m_window.openFiles(paths);
}

int DesktopHookup::keyOf(ExforEditor* editor)
{
    // An editor seen before keeps its key, so its copy is overwritten each round rather than
    // duplicated.
    auto it = m_keys.find(editor);
    if (it != m_keys.end())
        return *it;
    // Keys start at 1 and only grow, so none is reused in a run: with editors keyed 1 and 2,
    // closing the first and opening another gives key 3.
    const int key = m_nextKey++;
    m_keys.insert(editor, key);
    // A closed document takes its copy with it.
    connect(editor, &QObject::destroyed, this, [this, editor, key] {
        m_keys.remove(editor);
        m_store.remove(key);
    });
    return key;
}

void DesktopHookup::autosaveNow()
{
    if (!m_started)
        return;
    for (int k = 0; k < m_window.documentCount(); ++k) {
        ExforEditor* ed = m_window.editor(k);
        if (!ed)
            continue;
        TextDocument& doc = ed->document();
        const int key = keyOf(ed);
        // After a save the document is unmodified, so its now stale copy is removed.
        if (!doc.isModified()) {
            m_store.remove(key);
            continue;
        }
        // The slot comes from the same index k as the editor, so its file name and state describe
        // that document.
        const OpenDocumentRecord& slot = m_window.workspace().slot(k);
        std::string error;
        // A failed copy must not disturb the work: the next round tries again.
        (void)m_store.save(key, slot.fileName, static_cast<int>(slot.state), doc.text(), error);
    }
}

void DesktopHookup::restoreCrashed()
{
    const std::vector<AutosaveEntry> left = m_store.orphans();
    for (const AutosaveEntry& e : left) {
        std::string text, error;
        // An unreadable copy is reported and skipped, but it is still discarded below.
        if (!ReadTextFile(e.copy, text, error)) {
            m_window.prompter().error(error);
            continue;
        }
        // Declined copies are discarded below too, so each copy is offered only once.
        if (!m_window.prompter().confirm("Caldera did not close normally. Restore the unsaved changes of " +
                                         e.original + " from its autosave copy?"))
            continue;
        m_window.restoreDocument(PathText(e.original), static_cast<DocState>(e.state), text);
    }
    m_store.discardOrphans();
    // What was restored is modified: keep a copy of it at once.
    if (!left.empty())
        autosaveNow();
}

void DesktopHookup::closeOnTerminate(MainWindow& window)
{
    // The pair is made on the first call only; if socketpair fails, SIGTERM keeps its default
    // action.
    if (g_termPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_termPipe) != 0)
        return;
    // Parented to the window, so the notifier goes with it.
    auto* notifier = new QSocketNotifier(g_termPipe[1], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window] {
        char b;
        (void)!::read(g_termPipe[1], &b, 1);
        window.close();
    });
    struct sigaction sa = {};
    sa.sa_handler = onTerminate;
    // An empty mask blocks no further signals while the handler runs.
    sigemptyset(&sa.sa_mask);
    // SA_RESTART restarts system calls the signal interrupts instead of letting them fail with
    // EINTR.
    sa.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &sa, nullptr);
}

} // namespace caldera

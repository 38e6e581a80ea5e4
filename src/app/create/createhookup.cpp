/*
 * Connects the main window's creation actions to the dialogs and wizards that build new entries.
 * The constructor wires each named action and makes it visible; the two wizard actions are wired
 * only when the dictionary is open. The subentry handlers analyse the active document, ask a
 * dialog for the choice, insert a skeleton and refresh the window. The entry creators get a
 * callback from creator() that turns an entry number and text into a new window document.
 */
#include "create/createhookup.h"

#include "create/skeleton.h"
#include "create/subentplacement.h"
#include "create/newentryfiledialog.h"
#include "create/newsubentrydialog.h"
#include "create/dummyentrywizard.h"
#include "create/entrywizard.h"
#include "create/newsubentry001dialog.h"
#include "dict/dictionarydata.h"
#include "entry/analysis.h"
#include "entry/textdocument.h"
#include "keywords/latin1text.h"
#include "main/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QScreen>

#include <optional>

namespace caldera {

CreateHookup::CreateHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("CreateHookup"));
    wire("FileNewExf", [this] { newEntryFile(); });
    wire("inpSubentry001", [this] { newSubent001(); });
    wire("inpSubentry", [this] { newSubentry(); });
    // The wizards' frames list dictionary codes: without the dictionary they stay hidden.
    m_window.openDictionary();
    if (m_window.dictionary() && m_window.dictionary()->IsOpen()) {
        wire("FileMstrNew", [this] { newEntryWizard(); });
        wire("inpDummy", [this] { newDummy(); });
    }
    // This runs after every wire call, so the window updates its actions with the final set made
    // visible.
    m_window.updateActions();
}

void CreateHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    // The handler is moved into the lambda; the connection ends when the action or this hookup is
    // destroyed.
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    // The action from m_window.action is used without a null check, so each name passed to wire
    // must name an existing action.
    a->setVisible(true);
}

void CreateHookup::newEntryFile()
{
    NewEntryFileDialog dlg(m_window.settings().centerId, m_window.prompter(), creator(), &m_window);
    dlg.exec();
}

void CreateHookup::newSubent001()
{
    TextDocument* doc = m_window.activeDocument();
    // Without an active document there is nothing to insert into, and the action does nothing.
    if (!doc)
        return;
    NewSubentry001Dialog dlg(m_window.prompter(), &m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // The entry is analysed only after the dialog is accepted, so a cancelled dialog leaves the
    // document untouched.
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    const Subent001Target t = Subent001Placement(*doc, a, m_window.prompter());
    // A placement marked cancelled inserts nothing, even though the dialog was accepted.
    if (t.cancelled)
        return;
    // The skeleton goes before line t.before and replaces t.replaceCount existing lines.
    InsertSkeleton(*doc, t.before, t.replaceCount, FirstSubentSkeleton(a.entryNumber, dlg.choice()));
    m_window.refresh();
}

void CreateHookup::newSubentry()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    // The proposal is computed from the analysis and the caret line before the dialog opens, so
    // the dialog starts from a suggested subentry number and insertion line.
    NewSubentryDialog dlg(ProposeDataSubent(*doc, a, doc->caretLine()), m_window.prompter(), &m_window);
    if (dlg.exec() != QDialog::Accepted)
        return;
    // A replace count of 0 inserts the data subentry without removing any line.
    InsertSkeleton(*doc, dlg.insertionLine(), 0, DataSubentSkeleton(a.entryNumber, dlg.number(), dlg.choice()));
    m_window.refresh();
}

namespace {

// The wait cursor while a wizard is built, whatever happens.
struct WaitCursor {
    // The override cursor is set in the constructor and restored in the destructor, so it is
    // restored even when building the wizard throws. Copying is deleted so each set has exactly
    // one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The wizards open at the top-left corner of the screen.
template <typename Dialog>
void RunAtTopLeft(Dialog& dlg)
{
    // If the dialog has no screen, it keeps its default position.
    if (const QScreen* screen = dlg.screen())
        dlg.move(screen->availableGeometry().topLeft());
    dlg.exec();
}

} // namespace

void CreateHookup::newEntryWizard()
{
    // The wizard lives in an optional so that it can be constructed inside the inner block under
    // the wait cursor. The cursor is restored before exec starts.
    std::optional<EntryWizard> dlg;
    {
        const WaitCursor wait;
        dlg.emplace(*m_window.dictionary(), m_window.settings(), m_window.prompter(), creator(), &m_window);
    }
    RunAtTopLeft(*dlg);
}

void CreateHookup::newDummy()
{
    std::optional<DummyEntryWizard> dlg;
    {
        const WaitCursor wait;
        dlg.emplace(*m_window.dictionary(), m_window.settings(), m_window.prompter(), creator(), &m_window);
    }
    RunAtTopLeft(*dlg);
}

std::function<bool(const std::string&, const std::string&)> CreateHookup::creator()
{
    // The lambda captures this, so it must not run after the hookup is gone. The number goes
    // through FromLatin1 to name the document; the text is passed on as is.
    return [this](const std::string& number, const std::string& text) {
        return m_window.createDocument(FromLatin1(number), text);
    };
}

} // namespace caldera

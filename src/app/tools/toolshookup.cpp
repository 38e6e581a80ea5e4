/*
 * Wires the main window's outside-program actions to handlers that pick one mode's document, have
 * it saved, run the program through ToolCommands and pass the output file to that mode's result
 * panel or to the ORDER dialog. Each handler wraps the current runner in a BusyRunner only for the
 * duration of its call. Entry mode is set up in the constructor; TRANS mode gets its target and
 * its three actions only through attachTrans, and its panel sees no document until then. The
 * runner defaults to an owned system runner and can be swapped.
 */
#include "tools/toolshookup.h"

#include "entry/entrycontext.h"
#include "edit/entryidentity.h"
#include "entry/textfile.h"
#include "main/actioncatalogue.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/pathtext.h"
#include "tools/processrunner.h"
#include "tools/checkresultframe.h"
#include "tools/toolcommands.h"
#include "tools/orderresultsdialog.h"
#include "tools/x4plusviewerdialog.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QUrl>

namespace caldera {

namespace {

// The programs run synchronously: the window waits under the busy cursor, which
// is gone again before any message about the run is shown.
class BusyRunner : public ProcessRunner {
public:
    explicit BusyRunner(ProcessRunner& inner) : m_inner(inner) {}
    ProcessResult run(const std::string& program, const std::vector<std::string>& args) override
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ProcessResult r = m_inner.run(program, args);
        QApplication::restoreOverrideCursor();
        return r;
    }
    // A detached start does not wait, so the cursor is left unchanged.
    ProcessResult startDetached(const std::string& program, const std::vector<std::string>& args) override
    {
        return m_inner.startDetached(program, args);
    }

private:
    ProcessRunner& m_inner;
};

} // namespace

// The entry target asks the window for the active document and slot on every call, so it follows
// tab switches; with no active slot the path is empty.
ToolsHookup::ToolsHookup(MainWindow& window)
    : QObject(&window), m_window(window), m_ownRunner(std::make_unique<SystemProcessRunner>()),
      m_runner(m_ownRunner.get())
{
    setObjectName(QStringLiteral("ToolsHookup"));
    m_entry.document = [this] { return m_window.activeDocument(); };
    m_entry.path = [this] {
        const int k = m_window.activeIndex();
        return k >= 0 ? m_window.workspace().slot(k).fileName : std::string();
    };
    m_entry.saveBeforeProcessing = [this] { return m_window.saveBeforeProcessing(); };
    m_entry.afterOrder = [this] { m_window.refresh(); };
    m_entry.useIdColumns = m_window.useIdColumnsBox();

    auto prompter = [this]() -> Prompter& { return m_window.prompter(); };
    // Both panels are created here; the TRANS panel asks m_trans on every call, so it gets null
    // until attachTrans has run.
    m_entryResults = new CheckResultFrame(m_window.checkResultFrame(), prompter, [this] { return m_entry.document(); });
    m_transResults = new CheckResultFrame(m_window.transCheckResultFrame(), prompter, [this]() -> TextDocument* {
        return m_trans ? m_trans->document() : nullptr;
    });

    wire("prcCheck", [this] { check(false); });
    wire("srvChecker", [this] { transCheck(false); });
    wire("prcNumbLn", [this] { order(false); });
    wire("prcCheckView", [this] { x4View(); });
}

ToolsHookup::~ToolsHookup() = default;

// Connects the named action to the handler and makes the action visible; each call adds one more
// connection.
void ToolsHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

// Later calls only replace the target. The handlers read m_trans when they run, so wiring on the
// first call alone is enough and each action stays connected once.
void ToolsHookup::attachTrans(ToolTarget target)
{
    const bool first = !m_trans;
    m_trans = std::make_unique<ToolTarget>(std::move(target));
    if (!first)
        return;
    wire("prcCheckTrns", [this] { check(true); });
    wire("srvCheckerTrns", [this] { transCheck(true); });
    wire("prcNumbLnTrns", [this] { order(true); });
}

// Null brings back the owned runner; a passed runner is stored as a raw pointer and not owned.
void ToolsHookup::setProcessRunner(ProcessRunner* runner)
{
    m_runner = runner ? runner : m_ownRunner.get();
}

// Null when the mode has no target or its document callback gives null, so every command stops
// before asking to save.
ToolTarget* ToolsHookup::target(bool trans)
{
    ToolTarget* t = trans ? m_trans.get() : &m_entry;
    return t && t->document() ? t : nullptr;
}

// Stops if the user cancels saving, and reads the path only after saving. With no result the panel
// stays as it was.
void ToolsHookup::check(bool trans)
{
    ToolTarget* t = target(trans);
    if (!t || !t->saveBeforeProcessing())
        return;
    const std::string path = t->path();
    BusyRunner busy(runner());
    ToolCommands cmd(m_window.settings().paths, m_window.prompter(), busy);
    const std::optional<std::string> result = cmd.check(path);
    if (result)
        results(trans)->showTextResult(path, *result);
}

// The previous XML result is released before the run, so the panel holds at most one result file.
void ToolsHookup::transCheck(bool trans)
{
    ToolTarget* t = target(trans);
    if (!t || !t->saveBeforeProcessing())
        return;
    results(trans)->releaseXmlResult();
    const std::string path = t->path();
    BusyRunner busy(runner());
    ToolCommands cmd(m_window.settings().paths, m_window.prompter(), busy);
    const std::optional<std::string> result = cmd.transCheck(path);
    if (result)
        results(trans)->showXmlResult(path, *result);
}

// Works on the entry document, which order has already checked is non-null. The window is
// refreshed only when renumbering changed something; the return is the result of saving all
// documents, and false stops the order.
bool ToolsHookup::renumberBeforeOrder()
{
    TextDocument* doc = m_entry.document();
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    if (RenumberSubentries(ctx))
        m_window.refresh();
    // The program reads the file, so the renumbered text must be on disk.
    return m_window.saveAll();
}

void ToolsHookup::order(bool trans)
{
    ToolTarget* t = target(trans);
    if (!t || !t->saveBeforeProcessing())
        return;
    BusyRunner busy(runner());
    ToolCommands cmd(m_window.settings().paths, m_window.prompter(), busy);
    // Renumbering saves every document: only for an Order that will run.
    if (!trans && m_window.renumberBox()->isChecked()) {
        // The path is checked before renumbering, so a rejected path causes no renumbering or
        // saving.
        if (!cmd.orderPathAccepted(t->path(), trans) || !renumberBeforeOrder())
            return;
    }
    // Read again: saving a new document may have named it.
    const std::string path = t->path();
    const std::optional<std::string> result = cmd.order(path, trans);
    if (!result)
        return;
    std::string content, error;
    // An unreadable output is reported as a configuration error and no dialog opens.
    if (!ReadTextFile(*result, content, error)) {
        m_window.prompter().error("Configuration error of program ORDER");
        return;
    }
    // The callback captures the target pointer and, at Save time, writes into whatever document
    // the target then returns, ticking the ID-columns box if one is set. OrderResultLines gets
    // true only in entry mode.
    OrderResultsDialog dlg(path, OrderResultLines(content, !trans), m_window.prompter(),
                    [t](const std::vector<std::string>& lines) {
                        if (TextDocument* doc = t->document()) {
                            ApplyOrderResult(*doc, lines);
                            if (t->useIdColumns)
                                t->useIdColumns->setChecked(true);
                        }
                    },
                    &m_window);
    dlg.exec();
    // Also after Escape: a saved result must not leave the tree stale.
    t->afterOrder();
}

void ToolsHookup::x4View()
{
    ToolTarget* t = target(false);
    if (!t || !t->saveBeforeProcessing())
        return;
    const std::string path = t->path();
    BusyRunner busy(runner());
    ToolCommands cmd(m_window.settings().paths, m_window.prompter(), busy);
    // Any outcome but a written page ends the command here without a further message.
    if (cmd.x4View(path) != ToolCommands::X4View::PageWritten)
        return;
    // No X4PLUS viewer: the page shows in the program, else in the desktop's
    // browser; when neither can, the user learns where it is.
    const QString page = PathText(cmd.x4OutputPath(path));
    // One viewer is reused: it is looked up among the window's children and created, with the
    // window as parent, only when none exists.
    auto* frm = m_window.findChild<X4PlusViewerDialog*>();
    if (!frm)
        frm = new X4PlusViewerDialog(&m_window);
    if (frm->showPage(page)) {
        frm->show();
        frm->raise();
        frm->activateWindow();
    } else if (!QDesktopServices::openUrl(QUrl::fromLocalFile(page))) {
        m_window.prompter().information("The X4+ page cannot be shown here; it is in " + cmd.x4OutputPath(path));
    }
}

} // namespace caldera

/*
 * Builds the menu bar and the two pop-up menus from string tables that name ActionCatalogue
 * actions, and keeps menu visibility in step with those actions. build() walks a table with a
 * stack of open sub-menus and records each menu under a slash-separated path. It adds catalogue
 * actions, proxies with other text, or hidden reopen slots. Entry and TRANS menus both sit on the
 * bar, and refresh() shows one set by mode while hiding any menu whose items are all hidden. Each
 * visibility change schedules one deferred refresh, so a burst of changes costs a single pass.
 */
#include "main/mainmenus.h"

#include "main/actioncatalogue.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

namespace caldera {

namespace {

// Item syntax: "name" an action, "name|Text" the action under another text,
// "-" a separator, ">Title" opens a sub-menu, "<" closes it, "@reopen" and
// "@transreopen" the eight reopen items, "@keywords" the keyword sub-menus.
const QStringList kKeywordMenus = {
    ">Bibliography", "inpTitle", "inpAuthor", "inpInstitute", "inpREFERENCE", "inpRelRef", "inpExpYear", "<",
    ">Data Specification", "inpNewReact", "ReactNewBtn", "inpRslt", "inpMonit", "inpMonRef", "inpAssumed",
    "InpAngSec", "inpEnSec", "inpMomSec", "inpMiscCol", "inpLVLProp", "inpSplInf", "<",
    ">Related Data", "inpDecay", "inpDecMon", "inpHalf", "inpPrtDet", "inpRadDet", "<",
    ">Physics", "inpINC", "inpINCSPECT", "inpSample", "inpMETHOD", "inpFacility", "inpDETECTOR", "inpANALYSIS",
    "inpCorrc", "inpERR", "inpADD", "<",
    ">Other", "inpCmnt", "inpCrtq", "inpFlag", "inpSTATUS", "<",
    ">Bookkeeping", "inpHist", ">Alteration Flag C", "inpCEntr", "inpCSbnt1", "inpCSbnt", "inpCSbntSel", "inpCFile",
    "<", ">Alteration Flag I", "inpISbnt", "inpISbntSel", "<", ">Code A to HISTORY", "inpASbnt1", "inpASbnt",
    "inpASbntSel", "inpASbntAll", "<", "InpStatToAllSbnt", "<"};

// One top-level menu: its title and its item list in the table syntax above.
struct MenuTable {
    const char* title;
    QStringList items;
};

const QList<MenuTable>& entryMenus()
{
    // Built once on first call as a function-local static and shared afterwards.
    static const QList<MenuTable> t = {
        {"ENTRY File",
         {">New", "FileNewExf", "FileNewEmpt", "FileMstrNew", "inpDummy|EXFOR Dummy...", "<", "FileOpen", ">Reopen",
          "@reopen", "<", "FileMrg", "-", "FileSaveAs", "FileSv", "FileSaveAll", "-", "flClose", "flCloseAll", "-",
          "FilePrintSetup", "PrntDlg", "-", "FileExit"}},
        {"Sections",
         {"inpSubentry001", "inpSub001Wizard", "inpSubentry", "inpSubWizard", "inpSubSuppl", "-", "inpCOMMON",
          "inpDATA", "-", "inpENTRTtl", "inpAddTRANS"}},
        {"Keywords", kKeywordMenus + QStringList{"-", "inpEdit"}},
        {"Edit",
         {"EditUndo", "EditRedo", "-", "EditCut", "EditCopy", "EditPaste", "EditDelete", "-", "EditSelectAll", "-",
          "SrchFnd", "SrchFndAgn", "SrchRpl"}},
        {"Processing",
         {">Numeric Data", "prcSort", "prcGraphic", "srvChDgt", "<", "prcNumbLn", "-", "prcCheck", "srvChecker",
          "srvChOrf", "-", "prcCheckView"}},
        {"Tools",
         {"srvEdt", "srvOptnDir", "srvDict|Dictionary Browser...", ">Panels and Toolbars", "pnlTree", "pnlDict",
          "pnlKeys1", "pnlKeys2", "pnlSections", "<", "-", "srvCstmTool"}},
    };
    return t;
}

const QList<MenuTable>& transMenus()
{
    static const QList<MenuTable> t = {
        {"TRANS File",
         {">New", "flNewTRANStrns", "FileNewEmptTrns", "<", "flAddEntrTrns", "FileOpenTrns", ">Reopen",
          "@transreopen", "<", "FileSvTrns", "FileSaveAsTrns", "flCloseTrns", "-", "FileExitTrns"}},
        {"Edit",
         {"EditUndTrns", "EdtRedoTrns", "-", "EditCutTrns", "EditCopyTrns", "EditPasteTrns", "EditDeleteTrns", "-",
          "EditSelectAllTrns", "-", "SrchFndTrns", "SrchFndAgnTrns", "SrchRplTrns"}},
        {"Processing", {"prcNumbLnTrns", "prcCheckTrns", "srvCheckerTrns", "srvDtBsTrns"}},
        {"Tools", {"srvEdtOptnTrns", "srvOptnDir|Path Options", "srvDictTrns"}},
    };
    return t;
}

// The only menu shown in both modes.
const QStringList kHelpMenu = {"hlpEXFOR|EXFOR help...", "hlpProgr", "hlpAbout"};

// The keyword tables sit inside an INSERT sub-menu, giving paths such as
// "Document/INSERT/Bibliography"; the Substitute sub-menu has no items, so refresh() hides it
// unless items are added to it.
const QStringList kDocumentPopup = QStringList{"inpEdit", ">INSERT"} + kKeywordMenus
    + QStringList{"-", "inpSubentry001", "inpSubentry", "inpCOMMON", "inpDATA", "<", "edCaseFormat",
                  ">Substitute", "<", "-", "EditCopy", "EditCut", "EditDelete", "EditPaste"};

// "Edit..." reuses inpEdit through a proxy with its own text.
const QStringList kTreePopup = {"cmDel", "inpEdit|Edit..."};

// A stand-in that carries another text but follows and triggers the action.
QAction* proxyAction(QAction* target, const QString& text, QObject* parent)
{
    // Enabled, visible, checkable, checked and tool tip are copied at once and again on every
    // change of the target; text, icon and shortcut are not, so the proxy keeps its own caption.
    auto* p = new QAction(text, parent);
    auto sync = [p, target] {
        p->setEnabled(target->isEnabled());
        p->setVisible(target->isVisible());
        p->setCheckable(target->isCheckable());
        p->setChecked(target->isChecked());
        p->setToolTip(target->toolTip());
    };
    sync();
    QObject::connect(target, &QAction::changed, p, sync);
    // Triggering goes through target->trigger(), so a checkable target toggles itself and its
    // changed() signal then resets the proxy's check state.
    QObject::connect(p, &QAction::triggered, target, [target] { target->trigger(); });
    return p;
}

} // namespace

MainMenus::MainMenus(ActionCatalogue& actions, QMenuBar* bar, QObject* parent)
    : QObject(parent), m_actions(actions), m_bar(bar)
{
    // Entry menus use their title as path, while TRANS menus get a "TRANS/" prefix, so their Edit,
    // Processing and Tools do not overwrite the entry ones in m_menus.
    for (const auto& t : entryMenus()) {
        const QString title = QString::fromLatin1(t.title);
        m_entryMenus << build(title, title, t.items, bar);
        bar->addMenu(m_entryMenus.last());
    }
    for (const auto& t : transMenus()) {
        const QString title = QString::fromLatin1(t.title);
        m_transMenus << build(QStringLiteral("TRANS/") + title, title, t.items, bar);
        bar->addMenu(m_transMenus.last());
    }
    m_sharedMenus << build(QStringLiteral("Help"), QStringLiteral("Help"), kHelpMenu, bar);
    bar->addMenu(m_sharedMenus.last());
    // Disabled "|" actions serve as dividers on the bar around the two mode actions.
    auto separator = [bar] {
        auto* s = bar->addAction(QStringLiteral("|"));
        s->setEnabled(false);
    };
    separator();
    bar->addAction(m_actions.action(QStringLiteral("rgmENTRY")));
    separator();
    bar->addAction(m_actions.action(QStringLiteral("rgmTRANS")));
    separator();

    // Pop-ups get no parent widget and are not put on the bar; they are reached through
    // menu("Document") and menu("Tree").
    m_popups << build(QStringLiteral("Document"), QString(), kDocumentPopup, nullptr);
    m_popups << build(QStringLiteral("Tree"), QString(), kTreePopup, nullptr);

    // Only catalogue actions and the reopen slots are connected; the sub-menu actions that
    // refresh() shows or hides are not, so a refresh never schedules another one.
    for (QAction* a : m_actions.actions())
        connect(a, &QAction::visibleChanged, this, &MainMenus::scheduleRefresh);
    // The first refresh shows the entry menus.
    setTransMode(false);
}

QMenu* MainMenus::build(const QString& path, const QString& title, const QStringList& items, QWidget* parent)
{
    auto* root = new QMenu(title, parent);
    m_menus.insert(path, root);
    // stack and paths grow and shrink together, so paths.last() is always the path of the menu
    // that items are added to.
    QList<QMenu*> stack{root};
    QStringList paths{path};
    for (const QString& item : items) {
        QMenu* cur = stack.last();
        if (item == QLatin1String("-")) {
            cur->addSeparator();
        } else if (item.startsWith(QLatin1Char('>'))) {
            const QString sub = item.mid(1);
            QMenu* m = cur->addMenu(sub);
            paths << paths.last() + QLatin1Char('/') + sub;
            m_menus.insert(paths.last(), m);
            stack << m;
        } else if (item == QLatin1String("<")) {
            // An unmatched "<" at the top level is ignored.
            if (stack.size() > 1) {
                stack.removeLast();
                paths.removeLast();
            }
        } else if (item == QLatin1String("@reopen") || item == QLatin1String("@transreopen")) {
            auto& list = item == QLatin1String("@reopen") ? m_reopen : m_transReopen;
            for (int k = 0; k < kReopenItems; ++k) {
                auto* a = cur->addAction(QString());
                // Slots are named "reopen0" to "reopen7", or "transreopen0" to "transreopen7", and
                // start hidden with no text.
                a->setObjectName(QStringLiteral("%1%2").arg(item.mid(1)).arg(k));
                a->setVisible(false);
                connect(a, &QAction::visibleChanged, this, &MainMenus::scheduleRefresh);
                list << a;
            }
        } else {
            const int bar = item.indexOf(QLatin1Char('|'));
            // For "name|Text" the action is looked up by name and added through a proxy that
            // carries Text; a plain name adds the shared action itself, so one QAction can sit in
            // several menus.
            QAction* a = m_actions.action(bar < 0 ? item : item.left(bar));
            cur->addAction(bar < 0 ? a : proxyAction(a, item.mid(bar + 1), cur));
        }
    }
    return root;
}

void MainMenus::setTransMode(bool trans)
{
    m_trans = trans;
    refresh();
}

void MainMenus::scheduleRefresh()
{
    // The first change queues a refresh for the next event-loop pass, and later changes are
    // absorbed until it runs; the timer is tied to this object, so it does not fire after
    // destruction.
    if (m_refreshPending)
        return;
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        refresh();
    });
}

// Depth-first: a sub-menu's action is shown exactly when some non-separator item below it is
// visible, and the return value tells the caller the same about m. E.g. with all five Alteration
// Flag C items hidden, that sub-menu is hidden, but Bookkeeping stays shown while inpHist is
// visible. Separators are neither counted nor hidden.
bool MainMenus::updateVisibility(QMenu* m)
{
    bool any = false;
    for (QAction* a : m->actions()) {
        if (a->isSeparator())
            continue;
        if (QMenu* sub = a->menu()) {
            const bool shown = updateVisibility(sub);
            a->setVisible(shown);
            any = any || shown;
        } else {
            any = any || a->isVisible();
        }
    }
    return any;
}

void MainMenus::refresh()
{
    // A top-level menu is shown only when it has a visible item and belongs to the current mode.
    for (QMenu* m : m_entryMenus)
        m->menuAction()->setVisible(updateVisibility(m) && !m_trans);
    // "Reopen" stays in its menu, disabled while its list is empty.
    if (QMenu* reopen = menu(QStringLiteral("ENTRY File/Reopen"))) {
        // This runs after the ENTRY loop, which hides Reopen when no slot is visible, and
        // overrides that result; the TRANS Reopen gets no such override and hides with its slots.
        bool any = false;
        for (QAction* a : m_reopen)
            any = any || a->isVisible();
        reopen->menuAction()->setVisible(true);
        reopen->menuAction()->setEnabled(any);
    }
    for (QMenu* m : m_transMenus)
        m->menuAction()->setVisible(updateVisibility(m) && m_trans);
    for (QMenu* m : m_sharedMenus)
        m->menuAction()->setVisible(updateVisibility(m));
    // Pop-ups have no bar entry, so only the visibility of their sub-menus is updated.
    for (QMenu* m : m_popups)
        updateVisibility(m);
}

} // namespace caldera

/*
 * Connects the main window to the keyword composers, the editing aids and the dictionary panel.
 * The constructor first opens the window's dictionary, because the composer services and the aids
 * read it through m_dict. It then registers the composer dialogs, wires each action to a handler
 * and shows it, and finally has the window update its actions. Each run handler builds an
 * EntryContext on the active document and refreshes the window only when the routine it calls
 * reports a change. The destructor unregisters the three composer sets that were registered.
 */
#include "main/composerhookup.h"

#include "dict/dictionarydata.h"
#include "keywords/composerregistry.h"
#include "edit/entryidentity.h"
#include "edit/keywordedit.h"
#include "edit/keywordplacement.h"
#include "keywords/composerdialogs.h"
#include "keywords/decaycomposers.h"
#include "keywords/entryrecordsdialog.h"
#include "keywords/latin1text.h"
#include "keywords/referencecomposers.h"
#include "keywords/symbolicon.h"
#include "main/actioncatalogue.h"
#include "workspace/caretinsert.h"
#include "main/dictionarypanel.h"
#include "main/editaids.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/mainmenus.h"
#include "main/statusline.h"

#include <QAction>
#include <QMenu>
#include <QVBoxLayout>

namespace caldera {

ComposerHookup::ComposerHookup(MainWindow& window)
    : QObject(&window), m_window(window)
{
    // The window owns the one dictionary module of the run; it also gives the
    // structure analysis the keywords of dictionary 2.
    m_window.openDictionary();
    // m_dict points at the window's dictionary, and the services and aids read it later through
    // this pointer.
    m_dict = m_window.dictionary();
    registerComposers();
    wireEditAids();
    wireKeywordActions();
    // This is called last, after every action has been wired and made visible.
    m_window.updateActions();
}

ComposerHookup::~ComposerHookup()
{
    // These are the same three sets registerComposers filled; removing them drops services whose
    // lambdas capture this object.
    UnregisterComposerDialogs(Composers());
    UnregisterReferenceComposers(Composers());
    UnregisterDecayComposers(Composers());
}

void ComposerHookup::registerComposers()
{
    ComposerServices s;
    // Each service is a lambda that reads the window when it is called, so composers see the
    // active document and settings of that moment rather than those at registration.
    s.parent = [this] { return static_cast<QWidget*>(&m_window); };
    s.dictionary = [this] { return m_dict; };
    s.settings = [this] { return &m_window.settings(); };
    s.prompter = [this] { return &m_window.prompter(); };
    s.document = [this]() -> const TextDocument* { return m_window.activeDocument(); };
    s.subents = [this] { return &m_window.analysis().subents; };
    s.positionText = [this] { return FromLatin1(m_window.queryPosition(false).text); };
    // A composer that changes the author-list spacing writes it into the session; runKeyword and
    // runEdit reset it from settings before the next run.
    s.spaceInAuthorListChanged = [this](bool on) { m_session.spaceInAuthorList = on; };
    RegisterComposerDialogs(Composers(), s);
    RegisterReferenceComposers(Composers(), s);
    RegisterDecayComposers(Composers(), s);
}

QAction* ComposerHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    // The handler is moved into the slot, so each action keeps its own copy for as long as this
    // object lives.
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    // Showing the action is tied to wiring it, so an action only appears once it has a handler.
    a->setVisible(true);
    return a;
}

void ComposerHookup::wireKeywordActions()
{
    for (const KeywordAction& k : KeywordActions()) {
        // A row without an action name, or whose keyword has no registered composer, gets no
        // handler, and its action stays hidden.
        if (k.action.empty() || !Composers().has(k.keyword))
            continue;
        const std::string name(k.action);
        // k is captured by reference into the KeywordActions() table, so that table must outlive
        // the connection.
        wire(name.c_str(), [this, &k] { runKeyword(k); });
    }
    wire("inpEdit", [this] { runEdit(); });
    wire("inpENTRTtl", [this] { runEntryTitle(); });
}

void ComposerHookup::runKeyword(const KeywordAction& action)
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // Resetting from settings before each run keeps a change made by an earlier dialog through
    // spaceInAuthorListChanged from carrying over.
    m_session.spaceInAuthorList = m_window.settings().useSpaceInAuthorList;
    if (OpenKeywordComposer(ctx, m_session, Composers(), action))
        m_window.refresh();
}

void ComposerHookup::runEdit()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    m_session.spaceInAuthorList = m_window.settings().useSpaceInAuthorList;
    if (EditAtCaret(ctx, m_session, Composers()))
        m_window.refresh();
}

void ComposerHookup::runEntryTitle()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    // The number is asked for only when the ENTRY record is to be written.
    std::optional<EntryTitleResult> answer;
    if (MissingEntryRecords(*doc).entry) {
        answer = EntryRecordsDialog::Ask(FromLatin1(EntryNumberPreset(m_window.analysis())), &m_window);
        // Cancelling the number dialog ends the command, so ENDENTRY is not added either.
        if (!answer)
            return;
    }
    // Without an answer, because ENTRY is already present, the number is empty and the flag is
    // false.
    if (AddEntryAndEndentry(ctx, answer ? answer->number : std::string(), answer && answer->cFlag))
        m_window.refresh();
}

void ComposerHookup::wireEditAids()
{
    EditAidsHost h;
    h.parent = [this] { return static_cast<QWidget*>(&m_window); };
    h.prompter = [this] { return &m_window.prompter(); };
    h.transMode = [this] { return m_window.transMode(); };
    h.document = [this](bool trans) -> TextDocument* {
        // In TRANS mode there is a document only when the trans file is open and has an editor;
        // otherwise null, and the aids do nothing.
        if (trans)
            return m_window.transOpen() && m_window.transEditor() ? &m_window.transEditor()->document() : nullptr;
        return m_window.activeDocument();
    };
    h.editor = [this](bool trans) -> QsciScintilla* {
        return trans ? static_cast<QsciScintilla*>(m_window.transEditor())
                     : static_cast<QsciScintilla*>(m_window.activeEditor());
    };
    h.refresh = [this](bool trans) {
        // Only the ENTRY side is re-analysed; a TRANS edit triggers no refresh.
        if (!trans)
            m_window.refresh();
    };
    h.searchText = [this](bool trans) { return m_window.searchText(trans); };
    h.setSearchText = [this](bool trans, const QString& t) { m_window.setSearchText(trans, t); };
    // A closed dictionary is reported as null, so browse() returns without opening its dialog.
    h.dictionary = [this] { return m_dict->IsOpen() ? m_dict : nullptr; };
    h.settings = [this] { return &m_window.settings(); };
    h.documentCount = [this] { return m_window.documentCount(); };
    m_aids = std::make_unique<EditAids>(h);

    // The ENTRY and TRANS variants of each search action share one handler; EditAids picks the
    // document from the current mode.
    for (const char* name : {"SrchFnd", "SrchFndTrns"})
        wire(name, [this] { m_aids->find(); });
    for (const char* name : {"SrchFndAgn", "SrchFndAgnTrns"})
        wire(name, [this] { m_aids->findAgain(); });
    for (const char* name : {"SrchRpl", "SrchRplTrns"})
        wire(name, [this] { m_aids->replace(); });
    wire("edCaseFormat", [this] { m_aids->caseFormat(); });
    // The dictionary browser actions are wired, and so shown, only when the dictionary is open.
    if (m_dict->IsOpen())
        for (const char* name : {"srvDict", "srvDictTrns"})
            wire(name, [this] { m_aids->browse(); });

    if (QMenu* substitute = m_window.menus().menu(QStringLiteral("Document/Substitute"))) {
        // Adds one icon-only item per symbol-table entry, with the symbol text as its tooltip; k
        // is captured by value, and substitute checks its range again.
        for (int k = 0; k < static_cast<int>(kSymbolTable.size()); ++k) {
            QAction* a = substitute->addAction(SymbolIcon(k), QString());
            a->setObjectName(QStringLiteral("Substitute%1").arg(k + 1));
            a->setToolTip(FromLatin1(std::string(kSymbolTable[static_cast<std::size_t>(k)])));
            connect(a, &QAction::triggered, this, [this, k] { m_aids->substitute(k); });
        }
        // Called after the items are added so the menus take them up.
        m_window.menus().refresh();
    }

    if (QWidget* body = m_window.dictionaryPanelBody()) {
        m_panel = new DictionaryPanel(*m_aids, body);
        // A widget can hold only one layout, so an existing one is reused.
        auto* layout = body->layout() ? body->layout() : new QVBoxLayout(body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_panel);
        if (m_dict->IsOpen())
            m_panel->fill(m_dict->DictionaryTree());
        // Each newly active editor is registered for drops; acceptDropsOn skips editors already
        // registered, so repeat calls are harmless.
        connect(&m_window, &MainWindow::activeDocumentChanged, this,
                [this] { m_panel->acceptDropsOn(m_window.activeEditor()); });
        // The current editor is registered at once, because no change signal comes for it.
        m_panel->acceptDropsOn(m_window.activeEditor());
    }
}

} // namespace caldera

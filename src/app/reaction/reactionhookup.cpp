/*
 * Registers a "REACTION" composer callback in the shared composer registry and binds two
 * main-window actions to it, one per variant. The callback is registered only when the dictionary
 * was open at construction. On each request it rebuilds the services and lists from that
 * dictionary, opens the multi-row dialog for variant 1 and the single-reaction dialog otherwise,
 * and returns the dialog's result, or nothing when cancelled. run() passes the registry and an
 * action to OpenKeywordComposer for the active document. The destructor removes the registration,
 * so the callback's captured this cannot outlive the object.
 */
#include "reaction/reactionhookup.h"

#include "dict/dictionarydata.h"
#include "keywords/composerregistry.h"
#include "edit/keywordedit.h"
#include "edit/keywordplacement.h"
#include "keywords/editframe.h"
#include "main/composerhookup.h"
#include "main/mainwindow.h"
#include "reaction/multireactiondialog.h"
#include "reaction/reactioncomposerdialog.h"
#include "reaction/reactioncomposerframe.h"
#include "reaction/reactionlists.h"

#include <QAction>

namespace caldera {

namespace {

// Linear scan of the keyword action table for the REACTION entry with this variant. Returns null
// when none matches, and the constructor then skips that action.
const KeywordAction* reactionAction(int variant)
{
    for (const KeywordAction& a : KeywordActions()) {
        if (a.keyword == "REACTION" && a.variant == variant)
            return &a;
    }
    return nullptr;
}

} // namespace

ReactionHookup::ReactionHookup(MainWindow& window, ComposerHookup& composers)
    : QObject(&window), m_window(window), m_composers(composers)
{
    // Without the dictionary there are no lists: the actions stay hidden.
    if (!m_window.dictionary() || !m_window.dictionary()->IsOpen())
        return;
    // Each request builds fresh services, so the nuclide codes and periodic table are reloaded
    // from the dictionary every time a REACTION dialog opens.
    Composers().add("REACTION", [this](const ComposerRequest& request) -> std::optional<ComposerResult> {
        DictionaryData* dict = m_window.dictionary();
        ReactionServices services = ReactionServices::Make(*dict, m_window.settings(), m_window.prompter());
        const QString position = QString::fromLatin1(m_window.queryPosition(false).text.c_str());
        // Variant 1 is the multi-row form; every other variant falls through to the
        // single-reaction form below.
        if (request.variant == 1) {
            const ReactionLists lists = FillReactionLists(*dict, m_window.settings(), ReactionListForm::MultiRow);
            MultiReactionDialog dlg(services, lists, &m_window);
            dlg.applyRequest(request, QStringLiteral("REACTION Input (New)"), position);
            // The pointer switch is copied into the composer session as it is clicked, so the
            // session holds its last state even when the dialog is cancelled.
            connect(&dlg, &MultiReactionDialog::pointerClicked, this,
                    [this](bool on) { m_composers.session().pointerMode = on; });
            if (dlg.exec() != QDialog::Accepted)
                return std::nullopt;
            return dlg.result();
        }
        const ReactionLists lists = FillReactionLists(*dict, m_window.settings(), ReactionListForm::Single);
        ReactionComposerDialog dlg(services, lists, &m_window);
        dlg.applyRequest(request, QStringLiteral("REACTION Input"), position);
        // The pointer switch always comes from the request's start state, but the lines are loaded
        // only when editing. A new entry therefore starts with empty text.
        const EditFrameStart start = StartEditFrame(request);
        dlg.form()->setPointerOn(start.pointerMode);
        if (request.editing)
            dlg.form()->setLines(start.lines);
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg.result();
    });
    // Each action name is paired with a variant: "inpNewReact" runs variant 0 (single) and
    // "ReactNewBtn" runs variant 1 (multi-row). If either the action or its table entry is
    // missing, only that one stays hidden.
    for (const auto& [name, variant] : {std::pair{"inpNewReact", 0}, std::pair{"ReactNewBtn", 1}}) {
        const KeywordAction* a = reactionAction(variant);
        QAction* action = m_window.action(QString::fromLatin1(name));
        if (!a || !action)
            continue;
        connect(action, &QAction::triggered, this, [this, a] { run(*a); });
        action->setVisible(true);
    }
    // Refreshes the window's actions after their visibility has changed above.
    m_window.updateActions();
}

ReactionHookup::~ReactionHookup()
{
    // Unregisters the callback, because it captures this.
    Composers().remove("REACTION");
}

void ReactionHookup::run(const KeywordAction& action)
{
    TextDocument* doc = m_window.activeDocument();
    // Without an active document there is nothing to compose into.
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    if (OpenKeywordComposer(ctx, m_composers.session(), Composers(), action))
        m_window.refresh();
}

} // namespace caldera

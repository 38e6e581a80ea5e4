/*
 * Builds the composer functions for the decay-related keywords and registers them in a
 * ComposerRegistry. When called with a request, each composer fetches the dictionary, settings and
 * prompter from ComposerServices at that moment, builds ReactionServices and constructs the
 * keyword's dialog. It starts the dialog with the request and returns the dialog's result only if
 * the dialog is accepted. Plain covers dialogs that take only services and parent; MONITOR and
 * ASSUMED also get panel reaction lists, and MONITOR, RAD-DET and the secondary-field keywords
 * read pointerMode or variant from the request. Unregistering walks kKeywords, so it removes
 * exactly the keys listed there.
 */
#include "keywords/decaycomposers.h"

#include "config/settings.h"
#include "dict/dictionarydata.h"
#include "keywords/composerregistry.h"
#include "keywords/assumeddialogs.h"
#include "keywords/decaydialogs.h"
#include "keywords/halflifedialog.h"
#include "keywords/levelpropdialog.h"
#include "keywords/monitordialog.h"
#include "keywords/partdetdialog.h"
#include "keywords/raddetdialog.h"
#include "keywords/secondaryfielddialog.h"
#include "keywords/sampledialog.h"
#include "reaction/reactionlists.h"

#include <memory>

namespace caldera {

namespace {

// Must name the same keys RegisterDecayComposers adds, since UnregisterDecayComposers removes
// exactly these.
constexpr const char* kKeywords[] = {"DECAY-DATA", "DECAY-MON", "HALF-LIFE", "MONITOR", "RAD-DET",
                                     "PART-DET",   "LEVEL-PROP", "ANG-SEC",  "EN-SEC",  "MOM-SEC",
                                     "SAMPLE",     "ASSUMED",    "MISC-COL"};

// A composer whose dialog is made from the reaction services and the request.
template <typename Make>
ComposerFn Composer(ComposerServices s, Make make)
{
    // The services are captured by value, and their getters run on each call, so every request
    // uses the dictionary and settings current at that time.
    return [s, make](const ComposerRequest& request) -> std::optional<ComposerResult> {
        DictionaryData* dict = s.dictionary ? s.dictionary() : nullptr;
        const Settings* settings = s.settings ? s.settings() : nullptr;
        // A missing dictionary, settings or prompter getter yields no result, and no dialog is
        // shown.
        if (!dict || !settings || !s.prompter)
            return std::nullopt;
        const ReactionServices services = ReactionServices::Make(*dict, *settings, *s.prompter());
        QWidget* parent = s.parent ? s.parent() : nullptr;
        std::unique_ptr<PieceComposerDialog> dlg = make(services, request, parent);
        // The dialog's own title is passed to start along with the status bar position text, which
        // is empty when no getter is set.
        dlg->start(request, dlg->windowTitle(), s.positionText ? s.positionText() : QString());
        if (dlg->exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg->result();
    };
}

// For dialogs constructed from reaction services and a parent alone; the request is not used at
// construction and reaches the dialog only through start.
template <typename Dialog>
ComposerFn Plain(ComposerServices s)
{
    return Composer(s, [](const ReactionServices& rs, const ComposerRequest&, QWidget* parent) {
        return std::unique_ptr<PieceComposerDialog>(new Dialog(rs, parent));
    });
}

} // namespace

void RegisterDecayComposers(ComposerRegistry& registry, const ComposerServices& s)
{
    registry.add("DECAY-DATA", Plain<DecayDataDialog>(s));
    registry.add("DECAY-MON", Plain<DecayMonitorDialog>(s));
    registry.add("HALF-LIFE", Plain<HalfLifeDialog>(s));
    registry.add("PART-DET", Plain<PartDetDialog>(s));
    registry.add("LEVEL-PROP", Plain<LevelPropDialog>(s));
    registry.add("SAMPLE", Plain<SampleDialog>(s));
    registry.add("MISC-COL", Plain<MiscColumnDialog>(s));
    // The panel-form reaction lists are rebuilt each time the dialog is made, and the request's
    // pointer mode is handed to the dialog.
    registry.add("MONITOR", Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                     const ReactionLists lists = FillReactionLists(*rs.dict, *rs.settings, ReactionListForm::Panel);
                     return std::unique_ptr<PieceComposerDialog>(new MonitorDialog(rs, lists, r.pointerMode, parent));
                 }));
    registry.add("ASSUMED", Composer(s, [](const ReactionServices& rs, const ComposerRequest&, QWidget* parent) {
                     const ReactionLists lists = FillReactionLists(*rs.dict, *rs.settings, ReactionListForm::Panel);
                     return std::unique_ptr<PieceComposerDialog>(new AssumedDialog(rs, lists, parent));
                 }));
    registry.add("RAD-DET", Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                     return std::unique_ptr<PieceComposerDialog>(new RadDetDialog(rs, r.pointerMode, parent));
                 }));
    // All three keys share one dialog class; each composer passes the request's variant to it.
    for (const char* k : {"ANG-SEC", "EN-SEC", "MOM-SEC"}) {
        registry.add(k, Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                         return std::unique_ptr<PieceComposerDialog>(new SecondaryFieldDialog(rs, r.variant, parent));
                     }));
    }
}

void UnregisterDecayComposers(ComposerRegistry& registry)
{
    for (const char* k : kKeywords)
        registry.remove(k);
}

} // namespace caldera

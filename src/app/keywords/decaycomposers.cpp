#include "keywords/decaycomposers.h"

#include "config/settings.h"
#include "dict/tdtmd.h"
#include "entry/composerregistry.h"
#include "keywords/assmdlg.h"
#include "keywords/decfrm.h"
#include "keywords/hlfdlg.h"
#include "keywords/lvlprpdlg.h"
#include "keywords/mntdlg.h"
#include "keywords/prtdetdlg.h"
#include "keywords/rddetdlg.h"
#include "keywords/secdlg.h"
#include "keywords/smpldlg.h"
#include "reaction/reactionlists.h"

#include <memory>

namespace caldera {

namespace {

constexpr const char* kKeywords[] = {"DECAY-DATA", "DECAY-MON", "HALF-LIFE", "MONITOR", "RAD-DET",
                                     "PART-DET",   "LEVEL-PROP", "ANG-SEC",  "EN-SEC",  "MOM-SEC",
                                     "SAMPLE",     "ASSUMED",    "MISC-COL"};

// A composer whose dialog is made from the reaction services and the request.
template <typename Make>
ComposerFn Composer(ComposerServices s, Make make)
{
    return [s, make](const ComposerRequest& request) -> std::optional<ComposerResult> {
        TDtMd* dict = s.dictionary ? s.dictionary() : nullptr;
        const TSettings* settings = s.settings ? s.settings() : nullptr;
        if (!dict || !settings || !s.prompter)
            return std::nullopt;
        const ReactionServices services = ReactionServices::Make(*dict, *settings, *s.prompter());
        QWidget* parent = s.parent ? s.parent() : nullptr;
        std::unique_ptr<TPieceDlg> dlg = make(services, request, parent);
        dlg->start(request, dlg->windowTitle(), s.positionText ? s.positionText() : QString());
        if (dlg->exec() != QDialog::Accepted)
            return std::nullopt;
        return dlg->result();
    };
}

template <typename Dialog>
ComposerFn Plain(ComposerServices s)
{
    return Composer(s, [](const ReactionServices& rs, const ComposerRequest&, QWidget* parent) {
        return std::unique_ptr<TPieceDlg>(new Dialog(rs, parent));
    });
}

} // namespace

void RegisterDecayComposers(ComposerRegistry& registry, const ComposerServices& s)
{
    registry.add("DECAY-DATA", Plain<TDecDlg>(s));
    registry.add("DECAY-MON", Plain<TDecMonDlg>(s));
    registry.add("HALF-LIFE", Plain<THlfDlg>(s));
    registry.add("PART-DET", Plain<TPrtDetDlg>(s));
    registry.add("LEVEL-PROP", Plain<TLvlPrpDlg>(s));
    registry.add("SAMPLE", Plain<TSmplDlg>(s));
    registry.add("MISC-COL", Plain<TMscDlg>(s));
    registry.add("MONITOR", Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                     const ReactionLists lists = FillReactionLists(*rs.dict, *rs.settings, ReactionListForm::Panel);
                     return std::unique_ptr<TPieceDlg>(new TMntDlg(rs, lists, r.pointerMode, parent));
                 }));
    registry.add("ASSUMED", Composer(s, [](const ReactionServices& rs, const ComposerRequest&, QWidget* parent) {
                     const ReactionLists lists = FillReactionLists(*rs.dict, *rs.settings, ReactionListForm::Panel);
                     return std::unique_ptr<TPieceDlg>(new TAssmDlg(rs, lists, parent));
                 }));
    registry.add("RAD-DET", Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                     return std::unique_ptr<TPieceDlg>(new TRdDetDlg(rs, r.pointerMode, parent));
                 }));
    for (const char* k : {"ANG-SEC", "EN-SEC", "MOM-SEC"}) {
        registry.add(k, Composer(s, [](const ReactionServices& rs, const ComposerRequest& r, QWidget* parent) {
                         return std::unique_ptr<TPieceDlg>(new TSecDlg(rs, r.variant, parent));
                     }));
    }
}

void UnregisterDecayComposers(ComposerRegistry& registry)
{
    for (const char* k : kKeywords)
        registry.remove(k);
}

} // namespace caldera

/*
 * Registers one composer callback for each of eight reference-related keywords and removes them
 * again by name. Each callback builds a ReferenceDictionaries over the services' dictionary
 * module, constructs the matching dialog and passes it to Run. Run applies the request, loads the
 * edited block into the dialog's text frame when editing, shows the dialog modally, and returns
 * the dialog's result only on acceptance. ComposerServices holds optional callbacks, and the
 * helpers here turn an unset one into nullptr or an empty value.
 */
#include "keywords/referencecomposers.h"

#include "config/settings.h"
#include "dict/searchdialogmodel.h"
#include "keywords/composerregistry.h"
#include "keywords/bookkeepingdialogs.h"
#include "keywords/codepickerframe.h"
#include "keywords/composerkit.h"
#include "keywords/latin1text.h"
#include "keywords/referencedialogs.h"
#include "keywords/referencedictionaries.h"
#include "keywords/statuscomposerdialog.h"
#include "keywords/statussources.h"
#include "keywords/keywordtextframe.h"

#include <optional>

namespace caldera {

namespace {

// Unregistering removes only these names, so this list has to match the keywords registered below,
// or a composer stays registered.
constexpr const char* kKeywords[] = {"REFERENCE", "REL-REF",  "MONIT-REF", "HISTORY",
                                     "STATUS",    "FLAG",     "EXP-YEAR",  "ERR-ANALYS"};

// Without a settings callback or settings object the status column is shown; otherwise
// StatusColumnVisible decides from the extinct and obsolete use options.
bool StatusColumn(const ComposerServices& s)
{
    const Settings* settings = s.settings ? s.settings() : nullptr;
    return !settings || StatusColumnVisible(settings->extinctUse, settings->obsoleteUse);
}

// An unset callback yields nullptr, and ReferenceDictionaries then reports every source missing
// and every list empty.
DictionaryData* Module(const ComposerServices& s)
{
    return s.dictionary ? s.dictionary() : nullptr;
}

QWidget* Parent(const ComposerServices& s)
{
    return s.parent ? s.parent() : nullptr;
}

// Shows a dialog set up for the request, its frame loaded with the edited
// block; the result on OK.
template <typename Dialog>
std::optional<ComposerResult> Run(Dialog& dlg, KeywordTextFrame* frame, const ComposerRequest& request,
                                  const ComposerServices& s)
{
    // The dialog's own window title is passed back in, and the position text is an empty QString
    // when no positionText callback is set.
    dlg.applyRequest(request, dlg.windowTitle(), s.positionText ? s.positionText() : QString());
    // The block is loaded after applyRequest and before exec, so it is already in the frame when
    // the dialog appears.
    if (request.editing)
        LoadEditFrame(*frame, request);
    // Cancel or close returns nullopt, which leaves the document as it was.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.result();
}

// Status sources need both the document and the subentry structures; if either callback is unset
// or returns null, an empty StatusSources is passed on.
StatusSources SourcesOf(const ComposerServices& s)
{
    const TextDocument* doc = s.document ? s.document() : nullptr;
    const std::vector<SubentStructure>* subents = s.subents ? s.subents() : nullptr;
    if (!doc || !subents)
        return {};
    return ReadStatusSources(*doc, *subents);
}

} // namespace

void RegisterReferenceComposers(ComposerRegistry& registry, const ComposerServices& services)
{
    // Each lambda captures this copy by value, so the callbacks stay usable after the caller's
    // services object is gone.
    const ComposerServices s = services;
    registry.add("REFERENCE", [s](const ComposerRequest& r) {
        // The dictionaries live only for one composer call; the dialog keeps a reference to them,
        // and their cached sources are dropped when the call returns.
        ReferenceDictionaries dictionaries(Module(s));
        // s.prompter is called and dereferenced without the null check the other callbacks get, so
        // it must be set and must return a valid Prompter.
        ReferenceDialog dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("REL-REF", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        RelRefDialog dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("MONIT-REF", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        MonitorReferenceDialog dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("HISTORY", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        // HISTORY receives only the HistTbl source, which is nullptr when there is no open module
        // or no such dataset.
        HistoryDialog dlg(dictionaries.source("HistTbl"), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("STATUS", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        StatusComposerDialog dlg(dictionaries.source("StTbl"), SourcesOf(s), StatusColumn(s), *s.prompter(), Parent(s));
        // The STATUS text frame sits inside a code picker, so the edited block is loaded through
        // picker()->frame().
        return Run(dlg, dlg.picker()->frame(), r, s);
    });
    registry.add("FLAG", [s](const ComposerRequest& r) {
        // FLAG and EXP-YEAR use no dictionary data and need only the prompter and parent.
        FlagsDialog dlg(*s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("EXP-YEAR", [s](const ComposerRequest& r) {
        ExpYearDialog dlg(*s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("ERR-ANALYS", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        ErrorAnalysisDialog dlg(dictionaries.source("ErrAnlTbl"), StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.picker()->frame(), r, s);
    });
}

void UnregisterReferenceComposers(ComposerRegistry& registry)
{
    // Removes the name of each composer registered above.
    for (const char* k : kKeywords)
        registry.remove(k);
}

} // namespace caldera

#include "keywords/referencecomposers.h"

#include "config/settings.h"
#include "dict/searchdialogmodel.h"
#include "entry/composerregistry.h"
#include "keywords/bookkeepingdialogs.h"
#include "keywords/codfrm.h"
#include "keywords/composerkit.h"
#include "keywords/latin1text.h"
#include "keywords/referencedialogs.h"
#include "keywords/referencedictionaries.h"
#include "keywords/statdlg.h"
#include "keywords/statussources.h"
#include "keywords/ttlfr.h"

#include <optional>

namespace caldera {

namespace {

constexpr const char* kKeywords[] = {"REFERENCE", "REL-REF",  "MONIT-REF", "HISTORY",
                                     "STATUS",    "FLAG",     "EXP-YEAR",  "ERR-ANALYS"};

bool StatusColumn(const ComposerServices& s)
{
    const TSettings* settings = s.settings ? s.settings() : nullptr;
    return !settings || StatusColumnVisible(settings->extinctUse, settings->obsoleteUse);
}

TDtMd* Module(const ComposerServices& s)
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
std::optional<ComposerResult> Run(Dialog& dlg, TTtlFr* frame, const ComposerRequest& request,
                                  const ComposerServices& s)
{
    dlg.applyRequest(request, dlg.windowTitle(), s.positionText ? s.positionText() : QString());
    if (request.editing)
        LoadEditFrame(*frame, request);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.result();
}

StatusSources SourcesOf(const ComposerServices& s)
{
    const TextDocument* doc = s.document ? s.document() : nullptr;
    const std::vector<TSubent>* subents = s.subents ? s.subents() : nullptr;
    if (!doc || !subents)
        return {};
    return ReadStatusSources(*doc, *subents);
}

} // namespace

void RegisterReferenceComposers(ComposerRegistry& registry, const ComposerServices& services)
{
    const ComposerServices s = services;
    registry.add("REFERENCE", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        TRfrnDlg dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("REL-REF", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        TRelRefDlg dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("MONIT-REF", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        TMntRefDlg dlg(dictionaries, StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("HISTORY", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        THistDlg dlg(dictionaries.source("HistTbl"), *s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("STATUS", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        TStatDlg dlg(dictionaries.source("StTbl"), SourcesOf(s), StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.picker()->frame(), r, s);
    });
    registry.add("FLAG", [s](const ComposerRequest& r) {
        TFlgDlg dlg(*s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("EXP-YEAR", [s](const ComposerRequest& r) {
        TYearDlg dlg(*s.prompter(), Parent(s));
        return Run(dlg, dlg.frame(), r, s);
    });
    registry.add("ERR-ANALYS", [s](const ComposerRequest& r) {
        ReferenceDictionaries dictionaries(Module(s));
        TErrAnlDlg dlg(dictionaries.source("ErrAnlTbl"), StatusColumn(s), *s.prompter(), Parent(s));
        return Run(dlg, dlg.picker()->frame(), r, s);
    });
}

void UnregisterReferenceComposers(ComposerRegistry& registry)
{
    for (const char* k : kKeywords)
        registry.remove(k);
}

} // namespace caldera

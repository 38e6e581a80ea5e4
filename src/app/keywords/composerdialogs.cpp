/*
 * Registers the composer functions for the generic keywords, TITLE and AUTHOR. Each ComposerFn is
 * a lambda holding a copy of ComposerServices (and a reference to its keyword entry); when the
 * registry calls it with a request, it builds code sources, creates a modal dialog on the stack,
 * applies the request, loads the existing text when editing and returns the result only if the
 * dialog is accepted. The service callbacks are checked before use and replaced by null or
 * defaults, except prompter, which is always called.
 */
#include "keywords/composerdialogs.h"

#include "config/settings.h"
#include "dict/datasetcodesource.h"
#include "dict/searchdialogmodel.h"
#include "dict/dictionarydata.h"
#include "keywords/composerregistry.h"
#include "entry/prompter.h"
#include "keywords/codedkeyworddialogs.h"
#include "keywords/composerkit.h"
#include "keywords/codepickerframe.h"
#include "keywords/facilityframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>

#include <memory>
#include <optional>

namespace caldera {

namespace {

// A code source over a dataset of the module, or an empty one without it.
class NoCodes : public CodeSource {
public:
    // An empty source: no records, nothing found, status never confirmed, filter reported on and
    // left unchanged.
    std::vector<CodeRecord> records(std::string_view) override { return {}; }
    std::optional<CodeRecord> find(std::string_view) override { return std::nullopt; }
    bool confirmStatus(const CodeRecord&, Prompter&) override { return false; }
    bool filterOn() const override { return true; }
    void setFilterOn(bool) override {}
};

// Returns a dataset source only when the dictionary exists and has the named dataset, otherwise
// NoCodes, so dialogs always receive a non-null source.
std::unique_ptr<CodeSource> SourceFor(DictionaryData* dict, std::string_view dataset)
{
    if (dict)
        if (DictDataset* ds = dict->Dataset(dataset))
            return std::make_unique<DatasetCodeSource>(*dict, *ds);
    return std::make_unique<NoCodes>();
}

bool StatusColumn(const ComposerServices& s)
{
    // Without settings the status column is shown.
    const Settings* settings = s.settings ? s.settings() : nullptr;
    return !settings || StatusColumnVisible(settings->extinctUse, settings->obsoleteUse);
}

QString Position(const ComposerServices& s)
{
    return s.positionText ? s.positionText() : QString();
}

QWidget* Parent(const ComposerServices& s)
{
    return s.parent ? s.parent() : nullptr;
}

template <typename Dialog>
std::optional<ComposerResult> Run(Dialog& dlg)
{
    // exec runs the dialog modally; cancelling gives nullopt, and the result is read while the
    // dialog still exists.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.result();
}

ComposerFn CodedComposer(const GenericComposer& keyword, ComposerServices s)
{
    // The keyword entry is captured by reference, so it must outlive the registration.
    return [&keyword, s](const ComposerRequest& request) -> std::optional<ComposerResult> {
        Prompter& prompter = *s.prompter();
        auto source = SourceFor(s.dictionary ? s.dictionary() : nullptr, keyword.dataset);
        CodedKeywordDialog dlg(keyword, source.get(), StatusColumn(s), prompter, Parent(s));
        // The default caption is the title the constructor took from the keyword entry.
        dlg.applyRequest(request, dlg.windowTitle(), Position(s));
        // When editing, applyRequest has already hidden the placement options, and the existing
        // record is loaded into the text frame.
        if (request.editing)
            LoadEditFrame(*dlg.picker()->frame(), request);
        return Run(dlg);
    };
}

ComposerFn FacilityComposer(ComposerServices s)
{
    return [s](const ComposerRequest& request) -> std::optional<ComposerResult> {
        Prompter& prompter = *s.prompter();
        DictionaryData* dict = s.dictionary ? s.dictionary() : nullptr;
        auto facilities = SourceFor(dict, "FacilTbl");
        auto institutes = SourceFor(dict, "InstTbl");
        // The sources are declared before the dialog, so they are destroyed after it.
        FacilityDialog dlg(facilities.get(), institutes.get(), StatusColumn(s), s.document ? s.document() : nullptr,
                    s.subents ? s.subents() : nullptr, prompter, Parent(s));
        dlg.applyRequest(request, dlg.windowTitle(), Position(s));
        if (request.editing)
            LoadEditFrame(*dlg.picker()->codes()->frame(), request);
        return Run(dlg);
    };
}

ComposerFn FreeTextComposer(const GenericComposer& keyword, ComposerServices s)
{
    return [&keyword, s](const ComposerRequest& request) -> std::optional<ComposerResult> {
        FreeTextDialog dlg(keyword, *s.prompter(), Parent(s));
        dlg.applyRequest(request, dlg.windowTitle(), Position(s));
        if (request.editing)
            LoadEditFrame(*dlg.frame(), request);
        return Run(dlg);
    };
}

ComposerFn TitleComposer(ComposerServices s)
{
    return [s](const ComposerRequest& request) -> std::optional<ComposerResult> {
        TitleDialog dlg(*s.prompter(), Parent(s));
        dlg.applyRequest(request, dlg.windowTitle(), Position(s));
        if (request.editing)
            LoadEditFrame(*dlg.titleFrame()->titleFrame(), request);
        return Run(dlg);
    };
}

ComposerFn AuthorComposer(ComposerServices s)
{
    return [s](const ComposerRequest& request) -> std::optional<ComposerResult> {
        Settings* settings = s.settings ? s.settings() : nullptr;
        AuthorDialog dlg(settings && settings->useSpaceInAuthorList, *s.prompter(), Parent(s));
        // The dialog is the connection's context, so the connection ends with the dialog; each
        // change is stored in the settings at once and passed on to the optional callback.
        QObject::connect(&dlg, &AuthorDialog::spaceInAuthorListChanged, &dlg, [s, settings](bool on) {
            if (settings)
                settings->useSpaceInAuthorList = on;
            if (s.spaceInAuthorListChanged)
                s.spaceInAuthorListChanged(on);
        });
        dlg.applyRequest(request, dlg.windowTitle(), Position(s));
        if (request.editing)
            LoadEditFrame(*dlg.authorFrame()->frame(), request);
        return Run(dlg);
    };
}

// The same lists drive registration and removal, so both handle the same keywords.
constexpr const char* kCoded[] = {"INSTITUTE", "METHOD", "DETECTOR", "ANALYSIS", "INC-SOURCE", "ADD-RES", "RESULT"};
constexpr const char* kFreeText[] = {"COMMENT", "CORRECTION", "CRITIQUE", "INC-SPECT"};

} // namespace

void RegisterComposerDialogs(ComposerRegistry& registry, const ComposerServices& services)
{
    // FindGenericComposer's result is dereferenced unchecked, so each listed name must be in the
    // composer table.
    for (const char* k : kCoded)
        registry.add(k, CodedComposer(*FindGenericComposer(k), services));
    registry.add("FACILITY", FacilityComposer(services));
    for (const char* k : kFreeText)
        registry.add(k, FreeTextComposer(*FindGenericComposer(k), services));
    registry.add("TITLE", TitleComposer(services));
    registry.add("AUTHOR", AuthorComposer(services));
}

void UnregisterComposerDialogs(ComposerRegistry& registry)
{
    for (const char* k : kCoded)
        registry.remove(k);
    for (const char* k : kFreeText)
        registry.remove(k);
    // The three single-dialog keywords are removed by name.
    for (const char* k : {"FACILITY", "TITLE", "AUTHOR"})
        registry.remove(k);
}

} // namespace caldera

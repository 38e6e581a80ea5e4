/*
 * Wires three main-window actions to the subentry wizards and gives each its document,
 * dictionaries, entry analysis and an inserter closure. Each handler does nothing when no document
 * is active. Otherwise it analyses the entry for its number, builds the wizard and runs it
 * modally. The two data-subentry wizards get a placement proposal from the caret line, and their
 * inserter writes the records with InsertSkeleton and refreshes the window. The SUBENT 001 wizard
 * asks for its placement only inside the inserter, after the user has finished typing.
 */
#include "create/subentrywizardhookup.h"

#include "config/settings.h"
#include "create/subentplacement.h"
#include "create/subentry001wizard.h"
#include "create/subentrywizard.h"
#include "create/supplinfsubentrywizard.h"
#include "datatable/datatablehookup.h"
#include "dict/scopedfilter.h"
#include "dict/searchdialogmodel.h"
#include "entry/analysis.h"
#include "entry/textdocument.h"
#include "keywords/latin1text.h"
#include "keywords/referencedictionaries.h"
#include "main/mainwindow.h"
#include "workspace/workspace.h"
#include "reaction/reactionlists.h"
#include "reaction/reactionservices.h"
#include "supplinf/supplinfhookup.h"
#include "supplinf/supplinfframe.h"

#include <QAction>

namespace caldera {

namespace {

// Every code of a dictionary, whatever its status.
std::vector<std::string> allCodes(ReferenceDictionaries& dictionaries, const char* dataset)
{
    // An unknown dataset yields an empty list, which leaves the combo box with only its blank
    // item.
    std::vector<std::string> codes;
    CodeSource* source = dictionaries.source(dataset);
    if (!source)
        return codes;
    // The filter object lives through the whole loop, so records() is read under the setting it
    // applies.
    const ScopedFilter all(*source, false);
    for (const auto& r : source->records())
        codes.push_back(r.code);
    return codes;
}

} // namespace

SubentryWizardHookup::SubentryWizardHookup(MainWindow& window, DataTableHookup& tables, SupplInfHookup* supplInf)
    : QObject(&window), m_window(window), m_tables(tables), m_supplInf(supplInf)
{
    setObjectName(QStringLiteral("SubWizardHookup"));
    wire("inpSub001Wizard", [this] { subent001Wizard(); });
    wire("inpSubWizard", [this] { subentWizard(); });
    wire("inpSubSuppl", [this] { supplInfWizard(); });
    // This runs after all three actions are visible, so the window recomputes action state with
    // them in place.
    m_window.updateActions();
}

void SubentryWizardHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    // The handler is moved into the lambda. Because the hookup is the connection's context, the
    // connection goes away with the hookup.
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

void SubentryWizardHookup::subent001Wizard()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    // The dictionary is opened before any dictionary is taken from the window, since every wizard
    // reads codes from it.
    m_window.openDictionary();
    const Settings& settings = m_window.settings();
    ReferenceDictionaries dictionaries(m_window.dictionary());
    const WizardFrameServices services{dictionaries, StatusColumnVisible(settings.extinctUse, settings.obsoleteUse),
                                       m_window.prompter()};
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    // The place is found on OK: the "Input Mode" question comes after the typing.
    Subentry001Wizard dlg(services, m_window.dictionary(), a.entryNumber,
                         [this, doc](const std::vector<std::string>& records) {
                             // The entry is analysed again at OK instead of reusing the earlier
                             // analysis, so placement follows the document as it is when the
                             // records go in.
                             const EntryAnalysis now = AnalyseEntry(*doc, m_window.keywordLookup());
                             const Subent001Target t = Subent001Placement(*doc, now, m_window.prompter());
                             // Declining the placement question returns false, which keeps the
                             // wizard open with its input.
                             if (t.cancelled)
                                 return false;
                             // The replaceCount from the placement is passed through here, where
                             // the other two wizards always pass 0.
                             InsertSkeleton(*doc, t.before, t.replaceCount, records);
                             m_window.refresh();
                             return true;
                         },
                         &m_window);
    dlg.exec();
}

void SubentryWizardHookup::subentWizard()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    m_window.openDictionary();
    DictionaryData* dict = m_window.dictionary();
    // Only this wizard stops on a missing dictionary, because the reaction services and lists
    // below dereference it.
    if (!dict)
        return;
    const Settings& settings = m_window.settings();
    ReferenceDictionaries dictionaries(dict);
    const WizardFrameServices services{dictionaries, StatusColumnVisible(settings.extinctUse, settings.obsoleteUse),
                                       m_window.prompter()};
    const ReactionServices reaction = ReactionServices::Make(*dict, settings, m_window.prompter());
    const ReactionLists lists = FillReactionLists(*dict, settings, ReactionListForm::Panel);
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    // The number and place are proposed from the caret line, so the "after current" option refers
    // to the subentry under the caret.
    SubentryWizard dlg(services, dict, reaction, lists, ProposeDataSubent(*doc, a, doc->caretLine()), a.entryNumber,
                        [this, doc](int before, const std::vector<std::string>& records) {
                            InsertSkeleton(*doc, before, 0, records);
                            m_window.refresh();
                            return true;
                        },
                        &m_window);
    dlg.exec();
}

void SubentryWizardHookup::supplInfWizard()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    m_window.openDictionary();
    ReferenceDictionaries dictionaries(m_window.dictionary());
    // The HISTORY and STATUS lists hold every code of their tables, whatever the code's status.
    const SupplInfSubentryWizard::Lists lists{allCodes(dictionaries, "HistTbl"), allCodes(dictionaries, "StTbl")};
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    // The active workspace slot's file name is shown in the dialog's top row.
    const std::string& path = m_window.workspace().slot(m_window.activeIndex()).fileName;
    SupplInfSubentryWizard dlg(m_tables.services(), lists, ProposeDataSubent(*doc, a, doc->caretLine()), a.entryNumber,
                         FromLatin1(path),
                         [this, doc](int before, const std::vector<std::string>& records) {
                             InsertSkeleton(*doc, before, 0, records);
                             m_window.refresh();
                             return true;
                         },
                         &m_window);
    // Without a SUPPL-INF hookup, the editor gets no import, export or chart.
    if (m_supplInf)
        m_supplInf->equip(*dlg.editor());
    dlg.exec();
}

} // namespace caldera

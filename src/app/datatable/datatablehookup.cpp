/*
 * Connects the main window to the numeric table dialogs. The constructor loads the precision
 * records from the window's settings, registers "DATA" and "COMMON" composers that edit an
 * existing section, and connects four window actions to the input, sort and check handlers. Every
 * dialog gets its services from services(), which builds them from the window on each call. The
 * input handlers analyse the active document, show a dialog and save through SaveDataTable or
 * SaveCommonTable. They refresh the window only when the save reports a change.
 */
#include "datatable/datatablehookup.h"

#include "datatable/commondatadialog.h"
#include "datatable/datatableframe.h"
#include "datatable/datatabledialog.h"
#include "datatable/sectioninput.h"
#include "datatable/entrytabledialogs.h"
#include "entry/analysis.h"
#include "keywords/composerregistry.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/latin1text.h"
#include "keywords/keywordpanel.h"
#include "main/mainwindow.h"

#include <QAction>

namespace caldera {

namespace {

// Returns one trimmed label per subentry in analysis order, so label k matches subentry k; with no
// subentries it returns an empty list.
std::vector<std::string> subaccessions(const EntryAnalysis& a)
{
    std::vector<std::string> labels;
    labels.reserve(a.subents.size());
    for (const auto& s : a.subents)
        labels.emplace_back(Trim(s.subaccession));
    return labels;
}

} // namespace

DataTableHookup::DataTableHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("DataTableHookup"));
    // The store is loaded once per hookup, and every dialog receives a pointer to this same store.
    m_precision.loadFrom(window.settings());
    registerComposers();
    // Each name must match an action the window provides; the handlers run with this hookup as the
    // connection context.
    wire("inpDATA", [this] { inputData(); });
    wire("inpCOMMON", [this] { inputCommon(); });
    wire("prcSort", [this] { sortData(); });
    wire("srvChDgt", [this] { checkData(); });
    m_window.updateActions();
}

DataTableHookup::~DataTableHookup()
{
    // Both composer lambdas capture this, so they are removed before the hookup goes.
    Composers().remove("DATA");
    Composers().remove("COMMON");
}

DataTableServices DataTableHookup::services()
{
    DataTableServices s;
    // These are pointers into the window; the hookup is the window's child, so the window outlives
    // it.
    s.prompter = &m_window.prompter();
    s.dictionary = m_window.dictionary();
    s.precision = &m_precision;
    s.settings = &m_window.settings();
    return s;
}

void DataTableHookup::wire(const char* name, std::function<void()> handler)
{
    QAction* a = m_window.action(QString::fromLatin1(name));
    // The handler is moved into the lambda, so each connection owns its own copy.
    connect(a, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    a->setVisible(true);
}

void DataTableHookup::registerComposers()
{
    // EDIT of a section: the dialog opens on the section's text and hands back
    // the records that replace it; an unchanged table writes nothing.
    Composers().add("DATA", [this](const ComposerRequest& request) -> std::optional<ComposerResult> {
        DataTableDialog dlg(services(), &m_window);
        dlg.setEditing(true);
        // The dialog is told which subentry the window's current position lies in.
        dlg.setCurrentSubentText(FromLatin1(m_window.queryPosition(false).text));
        // If the section text cannot be read into the table, nullopt means nothing is written.
        if (!TableFromSectionLines(dlg.table(), "DATA", request.text, m_window.prompter()))
            return std::nullopt;
        // The table was filled behind the model, so the grid has to be reset before the dialog
        // shows.
        dlg.tableFrame()->reload();
        if (dlg.exec() != QDialog::Accepted || !dlg.table().isModified())
            return std::nullopt;
        ComposerResult r;
        // The replacement records are built from the edited table together with the section's
        // original text.
        r.records = EditedDataRecords(dlg.table(), request.text);
        return r;
    });
    Composers().add("COMMON", [this](const ComposerRequest& request) -> std::optional<ComposerResult> {
        CommonDataDialog dlg(services(), &m_window);
        // The placement options stay hidden here; inputCommon shows and presets them.
        dlg.panel()->setOptionsVisible(false);
        if (!TableFromSectionLines(dlg.table(), "COMMON", request.text, m_window.prompter()))
            return std::nullopt;
        dlg.commonFrame()->tableFrame()->reload();
        if (dlg.exec() != QDialog::Accepted || !dlg.table().isModified())
            return std::nullopt;
        ComposerResult r;
        r.records = EditedCommonRecords(dlg.table(), request.text, m_window.prompter());
        return r;
    });
}

void DataTableHookup::inputData()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    // The save choices depend on the caret line, for example which subentry is current.
    const DataSaveChoices choices = DataSaveChoicesFor(a, doc->caretLine());
    DataTableDialog dlg(services(), &m_window);
    dlg.setCurrentSubentText(FromLatin1(choices.currentLabel));
    // The choices and the subaccession labels are in the same order, so the dialog's selected
    // subentry matches analysis index k.
    dlg.setSaveChoices(choices, subaccessions(a));
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (SaveDataTable(*doc, a, dlg.table(), choices, dlg.saveTo(), dlg.selectedSubent(), m_window.prompter()))
        m_window.refresh();
}

void DataTableHookup::inputCommon()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    // The caret is read once, so placement choices and the save use the same line.
    const int caret = doc->caretLine();
    const EntryAnalysis a = AnalyseEntry(*doc, m_window.keywordLookup());
    const PlacementChoices choices = CommonPlacementChoices(a, caret);
    CommonDataDialog dlg(services(), &m_window);
    dlg.panel()->setPositionText(FromLatin1(m_window.queryPosition(false).text));
    // The enabled flags are passed in the order 0, 3, 2, 1. The preset goes in as an int, and at
    // save the chosen value is cast back to Placement.
    dlg.panel()->setOptions(static_cast<int>(choices.preset), choices.enabled[0], choices.enabled[3],
                            choices.enabled[2], choices.enabled[1]);
    if (dlg.exec() != QDialog::Accepted)
        return;
    if (SaveCommonTable(*doc, a, dlg.table(), static_cast<Placement>(dlg.panel()->chosen()), caret,
                        m_window.prompter()))
        m_window.refresh();
}

EntryTableSource DataTableHookup::entrySource()
{
    EntryTableSource source;
    source.doc = m_window.activeDocument();
    // The lambda captures the document pointer and dereferences it with no check, so callers must
    // make sure a document is active; sortData and checkData test this first.
    source.analyse = [this, doc = source.doc] { return AnalyseEntry(*doc, m_window.keywordLookup()); };
    source.written = [this] { m_window.refresh(); };
    source.prompter = &m_window.prompter();
    // The entry is analysed once here just to build the "ENTRY n" caption; the dialogs call
    // analyse again themselves.
    const EntryAnalysis a = source.analyse();
    source.entryText = QStringLiteral("ENTRY ") + FromLatin1(a.entryNumber);
    return source;
}

void DataTableHookup::sortData()
{
    if (!m_window.activeDocument())
        return;
    DataSortDialog dlg(entrySource(), &m_window);
    dlg.exec();
}

void DataTableHookup::checkData()
{
    if (!m_window.activeDocument())
        return;
    EqualAbscissaDialog dlg(entrySource(), &m_window);
    dlg.exec();
}

} // namespace caldera

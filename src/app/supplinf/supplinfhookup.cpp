/*
 * Connects SUPPL-INF to the main window. The constructor registers a composer for the keyword that
 * opens the dialog in edit mode and returns its records to replace the edited block. It also
 * connects the inpSplInf action to input(), and the destructor removes the composer. importHandler
 * and exportHandler wrap the office feature, or return empty handlers, which keep those buttons
 * hidden; equip adds a chart handler only when charts exist. input places the caret in the entry,
 * offers the allowed placements and inserts the accepted records.
 */
#include "supplinf/supplinfhookup.h"

#include "chart/charthookup.h"
#include "datatable/wrongvaluedialog.h"
#include "supplinf/supplinfchartdialog.h"
#include "datatable/datatablehookup.h"
#include "entry/analysis.h"
#include "keywords/composerregistry.h"
#include "entry/entrycontext.h"
#include "edit/keywordplacement.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/textdocument.h"
#include "keywords/keywordpanel.h"
#include "main/mainwindow.h"
#include "office/officehookup.h"

#include <QAction>

namespace caldera {

SupplInfHookup::SupplInfHookup(MainWindow& window, DataTableHookup& tables, OfficeHookup* office,
                                 ChartHookup* charts)
    : QObject(&window), m_window(window), m_tables(tables), m_office(office), m_charts(charts)
{
    // EDIT of a block: the code goes to the drop-down, everything else is
    // kept as it stands; OK without a change gives the block back unchanged.
    Composers().add("SUPPL-INF", [this](const ComposerRequest& request) -> std::optional<ComposerResult> {
        const SupplInf opened = ParseSupplInf(request.text);
        // The dialog receives the import and export handlers here, and equip sets the same kind of
        // handlers again on its editor.
        SupplInfDialog dlg(opened, m_tables.services(), importHandler(), exportHandler(), &m_window);
        dlg.setOriginal(opened, request.records);
        equip(*dlg.editor());
        // Cancel returns nullopt, which leaves the block untouched.
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        ComposerResult result;
        result.records = dlg.records();
        result.placement = Placement::ReplaceEdited;
        return result;
    });
    QAction* a = m_window.action(QStringLiteral("inpSplInf"));
    connect(a, &QAction::triggered, this, &SupplInfHookup::input);
    a->setVisible(true);
}

SupplInfHookup::~SupplInfHookup()
{
    Composers().remove("SUPPL-INF");
}

SupplInfDialog::TableHandler SupplInfHookup::importHandler()
{
    if (!m_office)
        return {};
    // The lambda captures this, so it relies on the hookup outliving the modal dialogs that call
    // it.
    return [this](DataTable& table, QWidget* parent) {
        return m_office->importTable(table, WrongValueDialog::Runner(parent), parent);
    };
}

SupplInfDialog::TableHandler SupplInfHookup::exportHandler()
{
    if (!m_office)
        return {};
    return [this](DataTable& table, QWidget* parent) { return m_office->exportTable(table, parent); };
}

void SupplInfHookup::equip(SupplInfFrame& editor)
{
    editor.setImportHandler(importHandler());
    editor.setExportHandler(exportHandler());
    if (!m_charts)
        return;
    editor.setChartHandler([this](const SupplInf& content, QWidget* parent) {
        SupplInfChartDialog chart(content, m_charts->services(), parent);
        chart.exec();
    });
}

void SupplInfHookup::input()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    const EntryAnalysis a = AnalyseEntry(*doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, doc->caretLine());
    // first is true only when the caret is inside a subentry and that subentry is the entry's
    // first; with no subentry (index -1) it is false.
    const bool first = pos.subentIndex >= 0 && a.subents[static_cast<size_t>(pos.subentIndex)].isFirst();
    const PlacementChoices choices = ChoicesFor(PlacementRule::Anywhere, pos.flags, first);

    SupplInfDialog dlg(SupplInf(), m_tables.services(), importHandler(), exportHandler(), &m_window);
    equip(*dlg.editor());
    // The enabled flags are passed to setOptions in the order 0, 3, 2, 1.
    dlg.panel()->setOptions(static_cast<int>(choices.preset), choices.enabled[0], choices.enabled[3],
                            choices.enabled[2], choices.enabled[1]);
    // Captures locals by reference; the dialog is created, run and destroyed inside input(), so
    // those locals are alive whenever the check runs. An empty question passes. Otherwise, a
    // confirmed question returns false, which makes accept() reject the dialog.
    dlg.placementCheck = [&](int placement) {
        const std::string question = SupplInfPlacementQuestion(static_cast<Placement>(placement), pos.flags, first);
        return question.empty() || !m_window.prompter().confirm(question);
    };
    if (dlg.exec() != QDialog::Accepted)
        return;
    KeywordInsert in;
    in.keyword = "SUPPL-INF";
    in.records = dlg.records();
    in.placement = static_cast<Placement>(dlg.panel()->chosen());
    KeywordSession session;
    // The window is refreshed only when InsertKeyword reports success.
    if (InsertKeyword(ctx, session, in))
        m_window.refresh();
}

} // namespace caldera

#include "supplinf/supplinfhookup.h"

#include "chart/tcharthookup.h"
#include "datatable/crctdlg.h"
#include "supplinf/tdlgsplchrt.h"
#include "datatable/datatablehookup.h"
#include "entry/analysis.h"
#include "entry/composerregistry.h"
#include "entry/entrycontext.h"
#include "entry/keywordplacement.h"
#include "entry/position.h"
#include "entry/prompter.h"
#include "entry/textdocument.h"
#include "keywords/tpnl.h"
#include "main/mainfrm.h"
#include "office/officehookup.h"

#include <QAction>

namespace caldera {

TSupplInfHookup::TSupplInfHookup(TMainFrm& window, TDataTableHookup& tables, TOfficeHookup* office,
                                 TChartHookup* charts)
    : QObject(&window), m_window(window), m_tables(tables), m_office(office), m_charts(charts)
{
    // EDIT of a block: the code goes to the drop-down, everything else is
    // kept as it stands; OK without a change gives the block back unchanged.
    Composers().add("SUPPL-INF", [this](const ComposerRequest& request) -> std::optional<ComposerResult> {
        const SupplInf opened = ParseSupplInf(request.text);
        TDlgSplInf dlg(opened, m_tables.services(), importHandler(), exportHandler(), &m_window);
        dlg.setOriginal(opened, request.records);
        equip(*dlg.editor());
        if (dlg.exec() != QDialog::Accepted)
            return std::nullopt;
        ComposerResult result;
        result.records = dlg.records();
        result.placement = Placement::ReplaceEdited;
        return result;
    });
    QAction* a = m_window.action(QStringLiteral("inpSplInf"));
    connect(a, &QAction::triggered, this, &TSupplInfHookup::input);
    a->setVisible(true);
}

TSupplInfHookup::~TSupplInfHookup()
{
    Composers().remove("SUPPL-INF");
}

TDlgSplInf::TableHandler TSupplInfHookup::importHandler()
{
    if (!m_office)
        return {};
    return [this](DataTable& table, QWidget* parent) {
        return m_office->importTable(table, TCrctDlg::Runner(parent), parent);
    };
}

TDlgSplInf::TableHandler TSupplInfHookup::exportHandler()
{
    if (!m_office)
        return {};
    return [this](DataTable& table, QWidget* parent) { return m_office->exportTable(table, parent); };
}

void TSupplInfHookup::equip(TfrmSupplInf& editor)
{
    editor.setImportHandler(importHandler());
    editor.setExportHandler(exportHandler());
    if (!m_charts)
        return;
    editor.setChartHandler([this](const SupplInf& content, QWidget* parent) {
        TDlgSplChrt chart(content, m_charts->services(), parent);
        chart.exec();
    });
}

void TSupplInfHookup::input()
{
    TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return;
    EntryContext ctx{*doc, m_window.prompter(), m_window.keywordLookup()};
    const EntryAnalysis a = AnalyseEntry(*doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, doc->caretLine());
    const bool first = pos.subentIndex >= 0 && a.subents[static_cast<size_t>(pos.subentIndex)].isFirst();
    const PlacementChoices choices = ChoicesFor(PlacementRule::Anywhere, pos.flags, first);

    TDlgSplInf dlg(SupplInf(), m_tables.services(), importHandler(), exportHandler(), &m_window);
    equip(*dlg.editor());
    dlg.panel()->setOptions(static_cast<int>(choices.preset), choices.enabled[0], choices.enabled[3],
                            choices.enabled[2], choices.enabled[1]);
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
    if (InsertKeyword(ctx, session, in))
        m_window.refresh();
}

} // namespace caldera

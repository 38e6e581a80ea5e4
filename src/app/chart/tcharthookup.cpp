/*
 * Wires the main window's two "Chart" actions and the "Chart" button of the "Data Table" dialog to
 * the chart dialogs. The constructor connects the actions and installs a default button handler,
 * which the destructor removes again. services() bundles the window's prompter, file chooser,
 * image catalog and the one capture window for each dialog. openChart gives TNewGrphDlg a callback
 * over entries(), so the entry list is built when the dialog asks for it. Both open methods emit
 * their signal before exec(), so a listener can reach the dialog while it runs.
 */
#include "chart/tcharthookup.h"

#include "chart/tcptfrm.h"
#include "chart/tdtchrtnewdlg.h"
#include "chart/tnewgrphdlg.h"
#include "datatable/newdtdlg.h"
#include "entry/analysis.h"
#include "entry/position.h"
#include "entry/record.h"
#include "main/exfeditor.h"
#include "main/mainfrm.h"

#include <QAction>

namespace caldera {

TChartHookup::TChartHookup(TMainFrm& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ChartHookup"));
    // The capture window is parented to the main window, and services() hands this same pointer to
    // every chart dialog.
    m_capture = new TCptFrm(&window);
    // The two actions differ only in the mode flag: "prcGraphic" charts the open entry documents
    // and "prcGraphicTrns" the TRANS document.
    for (const auto& [name, trans] : {std::pair{"prcGraphic", false}, std::pair{"prcGraphicTrns", true}}) {
        QAction* a = m_window.action(QString::fromLatin1(name));
        // The init-capture copies the flag, so each connection keeps its own value.
        connect(a, &QAction::triggered, this, [this, trans = trans] { openChart(trans); });
        a->setVisible(true);
    }
    // The "Chart" button of every "Data Table" dialog: the table as it is
    // being edited, with the texts of the subentry at the caret.
    TNewDtDlg::setDefaultButtonHandler(TNewDtDlg::Button::Chart, [this](TNewDtDlg& dlg) {
        openTableChart(&dlg, dlg.table(), caretSubent());
    });
}

// Clearing the handler keeps a "Data Table" dialog opened later from calling through the `this`
// that the handler captured.
TChartHookup::~TChartHookup() { TNewDtDlg::setDefaultButtonHandler(TNewDtDlg::Button::Chart, nullptr); }

ChartServices TChartHookup::services() const
{
    return {&m_window.prompter(), &m_window.fileChooser(), &m_window.settings().imageCatalog, m_capture};
}

ChartEntries TChartHookup::entries(bool trans) const
{
    ChartEntries out;
    if (!trans) {
        for (int k = 0; k < m_window.documentCount(); ++k) {
            const TextDocument& doc = m_window.editor(k)->document();
            ChartEntry e;
            // The slot at index k of the workspace is taken as the file of editor k, so editors
            // and slots must share their order.
            e.label = "ENTRY " + DocumentEntryNumber(doc);
            e.name = m_window.workspace().slot(k).fileName;
            e.document = &doc;
            e.subents = AnalyseEntry(doc, m_window.keywordLookup()).subents;
            out.entries.push_back(std::move(e));
        }
        out.active = m_window.activeIndex();
        return out;
    }
    // TRANS mode: the entry at the caret, or every entry when the caret is
    // outside them.
    if (!m_window.transOpen() || !m_window.transEditor())
        return out;
    const TextDocument& doc = m_window.transEditor()->document();
    TransAnalysis a = AnalyseTrans(doc, m_window.keywordLookup());
    // An entry whose endentryLine is negative (no end line found) reaches to the end of the
    // document. For example, with entries at 1–50 and 51–(-1), a caret at 60 matches the second
    // one.
    const int caret = doc.caretLine();
    for (TTransEntry& t : a.entries) {
        const bool atCaret = t.entryLine <= caret && (t.endentryLine < 0 || caret <= t.endentryLine);
        // When the caret entry is found, the entries gathered before it are dropped and the loop
        // stops after adding it, so only that entry is left. If no entry matches, all of them
        // stay.
        if (atCaret)
            out.entries.clear();
        ChartEntry e;
        e.label = "ENTRY " + t.entryNumber;
        // All entries share one document, so the name carries the entry's line, e.g. "TRANS|51".
        e.name = "TRANS|" + std::to_string(t.entryLine);
        e.document = &doc;
        e.subents = std::move(t.subents);
        out.entries.push_back(std::move(e));
        if (atCaret)
            break;
    }
    // The first entry is active, or -1 when the TRANS document has no entries.
    out.active = out.entries.empty() ? -1 : 0;
    return out;
}

std::optional<TSubent> TChartHookup::caretSubent() const
{
    const TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return std::nullopt;
    const std::vector<TSubent>& subents = m_window.analysis().subents;
    const Position p = QueryPosition(subents, doc->caretLine());
    // The index from QueryPosition is checked against the subentry list before use. A negative
    // index, one past the end or a NOSUBENT subentry all give no subentry.
    if (p.subentIndex < 0 || p.subentIndex >= static_cast<int>(subents.size()) ||
        subents[static_cast<size_t>(p.subentIndex)].noSubent)
        return std::nullopt;
    return subents[static_cast<size_t>(p.subentIndex)];
}

void TChartHookup::openChart(bool trans)
{
    // The provider is called again each time the dialog asks, so entries opened while the modal
    // chart runs are seen.
    TNewGrphDlg dlg([this, trans] { return entries(trans); }, services(), &m_window);
    emit chartOpened(&dlg);
    dlg.exec();
}

void TChartHookup::openTableChart(QWidget* parent, const DataTable& table, std::optional<TSubent> subent)
{
    // A null parent falls back to the main window.
    TDtChrtNewDlg dlg(table, std::move(subent), services(), parent ? parent : &m_window);
    emit tableChartOpened(&dlg);
    dlg.exec();
}

} // namespace caldera

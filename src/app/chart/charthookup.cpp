/*
 * Wires the chart dialogs into the main window. The constructor connects both "Chart" actions and
 * installs the "Chart" handler shared by every "Data Table" dialog; the destructor removes that
 * handler again. Each open builds a fresh ChartServices through services(), so the prompter,
 * chooser, image folder, capture window and entry path are those current at that moment. openChart
 * hands its dialog a callable over entries() instead of a fixed list, so the list is worked out
 * again each time the dialog calls it. Both dialogs run modally, just after a signal that lets
 * listeners reach them.
 */
#include "chart/charthookup.h"

#include "chart/screencaptureframe.h"
#include "chart/tablechartdialog.h"
#include "chart/datachartdialog.h"
#include "datatable/datatabledialog.h"
#include "entry/analysis.h"
#include "entry/position.h"
#include "entry/record.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"

#include <QAction>

namespace caldera {

ChartHookup::ChartHookup(MainWindow& window) : QObject(&window), m_window(window)
{
    setObjectName(QStringLiteral("ChartHookup"));
    m_capture = new ScreenCaptureFrame(&window);
    // The two actions differ only in the flag; the lambda keeps its own copy of it, so each action
    // still opens its own mode after the loop has ended.
    for (const auto& [name, trans] : {std::pair{"prcGraphic", false}, std::pair{"prcGraphicTrns", true}}) {
        QAction* a = m_window.action(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, trans = trans] { openChart(trans); });
        a->setVisible(true);
    }
    // The "Chart" button of every "Data Table" dialog: the table as it is
    // being edited, with the texts of the subentry at the caret.
    DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Chart, [this](DataTableDialog& dlg) {
        openTableChart(&dlg, dlg.table(), caretSubent(), &dlg);
    });
}

// Without this reset, "Data Table" dialogs opened after this object is destroyed would still call
// into it.
ChartHookup::~ChartHookup() { DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Chart, nullptr); }

ChartServices ChartHookup::services() const
{
    ChartServices s;
    s.prompter = &m_window.prompter();
    s.chooser = &m_window.fileChooser();
    s.imageCatalog = &m_window.settings().imageCatalog;
    s.capture = m_capture;
    s.dictionary = m_window.dictionary();
    // The figure belongs to the active entry, once it has a file of its own.
    const int active = m_window.activeIndex();
    // The active index is -1 when no document is active, so it is range-checked before any slot is
    // read.
    if (active >= 0 && active < m_window.documentCount()) {
        const OpenDocumentRecord& slot = m_window.workspace().slot(active);
        // A New document has no file of its own yet, so entryPath stays empty and no figure file
        // is placed beside it.
        if (slot.state != DocState::New)
            s.entryPath = slot.fileName;
    }
    return s;
}

ChartEntries ChartHookup::entries(bool trans) const
{
    ChartEntries out;
    // Normal mode gives one entry per open document, in workspace order, each analysed afresh;
    // active is the window's active index and may be -1.
    if (!trans) {
        for (int k = 0; k < m_window.documentCount(); ++k) {
            const TextDocument& doc = m_window.editor(k)->document();
            ChartEntry e;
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
    const int caret = doc.caretLine();
    for (TransEntry& t : a.entries) {
        // A TRANS entry holds the caret when the caret lies on or after its ENTRY line and, unless
        // it has no ENDENTRY (-1), on or before that line.
        const bool atCaret = t.entryLine <= caret && (t.endentryLine < 0 || caret <= t.endentryLine);
        if (atCaret)
            out.entries.clear();
        ChartEntry e;
        e.label = "ENTRY " + t.entryNumber;
        // Every TRANS entry shares one document, so its ENTRY line is what tells the names apart.
        e.name = "TRANS|" + std::to_string(t.entryLine);
        e.document = &doc;
        e.subents = std::move(t.subents);
        out.entries.push_back(std::move(e));
        if (atCaret)
            break;
    }
    // The first entry is active, or -1 when the analysis found none.
    out.active = out.entries.empty() ? -1 : 0;
    return out;
}

std::optional<SubentStructure> ChartHookup::caretSubent() const
{
    const TextDocument* doc = m_window.activeDocument();
    if (!doc)
        return std::nullopt;
    const std::vector<SubentStructure>& subents = m_window.analysis().subents;
    const Position p = QueryPosition(subents, doc->caretLine());
    // No subentry is returned when the caret lies outside all of them or on a NOSUBENT.
    if (p.subentIndex < 0 || p.subentIndex >= static_cast<int>(subents.size()) ||
        subents[static_cast<size_t>(p.subentIndex)].noSubent)
        return std::nullopt;
    return subents[static_cast<size_t>(p.subentIndex)];
}

void ChartHookup::openChart(bool trans)
{
    // The dialog can call back for entries while it runs; it lives only as long as exec().
    DataChartDialog dlg([this, trans] { return entries(trans); }, services(), &m_window);
    emit chartOpened(&dlg);
    dlg.exec();
}

void ChartHookup::openTableChart(QWidget* parent, const DataTable& table, std::optional<SubentStructure> subent,
                                  DataTableDialog* editor)
{
    ChartServices s = services();
    // Only with an editor does "To Data Table" have a table to write to; otherwise table stays
    // null and tableChanged stays empty.
    if (editor) {
        // "To Data Table" writes into the table of the dialog the chart came from.
        s.table = &editor->table();
        s.tableChanged = [editor] { editor->tableChanged(); };
    }
    // With no parent given, the dialog is centred on the main window.
    TableChartDialog dlg(table, std::move(subent), s, parent ? parent : &m_window);
    emit tableChartOpened(&dlg);
    dlg.exec();
}

} // namespace caldera

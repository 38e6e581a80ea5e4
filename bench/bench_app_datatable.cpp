// The "Data Table" dialog on the 13,040-row DATA section of 13735.x4
// (subentry 002): opening it, reading every cell through the grid's model,
// scrolling the grid from top to bottom, editing a cell and writing the
// section back into the entry's editor.
#include "datatable/datatable.h"
#include "datatable/datatablehookup.h"
#include "datatable/datatablemodel.h"
#include "datatable/datatableframe.h"
#include "datatable/datatabledialog.h"
#include "datatable/sectioninput.h"
#include "entry/prompter.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"

#include <QApplication>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QString kEntry = QStringLiteral(CALDERA_EXFOR_DIR "/entries/13735.x4");
constexpr int kDataLine = 31;    // DATA record of subentry 002
constexpr int kEnddataLine = 13074;

struct Fixture {
    QTemporaryDir config;
    caldera::SilentPrompter prompter;
    caldera::MainWindow* window = nullptr;
    caldera::DataTableHookup* tables = nullptr;
    std::vector<std::string> section;

    Fixture()
    {
        qputenv("CALDERA_CONFIG_DIR", config.path().toLocal8Bit());
        window = new caldera::MainWindow;
        window->setPrompter(&prompter);
        window->settings().mainWindowMaximized = false;
        tables = new caldera::DataTableHookup(*window);
        window->show();
        window->openFiles({kEntry});
        const caldera::TextDocument& doc = window->activeEditor()->document();
        for (int L = kDataLine; L <= kEnddataLine; ++L)
            section.emplace_back(doc.line(L));
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

// Open: the table read from the section as EDIT hands it over, the dialog
// built, the grid filled and shown.
void BM_OpenDataTable(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        caldera::DataTableDialog dlg(f.tables->services());
        (void)caldera::TableFromSectionLines(dlg.table(), "DATA", f.section, f.prompter);
        dlg.setEditing(true);
        dlg.tableFrame()->reload();
        dlg.show();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(dlg.table().dataRowCount());
        state.PauseTiming();
        dlg.table().setModified(false);
        dlg.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenDataTable)->Unit(benchmark::kMillisecond);

// Every cell of the table read through the model, as a view asks for it.
void BM_ModelReadAllCells(benchmark::State& state)
{
    Fixture& f = fixture();
    caldera::DataTableDialog dlg(f.tables->services());
    (void)caldera::TableFromSectionLines(dlg.table(), "DATA", f.section, f.prompter);
    dlg.tableFrame()->reload();
    QAbstractItemModel* m = dlg.tableFrame()->grid()->model();
    for (auto _ : state) {
        qsizetype chars = 0;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                chars += m->index(r, c).data(Qt::DisplayRole).toString().size();
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * m->rowCount() * m->columnCount());
}
BENCHMARK(BM_ModelReadAllCells)->Unit(benchmark::kMillisecond);

// The shown grid scrolled from the first to the last row, a page at a time,
// each page painted.
void BM_ScrollGrid(benchmark::State& state)
{
    Fixture& f = fixture();
    caldera::DataTableDialog dlg(f.tables->services());
    (void)caldera::TableFromSectionLines(dlg.table(), "DATA", f.section, f.prompter);
    dlg.tableFrame()->reload();
    dlg.show();
    QCoreApplication::processEvents();
    QTableView* grid = dlg.tableFrame()->grid();
    QScrollBar* bar = grid->verticalScrollBar();
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (int v = bar->minimum(); v <= bar->maximum(); v += bar->pageStep()) {
            bar->setValue(v);
            grid->viewport()->repaint();
            ++pages;
        }
        bar->setValue(bar->minimum());
    }
    state.counters["pages"] = pages;
    dlg.hide();
}
BENCHMARK(BM_ScrollGrid)->Unit(benchmark::kMillisecond);

// One cell edited in place: the undo copy of the whole table is taken.
void BM_EditCell(benchmark::State& state)
{
    Fixture& f = fixture();
    caldera::DataTableDialog dlg(f.tables->services());
    (void)caldera::TableFromSectionLines(dlg.table(), "DATA", f.section, f.prompter);
    dlg.tableFrame()->reload();
    QAbstractItemModel* m = dlg.tableFrame()->grid()->model();
    int k = 0;
    for (auto _ : state) {
        const QModelIndex i = m->index((k * 7919) % m->rowCount(), 1);
        m->setData(i, QString::number(++k) + QStringLiteral(".5"), Qt::EditRole);
    }
    dlg.table().setModified(false);
}
BENCHMARK(BM_EditCell)->Unit(benchmark::kMicrosecond);

// Save: the section's records built and put in place of the old section in
// the editor, as EDIT does (one undo step).
void BM_SaveDataTable(benchmark::State& state)
{
    Fixture& f = fixture();
    caldera::DataTable table;
    (void)caldera::TableFromSectionLines(table, "DATA", f.section, f.prompter);
    caldera::TextDocument& doc = f.window->activeEditor()->document();
    for (auto _ : state) {
        const std::vector<std::string> records = caldera::EditedDataRecords(table, f.section);
        {
            caldera::UndoStep step(doc);
            doc.replaceLines(kDataLine, kEnddataLine - kDataLine + 1, records);
        }
        benchmark::DoNotOptimize(doc.lineCount());
        state.PauseTiming();
        doc.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveDataTable)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

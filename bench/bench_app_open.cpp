// Opening a large entry in the main window: read, load into the editor,
// analyse, complete END records, analyse again, build and show the tree.
#include "entry/structuretree.h"
#include "entry/textfile.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "testwindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const QString kLarge = QStringLiteral(CALDERA_EXFOR_DIR "/large/23327.x4");

caldera::MainWindow& window()
{
    static QTemporaryDir config;
    static caldera::MainWindow* w = [] {
        qputenv("CALDERA_CONFIG_DIR", config.path().toLocal8Bit());
        auto* frm = new caldera::MainWindow;
        frm->settings().mainWindowMaximized = false;
        frm->show();
        return frm;
    }();
    return *w;
}

void closeAll(caldera::MainWindow& w)
{
    caldera::test::discardDocuments(w);
}

// Open: the whole road from the file to the shown tree.
void BM_OpenLargeEntry(benchmark::State& state)
{
    auto& w = window();
    for (auto _ : state) {
        w.openFiles({kLarge});
        benchmark::DoNotOptimize(w.entryTree()->tree().size());
        state.PauseTiming();
        closeAll(w);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLargeEntry)->Unit(benchmark::kMillisecond);

// Rebuilding the tree of the open document (as after every line-count change).
void BM_RebuildTree(benchmark::State& state)
{
    auto& w = window();
    w.openFiles({kLarge});
    for (auto _ : state) {
        w.buildTree();
        benchmark::DoNotOptimize(w.entryTree()->tree().size());
    }
    state.counters["nodes"] = w.entryTree()->tree().size();
    closeAll(w);
}
BENCHMARK(BM_RebuildTree)->Unit(benchmark::kMillisecond);

// The full refresh: analysis and tree, caret kept.
void BM_Refresh(benchmark::State& state)
{
    auto& w = window();
    w.openFiles({kLarge});
    for (auto _ : state)
        w.refresh();
    closeAll(w);
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond);

// Typing one character on the last line: no analysis, only the status line.
void BM_TypeOnLastLine(benchmark::State& state)
{
    auto& w = window();
    w.openFiles({kLarge});
    caldera::ExforEditor* ed = w.activeEditor();
    ed->document().setCaret(ed->document().lineCount(), 1);
    const int before = w.analysisCount();
    for (auto _ : state) {
        QTest::keyClick(ed, Qt::Key_X);
        QCoreApplication::processEvents();
    }
    state.counters["analyses"] = w.analysisCount() - before;
    closeAll(w);
}
BENCHMARK(BM_TypeOnLastLine)->Unit(benchmark::kMicrosecond);

// The editor alone with a small (0) and the large (1) entry: what typing costs
// the editor control itself, for comparison.
void BM_TypeInBareEditor(benchmark::State& state)
{
    std::string bytes, error;
    (void)caldera::ReadTextFile(state.range(0) ? kLarge.toStdString() : std::string(CALDERA_EXFOR_DIR "/entries/10319.x4"), bytes, error);
    caldera::ExforEditor ed;
    ed.resize(800, 600);
    ed.show();
    ed.loadText(bytes);
    ed.document().setCaret(ed.document().lineCount(), 1);
    for (auto _ : state) {
        QTest::keyClick(&ed, Qt::Key_X);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_TypeInBareEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);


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

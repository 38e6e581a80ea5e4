// Colouring and live checking in the window on the large entry (38,299
// records): opening it and typing on its last line with both on (1) and off (0),
// and typing while a check of the whole entry runs on the checker's thread.
#include "live/exforlexer.h"
#include "live/livehookup.h"
#include "main/exforeditor.h"
#include "main/mainwindow.h"
#include "main/structuretreeview.h"
#include "testwindow.h"
#include "tools/toolshookup.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

const QString kLarge = QStringLiteral(CALDERA_EXFOR_DIR "/large/23327.x4");

struct Window {
    caldera::MainWindow* frame = nullptr;
    caldera::LiveHookup* live = nullptr;
};

Window& window()
{
    static QTemporaryDir config;
    static Window w = [] {
        qputenv("CALDERA_CONFIG_DIR", config.path().toLocal8Bit());
        Window made;
        made.frame = new caldera::MainWindow;
        made.frame->settings().mainWindowMaximized = false;
        auto* tools = new caldera::ToolsHookup(*made.frame);
        made.live = new caldera::LiveHookup(*made.frame, tools->entryResults());
        made.frame->show();
        return made;
    }();
    return w;
}

void setBoth(Window& w, bool on)
{
    w.frame->settings().colourRecords = on;
    w.frame->settings().liveCheck = on;
    w.live->applySettings();
}

void closeAll(caldera::MainWindow& w)
{
    caldera::test::discardDocuments(w);
}

void BM_OpenLarge(benchmark::State& state)
{
    auto& w = window();
    setBoth(w, state.range(0) != 0);
    for (auto _ : state) {
        w.frame->openFiles({kLarge});
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(w.frame->entryTree()->tree().size());
        state.PauseTiming();
        closeAll(*w.frame);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenLarge)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One keystroke on the last line and the repaint it causes.
void BM_TypeOnLastLine(benchmark::State& state)
{
    auto& w = window();
    setBoth(w, state.range(0) != 0);
    w.frame->openFiles({kLarge});
    caldera::ExforEditor* ed = w.frame->activeEditor();
    ed->document().setCaret(ed->document().lineCount(), 1);
    QCoreApplication::processEvents();
    caldera::ExforLexer* lexer = w.live->lexer(ed);
    const long long styledBefore = lexer ? lexer->styledLines() : 0;
    for (auto _ : state) {
        QTest::keyClick(ed, Qt::Key_X);
        QCoreApplication::processEvents();
    }
    if (lexer)
        state.counters["lines coloured/key"] =
            static_cast<double>(lexer->styledLines() - styledBefore) / static_cast<double>(state.iterations());
    closeAll(*w.frame);
}
BENCHMARK(BM_TypeOnLastLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Typing while the checker works: each keystroke first hands a new copy of
// the text to the checker (what a pause does), so checks run all the time.
void BM_TypeWhileChecking(benchmark::State& state)
{
    auto& w = window();
    setBoth(w, true);
    w.frame->openFiles({kLarge});
    caldera::ExforEditor* ed = w.frame->activeEditor();
    ed->document().setCaret(ed->document().lineCount(), 1);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        w.live->checkNow();
        QTest::keyClick(ed, Qt::Key_X);
        QCoreApplication::processEvents();
    }
    closeAll(*w.frame);
}
BENCHMARK(BM_TypeWhileChecking)->Unit(benchmark::kMicrosecond);

// From handing in the text to the findings shown, on the whole large entry.
void BM_LiveCheckRoundTrip(benchmark::State& state)
{
    auto& w = window();
    setBoth(w, true);
    w.frame->openFiles({kLarge});
    caldera::ExforEditor* ed = w.frame->activeEditor();
    QSignalSpy applied(w.live, &caldera::LiveHookup::resultApplied);
    applied.wait(20000); // the first check also loads the dictionary
    for (auto _ : state) {
        w.live->checkNow();
        if (!applied.wait(20000)) {
            state.SkipWithError("no result");
            break;
        }
    }
    state.counters["findings"] = static_cast<double>(w.live->findings(ed).size());
    closeAll(*w.frame);
}
BENCHMARK(BM_LiveCheckRoundTrip)->Unit(benchmark::kMillisecond);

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

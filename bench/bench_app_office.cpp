// Importing a 10,000-row x 8-column workbook into a new table: the package
// opened, the sheet list, the sheet's XML with its shared strings, every value
// stored in the table.
#include "datatable/datatable.h"
#include "datatable/tableimport.h"
#include "entry/prompter.h"
#include "office/officeservice.h"
#include "office/qtofficefiles.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace caldera;

const std::string& workbook()
{
    // Static, so the temporary directory and the workbook in it last until the program ends. The
    // workbook is written only once.
    static QTemporaryDir dir;
    static const std::string path = [] {
        const std::string p = dir.filePath(QStringLiteral("big.xlsx")).toStdString();
        TextTable cells;
        // 10,002 rows: two heading rows followed by 10,000 data rows.
        cells.rows.reserve(10002);
        cells.rows.push_back({"EN", "DATA", "ERR-S", "ERR-SYS", "ANG", "E-LVL", "MISC", "FLAG"});
        cells.rows.push_back({"MEV", "MB", "MB", "PER-CENT", "ADEG", "MEV", "NO-DIM", "NO-DIM"});
        for (int r = 0; r < 10000; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < 8; ++c)
                row.push_back(std::to_string(r * 1.0e-3 + c * 1.25 + 0.0625));
            cells.rows.push_back(std::move(row));
        }
        QtOfficeFiles files;
        std::string error;
        // qFatal ends the program if the workbook cannot be written.
        if (!files.writeWorkbook(p, "Sheet 1", cells, error))
            qFatal("%s", error.c_str());
        return p;
    }();
    return path;
}

void BM_ImportWorkbook10000x8(benchmark::State& state)
{
    const std::string& path = workbook();
    QtOfficeFiles files;
    NullOpener opener;
    SilentPrompter prompter;
    OfficeService office(files, opener, prompter);
    ImportSettings s;
    s.format = TableFileFormat::Excel;
    s.fileName = path;
    s.sheet = "Sheet 1";
    // Starting at row 3 skips the two heading rows, so exactly 10,000 data rows are expected.
    s.startRow = 3;
    // This correction handler always returns no value for any request.
    const CorrectionDialog none = [](const CorrectionRequest&) { return std::optional<std::string>(); };
    for (auto _ : state) {
        DataTable t;
        // Every iteration imports into a fresh table and checks the row and column counts. Any
        // mismatch or failure marks the run as skipped.
        if (!ImportTable(t, s, office, none, prompter) || t.dataRowCount() != 10000 || t.columnCount() != 8)
            state.SkipWithError("import failed");
        // Reading one cell keeps the import result from being optimised away.
        benchmark::DoNotOptimize(t.cell(8, 10001));
    }
}
BENCHMARK(BM_ImportWorkbook10000x8)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv)
{
    // A plain QCoreApplication is enough here because no widget is created.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

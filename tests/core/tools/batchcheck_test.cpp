/*
 * Exercises the batch checker from file selection to summary table. CollectCheckInputs turns
 * folders and single files into a sorted list of inputs with relative names, and it reports paths
 * it cannot read. RunBatchCheck checks each input and writes a result file per input. It also
 * builds summary rows, and FormatCheckSummary prints them as a table. Fixtures are written into a
 * temporary folder through writeFile and entry(). One test runs the same inputs with 1, 3 and 8
 * jobs and expects byte-identical results and summaries.
 */
#include "tools/batchcheck.h"

#include "entry/clock.h"
#include "entry/textfile.h"

#include "backupdictionary.h"
#include "samplefiles.h"
#include "tempfolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace caldera;
using test::readFile;
namespace fs = std::filesystem;

namespace {

const fs::path kExfor(CALDERA_EXFOR_DIR);

// Missing parent folders are created first so fixtures can sit at any depth. On a failed write the
// ASSERT returns only from this helper, so the calling test goes on but is already marked failed.
void writeFile(const fs::path& p, const std::string& text)
{
    fs::create_directories(p.parent_path());
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(p.string(), text, error)) << error;
}

// A small entry with one subentry; `extra` goes into its BIB section.
std::string entry(const std::string& accession, const std::string& extra = {})
{
    // With an empty `extra` this gives eight records. `extra` is spliced between TITLE and ENDBIB,
    // so it must end in its own newline. No TRANS label is written, so every file built here draws
    // that finding.
    return "ENTRY            " + accession + "   20200101\n"
           "SUBENT        " + accession + "001   20200101\n"
           "BIB                  1          1\n"
           "TITLE      A title\n" + extra +
           "ENDBIB               1\n"
           "NOCOMMON\n"
           "ENDSUBENT            3\n"
           "ENDENTRY             1\n";
}

// Takes the first row whose message matches exactly, or nullptr when there is none, so callers
// ASSERT before dereferencing. The pointer is only valid while `rows` is left unchanged.
const CheckSummaryRow* rowOf(const std::vector<CheckSummaryRow>& rows, const std::string& message)
{
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.message == message; });
    return it == rows.end() ? nullptr : &*it;
}

} // namespace

TEST(BatchCheck, TakesEntryAndTransFilesByName)
{
    // Per this table, .x4 and .exf match only in all-lower or all-upper case ("a.Exf" and
    // "22399.X4" are refused). PRELIM. and TRANS. need the exact prefix followed by a non-empty
    // suffix. A result file such as "22399.x4.err" or a bare ".x4" is never taken.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"22399.x4", true},     {"a.exf", true},        {"A.EXF", true},        {"PRELIM.1470", true},
        {"prelim.1470", true},  {"TRANS.E123", true},   {"trans.1470", true},   {"22399.x4.err", false},
        {"22399.X4", false},    {"a.Exf", false},       {"notes.txt", false},   {"TRANS", false},
        {"TRANS.", false},      {"TRANSX.1470", false}, {"PRELIM.1470.err", false}, {".x4", false},
    };
    for (const auto& [name, taken] : cases)
        EXPECT_EQ(IsCheckInputName(name), taken) << name;
}

TEST(BatchCheck, CollectsFoldersRecursivelyInNameOrderAndNamesWhatCannotBeRead)
{
    test::TempFolder tmp("batch");
    const fs::path lib = tmp.path() / "lib";
    // Inputs sit at different depths. The notes file and the .err result in folder c must be
    // skipped by name.
    writeFile(lib / "b" / "20002.x4", entry("20002"));
    writeFile(lib / "a" / "deep" / "20001.exf", entry("20001"));
    writeFile(lib / "c" / "PRELIM.1470", entry("20003"));
    writeFile(lib / "c" / "notes.txt", "x\n");
    writeFile(lib / "c" / "20003.x4.err", "x\n");
    writeFile(tmp.path() / "single.x4", entry("20004"));

    std::vector<std::string> unreadable;
    // A folder, a single file and a path that does not exist are mixed. Only the last one ends up
    // in `unreadable`.
    const auto inputs = CollectCheckInputs(
        {lib.string(), tmp.file("single.x4"), tmp.file("missing.x4")}, unreadable);
    std::vector<std::string> relative;
    for (const auto& in : inputs)
        relative.push_back(in.relative);
    // Names are relative to the folder they were found under, and a file given directly keeps just
    // its own name. Sorting puts "a/deep/..." before "b/..." before "c/...".
    EXPECT_EQ(relative, (std::vector<std::string>{"a/deep/20001.exf", "b/20002.x4", "c/PRELIM.1470", "single.x4"}));
    EXPECT_EQ(inputs[1].path, (lib / "b" / "20002.x4").string());
    ASSERT_EQ(unreadable.size(), 1u);
    EXPECT_NE(unreadable[0].find("missing.x4"), std::string::npos);

    // With no output folder the result sits beside its input with ".err" appended. With one, the
    // input's relative path is rebuilt under it.
    EXPECT_EQ(CheckResultPath(inputs[0], ""), inputs[0].path + ".err");
    EXPECT_EQ(CheckResultPath(inputs[0], "/out"), "/out/a/deep/20001.exf.err");
    EXPECT_EQ(CheckResultPath(inputs[3], "/out"), "/out/single.x4.err");
}

// The summary counts findings and entries over all files; "first" follows the
// input order and the record order, whichever job finished first; any number
// of jobs writes the same results.
TEST(BatchCheck, SummaryAndResultsDoNotDependOnTheJobs)
{
    // Fixing the clock keeps any date written into the results equal across the three runs
    // compared at the end.
    const ScopedClock clock({2026, 12, 13});
    test::TempFolder tmp("batch");
    const fs::path lib = tmp.path() / "lib";
    // 30003 carries an unknown keyword twice, 30001 once (after the title);
    // every file lacks the TRANS label.
    writeFile(lib / "1" / "30003.x4", entry("30003", "XYZKEY     one\nXYZKEY2    two\n"));
    writeFile(lib / "2" / "30001.x4", entry("30001", "XYZKEY     one\n"));
    writeFile(lib / "3" / "30002.x4", entry("30002"));
    std::vector<std::string> unreadable;
    // Folders 1, 2 and 3 set the input order to 30003, 30001, 30002, not the accession numbers.
    const auto inputs = CollectCheckInputs({lib.string()}, unreadable);
    ASSERT_EQ(inputs.size(), 3u);

    std::vector<std::vector<std::string>> results;
    std::vector<std::string> summaries;
    // Eight jobs is more than there are files. Even then the results must match the single-job
    // run.
    for (unsigned jobs : {1u, 3u, 8u}) {
        BatchCheckOptions options;
        options.dict = &test::BackupDictionary();
        options.jobs = jobs;
        options.outputDir = tmp.file("out" + std::to_string(jobs));
        size_t lastDone = 0, calls = 0;
        // Progress may be reported out of step with the jobs, but `done` must never go back,
        // `total` is always 3, and the last call reports 3.
        options.progress = [&](size_t done, size_t total) {
            EXPECT_EQ(total, 3u);
            EXPECT_GE(done, lastDone);
            lastDone = done;
            ++calls;
        };
        const auto result = RunBatchCheck(inputs, options);
        EXPECT_EQ(lastDone, 3u);
        EXPECT_GE(calls, 1u);
        EXPECT_TRUE(result.syncProblem.empty()) << result.syncProblem;
        ASSERT_EQ(result.files.size(), 3u);
        std::vector<std::string> texts;
        for (const auto& f : result.files) {
            EXPECT_TRUE(f.problem.empty()) << f.problem;
            EXPECT_GT(f.errors, 0);
            texts.push_back(readFile(f.resultPath));
        }
        results.push_back(texts);
        summaries.push_back(FormatCheckSummary(result.summary));

        const CheckSummaryRow* trans = rowOf(result.summary, "Label invalid or missing: TRANS");
        ASSERT_NE(trans, nullptr) << summaries.back();
        // Each of the three files misses the label once, giving 3 findings in 3 entries. The first
        // finding is at record 1 of the first input.
        EXPECT_EQ(trans->findings, 3u);
        EXPECT_EQ(trans->entries, 3u);
        EXPECT_EQ(trans->firstRecord, inputs[0].path + ":1");
        // The checker pads its detail into a column; the table does not.
        EXPECT_NE(rowOf(result.summary, "Missing keyword AUTHOR"), nullptr) << summaries.back();

        // The unknown keyword: three findings in two entries, first in 30003's
        // (the first input) at its fifth record.
        const auto unknown = std::find_if(result.summary.begin(), result.summary.end(), [](const auto& r) {
            // This row is found by its counts rather than its message: XYZKEY and XYZKEY2 in 30003
            // plus XYZKEY in 30001 make 3 findings in 2 entries. Record 5 follows ENTRY, SUBENT,
            // BIB and TITLE.
            return r.findings == 3 && r.entries == 2;
        });
        ASSERT_NE(unknown, result.summary.end()) << summaries.back();
        EXPECT_EQ(unknown->firstEntry, "30003");
        EXPECT_EQ(unknown->firstRecord, inputs[0].path + ":5");
        // Rows come out ordered by findings, largest first, with ties in any order.
        for (size_t k = 1; k < result.summary.size(); ++k)
            EXPECT_GE(result.summary[k - 1].findings, result.summary[k].findings);
    }
    EXPECT_EQ(results[1], results[0]);
    EXPECT_EQ(results[2], results[0]);
    EXPECT_EQ(summaries[1], summaries[0]);
    EXPECT_EQ(summaries[2], summaries[0]);
}

TEST(BatchCheck, AFileNotReadOrNotWrittenIsNamedAndTheOthersAreChecked)
{
    test::TempFolder tmp("batch");
    writeFile(tmp.path() / "in" / "40001.x4", entry("40001"));
    writeFile(tmp.path() / "in" / "40002.x4", entry("40002"));
    // The result of 40002 cannot be written: a folder stands where its file would go.
    fs::create_directories(tmp.path() / "out" / "40002.x4.err" / "x");
    // Inputs are given directly as path and relative name. The middle one does not exist, so it
    // must fail on reading, not stop the batch.
    const std::vector<CheckInput> inputs = {{tmp.file("in/40001.x4"), "40001.x4"},
                                            {tmp.file("in/nothing.x4"), "nothing.x4"},
                                            {tmp.file("in/40002.x4"), "40002.x4"}};
    BatchCheckOptions options;
    options.jobs = 2;
    options.outputDir = tmp.file("out");
    const auto result = RunBatchCheck(inputs, options);
    ASSERT_EQ(result.files.size(), 3u);
    EXPECT_TRUE(result.files[0].problem.empty());
    EXPECT_TRUE(fs::is_regular_file(tmp.path() / "out" / "40001.x4.err"));
    EXPECT_NE(result.files[1].problem.find("cannot read"), std::string::npos) << result.files[1].problem;
    EXPECT_NE(result.files[1].problem.find("nothing.x4"), std::string::npos);
    EXPECT_NE(result.files[2].problem.find("cannot write"), std::string::npos) << result.files[2].problem;
}

TEST(BatchCheck, SummaryTableIsTabSeparatedWithAHeading)
{
    // Fields in order: message, severity, findings, entries, first entry, first record.
    std::vector<CheckSummaryRow> rows = {
        {"Missing keyword TITLE", Severity::Error, 4, 2, "12345", "lib/a.x4:7"},
        {"Date out of range", Severity::Warning, 1, 1, "", "b.x4:end"},
    };
    // An empty first entry still keeps its column, which shows up as two tabs in a row.
    EXPECT_EQ(FormatCheckSummary(rows),
              "message\tseverity\tfindings\tentries\tfirst entry\trecord\n"
              "Missing keyword TITLE\terror\t4\t2\t12345\tlib/a.x4:7\n"
              "Date out of range\twarning\t1\t1\t\tb.x4:end\n");
    // With a limit of 1 the heading stays and only the first row follows it.
    EXPECT_EQ(FormatCheckSummary(rows, 1), "message\tseverity\tfindings\tentries\tfirst entry\trecord\n"
                                           "Missing keyword TITLE\terror\t4\t2\t12345\tlib/a.x4:7\n");
}

// caldera-tools check: checks entry and TRANS files, folders searched
// recursively, and writes each file's findings as FILE.err.
#include "clockenv.h"
#include "command.h"
#include "tooldictionary.h"

#include "entry/textfile.h"
#include "tools/batchcheck.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <map>
#include <thread>
#include <unistd.h>

namespace {

const char* const kName = "check";

// Accepts 1 to 4 digits whose value is above zero: "8" gives 8, while "0", "", "-2" and "12345"
// are refused. The length limit keeps stoul far from overflow.
bool parseJobs(const std::string& text, unsigned& jobs)
{
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    jobs = static_cast<unsigned>(std::stoul(text));
    return jobs > 0;
}

// Rounds to the nearest whole second and shows minutes:seconds; for example, 125.6 becomes 126,
// shown as 2:06.
std::string clockText(double seconds)
{
    const long s = static_cast<long>(seconds + 0.5);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld:%02ld", s / 60, s % 60);
    return buf;
}

// "files done/total, rate, time left" on one line that rewrites itself.
class ProgressLine {
public:
    ProgressLine() : m_start(std::chrono::steady_clock::now()) {}

    void show(std::size_t done, std::size_t total)
    {
        const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
        // The rate is files per elapsed second, and the time left is the remaining count divided
        // by that rate. For example, 30 of 100 files done in 10 s gives 3 files/s and 70/3 ≈ 23.3
        // s, shown as 0:23.
        const double rate = elapsed > 0 ? static_cast<double>(done) / elapsed : 0;
        std::string line = std::to_string(done) + "/" + std::to_string(total) + " files";
        char buf[64];
        std::snprintf(buf, sizeof buf, ", %.0f files/s", rate);
        line += buf;
        if (rate > 0 && done < total)
            line += ", " + clockText(static_cast<double>(total - done) / rate) + " left";
        // Blanks over the end of a longer line shown before.
        const std::size_t width = line.size();
        if (width < m_width)
            line.append(m_width - width, ' ');
        // The unpadded width is remembered so the next call pads exactly over what this line left
        // behind.
        m_width = width;
        // The carriage return goes back to the start of the line, so each call overwrites the one
        // before.
        std::cerr << "\r" << line << std::flush;
    }
    void finish() const { std::cerr << "\n"; }

private:
    std::chrono::steady_clock::time_point m_start;
    std::size_t m_width = 0;
};

// Two inputs must not share a result file, or one result would be lost.
bool resultsDistinct(const std::vector<caldera::CheckInput>& inputs, const std::string& outputDir)
{
    // Maps each result path to the first input that claims it. A later, different input with the
    // same result path is reported, and every clash is listed before false is returned.
    std::map<std::string, const std::string*> seen;
    bool ok = true;
    for (const auto& in : inputs) {
        const auto [at, added] = seen.try_emplace(caldera::CheckResultPath(in, outputDir), &in.path);
        if (!added && *at->second != in.path) {
            std::cerr << "caldera-tools check: " << *at->second << " and " << in.path << " would both write "
                      << at->first << "\n";
            ok = false;
        }
    }
    return ok;
}

int check(const caldera::cli::Arguments& args)
{
    const auto& command = caldera::cli::CommandNamed(kName);
    if (args.operands.empty())
        return caldera::cli::RefuseUsage(command, "no file or folder given");
    // hardware_concurrency may return 0, hence the minimum of one job.
    unsigned jobs = std::max(1u, std::thread::hardware_concurrency());
    if (args.has("--jobs") && !parseJobs(args.value("--jobs"), jobs))
        return caldera::cli::RefuseUsage(command, "--jobs takes a number from 1 up, not '" + args.value("--jobs") + "'");
    if (args.has("--output-dir") && args.value("--output-dir").empty())
        return caldera::cli::RefuseUsage(command, "--output-dir needs a folder");
    if (args.has("--summary") && args.value("--summary").empty())
        return caldera::cli::RefuseUsage(command, "--summary needs a file name");
    if (!caldera::cli::InstallClockFromEnvironment())
        return 2;

    std::vector<std::string> unreadable;
    auto inputs = caldera::CollectCheckInputs(args.operands, unreadable);
    for (const auto& u : unreadable)
        std::cerr << "caldera-tools check: cannot read " << u << "\n";
    // Duplicates (a file named beside its folder) are checked once.
    std::vector<caldera::CheckInput> unique;
    {
        std::map<std::string, bool> taken;
        for (auto& in : inputs) {
            // The key joins the result path and the input path with a newline, so an input seen
            // twice is kept once, while different inputs that share a result path both reach
            // resultsDistinct and are reported there.
            const auto key = caldera::CheckResultPath(in, args.value("--output-dir")) + '\n' + in.path;
            if (taken.emplace(key, true).second)
                unique.push_back(std::move(in));
        }
    }
    if (!resultsDistinct(unique, args.value("--output-dir")))
        return 2;

    // The dictionary is read once for all the files and shared by the jobs.
    const auto dict = caldera::cli::LoadToolDictionary(args.value("--dictionary"), kName);
    caldera::BatchCheckOptions options;
    options.dict = dict.get();
    options.jobs = jobs;
    options.outputDir = args.value("--output-dir");
    ProgressLine progress;
    // The progress line appears only when stderr is a terminal and more than one file is checked,
    // so redirected output and single-file runs get no carriage-return lines.
    const bool terminal = ::isatty(STDERR_FILENO) == 1 && unique.size() > 1;
    if (terminal)
        options.progress = [&progress](std::size_t done, std::size_t total) { progress.show(done, total); };
    const auto result = caldera::RunBatchCheck(unique, options);
    if (terminal)
        progress.finish();

    // result.files is read with the same index as unique. "failed" (exit 2) gathers unreadable
    // inputs, per-file problems, a sync problem and a summary that could not be written; "errors"
    // (exit 1) only records that some file had errors.
    bool failed = !unreadable.empty();
    bool errors = false;
    for (std::size_t k = 0; k < unique.size(); ++k) {
        const auto& f = result.files[k];
        if (!f.problem.empty()) {
            std::cerr << "caldera-tools check: " << f.problem << "\n";
            failed = true;
        }
        errors = errors || f.errors > 0;
    }
    if (!result.syncProblem.empty()) {
        std::cerr << "caldera-tools check: results not saved to disk: " << result.syncProblem << "\n";
        failed = true;
    }
    if (args.has("--summary")) {
        std::string error;
        if (!caldera::WriteFileAtomic(args.value("--summary"), caldera::FormatCheckSummary(result.summary), error)) {
            std::cerr << "caldera-tools check: cannot write " << error << "\n";
            failed = true;
        }
        // The summary file gets the full table, while the standard output gets the form limited by
        // 10, which the help text describes as the ten most frequent rows.
        std::cout << caldera::FormatCheckSummary(result.summary, 10);
    }
    if (failed)
        return 2;
    // Status 2 outranks 1, so a run with both failures and errors exits 2.
    return errors ? 1 : 0;
}

const caldera::cli::Registration reg(
    {kName, "check [OPTION...] PATH...", "check entry and TRANS files, write FILE.err for each",
     {caldera::cli::DictionaryOption(),
      {"--jobs", "N", "files checked at once (default: the number of cores)"},
      {"--output-dir", "DIR", "write each FILE.err under DIR at the file's path below its folder"},
      {"--summary", "FILE", "write a table of the messages and print its ten most frequent rows"}},
     check,
     "A folder is searched recursively for *.x4, *.exf, *.EXF, PRELIM.* and TRANS.* files.\n"
     "The summary is tab-separated: message, severity, findings, entries, first entry, record (FILE:RECORD).\n"
     "Exit status: 0 when no file has an error, 1 when some file has one, 2 on bad usage\n"
     "or when an input could not be read (it is named; the others are still checked)."});

} // namespace

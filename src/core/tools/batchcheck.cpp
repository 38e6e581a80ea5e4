/*
 * Gathers the files of a batch, checks each on worker threads, writes each report beside the input
 * or under an output folder, and merges per-file summaries into one table. CollectCheckInputs
 * fixes the input order. RunBatchCheck hands out indices through an atomic counter, and each
 * thread fills its own slot of `jobs`, so the merge afterwards runs in input order without locks.
 * Summary rows are keyed by tidied message and severity, and the first file to give a key supplies
 * its first entry and record. The folders holding the results are synced once at the end.
 */
#include "tools/batchcheck.h"

#include "entry/textfile.h"
#include "entry/transname.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <unordered_map>

namespace caldera {

namespace fs = std::filesystem;

namespace {

bool equalsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast to unsigned char keeps Latin-1 bytes from reaching toupper as negative
               // values.
               return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
           });
}

// Blanks (the checker pads messages into columns) run together, so that a
// message reads the same in the table wherever its detail starts.
std::string tidyMessage(std::string_view message)
{
    std::string out;
    for (char c : message) {
        const bool blank = c == ' ' || c == '\t';
        // Leading blanks and every blank after a blank are dropped, and tabs become spaces:
        // "Missing keyword     TITLE" becomes "Missing keyword TITLE".
        if (blank && (out.empty() || out.back() == ' '))
            continue;
        out.push_back(blank ? ' ' : c);
    }
    // At most one trailing blank can remain after the loop, and it is removed here.
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// The summary of one file, merged into the batch's in input order.
struct FileRow {
    std::string message;
    Severity severity = Severity::Error;
    std::size_t findings = 0;
    std::set<std::string> entries;
    int firstLine = INT_MAX; // a finding at the end of the file (line 0) comes last
    std::string firstEntry;
};

std::vector<FileRow> summariseFile(const CheckReport& report)
{
    // Keyed by message and severity, so one message given as both an error and a warning makes two
    // rows; map order sorts the rows by message, then severity.
    std::map<std::pair<std::string, Severity>, FileRow> rows;
    for (const auto& f : report.findings) {
        std::string message = tidyMessage(f.message);
        auto& row = rows[{message, f.severity}];
        // A new map row is default-constructed, so the first finding for a key fills in its
        // message and severity.
        if (row.findings == 0) {
            row.message = std::move(message);
            row.severity = f.severity;
        }
        ++row.findings;
        row.entries.insert(f.accession);
        const int line = f.line > 0 ? f.line : INT_MAX;
        // The findings == 1 test lets the first finding set firstEntry even when its line is
        // INT_MAX.
        if (row.findings == 1 || line < row.firstLine) {
            row.firstLine = line;
            row.firstEntry = f.accession;
        }
    }
    std::vector<FileRow> out;
    out.reserve(rows.size());
    for (auto& [key, row] : rows)
        out.push_back(std::move(row));
    return out;
}

struct Job {
    CheckedFile file;
    std::vector<FileRow> rows;
};

Job checkOne(const CheckInput& input, const BatchCheckOptions& options)
{
    Job job;
    job.file.resultPath = CheckResultPath(input, options.outputDir);
    std::string text, error;
    // On a read failure only resultPath and problem are set: no counts, no rows, no result file.
    if (!ReadTextFile(input.path, text, error)) {
        job.file.problem = "cannot read " + error;
        return job;
    }
    const CheckReport report = CheckExforText(text, options.dict);
    job.file.errors = report.errors();
    job.file.warnings = report.warnings();
    job.rows = summariseFile(report);
    const std::string name = fs::path(input.path).filename().string();
    const std::string result = FormatCheckReport(report, text, name);
    if (!options.outputDir.empty()) {
        // The error_code overload does not throw, and a folder that cannot be made is not reported
        // here.
        std::error_code ec;
        fs::create_directories(fs::path(job.file.resultPath).parent_path(), ec);
    }
    // A write failure sets problem but keeps the counts and rows. The deferred sync is completed
    // by SyncFileSystems in RunBatchCheck.
    if (!WriteFileAtomic(job.file.resultPath, result, error, {}, DiskSync::Deferred))
        job.file.problem = "cannot write " + error;
    return job;
}

std::string severityName(Severity s)
{
    return s == Severity::Error ? "error" : "warning";
}

} // namespace

bool IsCheckInputName(std::string_view fileName)
{
    const auto dot = fileName.rfind('.');
    // A name with no dot, or one whose only dot comes first (".x4"), is rejected.
    if (dot == std::string_view::npos || dot == 0)
        return false;
    const std::string_view ext = fileName.substr(dot + 1);
    // The x4 extension matches only in lowercase; exf and EXF both match, but "Exf" does not.
    if (ext == "x4" || ext == "exf" || ext == "EXF")
        return true;
    const std::string_view stem = fileName.substr(0, dot);
    // For exchange files the extension may be anything non-empty, and the stem must have no dot
    // and equal a kTransPrefixes entry, ignoring case. Example: "trans.1234" has stem "trans".
    if (ext.empty() || stem.find('.') != std::string_view::npos)
        return false;
    for (const char* prefix : kTransPrefixes) {
        if (equalsNoCase(stem, prefix))
            return true;
    }
    return false;
}

std::vector<CheckInput> CollectCheckInputs(const std::vector<std::string>& paths, std::vector<std::string>& unreadable)
{
    std::vector<CheckInput> out;
    for (const auto& path : paths) {
        std::error_code ec;
        // status follows links, and the error_code form returns an error instead of throwing.
        const auto status = fs::status(path, ec);
        if (ec || !fs::exists(status)) {
            unreadable.push_back(path + ": " + (ec ? ec.message() : std::string("no such file or folder")));
            continue;
        }
        if (!fs::is_directory(status)) {
            // A path that is not a folder is taken whatever its name, with its file name as
            // `relative`.
            out.push_back({path, fs::path(path).filename().string()});
            continue;
        }
        std::vector<CheckInput> found;
        fs::recursive_directory_iterator it(path, fs::directory_options::none, ec);
        if (ec) {
            unreadable.push_back(path + ": " + ec.message());
            continue;
        }
        // The loop advances with increment(ec) instead of ++, so an unreadable subfolder ends as a
        // message instead of an exception.
        for (const fs::recursive_directory_iterator end; it != end;) {
            std::error_code entryEc;
            // If is_regular_file fails it returns false, and that entry is skipped silently.
            const bool file = it->is_regular_file(entryEc);
            if (file && IsCheckInputName(it->path().filename().string()))
                found.push_back({it->path().string(), it->path().lexically_relative(path).string()});
            it.increment(ec);
            if (ec) {
                // A subfolder that cannot be opened is named and skipped.
                unreadable.push_back(it == end ? path + ": " + ec.message() : it->path().string() + ": " + ec.message());
                if (it == end)
                    break;
                // pop leaves the current folder level and resumes with the next entry of its
                // parent.
                it.pop(ec);
            }
        }
        // Sorting is per given folder; separately given paths keep their argument order.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.relative < b.relative; });
        out.insert(out.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    return out;
}

std::string CheckResultPath(const CheckInput& input, const std::string& outputDir)
{
    if (outputDir.empty())
        return input.path + ".err";
    return (fs::path(outputDir) / (input.relative + ".err")).string();
}

BatchCheckResult RunBatchCheck(const std::vector<CheckInput>& inputs, const BatchCheckOptions& options)
{
    const std::size_t total = inputs.size();
    std::vector<Job> jobs(total);
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex m;
    std::condition_variable finished;
    // The thread count is `jobs` clamped to [1, total], with a total of 0 treated as 1. Example:
    // jobs 8 with 3 inputs starts 3 threads; jobs 0 starts 1.
    unsigned running = std::max(1u, std::min<unsigned>(options.jobs, static_cast<unsigned>(std::max<std::size_t>(total, 1))));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < running; ++t) {
        threads.emplace_back([&] {
            // Each next++ hands an index to exactly one thread, and every thread stops once it
            // draws one past the end.
            for (std::size_t k = next++; k < total; k = next++) {
                jobs[k] = checkOne(inputs[k], options);
                ++done;
            }
            // running is changed under the mutex, so the waiting loop cannot miss the last
            // decrement between its test and its wait.
            const std::lock_guard lock(m);
            --running;
            finished.notify_one();
        });
    }
    {
        std::unique_lock lock(m);
        while (running > 0) {
            // The timeout wakes the caller every 200 ms to report progress even while no thread
            // finishes; the while test covers spurious wakeups.
            finished.wait_for(lock, std::chrono::milliseconds(200));
            if (options.progress && running > 0) {
                // The lock is released around the callback, so finishing threads are not held up
                // by a slow progress handler.
                lock.unlock();
                options.progress(done.load(), total);
                lock.lock();
            }
        }
    }
    for (auto& t : threads)
        t.join();
    if (options.progress)
        options.progress(total, total);

    BatchCheckResult result;
    result.files.reserve(total);
    std::unordered_map<std::string, std::size_t> index;
    std::set<std::string> folders;
    for (std::size_t k = 0; k < total; ++k) {
        auto& job = jobs[k];
        // Only written results are synced: the output folder itself, or else each result's parent
        // folder, deduplicated by the set.
        if (job.file.problem.empty())
            folders.insert(options.outputDir.empty() ? fs::path(job.file.resultPath).parent_path().string()
                                                     : options.outputDir);
        for (auto& row : job.rows) {
            const std::string key = row.message + '\t' + severityName(row.severity);
            // A new key gets the index the row is about to take in `summary`.
            auto [at, added] = index.try_emplace(key, result.summary.size());
            if (added) {
                CheckSummaryRow r;
                r.message = row.message;
                r.severity = row.severity;
                r.firstEntry = row.firstEntry;
                r.firstRecord = inputs[k].path + ":" + (row.firstLine == INT_MAX ? "end" : std::to_string(row.firstLine));
                result.summary.push_back(std::move(r));
            }
            auto& r = result.summary[at->second];
            r.findings += row.findings;
            // Entries are counted per file and summed, so an accession appearing in two files
            // counts twice.
            r.entries += row.entries.size();
        }
        result.files.push_back(std::move(job.file));
        job.rows.clear();
    }
    // Because message and severity form the merge key, this order is total: most findings first,
    // then message, then severity.
    std::stable_sort(result.summary.begin(), result.summary.end(), [](const auto& a, const auto& b) {
        if (a.findings != b.findings)
            return a.findings > b.findings;
        if (a.message != b.message)
            return a.message < b.message;
        return a.severity < b.severity;
    });
    std::string error;
    // A sync failure is recorded, and the per-file results are still returned.
    if (!SyncFileSystems(std::vector<std::string>(folders.begin(), folders.end()), error))
        result.syncProblem = error;
    return result;
}

std::string FormatCheckSummary(const std::vector<CheckSummaryRow>& rows, std::size_t limit)
{
    std::string out = "message\tseverity\tfindings\tentries\tfirst entry\trecord\n";
    // The default limit is the largest size_t, so it does not cap the table; limit 0 gives the
    // heading line alone.
    for (std::size_t k = 0; k < rows.size() && k < limit; ++k) {
        const auto& r = rows[k];
        out += r.message + '\t' + severityName(r.severity) + '\t' + std::to_string(r.findings) + '\t'
               + std::to_string(r.entries) + '\t' + r.firstEntry + '\t' + r.firstRecord + '\n';
    }
    return out;
}

} // namespace caldera

#pragma once

#include "tools/checkreport.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class CodeDictionary;

// Whether a file met in a folder is checked: an entry file (*.x4, *.exf,
// *.EXF) or an exchange file named PRELIM.xxxx or TRANS.xxxx (any case).
[[nodiscard]] bool IsCheckInputName(std::string_view fileName);

struct CheckInput {
    std::string path;     // the file as it is read
    std::string relative; // below the folder it was found in; the file name for a file given by itself
};

// The files of a batch: a folder is searched recursively (names sorted, so
// every run checks and reports in the same order), a file is taken as given.
// A path that cannot be read, or a folder that cannot be searched, is added to
// `unreadable` as "PATH: reason"; the rest are still collected.
[[nodiscard]] std::vector<CheckInput> CollectCheckInputs(const std::vector<std::string>& paths,
                                                         std::vector<std::string>& unreadable);

// Where the result of an input goes: beside it as PATH.err, or with an output
// folder at the input's relative path below it.
[[nodiscard]] std::string CheckResultPath(const CheckInput& input, const std::string& outputDir);

// One row of a batch summary: a message with its counts over all files.
struct CheckSummaryRow {
    std::string message; // blanks run together
    Severity severity = Severity::Error;
    std::size_t findings = 0;
    std::size_t entries = 0;  // entries (per file) with at least one such finding
    std::string firstEntry;   // accession of the first finding, in input and record order
    std::string firstRecord;  // "PATH:RECORD" of that finding
};

struct CheckedFile {
    std::string problem; // empty when checked and written; else why not ("cannot read ...")
    std::string resultPath;
    int errors = 0;
    int warnings = 0;
};

struct BatchCheckOptions {
    const CodeDictionary* dict = nullptr; // shared by all jobs, only read
    unsigned jobs = 1;
    std::string outputDir;
    // Called now and then on the calling thread while the jobs run, and once at the end.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

struct BatchCheckResult {
    std::vector<CheckedFile> files;        // in input order
    std::vector<CheckSummaryRow> summary;  // most findings first, then by message
    std::string syncProblem;               // empty when the results reached the disk
};

// Checks the inputs on `jobs` threads and writes each result atomically,
// then syncs the file systems of the results once for the whole batch.
[[nodiscard]] BatchCheckResult RunBatchCheck(const std::vector<CheckInput>& inputs, const BatchCheckOptions& options);

// The summary as a tab-separated table with a heading line; at most `limit` rows.
[[nodiscard]] std::string FormatCheckSummary(const std::vector<CheckSummaryRow>& rows,
                                             std::size_t limit = static_cast<std::size_t>(-1));

} // namespace caldera

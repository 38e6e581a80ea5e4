#pragma once

#include <string>
#include <vector>

namespace caldera {

struct ProcessResult {
    bool started = false; // false: the program could not be launched
    int exitCode = -1;    // exit status; -1 when it was ended by a signal
    std::string error;    // why it did not start
};

// Starts an outside program and waits until it ends. The program path and each
// argument are passed as they are: no shell, no splitting, no quoting. The app
// uses SystemProcessRunner; tests substitute their own.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    [[nodiscard]] virtual ProcessResult run(const std::string& program, const std::vector<std::string>& args) = 0;
};

// Runs the program in the current folder with the caller's environment, its
// standard input on /dev/null, and blocks until it has ended.
class SystemProcessRunner : public ProcessRunner {
public:
    [[nodiscard]] ProcessResult run(const std::string& program, const std::vector<std::string>& args) override;
};

} // namespace caldera

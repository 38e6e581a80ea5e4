#pragma once

#include <string>
#include <vector>

namespace caldera {

struct ProcessResult {
    bool started = false; // false: the program could not be launched
    int exitCode = -1;    // exit status; -1 when it was ended by a signal
    std::string error;    // why it did not start
};

// Starts an outside program, and waits until it ends (run) or not at all
// (startDetached, for viewers whose result is the window they show). The
// program path and each argument are passed as they are: no shell, no
// splitting, no quoting. The app uses SystemProcessRunner; tests substitute
// their own.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    [[nodiscard]] virtual ProcessResult run(const std::string& program, const std::vector<std::string>& args) = 0;
    // started tells whether it could be launched; exitCode stays -1.
    [[nodiscard]] virtual ProcessResult startDetached(const std::string& program,
                                                      const std::vector<std::string>& args) = 0;
};

// Runs the program in the current folder with the caller's environment and its
// standard input on /dev/null. run blocks until it has ended; startDetached
// returns at once, the program in a session of its own, reaped when it ends.
class SystemProcessRunner : public ProcessRunner {
public:
    [[nodiscard]] ProcessResult run(const std::string& program, const std::vector<std::string>& args) override;
    [[nodiscard]] ProcessResult startDetached(const std::string& program,
                                              const std::vector<std::string>& args) override;
};

} // namespace caldera

/*
 * Launches outside programs through posix_spawn, with no shell. spawn checks the path, builds a
 * null-terminated argument vector with the program as argv[0], sends standard input to /dev/null,
 * and optionally starts a new session. run blocks in waitFor, while startDetached leaves the wait
 * to a detached thread.
 */
#include "tools/processrunner.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The child gets the caller's environment unchanged.
extern char** environ;

namespace caldera {

namespace {

// Launches the program; pid 0 and result.error when it cannot be.
pid_t spawn(const std::string& program, const std::vector<std::string>& args, bool ownSession, ProcessResult& result)
{
    struct stat st {};
    // A missing, non-regular or non-executable path fails here before anything is launched. The
    // path is used as given, with no PATH search.
    if (::stat(program.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(program.c_str(), X_OK) != 0) {
        result.error = program + ": not an executable file";
        return 0;
    }

    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(owned.size() + 1);
    // argv points into owned, which must outlive the spawn call.
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // A detached program outlives the window and its terminal.
    if (ownSession)
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);

    pid_t pid = 0;
    // posix_spawn returns its error number instead of setting errno.
    const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        result.error = program + ": " + std::strerror(rc);
        return 0;
    }
    result.started = true;
    return pid;
}

int waitFor(pid_t pid)
{
    int status = 0;
    pid_t waited;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // Only a normal exit yields its status; death by a signal or a failed wait gives -1.
    return waited == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

ProcessResult SystemProcessRunner::run(const std::string& program, const std::vector<std::string>& args)
{
    ProcessResult result;
    if (const pid_t pid = spawn(program, args, false, result))
        result.exitCode = waitFor(pid);
    return result;
}

ProcessResult SystemProcessRunner::startDetached(const std::string& program, const std::vector<std::string>& args)
{
    ProcessResult result;
    if (const pid_t pid = spawn(program, args, true, result))
        std::thread([pid] { (void)waitFor(pid); }).detach();
    return result;
}

} // namespace caldera

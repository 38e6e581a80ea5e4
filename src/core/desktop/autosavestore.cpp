#include "desktop/autosavestore.h"

#include "entry/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caldera {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMarker = "session.";
constexpr std::string_view kInfo = ".info";
constexpr std::string_view kCopy = ".x4";

// Start time of a process (field 22 of /proc/PID/stat), empty when it is gone.
// With the pid it names one process even after the pid is reused.
std::string startTime(const std::string& pid)
{
    std::ifstream in("/proc/" + pid + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return {};
    // The command name in parentheses may hold blanks: count from its end.
    const auto close = stat.rfind(')');
    if (close == std::string::npos)
        return {};
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    for (int k = 3; k <= 22 && fields >> f; ++k)
        if (k == 22)
            return f;
    return {};
}

bool alive(const std::string& run)
{
    const auto dot = run.find('.');
    if (dot == std::string::npos)
        return false;
    return startTime(run.substr(0, dot)) == run.substr(dot + 1);
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string withSlash(std::string dir)
{
    if (!dir.empty() && dir.back() != '/')
        dir += '/';
    return dir;
}

std::string withoutSlash(std::string dir)
{
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

// Why a folder is no safe place for copies of unsaved work, empty when it is.
// The folder itself must be a real folder of the user that only the user may
// write; a folder above it may also belong to root, and may be writable by
// others only when sticky (no one can then move the folders in it away).
std::string unsafeFolder(const std::string& folder)
{
    const std::string dir = withoutSlash(folder);
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0)
        return std::string("cannot be created (") + std::strerror(errno) + ")";
    if (!S_ISDIR(st.st_mode))
        return "not a folder of its own (it is a link or a file)";
    if (st.st_uid != ::geteuid())
        return "owned by another user";
    if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return "writable by other users";
    for (fs::path p = fs::path(dir).parent_path(); !p.empty(); p = p.parent_path()) {
        if (::stat(p.c_str(), &st) != 0)
            return p.string() + " cannot be read";
        if (st.st_uid != ::geteuid() && st.st_uid != 0)
            return "inside " + p.string() + ", which another user owns";
        if ((st.st_mode & (S_IWGRP | S_IWOTH)) != 0 && (st.st_mode & S_ISVTX) == 0)
            return "inside " + p.string() + ", which other users may write";
        if (p == p.parent_path())
            break;
    }
    return {};
}

// Writes a file of the store: a fresh temporary file that is never a link
// (O_EXCL, O_NOFOLLOW) renamed over the name, which replaces a link planted
// there instead of writing through it.
bool writeNoFollow(const std::string& path, std::string_view bytes, std::string& error)
{
    const std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = tmp + ": " + std::strerror(errno);
        return false;
    }
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t w = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0) {
            error = tmp + ": " + std::strerror(errno);
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<size_t>(w);
    }
    const bool synced = ::fsync(fd) == 0;
    if (::close(fd) != 0 || !synced || std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

std::string infoPathOf(const std::string& copy)
{
    return copy.substr(0, copy.size() - kCopy.size()) + std::string(kInfo);
}

} // namespace

AutosaveStore::AutosaveStore(std::string folder) : m_folder(withSlash(std::move(folder)))
{
    const std::string pid = std::to_string(::getpid());
    m_run = pid + "." + startTime(pid);
}

std::string AutosaveStore::DefaultFolder()
{
    std::string base = env("CALDERA_DATA_DIR");
    if (base.empty()) {
        const std::string xdg = env("XDG_DATA_HOME");
        base = xdg.empty() ? withSlash(env("HOME")) + ".local/share/caldera" : withSlash(xdg) + "caldera";
    }
    return withSlash(base) + "autosave/";
}

std::string AutosaveStore::prefix() const
{
    return m_folder + m_run + ".";
}

bool AutosaveStore::begin(std::string& error)
{
    std::error_code ec;
    const std::string dir = withoutSlash(m_folder);
    // A folder made now gets its mode here; one that was there already must
    // be sound as it is.
    if (fs::create_directories(dir, ec))
        ::chmod(dir.c_str(), S_IRWXU);
    if (const std::string why = unsafeFolder(dir); !why.empty()) {
        error = "Unsaved changes are not copied for a restore after a crash: the autosave folder " + dir + " is "
            + why + ".";
        return false;
    }
    // Copies hold unsaved work: only the user may read them.
    ::chmod(dir.c_str(), S_IRWXU);
    return writeNoFollow(m_folder + std::string(kMarker) + m_run, m_run + "\n", error);
}

bool AutosaveStore::save(int key, const std::string& original, int state, std::string_view bytes,
                         std::string& error, bool trans)
{
    const std::string base = prefix() + std::to_string(key);
    // The text first: an info file always has its copy. The path is the rest
    // of the info file but its final line end, so it may hold a line end too.
    return writeNoFollow(base + std::string(kCopy), bytes, error) &&
           writeNoFollow(base + std::string(kInfo), (trans ? "T" : "") + std::to_string(state) + "\n" + original + "\n",
                         error);
}

void AutosaveStore::remove(int key)
{
    const std::string base = prefix() + std::to_string(key);
    std::error_code ec;
    fs::remove(base + std::string(kInfo), ec);
    fs::remove(base + std::string(kCopy), ec);
}

void AutosaveStore::end()
{
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_folder, ec)) {
        const std::string name = e.path().string();
        if (name.rfind(prefix(), 0) == 0)
            fs::remove(e.path(), ec);
    }
    fs::remove(m_folder + std::string(kMarker) + m_run, ec);
}

std::vector<std::string> AutosaveStore::deadRuns() const
{
    std::vector<std::pair<fs::file_time_type, std::string>> runs;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(m_folder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kMarker, 0) != 0)
            continue;
        const std::string run = name.substr(kMarker.size());
        if (run != m_run && !alive(run))
            runs.emplace_back(fs::last_write_time(e.path(), ec), run);
    }
    std::sort(runs.begin(), runs.end());
    std::vector<std::string> out;
    for (auto& r : runs)
        out.push_back(std::move(r.second));
    return out;
}

std::vector<AutosaveEntry> AutosaveStore::orphans() const
{
    std::vector<AutosaveEntry> out;
    for (const std::string& run : deadRuns()) {
        std::vector<std::pair<int, std::string>> infos;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(m_folder, ec)) {
            const std::string name = e.path().filename().string();
            if (name.rfind(run + ".", 0) != 0 || e.path().extension() != kInfo)
                continue;
            const std::string key = name.substr(run.size() + 1, name.size() - run.size() - 1 - kInfo.size());
            infos.emplace_back(std::atoi(key.c_str()), e.path().string());
        }
        std::sort(infos.begin(), infos.end());
        for (const auto& [key, info] : infos) {
            std::string text, error;
            if (!ReadTextFile(info, text, error))
                continue;
            AutosaveEntry entry;
            const size_t end = text.find('\n');
            std::string state = text.substr(0, end);
            entry.original = end == std::string::npos ? std::string() : text.substr(end + 1);
            if (!entry.original.empty() && entry.original.back() == '\n')
                entry.original.pop_back();
            entry.trans = !state.empty() && state.front() == 'T';
            if (entry.trans)
                state.erase(0, 1);
            entry.state = std::atoi(state.c_str());
            entry.copy = info.substr(0, info.size() - kInfo.size()) + std::string(kCopy);
            if (fs::is_regular_file(entry.copy, ec))
                out.push_back(std::move(entry));
        }
    }
    return out;
}

void AutosaveStore::discard(const AutosaveEntry& entry) const
{
    std::error_code ec;
    fs::remove(infoPathOf(entry.copy), ec);
    fs::remove(entry.copy, ec);
}

void AutosaveStore::dropFinishedRuns() const
{
    std::error_code ec;
    for (const std::string& run : deadRuns()) {
        bool copiesLeft = false;
        for (const auto& e : fs::directory_iterator(m_folder, ec)) {
            const std::string name = e.path().filename().string();
            copiesLeft = copiesLeft || (name.rfind(run + ".", 0) == 0 && e.path().extension() == kInfo);
        }
        if (copiesLeft)
            continue;
        for (const auto& e : fs::directory_iterator(m_folder, ec))
            if (e.path().filename().string().rfind(run + ".", 0) == 0)
                fs::remove(e.path(), ec);
        fs::remove(m_folder + std::string(kMarker) + run, ec);
    }
}

void AutosaveStore::discardOrphans() const
{
    std::error_code ec;
    for (const std::string& run : deadRuns()) {
        for (const auto& e : fs::directory_iterator(m_folder, ec))
            if (e.path().filename().string().rfind(run + ".", 0) == 0)
                fs::remove(e.path(), ec);
        fs::remove(m_folder + std::string(kMarker) + run, ec);
    }
}

} // namespace caldera

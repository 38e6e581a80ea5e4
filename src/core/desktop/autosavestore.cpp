#include "desktop/autosavestore.h"

#include "entry/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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
    fs::create_directories(m_folder, ec);
    // Copies hold unsaved work: only the user may read them.
    fs::permissions(m_folder, fs::perms::owner_all, fs::perm_options::replace, ec);
    return WriteFileAtomic(m_folder + std::string(kMarker) + m_run, m_run + "\n", error);
}

bool AutosaveStore::save(int key, const std::string& original, int state, std::string_view bytes,
                         std::string& error)
{
    const std::string base = prefix() + std::to_string(key);
    // The text first: an info file always has its copy.
    return WriteFileAtomic(base + std::string(kCopy), std::string(bytes), error) &&
           WriteFileAtomic(base + std::string(kInfo), std::to_string(state) + "\n" + original + "\n", error);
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
            std::ifstream in(info);
            AutosaveEntry entry;
            std::string state;
            std::getline(in, state);
            std::getline(in, entry.original);
            entry.state = std::atoi(state.c_str());
            entry.copy = info.substr(0, info.size() - kInfo.size()) + std::string(kCopy);
            if (fs::is_regular_file(entry.copy, ec))
                out.push_back(std::move(entry));
        }
    }
    return out;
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

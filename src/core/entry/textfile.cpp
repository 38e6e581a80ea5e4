#include "entry/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace caldera {

namespace fs = std::filesystem;

bool ReadTextFile(const std::string& path, std::string& text, std::string& error)
{
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        error = path + ": is a folder";
        return false;
    }
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::string data;
    char buf[1 << 16];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        data.append(buf, n);
    const bool failed = std::ferror(f);
    std::fclose(f);
    if (failed) {
        error = path + ": read error";
        return false;
    }
    text = std::move(data);
    return true;
}

bool LooksBinary(std::string_view bytes)
{
    size_t control = 0;
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == 0)
            return true;
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F)
            ++control;
    }
    return control * 2 > bytes.size();
}

std::string NotTextMessage(const std::string& path)
{
    return "File " + path + " is not a text file (it holds NUL bytes or control characters). It is not opened.";
}

std::string WriteTargetOf(const std::string& path)
{
    fs::path p(path);
    // A loop of links ends after as many steps as the system itself follows.
    for (int step = 0; step < 40; ++step) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(p, ec)))
            break;
        const fs::path next = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p.lexically_normal().string();
}

namespace {

// Mode bits of a new file: read and write for all, less the umask.
mode_t newFileMode()
{
    static std::mutex m;
    const std::lock_guard lock(m);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

void syncFolder(const fs::path& dir)
{
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool WriteFileAtomic(const std::string& path, const AtomicFiller& fill, std::string& error,
                     const std::string& backupPath, DiskSync sync)
{
    const fs::path target(WriteTargetOf(path));
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The rename below would succeed in any writable folder: a file the user
    // may not write is refused as a plain write would refuse it.
    if (::faccessat(AT_FDCWD, target.c_str(), F_OK, AT_EACCESS) == 0
        && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
        error = path + ": the file is not writable (" + std::strerror(errno) + ")";
        return false;
    }
    std::string tmpl = (dir / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = mkstemp(tmpl.data());
    if (fd < 0) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    auto fail = [&](const std::string& what) {
        error = path + ": " + what;
        ::close(fd);
        ::unlink(tmpl.c_str());
        return false;
    };
    std::string fillError;
    if (!fill(fd, tmpl, fillError))
        return fail(fillError);
    // Any descriptor of the file flushes what every writer put in it.
    if (sync == DiskSync::Now && ::fsync(fd) != 0)
        return fail(std::strerror(errno));
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        // Only root or the owner may give a file away; a plain user keeps what
        // the system allows (the group, when the user is in it).
        if (::fchown(fd, old.st_uid, old.st_gid) != 0)
            (void)::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        // After the owner: a change of owner may clear the set-id bits.
        (void)::fchmod(fd, old.st_mode & 07777);
    } else {
        (void)::fchmod(fd, newFileMode());
    }
    if (::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        error = path + ": " + std::strerror(errno);
        return false;
    }
    std::error_code ec;
    if (!backupPath.empty() && fs::exists(target, ec)) {
        fs::copy_file(target, backupPath, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            ::unlink(tmpl.c_str());
            error = backupPath + ": " + ec.message();
            return false;
        }
    }
    // Unsynced, the new file is swapped with the old one and the old one
    // removed: a plain rename over an existing file makes the file system
    // write the new one out at once, which a batch of many files cannot afford.
    // Readers still see the old file or the new one, never none.
    const bool swapped = sync == DiskSync::Deferred && backupPath.empty() && fs::is_regular_file(target, ec)
                         && ::renameat2(AT_FDCWD, tmpl.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0;
    if (swapped) {
        ::unlink(tmpl.c_str());
    } else if (std::rename(tmpl.c_str(), target.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        ::unlink(tmpl.c_str());
        return false;
    }
    if (sync == DiskSync::Now)
        syncFolder(dir);
    return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error,
                     const std::string& backupPath, DiskSync sync)
{
    return WriteFileAtomic(
        path,
        [data](int fd, const std::string&, std::string& err) {
            size_t done = 0;
            while (done < data.size()) {
                const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
                if (w < 0) {
                    if (errno == EINTR)
                        continue;
                    err = std::strerror(errno);
                    return false;
                }
                done += static_cast<size_t>(w);
            }
            return true;
        },
        error, backupPath, sync);
}

bool SyncFileSystems(const std::vector<std::string>& folders, std::string& error)
{
    std::vector<dev_t> synced;
    for (const auto& folder : folders) {
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
        struct stat st {};
        if (fd < 0 || ::fstat(fd, &st) != 0) {
            error = folder + ": " + std::strerror(errno);
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        bool done = false;
        for (dev_t d : synced)
            done = done || d == st.st_dev;
        const bool ok = done || ::syncfs(fd) == 0;
        const int syncErrno = errno;
        ::close(fd);
        if (!ok) {
            error = folder + ": " + std::strerror(syncErrno);
            return false;
        }
        if (!done)
            synced.push_back(st.st_dev);
    }
    return true;
}

} // namespace caldera

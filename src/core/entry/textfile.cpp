#include "entry/textfile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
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

bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error,
                     const std::string& backupPath)
{
    const fs::path target(path);
    const fs::path dir = target.has_parent_path() ? target.parent_path() : fs::path(".");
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
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t w = ::write(fd, data.data() + done, data.size() - done);
        if (w < 0) {
            if (errno == EINTR)
                continue;
            return fail(std::strerror(errno));
        }
        done += static_cast<size_t>(w);
    }
    if (::fsync(fd) != 0)
        return fail(std::strerror(errno));
    // Keep the permissions of the file we replace.
    std::error_code ec;
    const auto st = fs::status(target, ec);
    if (!ec && fs::exists(st))
        fs::permissions(tmpl, st.permissions(), ec);
    else
        ::fchmod(fd, 0644);
    if (::close(fd) != 0) {
        ::unlink(tmpl.c_str());
        error = path + ": " + std::strerror(errno);
        return false;
    }
    if (!backupPath.empty() && fs::exists(target, ec)) {
        fs::copy_file(target, backupPath, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            ::unlink(tmpl.c_str());
            error = backupPath + ": " + ec.message();
            return false;
        }
    }
    if (std::rename(tmpl.c_str(), path.c_str()) != 0) {
        error = path + ": " + std::strerror(errno);
        ::unlink(tmpl.c_str());
        return false;
    }
    return true;
}

} // namespace caldera

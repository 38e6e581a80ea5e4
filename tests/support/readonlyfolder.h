#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace caldera::test {

// Makes a folder refuse new files for the lifetime of the object. Permission
// bits do not stop root, so root also sets the immutable attribute where the
// file system has one. locked() tells whether the folder really refuses.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string dir) : m_dir(std::move(dir))
    {
        namespace fs = std::filesystem;
        fs::permissions(m_dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        if (::geteuid() == 0)
            setImmutable(true);
        const std::string probe = m_dir + "/.probe";
        m_locked = !std::ofstream(probe).good();
        std::error_code ec;
        fs::remove(probe, ec);
    }
    ~ReadOnlyFolder() { release(); }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    [[nodiscard]] bool locked() const { return m_locked; }
    void release()
    {
        if (m_released)
            return;
        m_released = true;
        if (m_immutable)
            setImmutable(false);
        std::filesystem::permissions(m_dir, std::filesystem::perms::owner_all, std::filesystem::perm_options::add);
    }

private:
    void setImmutable(bool on)
    {
        const int fd = ::open(m_dir.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int flags = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            if (::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0)
                m_immutable = on;
        }
        ::close(fd);
    }

    std::string m_dir;
    bool m_locked = false;
    bool m_immutable = false;
    bool m_released = false;
};

} // namespace caldera::test

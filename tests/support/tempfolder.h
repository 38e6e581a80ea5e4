/*
 * Gives each test a private, empty folder under the system temporary folder and deletes it with
 * all its contents when the object is destroyed. Copying is disabled, so one object owns the
 * folder.
 */
#pragma once

#include <filesystem>
#include <iterator>
#include <string>

#include <unistd.h>

namespace caldera::test {

// A fresh folder under the temporary folder, removed with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::string& tag = "caldera")
    {
        // The process id plus a counter shared by all instances keeps names apart, both between
        // test processes and within one, e.g. caldera-4711-1, caldera-4711-2.
        static int n = 0;
        m_path = std::filesystem::temp_directory_path()
            / (tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        // Removes any folder left behind under the same name by an earlier process with the same
        // id.
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        // The error code keeps the destructor from throwing if removal fails.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }
    [[nodiscard]] std::string file(const std::string& name) const { return (m_path / name).string(); }
    // Counts only direct children; it does not look inside subfolders.
    [[nodiscard]] size_t entries() const
    {
        return static_cast<size_t>(
            std::distance(std::filesystem::directory_iterator(m_path), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path m_path;
};

} // namespace caldera::test

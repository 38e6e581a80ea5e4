#pragma once

// A numeric locale whose decimal separator is "," (as de_DE has), compiled
// with localedef into a temporary folder so tests need no installed locale.
// While the object lives, LC_NUMERIC is that locale; ok() is false when the
// machine cannot build one (tests then skip).
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <unistd.h>

namespace caldera::test {

class CommaLocale {
public:
    CommaLocale()
    {
        namespace fs = std::filesystem;
        std::error_code ec;
        m_dir = fs::temp_directory_path(ec) / ("caldera-comma-" + std::to_string(::getpid()));
        fs::create_directories(m_dir, ec);
        const fs::path source = m_dir / "comma.src";
        std::ofstream(source) << "LC_NUMERIC\ndecimal_point \"<U002C>\"\nthousands_sep \"<U002E>\"\n"
                                 "grouping 3;3\nEND LC_NUMERIC\n";
        const std::string command = "localedef -c -i '" + source.string() + "' '" + (m_dir / "comma").string()
            + "' >/dev/null 2>&1";
        (void)std::system(command.c_str());
        if (const char* old = std::getenv("LOCPATH"))
            m_oldLocpath = old;
        ::setenv("LOCPATH", m_dir.c_str(), 1);
        char probe[16];
        m_ok = std::setlocale(LC_NUMERIC, "comma") != nullptr
            && std::snprintf(probe, sizeof probe, "%.1f", 0.5) > 0 && std::string(probe) == "0,5";
    }
    ~CommaLocale()
    {
        std::setlocale(LC_NUMERIC, "C");
        if (m_oldLocpath.empty())
            ::unsetenv("LOCPATH");
        else
            ::setenv("LOCPATH", m_oldLocpath.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;

    [[nodiscard]] bool ok() const { return m_ok; }

private:
    std::filesystem::path m_dir;
    std::string m_oldLocpath;
    bool m_ok = false;
};

} // namespace caldera::test

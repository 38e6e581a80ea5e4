#pragma once

// Builds small dictionary backups in the DANIEL layout for tests: header lines,
// a blank line, then one line per code with its fields laid out in the widths
// the header announces.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace caldera::test {

class BackupFixture {
public:
    // formats: the header's format list, the code's own first ("A17,A03,A01").
    void dictionary(int number, const std::string& name, const std::string& formats)
    {
        m_order.push_back(number);
        m_names[number] = name;
        m_formats[number] = formats;
    }
    // fields: values of the fields after the code, left-justified in their widths.
    void code(int number, const std::string& status, const std::string& code, const std::vector<std::string>& fields,
              const std::string& date = "202301")
    {
        std::string line = pad(std::to_string(number), 3, true) + " " + status + " " + date + " " + pad(code, 30) + " ";
        const auto widths = fieldWidths(m_formats.at(number));
        for (size_t i = 0; i < widths.size(); ++i)
            line += pad(i < fields.size() ? fields[i] : "", widths[i]);
        m_lines.push_back(line);
        ++m_counts[number];
    }
    // Announce a different count than the lines hold.
    void announce(int number, int count) { m_announced[number] = count; }

    [[nodiscard]] std::string text() const
    {
        std::string out;
        for (int n : m_order) {
            const int count = m_announced.count(n) ? m_announced.at(n) : (m_counts.count(n) ? m_counts.at(n) : 0);
            out += pad(std::to_string(n), 3, true) + " " + pad(m_names.at(n), 30) + " 1 " + pad(m_formats.at(n), 45) +
                   pad(std::to_string(count), 5, true) + "\n";
        }
        out += "                      \n";
        for (const auto& l : m_lines)
            out += l + "\n";
        return out;
    }

    static std::string pad(const std::string& s, size_t width, bool right = false)
    {
        if (s.size() >= width)
            return s.substr(0, width);
        return right ? std::string(width - s.size(), ' ') + s : s + std::string(width - s.size(), ' ');
    }

private:
    static std::vector<size_t> fieldWidths(const std::string& formats)
    {
        std::vector<size_t> widths;
        size_t pos = 0;
        bool first = true;
        while (pos <= formats.size()) {
            size_t comma = formats.find(',', pos);
            if (comma == std::string::npos)
                comma = formats.size();
            if (!first)
                widths.push_back(std::stoul(formats.substr(pos + 1, comma - pos - 1)));
            first = false;
            pos = comma + 1;
        }
        return widths;
    }

    std::vector<int> m_order;
    std::map<int, std::string> m_names, m_formats;
    std::map<int, int> m_counts, m_announced;
    std::vector<std::string> m_lines;
};

// A temporary folder removed at the end of the test.
class TempDir {
public:
    explicit TempDir(const std::string& tag)
        : m_path(std::filesystem::temp_directory_path() / ("caldera-" + tag + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_path);
        std::filesystem::create_directories(m_path);
    }
    ~TempDir() { std::filesystem::remove_all(m_path); }
    [[nodiscard]] std::string file(const std::string& name) const { return (m_path / name).string(); }
    [[nodiscard]] const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace caldera::test

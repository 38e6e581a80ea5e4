/*
 * Keeps an INI text as a list of lines, each tagged as section header, key line or other, with its
 * raw text preserved so writing changes only the lines it touches. Reads look up the first key
 * line in any occurrence of the named section, comparing names without regard to ASCII case.
 * Writes replace that line or insert a new one, and text() joins the raw lines back together.
 */
#include "config/inifile.h"

#include "entry/record.h"

#include <charconv>
#include <cmath>

namespace caldera {

namespace {

char lower(char c)
{
    // Only ASCII A to Z are folded; all other bytes must match exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}


} // namespace

IniFile::IniFile(std::string_view text)
{
    std::string current;
    size_t pos = 0;
    // A text ending in a newline yields no extra empty line, because the loop stops once pos
    // reaches the end.
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view raw = text.substr(pos, end - pos);
        pos = end + 1;
        if (!raw.empty() && raw.back() == '\r')
            raw.remove_suffix(1);
        Line line;
        line.raw = std::string(raw);
        const std::string_view t = Trim(raw);
        // A "[" with no "]" after it stays an Other line; the name between the brackets is
        // trimmed.
        if (!t.empty() && t.front() == '[') {
            const size_t close = t.find(']');
            if (close != std::string_view::npos) {
                line.kind = Line::Section;
                line.section = std::string(Trim(t.substr(1, close - 1)));
                current = line.section;
            }
        } else if (!t.empty() && t.front() != ';') {
            const size_t eq = t.find('=');
            if (eq != std::string_view::npos) {
                line.kind = Line::Key;
                // A key before any header gets an empty section name; find never matches it, since
                // it starts outside every section.
                line.section = current;
                line.key = std::string(Trim(t.substr(0, eq)));
                line.value = std::string(Trim(t.substr(eq + 1)));
            }
        }
        m_lines.push_back(std::move(line));
    }
}

int IniFile::find(std::string_view section, std::string_view key) const
{
    bool inSection = false;
    for (size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        // Each header resets inSection, so a section written twice is searched in both parts and
        // the first match in text order wins.
        if (l.kind == Line::Section)
            inSection = sameName(l.section, section);
        else if (inSection && l.kind == Line::Key && sameName(l.key, key))
            return static_cast<int>(i);
    }
    return -1;
}

bool IniFile::has(std::string_view section, std::string_view key) const
{
    return find(section, key) >= 0;
}

std::string IniFile::readString(std::string_view section, std::string_view key, const std::string& def) const
{
    const int i = find(section, key);
    return i < 0 ? def : m_lines[static_cast<size_t>(i)].value;
}

bool IniFile::ParseInt(std::string_view text, int& value)
{
    return caldera::ParseInt(text, value);
}

bool IniFile::ParseReal(std::string_view text, double& value)
{
    return caldera::ParseReal(text, value);
}

std::string IniFile::FormatReal(double value)
{
    char buf[64];
    // General form with at most 15 significant digits; a conversion error gives "0".
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    return std::string(buf, ptr);
}

int IniFile::readInt(std::string_view section, std::string_view key, int def) const
{
    const int i = find(section, key);
    int v = def;
    // A value that does not parse, such as "yes", gives def.
    if (i < 0 || !ParseInt(m_lines[static_cast<size_t>(i)].value, v))
        return def;
    return v;
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const
{
    return readInt(section, key, def ? 1 : 0) != 0;
}

double IniFile::readReal(std::string_view section, std::string_view key, double def) const
{
    const int i = find(section, key);
    double v = def;
    if (i < 0 || !ParseReal(m_lines[static_cast<size_t>(i)].value, v))
        return def;
    return v;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value)
{
    Line line;
    line.kind = Line::Key;
    line.section = std::string(section);
    line.key = std::string(key);
    line.value = std::string(Trim(value));
    line.raw = line.key + "=" + line.value;

    const int i = find(section, key);
    // For an existing key the stored key and section spelling are kept and only the value changes;
    // the raw line is rebuilt as key=value, so the old spacing around "=" is not kept.
    if (i >= 0) {
        line.key = m_lines[static_cast<size_t>(i)].key;
        line.section = m_lines[static_cast<size_t>(i)].section;
        line.raw = line.key + "=" + line.value;
        m_lines[static_cast<size_t>(i)] = std::move(line);
        return;
    }
    // Append after the last key line of the section's first occurrence.
    bool inSection = false;
    int insertAt = -1;
    // The insertion point is just after the header when the section has no keys yet, otherwise
    // after its last key line; the loop stops at the next header once the section was entered, so
    // later repeats of it are not used.
    for (size_t k = 0; k < m_lines.size(); ++k) {
        const Line& l = m_lines[k];
        if (l.kind == Line::Section) {
            if (insertAt >= 0 && inSection)
                break;
            inSection = sameName(l.section, section);
            if (inSection)
                insertAt = static_cast<int>(k) + 1;
        } else if (inSection && l.kind == Line::Key) {
            insertAt = static_cast<int>(k) + 1;
        }
    }
    if (insertAt >= 0) {
        m_lines.insert(m_lines.begin() + insertAt, std::move(line));
        return;
    }
    // A new section is set apart by one blank line unless the text is empty or already ends in a
    // blank line.
    if (!m_lines.empty() && !Trim(m_lines.back().raw).empty()) {
        Line blank;
        m_lines.push_back(std::move(blank));
    }
    Line head;
    head.kind = Line::Section;
    head.section = std::string(section);
    head.raw = "[" + head.section + "]";
    m_lines.push_back(std::move(head));
    m_lines.push_back(std::move(line));
}

void IniFile::writeInt(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

void IniFile::writeReal(std::string_view section, std::string_view key, double value)
{
    writeString(section, key, FormatReal(value));
}

std::string IniFile::text() const
{
    std::string out;
    for (const Line& l : m_lines) {
        out += l.raw;
        // Every line, the last included, ends in LF.
        out += '\n';
    }
    return out;
}

} // namespace caldera

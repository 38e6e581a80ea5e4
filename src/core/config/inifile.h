#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// A Windows-style INI text: "[Section]" lines and "Key=Value" lines. Section and
// key names compare without regard to case; names are written exactly as given,
// blanks included ("Last Open Catalog"). Updating a key keeps the rest of the
// text as it was, so keys are only ever added or changed, never dropped.
// Numbers use "." whatever the locale.
class IniFile {
public:
    IniFile() = default;
    // Parses text (LF or CR LF). Lines that are neither a section nor a key are kept
    // as they are; a key before the first section is ignored when reading.
    explicit IniFile(std::string_view text);

    [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
    [[nodiscard]] std::string readString(std::string_view section, std::string_view key,
                                         const std::string& def) const;
    // Integers: optional sign and decimal digits, blanks around allowed; anything
    // else, or a missing key, gives def.
    [[nodiscard]] int readInt(std::string_view section, std::string_view key, int def) const;
    // Booleans are read as integers: any non-zero value is true.
    [[nodiscard]] bool readBool(std::string_view section, std::string_view key, bool def) const;
    [[nodiscard]] double readReal(std::string_view section, std::string_view key, double def) const;

    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInt(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);
    // Shortest general form with at most 15 significant digits ("999", "0.01").
    void writeReal(std::string_view section, std::string_view key, double value);

    // The whole text, LF line ends.
    [[nodiscard]] std::string text() const;

    [[nodiscard]] static bool ParseInt(std::string_view text, int& value);
    [[nodiscard]] static bool ParseReal(std::string_view text, double& value);
    [[nodiscard]] static std::string FormatReal(double value);

private:
    struct Line {
        std::string raw;      // the line as read or written
        std::string section;  // section this line opens (section lines only)
        std::string key;      // key name (key lines only)
        std::string value;
        enum Kind { Other, Section, Key } kind = Other;
    };
    // Index of the first key line of key in section, or -1.
    [[nodiscard]] int find(std::string_view section, std::string_view key) const;

    std::vector<Line> m_lines;
};

} // namespace caldera

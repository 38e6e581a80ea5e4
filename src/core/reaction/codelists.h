#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class DictionaryData;

// The code-list files beside the program.
inline constexpr const char* kSf3ListFile = "allSF3.txt";
inline constexpr const char* kSf5ListFile = "allSF5.txt";
inline constexpr const char* kSf6ListFile = "allSF6.txt";
inline constexpr const char* kSf7ListFile = "allSf7.txt";
inline constexpr const char* kSf8ListFile = "allSF8.txt";

// The lines of a code-list file, line ends (LF or CR LF) removed, empty lines
// left out. A file that cannot be read gives no lines.
[[nodiscard]] std::vector<std::string> ReadCodeList(const std::string& path);

// The combinations of one particle in the process list: the lines after the
// header "*-" + particle up to the next line that holds "*-". No header: none.
[[nodiscard]] std::vector<std::string> Sf3Combinations(const std::vector<std::string>& lines,
                                                       std::string_view particle);

// The lines that contain the text, both compared in upper case; an empty text
// keeps every line.
[[nodiscard]] std::vector<std::string> FindInCodeList(const std::vector<std::string>& lines, std::string_view text);

// The five files as the store gives them: branches, parameters and modifiers
// ("CODE - Expansion" of every TRA code), the process combinations of the
// light particles and the combined particles considered.
struct CodeListFiles {
    std::vector<std::string> sf3, sf5, sf6, sf7, sf8;
};
[[nodiscard]] CodeListFiles MakeCodeLists(DictionaryData& dict);
// Writes them into a folder. False with a message naming the file on failure.
[[nodiscard]] bool WriteCodeLists(const CodeListFiles& files, const std::string& folder, std::string& error);

} // namespace caldera

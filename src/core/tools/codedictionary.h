#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace caldera {

// The dictionaries the checker and the viewer consult.
enum class Dict : int {
    Keywords = 2,
    Institutes = 3,
    ReferenceTypes = 4,
    Journals = 5,
    Reports = 6,
    Conferences = 7,
    History = 15,
    Status = 16,
    Facilities = 18,
    IncidentSources = 19,
    AdditionalResults = 20,
    Methods = 21,
    Detectors = 22,
    Analyses = 23,
    Headings = 24,
    Units = 25,
    Particles = 33,
    Modifiers = 34,
    Books = 207,
    Nuclides = 227,
    Quantities = 236,
    Processes = 30,
    DataTypes = 35,
    Results = 37,
    Compounds = 209,
    ReactionTypes = 213,
};

// Status of a code as the dictionaries flag it.
enum class CodeStatus {
    Current,   // TRA, also PRE and PRO
    Extinct,   // EXT: no longer used in new entries
    Obsolete,  // OBS: replaced by another code
    Internal,  // INT and CIN: not for EXFOR entries
};

struct CodeInfo {
    CodeStatus status = CodeStatus::Current;
    std::string expansion;
    // What the REACTION and data-table checks read, where the dictionary has it:
    // the reaction type (236), the heading family and kind (24: data type digit,
    // subtype digit, family letter), the generic-modifier flag (34), the allowed
    // subfields (33), the use flag of a nuclide (227).
    std::string kind;
    // Dimension code: of a quantity (236), a heading (24) or a unit (25).
    std::string dimension;
    // 213: independent-variable flags; 24: plotting flags; 236: resonance flag.
    std::string flags;
};

// Looks up one code of one dictionary. The checker depends only on this, so it
// runs on the dictionary store, on a DANIEL backup or on a hand-made table.
class CodeDictionary {
public:
    virtual ~CodeDictionary() = default;
    [[nodiscard]] virtual const CodeInfo* find(Dict dict, std::string_view code) const = 0;
    // False when the dictionary is not loaded at all: its checks are skipped.
    [[nodiscard]] virtual bool has(Dict dict) const = 0;
};

[[nodiscard]] CodeStatus StatusFromFlag(std::string_view flag);

// Where the attributes of CodeInfo come from in each source: the field number
// after the code in a DANIEL backup line (0 = first field after the code) and
// the column name of the dictionary store. The kind may join several fields.
struct CodeAttributeSource {
    Dict dict;
    std::vector<std::pair<int, const char*>> kind;
    std::pair<int, const char*> dimension;
    std::pair<int, const char*> flags;
};
[[nodiscard]] const std::vector<CodeAttributeSource>& CodeAttributeSources();
[[nodiscard]] const CodeAttributeSource* CodeAttributeSourceOf(int dict);

// Codes held in hash tables, one per dictionary.
class MemoryCodeDictionary : public CodeDictionary {
public:
    void add(Dict dict, std::string code, CodeInfo info);
    // Accepts any dictionary number; those outside Dict are kept but never asked for.
    void add(int dict, std::string code, CodeInfo info);
    [[nodiscard]] const CodeInfo* find(Dict dict, std::string_view code) const override;
    [[nodiscard]] bool has(Dict dict) const override;
    [[nodiscard]] size_t size() const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Table = std::unordered_map<std::string, CodeInfo, Hash, std::equal_to<>>;
    std::unordered_map<int, Table> m_tables;
};

// Reads a DANIEL dictionary backup (dan_back_new.NNNN): for each code its status
// and, as expansion, the longest text field of its dictionary's format.
[[nodiscard]] bool LoadDanielBackup(const std::string& path, MemoryCodeDictionary& dict, std::string& error);
[[nodiscard]] bool ParseDanielBackup(std::string_view text, MemoryCodeDictionary& dict, std::string& error);

} // namespace caldera

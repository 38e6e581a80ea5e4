#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// Column of a dictionary table. width 0: unbounded text (memo) or a number.
struct DictColumn {
    enum class Type { Text, Integer, Real, AutoId };
    std::string name;
    int width = 0;
    Type type = Type::Text;
};

// How one dictionary of the DANIEL backup becomes the table DictionaryNNN.
struct DictLayout {
    int number = 0;
    // Every column of the table in order, besides statFlag and DateUp (which
    // follow them). Contains "Code".
    std::vector<DictColumn> columns;
    // The backup's field formats after the code ("A03", "I07", "E11", ...), the
    // way the header line announces them; empty when any layout is accepted.
    std::vector<std::string> formats;
    // For each of those fields, the column it fills, or empty when the table
    // has no column for it.
    std::vector<std::string> fieldColumns;
};

// "Dictionary" + three-digit number.
[[nodiscard]] std::string DictTableName(int number);

// The layout of a dictionary the program knows, or nullptr.
[[nodiscard]] const DictLayout* KnownDictLayout(int number);

// A layout for a dictionary the program does not know: Code and one text column
// per field ("Field1", "Field2", ...), so a newer backup still imports whole.
[[nodiscard]] DictLayout GenericDictLayout(int number, const std::vector<std::string>& formats);

// Dictionary950, the index of dictionaries, built from the backup's header list.
[[nodiscard]] const DictLayout& IndexDictLayout();

// Parses a Fortran field format such as "A53", "I07" or "E11": kind letter and
// width. Returns false for anything else.
[[nodiscard]] bool ParseFieldFormat(std::string_view format, char& kind, int& width);

} // namespace caldera

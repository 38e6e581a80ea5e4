#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace caldera {

// The boxes of a REACTION form: SF1 .. SF9 and the combined quantity SF5-8.
enum class Subfield { SF1 = 1, SF2, SF3, SF4, SF5, SF6, SF7, SF8, SF9, Quantity };

inline constexpr int kSubfieldCount = 10;

[[nodiscard]] constexpr int SubfieldIndex(Subfield s) { return static_cast<int>(s) - 1; }

// The codes of one reaction, one per box (empty when not chosen).
struct ReactionFields {
    std::array<std::string, kSubfieldCount> codes;

    [[nodiscard]] const std::string& operator[](Subfield s) const { return codes[SubfieldIndex(s)]; }
    std::string& operator[](Subfield s) { return codes[SubfieldIndex(s)]; }
    bool operator==(const ReactionFields&) const = default;
};

// The reaction string of the single-reaction composer, without pointer and
// outer parentheses: "92-U-235(N,F),,SIG". A combined quantity stands for
// SF5-SF8 and is padded to three commas when a data type follows it.
[[nodiscard]] std::string BuildReactionString(const ReactionFields& f);
// The embedded panel: as above without a combined quantity; with one, the
// quantity follows SF4 and ends the string.
[[nodiscard]] std::string BuildPanelString(const ReactionFields& f);
// One row of the multi-row composer: prefix + "(" + reaction + ")" + suffix,
// prefix and suffix trimmed (the combined quantity is not used).
[[nodiscard]] std::string BuildRowString(std::string_view prefix, const ReactionFields& f, std::string_view suffix);

// The pointer after `pointer`: "1".."8" step to the next digit, "9" to "A",
// a letter to the next letter up to "Z"; anything else (a pointer typed by
// hand that is no single digit or letter, "Z") is not stepped. A pointer is
// always one character.
[[nodiscard]] std::string NextPointer(std::string_view pointer);

// Which form inserts a subfield at the cursor.
enum class ReactionForm { Single, Panel };
// The text an "Add" button inserts for a code (fixed punctuation per form).
[[nodiscard]] std::string AddPunctuation(ReactionForm form, Subfield s, std::string_view code);

// A REACTION line taken apart: the pointer, the reaction units joined by
// the combination's parentheses and operators, and the free text after
// the closing parenthesis. Building it back gives the line.
struct ReactionLine {
    // Literal text (parentheses and operators of a combination) or a unit.
    using Piece = std::variant<std::string, ReactionFields>;
    std::string pointer;       // the character in column 11, or empty
    std::vector<Piece> pieces; // the code, outer parentheses included
    std::string trailing;      // text after the code, as written
    [[nodiscard]] int unitCount() const;
    [[nodiscard]] const ReactionFields* unit(int k) const;
};

// Splits a line of the REACTION text (as the composer holds it: pointer in
// front, then the code). False when the line holds no reaction code (free
// text, unbalanced parentheses).
[[nodiscard]] bool ParseReactionLine(std::string_view line, ReactionLine& out);
// The line built back from its parts with the composer's builders.
[[nodiscard]] std::string BuildReactionLine(const ReactionLine& line);
// Splits one reaction unit ("92-U-235(N,F),,SIG") into its subfields.
[[nodiscard]] bool ParseReactionUnit(std::string_view text, ReactionFields& out);

// A row of the multi-row composer read back from a line: the text before the
// first unit (pointer and opening parentheses), the unit, and the rest.
struct ReactionRow {
    std::string prefix;
    ReactionFields fields;
    std::string suffix;
};
[[nodiscard]] bool ParseReactionRow(std::string_view line, ReactionRow& out);

} // namespace caldera

#pragma once

#include "entry/keywordblock.h"
#include "keywords/recordwriter.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// Where a composed keyword goes ("Keyword Input Option"); ReplaceEdited is the
// hidden choice of EDIT.
enum class Placement { Cursor = 0, EndOfFile = 1, CurrentSubent = 2, Subent001 = 3, ReplaceEdited = 4 };

struct PlacementChoices {
    Placement preset = Placement::Cursor;
    // Enabled state of "Cursor Position", "End of File", "Current SUBENTRY",
    // "SUBENTRY-001".
    std::array<bool, 4> enabled{true, true, true, true};
};

// What a composer is opened with.
struct ComposerRequest {
    std::string keyword;
    std::string caption;
    std::string label;        // text frame label: the keyword, or keyword + " :"
    int dictionary = 0;       // dictionary of the coded composer, 0 for the others
    int variant = 0;          // composers serving several commands (secondary fields, REACTION (New))
    bool editing = false;     // EDIT: placement group hidden, text loaded
    PlacementChoices choices; // new input only
    std::vector<std::string> text;
    bool pointerMode = false; // the main window's pointer flag
    LineRange section;        // COMMON/DATA editing: the records the section replaces
    std::vector<std::string> records; // keyword EDIT: the block's records as they stand
};

// What a confirmed composer returns.
struct ComposerResult {
    std::vector<std::string> lines;
    WriterOptions options;
    Placement placement = Placement::Cursor;
    bool noTitle = false;                    // TITLE composer's "NO TITLE"
    std::vector<std::string> commentLines;   // ... and the COMMENT written after it
    std::optional<bool> pointerMode;         // REACTION composers set the window's flag
    // Finished records written as they are (SUPPL-INF, COMMON and DATA
    // sections), bypassing the record writer.
    std::optional<std::vector<std::string>> records;
};

// A composer: shows its dialog and returns the result, or nothing on Cancel.
using ComposerFn = std::function<std::optional<ComposerResult>(const ComposerRequest&)>;

// Keyword (or "COMMON", "DATA", "SUPPL-INF") to composer. Composers register
// as they are built; keywords without one have no input action and no EDIT.
class ComposerRegistry {
public:
    void add(std::string keyword, ComposerFn composer);
    void remove(std::string_view keyword);
    [[nodiscard]] const ComposerFn* find(std::string_view keyword) const;
    [[nodiscard]] bool has(std::string_view keyword) const { return find(keyword) != nullptr; }
    void clear() { m_composers.clear(); }

private:
    std::map<std::string, ComposerFn, std::less<>> m_composers;
};

// The process-wide registry the main window dispatches through.
[[nodiscard]] ComposerRegistry& Composers();

} // namespace caldera

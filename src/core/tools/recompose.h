#pragma once

#include "keywords/composerregistry.h"
#include "entry/subentstructure.h"
#include "keywords/editframe.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

class Prompter;
class TextDocument;

// What a composer's OK hands back for an EDIT request when nothing in the
// dialog was touched: the frame's text in the regime EDIT opened it with, the
// SUPPL-INF block or the section table written out again. The window writes
// nothing for such a result; this is what it writes as soon as anything is
// changed. Nothing when the keyword has no composer or the block cannot be
// loaded (the loader's message goes to `prompter`).
[[nodiscard]] std::optional<ComposerResult> UntouchedComposerResult(const ComposerRequest& request,
                                                                    Prompter& prompter);

enum class RecomposeKind {
    Change, // words, codes, numbers, pointers or column 11 differ
    Rewrap,  // the same free text laid out again within columns 12-66
    Realign, // the same numbers and codes, each in its own 11-column field
};

// One block whose records a composer would write differently.
struct RecomposeFinding {
    int line = 0; // first record of the block
    std::string keyword;
    RecomposeKind kind = RecomposeKind::Change;
    std::vector<std::string> before;
    std::vector<std::string> after;
    std::string problem; // the block could not be loaded or written
};

// Runs every BIB keyword block that has a composer, and every COMMON and DATA
// section, through its composer's load and write with no change, and lists
// the blocks whose records would differ.
[[nodiscard]] std::vector<RecomposeFinding> RecomposeEntry(const TextDocument& doc, const KeywordLookup& isKeyword);

// Whether two COMMON or DATA sections carry the same content: record by
// record, every 11-column field holds the same code or the same number.
[[nodiscard]] bool SameSectionContent(const std::vector<std::string>& before, const std::vector<std::string>& after);

} // namespace caldera

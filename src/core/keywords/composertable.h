#pragma once

#include <string>
#include <string_view>

namespace caldera {

// The three generic composer dialogs.
enum class ComposerKind { Coded, Facility, FreeText };

// One keyword of the generic composers: its dialog, caption, dictionary
// dataset (empty for free text) and the two help topics.
struct GenericComposer {
    std::string_view keyword;
    ComposerKind kind;
    std::string_view caption;
    std::string_view dataset;   // data module dataset name
    int dictionary;             // EXFOR dictionary number, 0 for free text
    std::string_view helpTopic; // program help
    std::string_view exforHelpTopic;
};

// The generic composer of a keyword, or nullptr.
[[nodiscard]] const GenericComposer* FindGenericComposer(std::string_view keyword);

// The label of the keyword text frame: the free-text dialog adds " :".
[[nodiscard]] std::string ComposerLabel(const GenericComposer& c);

// Caption while editing a block: free text keywords in capitalised form
// ("Comment Edit"), the others as they are ("INSTITUTE Edit").
[[nodiscard]] std::string ComposerEditCaption(const GenericComposer& c);

} // namespace caldera

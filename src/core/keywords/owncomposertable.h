#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

// A composer with a dialog of its own (reference and bookkeeping keywords):
// its caption, the two help topics and the error of OK on an empty text.
struct OwnComposer {
    std::string_view keyword;
    std::string_view caption;
    std::string_view helpTopic;      // program help
    std::string_view exforHelpTopic; // EXFOR rules help
    std::string_view emptyMessage;
};

// The composer of a keyword, or nullptr.
[[nodiscard]] const OwnComposer* FindOwnComposer(std::string_view keyword);

// OK: an empty text frame gives the composer's error and the dialog stays.
[[nodiscard]] bool OwnComposerOkAllowed(const OwnComposer& composer, const std::vector<std::string>& lines,
                                        Prompter& prompter);

} // namespace caldera

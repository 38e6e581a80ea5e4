#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// A spelling engine for English (United States). Words and suggestions are
// single-byte Latin-1 text, as the documents hold them.
class Speller {
public:
    virtual ~Speller() = default;
    [[nodiscard]] virtual bool known(std::string_view word) = 0;
    // Suggestions in the engine's order; may be empty.
    [[nodiscard]] virtual std::vector<std::string> suggestions(std::string_view word) = 0;
};

} // namespace caldera

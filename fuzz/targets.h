#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace caldera::fuzz {

// One entry point of the core that outside text reaches. `run` must return for
// any bytes; a crash, a sanitizer report or a broken invariant (abort) is a bug.
struct Target {
    const char* name;
    const char* what;
    void (*run)(std::string_view input);
    // Turns a seed file into seeds of a useful size (whole file by default).
    std::vector<std::string> (*prepare)(const std::string& seed) = nullptr;
};

[[nodiscard]] const std::vector<Target>& Targets();
[[nodiscard]] const Target* FindTarget(std::string_view name);

// Folder the dictionary import target may write its stores into.
void SetScratchFolder(const std::string& folder);

} // namespace caldera::fuzz

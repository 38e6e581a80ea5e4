#pragma once

#include "entry/prompter.h"

#include <string>

namespace caldera {

// Longest document path the outside checker and ordering programs accept.
inline constexpr size_t kMaxSourcePathLength = 80;

// The rules a document's full path must meet before it goes to the outside
// checker or the ordering program, in order: at most 80 characters, no blank,
// no byte of value 128 or more. Shows the first failing rule's message as an
// error and returns false; returns true when the path may be used.
[[nodiscard]] bool CheckSourcePath(const std::string& path, Prompter& prompter);

// The blank rule alone (before the TRANS checker).
[[nodiscard]] bool CheckNoSpaces(const std::string& path, Prompter& prompter);

} // namespace caldera

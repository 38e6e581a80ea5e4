#pragma once

#include <array>
#include <string>

namespace caldera {

class Prompter;
struct Settings;

// A folder with one trailing path separator removed; a root keeps its
// separator ("/" stays "/").
[[nodiscard]] std::string WithoutTrailingSeparator(const std::string& folder);

// The nearest existing folder at or above `folder` ("/" at worst): where
// "Path Search" opens when the folder typed has gone.
[[nodiscard]] std::string NearestExistingFolder(const std::string& folder);

// "Directory Sets": the three rows top to bottom.
inline constexpr int kDirectoryRows = 3;
using DirectoryRows = std::array<std::string, kDirectoryRows>;

// What the rows show on opening: each setting without one trailing separator,
// or the program folder (with its separator) when the folder does not exist.
[[nodiscard]] DirectoryRows DirectoryRowsFromSettings(const Settings& s);

// "OK": rows 1, 2, 3 in order; an existing folder is taken into its setting at
// once, as written; the first missing one gets "Attention: Path " + text +
// " does not exist" and stops (false).
[[nodiscard]] bool TakeDirectoryRows(const DirectoryRows& rows, Settings& s, Prompter& prompter);

} // namespace caldera

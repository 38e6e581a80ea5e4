#pragma once

#include <string>
#include <string_view>

namespace caldera {

// Reads a whole file as bytes (single-byte text, every byte kept).
[[nodiscard]] bool ReadTextFile(const std::string& path, std::string& text, std::string& error);

// Writes data to a temporary file in the same folder and renames it over path,
// so a failed write leaves the old file whole. When backupPath is given and path
// exists, the old file is kept there first.
[[nodiscard]] bool WriteFileAtomic(const std::string& path, std::string_view data, std::string& error,
                                   const std::string& backupPath = {});

} // namespace caldera

#pragma once

#include "command.h"

#include "tools/codedictionary.h"

#include <memory>
#include <string>
#include <vector>

namespace caldera::cli {

// The folder that holds the running caldera-tools.
std::string ProgramFolder();

// The dictionaries for the checker and the viewer: the file named by
// `explicitPath`, else by CALDERA_DICTIONARY_SOURCE (a DANIEL backup), else the
// dictionary store (d4acc1.sqlite) in the program folder. Returns null, with a note on stderr,
// when none can be read: the code checks are then skipped.
std::unique_ptr<MemoryCodeDictionary> LoadToolDictionary(const std::string& explicitPath, const char* command);

// "--dictionary PATH" of the commands that read the dictionaries.
[[nodiscard]] OptionSpec DictionaryOption();

} // namespace caldera::cli

#pragma once

#include "tools/codedictionary.h"

#include <string>

namespace caldera {

class DictionaryData;

// Copies the dictionaries the checker and viewer use out of the data module:
// code, status flag and expansion. Dictionaries the store lacks stay absent.
void LoadFromDataModule(DictionaryData& module, MemoryCodeDictionary& out);

// Opens the dictionary store at `path` through its own data module and copies
// the codes; false with error set when the store cannot be opened.
[[nodiscard]] bool LoadDictionaryStore(const std::string& path, MemoryCodeDictionary& out, std::string& error);

} // namespace caldera

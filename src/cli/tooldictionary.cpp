/*
 * Finds and loads the code dictionaries that the checking and viewing commands share. The path
 * comes from the explicit option, else the CALDERA_DICTIONARY_SOURCE variable, else a store file
 * next to the executable. The file's first bytes decide whether it is read as an SQLite store or
 * as a DANIEL backup.
 */
#include "tooldictionary.h"

#include "tools/storedictionary.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

namespace caldera::cli {

namespace fs = std::filesystem;

std::string ProgramFolder()
{
    std::error_code ec;
    // Reads the executable's path through the /proc/self/exe link; where that cannot be read, the
    // current folder "." stands for the program folder.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

OptionSpec DictionaryOption()
{
    return {"--dictionary", "PATH", "dictionary store or DANIEL backup (default: the program's store)"};
}

std::unique_ptr<MemoryCodeDictionary> LoadToolDictionary(const std::string& explicitPath, const char* command)
{
    std::string path = explicitPath;
    if (path.empty()) {
        // An empty variable counts as unset.
        if (const char* env = std::getenv("CALDERA_DICTIONARY_SOURCE"); env && *env)
            path = env;
    }
    if (path.empty())
        path = (fs::path(ProgramFolder()) / "d4acc1.sqlite").string();
    auto dict = std::make_unique<MemoryCodeDictionary>();
    std::string error;
    // The store is an SQLite file; anything else is read as a DANIEL backup.
    std::string head;
    // A file that cannot be opened leaves head empty, so it goes to the backup reader, whose error
    // is then reported.
    if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
        char buf[16] = {};
        head.assign(buf, std::fread(buf, 1, sizeof buf, f));
        std::fclose(f);
    }
    // A prefix test: rfind at position 0 matches only at the start, so a file shorter than the
    // 15-character signature is never taken as a store.
    const bool store = head.rfind("SQLite format 3", 0) == 0;
    const bool ok = store ? LoadDictionaryStore(path, *dict, error) : LoadDanielBackup(path, *dict, error);
    if (!ok) {
        std::cerr << "caldera-tools " << command << ": " << error << ", code checks skipped\n";
        // Null tells the caller to go on without code checks; the command's exit status is not
        // affected here.
        return nullptr;
    }
    return dict;
}

} // namespace caldera::cli

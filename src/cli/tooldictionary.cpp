#include "tooldictionary.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

namespace caldera::cli {

namespace fs = std::filesystem;

std::string ProgramFolder()
{
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(".") : exe.parent_path().string();
}

std::string TakeDictionaryOption(std::vector<std::string>& args)
{
    std::string path;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--dictionary" && i + 1 < args.size()) {
            path = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    return path;
}

std::unique_ptr<MemoryCodeDictionary> LoadToolDictionary(const std::string& explicitPath, const char* command)
{
    std::string path = explicitPath;
    if (path.empty()) {
        if (const char* env = std::getenv("CALDERA_DICTIONARY_SOURCE"); env && *env)
            path = env;
    }
    if (path.empty()) {
        std::cerr << "caldera-tools " << command << ": no dictionary found, code checks skipped\n";
        return nullptr;
    }
    auto dict = std::make_unique<MemoryCodeDictionary>();
    std::string error;
    if (!LoadDanielBackup(path, *dict, error)) {
        std::cerr << "caldera-tools " << command << ": " << error << ", code checks skipped\n";
        return nullptr;
    }
    return dict;
}

} // namespace caldera::cli

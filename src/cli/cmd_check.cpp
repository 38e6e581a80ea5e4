// caldera-tools check [--dictionary PATH] FILE...: writes FILE.err with the findings of each.
#include "clockenv.h"
#include "command.h"
#include "tooldictionary.h"

#include "entry/textfile.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"

#include <filesystem>
#include <iostream>

namespace {

// Checks one file with the dictionary already loaded and writes FILE.err.
bool checkFile(const std::string& path, const caldera::CodeDictionary* dict)
{
    std::string text, error;
    if (!caldera::ReadTextFile(path, text, error)) {
        std::cerr << "caldera-tools check: cannot read " << error << "\n";
        return false;
    }
    const auto report = caldera::CheckExforText(text, dict);
    const std::string name = std::filesystem::path(path).filename().string();
    if (!caldera::WriteFileAtomic(path + ".err", caldera::FormatCheckReport(report, text, name), error)) {
        std::cerr << "caldera-tools check: cannot write " << error << "\n";
        return false;
    }
    return true;
}

int check(const std::vector<std::string>& given)
{
    std::vector<std::string> args = given;
    const std::string dictPath = caldera::cli::TakeDictionaryOption(args);
    if (args.empty()) {
        std::cerr << "usage: caldera-tools check [--dictionary PATH] FILE...\n";
        return 2;
    }
    if (!caldera::cli::InstallClockFromEnvironment())
        return 2;
    // The dictionary is read once for all the files; a file that cannot be
    // read or written does not stop the others.
    const auto dict = caldera::cli::LoadToolDictionary(dictPath, "check");
    bool allWritten = true;
    for (const auto& path : args)
        allWritten = checkFile(path, dict.get()) && allWritten;
    return allWritten ? 0 : 1;
}

const caldera::cli::Registration reg("check", "check [--dictionary PATH] FILE...  check the records, write FILE.err for each", check);

} // namespace

// caldera-tools check [--dictionary PATH] FILE: writes FILE.err with the findings.
#include "clockenv.h"
#include "command.h"
#include "tooldictionary.h"

#include "entry/textfile.h"
#include "tools/errreport.h"
#include "tools/exforchecker.h"

#include <filesystem>
#include <iostream>

namespace {

int check(const std::vector<std::string>& given)
{
    std::vector<std::string> args = given;
    const std::string dictPath = caldera::cli::TakeDictionaryOption(args);
    if (args.size() != 1) {
        std::cerr << "usage: caldera-tools check [--dictionary PATH] FILE\n";
        return 2;
    }
    if (!caldera::cli::InstallClockFromEnvironment())
        return 2;
    const std::string& path = args.front();
    std::string text, error;
    if (!caldera::ReadTextFile(path, text, error)) {
        std::cerr << "caldera-tools check: cannot read " << error << "\n";
        return 1;
    }
    const auto dict = caldera::cli::LoadToolDictionary(dictPath, "check");
    const auto report = caldera::CheckExforText(text, dict.get());
    const std::string name = std::filesystem::path(path).filename().string();
    if (!caldera::WriteFileAtomic(path + ".err", caldera::FormatCheckReport(report, text, name), error)) {
        std::cerr << "caldera-tools check: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}

const caldera::cli::Registration reg("check", "check [--dictionary PATH] FILE  check the records, write FILE.err", check);

} // namespace

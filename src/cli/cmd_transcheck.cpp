// caldera-tools transcheck [--dictionary PATH] FILE BASE: writes BASE.xml with the findings.
#include "command.h"
#include "tooldictionary.h"

#include "entry/textfile.h"
#include "tools/exforchecker.h"
#include "tools/transcheckxml.h"

#include <filesystem>
#include <iostream>

namespace {

// Exit status is 2 (from RefuseUsage) for a wrong number of operands, 1 when the input cannot be
// read or the XML cannot be written, and 0 otherwise; the findings themselves never change it.
int transcheck(const caldera::cli::Arguments& given)
{
    const std::vector<std::string>& args = given.operands;
    const std::string dictPath = given.value("--dictionary");
    if (args.size() != 2)
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("transcheck"), "a file and a base name expected");
    const std::string& path = args[0];
    std::string text, error;
    if (!caldera::ReadTextFile(path, text, error)) {
        std::cerr << "caldera-tools transcheck: cannot read " << error << "\n";
        return 1;
    }
    // A dictionary that cannot be loaded comes back null and is passed on as it is, so the check
    // runs without code checks.
    const auto dict = caldera::cli::LoadToolDictionary(dictPath, "transcheck");
    const auto report = caldera::CheckExforText(text, dict.get());
    // The report names the file by its last path component only: "data/x.txt" gives "x.txt".
    const std::string name = std::filesystem::path(path).filename().string();
    // ".xml" is appended to the base name, so "out/run" writes "out/run.xml".
    if (!caldera::WriteFileAtomic(args[1] + ".xml", caldera::FormatTransCheckXml(report, text, name), error)) {
        std::cerr << "caldera-tools transcheck: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}

const caldera::cli::Registration reg({"transcheck", "transcheck [--dictionary PATH] FILE BASE",
                                      "check the records, write BASE.xml", {caldera::cli::DictionaryOption()},
                                      transcheck});

} // namespace

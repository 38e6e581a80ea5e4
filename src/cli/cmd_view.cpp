// caldera-tools view [--dictionary PATH] FILE OUT: writes a readable HTML page of an entry.
#include "command.h"
#include "tooldictionary.h"

#include "entry/textfile.h"
#include "tools/htmlview.h"

#include <filesystem>
#include <iostream>

namespace {

// Exit status is 2 for a wrong number of operands, 1 for a read or write failure, and 0 otherwise.
int view(const caldera::cli::Arguments& given)
{
    const std::vector<std::string>& args = given.operands;
    const std::string dictPath = given.value("--dictionary");
    if (args.size() != 2)
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("view"), "a file and an output page expected");
    std::string text, error;
    if (!caldera::ReadTextFile(args[0], text, error)) {
        std::cerr << "caldera-tools view: cannot read " << error << "\n";
        return 1;
    }
    const auto dict = caldera::cli::LoadToolDictionary(dictPath, "view");
    // The page title is the file name without its folders.
    const std::string title = std::filesystem::path(args[0]).filename().string();
    // OUT is used exactly as given, with no extension added; a null dictionary still yields a
    // page.
    if (!caldera::WriteFileAtomic(args[1], caldera::FormatEntryHtml(text, title, dict.get()), error)) {
        std::cerr << "caldera-tools view: cannot write " << error << "\n";
        return 1;
    }
    return 0;
}

const caldera::cli::Registration reg({"view", "view [--dictionary PATH] FILE OUT.htm", "write a readable HTML page",
                                      {caldera::cli::DictionaryOption()}, view});

} // namespace

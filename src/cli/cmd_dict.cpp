// caldera-tools dict import|list|find: the dictionary store from the command line.
#include "command.h"

#include "config/programpaths.h"
#include "config/settings.h"
#include "dict/dictimport.h"
#include "dict/dictionarydata.h"
#include "reaction/codelists.h"

#include <cstdlib>
#include <iostream>

namespace {

const char* const kUsage = "usage: caldera-tools dict import SOURCE [OUT]\n"
                           "       caldera-tools dict list NNN [STORE]\n"
                           "       caldera-tools dict find NNN TEXT [STORE]\n"
                           "       caldera-tools dict codelists STORE DIR\n";

// Prints errors on stderr; the tool has no windows.
class StderrPrompter : public caldera::SilentPrompter {
public:
    // Only error is overridden; every other prompt keeps SilentPrompter's behaviour.
    void error(const std::string& text) override { std::cerr << "caldera-tools dict: " << text << "\n"; }
};

// Dictionary numbers are one to three digits: "5" and "007" are accepted (as 5 and 7), while "ab"
// and "1234" are refused.
bool parseNumber(const std::string& text, int& number)
{
    if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    number = std::stoi(text);
    return true;
}

int importStore(const std::vector<std::string>& args)
{
    // Takes SOURCE and an optional output store; without one, the store goes to the dictionary
    // path from DefaultProgramPaths, and that path is printed with the counts.
    if (args.empty() || args.size() > 2) {
        std::cerr << kUsage;
        return 2;
    }
    const std::string out = args.size() > 1 ? args[1] : caldera::DefaultProgramPaths().dictionary;
    caldera::DictImportSummary summary;
    std::string error;
    if (!caldera::ImportDictionaryBackup(args[0], out, summary, error)) {
        std::cerr << "caldera-tools dict import: " << args[0] << ": " << error << "\n";
        return 1;
    }
    std::cout << out << ": " << summary.dictionaries.size() << " dictionaries, " << summary.codes << " codes\n";
    return 0;
}

// The browse dataset of a dictionary, filtered the way the windows show it
// (status options as in the user's settings).
int listOrFind(const std::vector<std::string>& args, bool find)
{
    // find needs NNN and TEXT, list only NNN, and either may take one more operand as the store.
    // For example, "find 5 ABC" has need 2 and size 2, so the store is paths.dictionary, while
    // "find 5 ABC my.db" uses my.db.
    const size_t need = find ? 2 : 1;
    int number = 0;
    if (args.size() < need || args.size() > need + 1 || !parseNumber(args[0], number)) {
        std::cerr << kUsage;
        return 2;
    }
    caldera::Settings settings;
    const caldera::ProgramPaths paths = caldera::DefaultProgramPaths();
    // The user's settings are loaded and handed to DictionaryData so the listing follows the same
    // status options as the windows.
    caldera::LoadSettings(settings, paths);
    const std::string store = args.size() > need ? args[need] : paths.dictionary;

    caldera::DictionaryData md(settings);
    StderrPrompter prompter;
    if (!md.Open(store, prompter))
        return 1;
    caldera::DictDataset* dataset = md.BrowseDataset(number);
    if (!dataset) {
        std::cerr << "caldera-tools dict: dictionary " << number << " has no browse table\n";
        return 1;
    }
    // The dataset is opened before Search or ListCodes reads it.
    dataset->open();
    if (find) {
        if (!md.Search(*dataset, args[1])) {
            std::cerr << "Nothing was found\n";
            return 1;
        }
    } else {
        // list clears the name filter so every code is listed; find lists the dataset as Search
        // left it.
        md.SetNameFilter({});
    }
    for (const auto& name : md.ListCodes(*dataset))
        std::cout << name << "\n";
    // The name filter is cleared after listing in both cases.
    md.SetNameFilter({});
    return 0;
}

// The REACTION code lists (allSF3.txt ... allSF8.txt) written from a store.
int codeLists(const std::vector<std::string>& args)
{
    if (args.size() != 2) {
        std::cerr << kUsage;
        return 2;
    }
    // Settings are default-constructed here and not loaded from the user's file, unlike in list
    // and find.
    caldera::Settings settings;
    caldera::DictionaryData md(settings);
    StderrPrompter prompter;
    if (!md.Open(args[0], prompter))
        return 1;
    std::string error;
    if (!caldera::WriteCodeLists(caldera::MakeCodeLists(md), args[1], error)) {
        std::cerr << "caldera-tools dict codelists: " << error << "\n";
        return 1;
    }
    return 0;
}

// Dispatches on the first operand and passes the rest to the subcommand; a missing or unknown
// subcommand prints the usage and returns 2.
int dict(const caldera::cli::Arguments& given)
{
    const std::vector<std::string>& args = given.operands;
    if (args.empty()) {
        std::cerr << kUsage;
        return 2;
    }
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    if (args[0] == "import")
        return importStore(rest);
    if (args[0] == "list")
        return listOrFind(rest, false);
    if (args[0] == "find")
        return listOrFind(rest, true);
    if (args[0] == "codelists")
        return codeLists(rest);
    std::cerr << kUsage;
    return 2;
}

const caldera::cli::Registration reg({"dict",
                                      "dict import SOURCE [OUT] | list NNN [STORE] | find NNN TEXT [STORE] | codelists STORE DIR",
                                      "dictionary store: build, list, search, REACTION code lists", {}, dict});

} // namespace

// caldera-tools spell FILE...: the words of the BIB texts the speller does not
// know, with their counts (for growing the EXFOR word list by hand).
#include "command.h"

#include "config/programpaths.h"
#include "entry/analysis.h"
#include "entry/memorydocument.h"
#include "entry/prompter.h"
#include "entry/textfile.h"
#include "spell/hunspellspeller.h"
#include "spell/spellcheck.h"

#include <iostream>
#include <map>

namespace {

// Answers "Ignore" to every unknown word and counts it.
class CountingAsker : public caldera::SpellAsker {
public:
    caldera::SpellReply ask(const std::string& word, const std::vector<std::string>&) override
    {
        ++counts[word];
        return {caldera::SpellAction::Ignore, {}};
    }
    std::map<std::string, int> counts;
};

int spell(const std::vector<std::string>& args)
{
    std::vector<std::string> files = args;
    std::string wordList = caldera::DefaultProgramPaths().spellWords;
    if (files.size() >= 2 && files[0] == "--words") {
        wordList = files[1];
        files.erase(files.begin(), files.begin() + 2);
    }
    if (files.empty()) {
        std::cerr << "usage: caldera-tools spell [--words LIST] FILE...\n";
        return 2;
    }
    std::string error;
    auto speller = caldera::HunspellSpeller::Open(caldera::HunspellSpeller::DictionaryFolders(), wordList, error);
    if (!speller) {
        std::cerr << "caldera-tools spell: " << error << "\n";
        return 2;
    }
    CountingAsker asker;
    caldera::SilentPrompter quiet;
    int rc = 0;
    for (const auto& path : files) {
        std::string text;
        if (!caldera::ReadTextFile(path, text, error)) {
            std::cerr << "caldera-tools spell: cannot read " << error << "\n";
            rc = 2;
            continue;
        }
        caldera::MemoryDocument doc(text);
        const auto analysis = caldera::AnalyseEntry(doc, caldera::BibKeywordLookup());
        caldera::SpellService service(speller.get(), asker, quiet);
        caldera::SpellCheckDocument(doc, analysis, service, quiet);
    }
    for (const auto& [word, n] : asker.counts)
        std::cout << word << "\t" << n << "\n";
    return rc;
}

const caldera::cli::Registration reg("spell", "spell [--words LIST] FILE...  unknown words of the BIB texts", spell);

} // namespace

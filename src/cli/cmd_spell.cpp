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
    // Counts one per call, so a count is the number of times the check asked about that word; the
    // suggestions go unused.
    caldera::SpellReply ask(const std::string& word, const std::vector<std::string>&) override
    {
        ++counts[word];
        return {caldera::SpellAction::Ignore, {}};
    }
    // A std::map keeps the words sorted, so the final list comes out in byte order of the words
    // rather than in the order they were met.
    std::map<std::string, int> counts;
};

int spell(const caldera::cli::Arguments& args)
{
    const std::vector<std::string>& files = args.operands;
    // --words wins whenever it is given, even with an empty value as in "--words="; only without
    // it is the program's default list used.
    const std::string wordList = args.has("--words") ? args.value("--words") : caldera::DefaultProgramPaths().spellWords;
    if (files.empty())
        return caldera::cli::RefuseUsage(caldera::cli::CommandNamed("spell"), "no file given");
    std::string error;
    auto speller = caldera::HunspellSpeller::Open(caldera::HunspellSpeller::DictionaryFolders(), wordList, error);
    // A speller that cannot be opened ends the command with status 2 before any file is read.
    if (!speller) {
        std::cerr << "caldera-tools spell: " << error << "\n";
        return 2;
    }
    // One asker serves every file, so the counts add up over all of them and are printed once at
    // the end.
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
        // A fresh service per document, sharing the one speller and the one asker.
        caldera::SpellService service(speller.get(), asker, quiet);
        caldera::SpellCheckDocument(doc, analysis, service, quiet);
    }
    for (const auto& [word, n] : asker.counts)
        std::cout << word << "\t" << n << "\n";
    // 2 when any file was unreadable; the counts of the files that could be read are still printed
    // first.
    return rc;
}

const caldera::cli::Registration reg({"spell", "spell [--words LIST] FILE...", "unknown words of the BIB texts",
                                      {{"--words", "LIST", "the EXFOR word list (default: the program's)"}}, spell});

} // namespace

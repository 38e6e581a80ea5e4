/*
 * Provides a Speller backed by a Hunspell engine. Open searches the given folders for the first
 * one that holds both en_US files, builds the engine from them and adds the words of the word
 * list, counting them in m_added. known and suggestions convert the Latin-1 word to UTF-8 for the
 * engine. suggestions also converts each answer back to Latin-1 and drops answers that lose
 * characters in that conversion.
 */
#include "spell/hunspellspeller.h"

#include "office/latin1.h"

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace caldera {

namespace fs = std::filesystem;

HunspellSpeller::HunspellSpeller(std::unique_ptr<Hunspell> engine) : m_engine(std::move(engine)) {}

HunspellSpeller::~HunspellSpeller() = default;

std::vector<std::string> HunspellSpeller::DictionaryFolders()
{
    // A non-empty variable replaces the default folders entirely; an empty value is treated as
    // unset.
    if (const char* dir = std::getenv("CALDERA_HUNSPELL_DIR"); dir && *dir)
        return {dir};
    return {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"};
}

std::unique_ptr<HunspellSpeller> HunspellSpeller::Open(const std::vector<std::string>& folders,
                                                      const std::string& wordList, std::string& error)
{
    for (const std::string& folder : folders) {
        const fs::path aff = fs::path(folder) / "en_US.aff";
        const fs::path dic = fs::path(folder) / "en_US.dic";
        std::error_code ec;
        // Both files must exist in the same folder, and a folder with only one of them is skipped.
        // The error_code keeps an unreadable path from throwing.
        if (!fs::is_regular_file(aff, ec) || !fs::is_regular_file(dic, ec))
            continue;
        // The constructor is private, so make_unique cannot reach it and plain new is used.
        std::unique_ptr<HunspellSpeller> s(
            new HunspellSpeller(std::make_unique<Hunspell>(aff.c_str(), dic.c_str())));
        // If the list cannot be opened, getline fails at once. The speller is then returned with
        // no added words.
        std::ifstream in(wordList, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            // The comment is cut off, then trailing blanks are removed, then leading blanks are
            // skipped. For example, "  MeV  # unit" adds "MeV", and a line holding only a comment
            // adds nothing.
            if (const auto hash = line.find('#'); hash != std::string::npos)
                line.erase(hash);
            while (!line.empty() && (line.back() == ' ' || line.back() == '\r' || line.back() == '\t'))
                line.pop_back();
            const auto start = line.find_first_not_of(" \t");
            if (start == std::string::npos)
                continue;
            // The list is UTF-8 text, like the dictionary.
            s->m_engine->add(line.substr(start));
            // Counts each line handed to the engine, whatever add itself reports.
            ++s->m_added;
        }
        // Returns from the first folder that has the dictionary; later folders are not looked at.
        return s;
    }
    error = "no en_US spelling dictionary found";
    return nullptr;
}

bool HunspellSpeller::known(std::string_view word)
{
    return m_engine->spell(Latin1ToUtf8(word));
}

std::vector<std::string> HunspellSpeller::suggestions(std::string_view word)
{
    std::vector<std::string> out;
    for (const std::string& s : m_engine->suggest(Latin1ToUtf8(word))) {
        std::string latin1 = Utf8ToLatin1(s);
        // A suggestion without a Latin-1 form would come back with "?" in it.
        if (std::count(latin1.begin(), latin1.end(), '?') == std::count(s.begin(), s.end(), '?'))
            out.push_back(std::move(latin1));
    }
    return out;
}

} // namespace caldera

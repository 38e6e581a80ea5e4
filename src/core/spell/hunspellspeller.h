#pragma once

#include "spell/speller.h"

#include <memory>
#include <string>
#include <vector>

class Hunspell;

namespace caldera {

// Speller over Hunspell with the en_US dictionary, plus the EXFOR and physics
// words of Caldera's own word list. Hunspell's en_US is UTF-8; the documents
// are Latin-1, so words are converted on the way in and suggestions on the way
// out (a suggestion without a Latin-1 form is dropped).
class HunspellSpeller : public Speller {
public:
    ~HunspellSpeller() override;

    // Folders searched for en_US.aff/en_US.dic: $CALDERA_HUNSPELL_DIR when set,
    // else the Debian dictionary folders.
    [[nodiscard]] static std::vector<std::string> DictionaryFolders();
    // Opens en_US from the first folder that has it and adds the words of
    // wordList (one a line, '#' starts a comment; a missing list is no error).
    // Null with error set when no dictionary is found.
    [[nodiscard]] static std::unique_ptr<HunspellSpeller> Open(const std::vector<std::string>& folders,
                                                              const std::string& wordList, std::string& error);

    [[nodiscard]] bool known(std::string_view word) override;
    [[nodiscard]] std::vector<std::string> suggestions(std::string_view word) override;
    [[nodiscard]] int addedWords() const { return m_added; }

private:
    explicit HunspellSpeller(std::unique_ptr<Hunspell> engine);
    std::unique_ptr<Hunspell> m_engine;
    int m_added = 0;
};

} // namespace caldera

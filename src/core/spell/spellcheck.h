#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class KeywordText;
class Prompter;
class Speller;
class TextDocument;
struct EntryAnalysis;

inline constexpr const char* kSpellNotFound = "The spelling dictionary (hunspell-en-us) is not installed";
inline constexpr const char* kSpellFinished = "Spell Checking is finished";

enum class SpellAction { Replace, Ignore, Cancel };

// What the user did in "Spell Checker".
struct SpellReply {
    SpellAction action = SpellAction::Cancel;
    std::string replacement; // "Replace with" for Replace
};

// The "Spell Checker" dialog as the check sees it: the app shows SpellCheckDialog,
// tests script the answers.
class SpellAsker {
public:
    virtual ~SpellAsker() = default;
    virtual SpellReply ask(const std::string& word, const std::vector<std::string>& choices) = 0;
};

// Result of one CheckWord: 0 known (or "Replace" with an empty text), n > 0
// "Replace" with a replacement of n characters, -2 "Ignore", -1 "Cancel".
struct SpellResult {
    int result = 0;
    std::string replacement;
};

// The spell-check service: one run from start() to finish(). Without a speller
// (no dictionary) start() reports it and fails.
class SpellService {
public:
    SpellService(Speller* speller, SpellAsker& asker, Prompter& prompter);

    [[nodiscard]] bool start();
    // Words in capitals and words with digits are passed over as known.
    [[nodiscard]] SpellResult checkWord(std::string_view word);
    // "Spell Checking is finished".
    void finish();

private:
    Speller* m_speller;
    SpellAsker& m_asker;
    Prompter& m_prompter;
};

// The word [pos, pos+length) of a BIB record replaced inside the free-text
// field (columns 12-66), keeping columns 67-80 where they are. False when the
// field's text would pass column 66.
[[nodiscard]] bool ReplaceInTextField(std::string& line, std::size_t pos, std::size_t length,
                                      std::string_view replacement);

// Spell check of a document: the free text of every BIB record of every
// subentry, as one undo step. Returns whether the service started. The caller
// analyses again and restores the caret afterwards.
bool SpellCheckDocument(TextDocument& doc, const EntryAnalysis& analysis, SpellService& service,
                        Prompter& prompter);

// Spell check of a keyword text frame: the compressed text word by word; the
// cursor goes to the start. Returns whether the service started.
bool SpellCheckKeywordText(KeywordText& text, SpellService& service);

} // namespace caldera

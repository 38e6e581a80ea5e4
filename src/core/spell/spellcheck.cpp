/*
 * Runs an interactive spell check over document text. SpellService wraps a Speller and the dialog,
 * and turns each word into a SpellResult: 0 means leave it, -2 means ignore, -1 means stop, and a
 * positive value means replace it. The service must be started, checked and finished in that
 * order, and checkWord relies on start having found a speller. SpellCheckDocument walks the BIB
 * records of each subentry within the free-text columns and writes replacements through
 * ReplaceInTextField as one undo step. SpellCheckKeywordText does the same over the compressed
 * lines of a keyword text and writes them back at the end.
 */
#include "spell/spellcheck.h"

#include "entry/analysis.h"
#include "entry/columns.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/keywordtext.h"
#include "spell/speller.h"
#include "spell/spellwords.h"

namespace caldera {

namespace {

// kTextFirst is a 1-based column, so this is the 0-based index where the field starts.
constexpr std::size_t kFieldStart = kTextFirst - 1;                  // 0-based
constexpr std::size_t kTextWidth = kTextLast - kTextFirst + 1;      // 55 columns

std::string notFittingMessage(std::string_view word, std::string_view replacement)
{
    return "\"" + std::string(replacement) + "\" does not fit into columns " + std::to_string(kTextFirst) + "-" +
           std::to_string(kTextLast) + "; \"" + std::string(word) + "\" is kept";
}

} // namespace

SpellService::SpellService(Speller* speller, SpellAsker& asker, Prompter& prompter)
    : m_speller(speller), m_asker(asker), m_prompter(prompter)
{
}

bool SpellService::start()
{
    if (m_speller)
        return true;
    m_prompter.error(kSpellNotFound);
    return false;
}

SpellResult SpellService::checkWord(std::string_view word)
{
    // m_speller is dereferenced without a check, so start() must have returned true first.
    if (word.empty() || IsSkippedWord(word) || m_speller->known(word))
        return {};
    const SpellReply reply = m_asker.ask(std::string(word), m_speller->suggestions(word));
    switch (reply.action) {
    case SpellAction::Cancel:
        return {-1, {}};
    case SpellAction::Ignore:
        return {-2, {}};
    case SpellAction::Replace:
        break;
    }
    // A Replace with empty text changes nothing and is reported like a known word.
    if (reply.replacement.empty())
        return {};
    // The callers use only the sign of the result; the text carries the replacement itself.
    return {static_cast<int>(reply.replacement.size()), reply.replacement};
}

void SpellService::finish()
{
    m_prompter.information(kSpellFinished);
}

bool ReplaceInTextField(std::string& line, std::size_t pos, std::size_t length, std::string_view replacement)
{
    // The word has to start inside the field and end inside the line.
    if (pos < kFieldStart || pos + length > line.size())
        return false;
    // The tail holds whatever stands past the field, so it can be put back at the same column.
    const std::string tail = line.size() > kFieldStart + kTextWidth ? line.substr(kFieldStart + kTextWidth) : "";
    std::string field = line.substr(kFieldStart, kTextWidth);
    field.replace(pos - kFieldStart, length, replacement);
    // Blanks at the end of the field absorb growth. For example, if the text fills 53 of the 55
    // columns, replacing a 4-character word with 6 characters fills 55 and fits, while 7
    // characters would need 56 and fail.
    const std::size_t used = TrimRight(field).size();
    if (used > kTextWidth)
        return false;
    // With a tail, the field is padded or cut to exactly 55 columns, so the tail starts in the
    // same column as before.
    if (!tail.empty())
        field = PadRight(std::string_view(field).substr(0, used), static_cast<int>(kTextWidth));
    else if (field.size() > kTextWidth)
        field.resize(kTextWidth); // only blanks beyond the field
    line = line.substr(0, kFieldStart) + field + tail;
    return true;
}

bool SpellCheckDocument(TextDocument& doc, const EntryAnalysis& analysis, SpellService& service,
                        Prompter& prompter)
{
    if (!service.start())
        return false;
    bool cancelled = false;
    {
        // Every replaceLine of the run falls inside this scope and forms one undo step. The step
        // closes before finish() reports.
        UndoStep step(doc);
        for (const SubentStructure& s : analysis.subents) {
            if (cancelled)
                break;
            // Subentries without a BIB range are skipped. Only the records strictly between the
            // BIB and ENDBIB lines are checked.
            if (s.bibLine < 1 || s.endbibLine <= s.bibLine)
                continue;
            for (int k = s.bibLine + 1; k < s.endbibLine && !cancelled; ++k) {
                std::string line(doc.line(k));
                std::size_t pos = kFieldStart;
                for (;;) {
                    // Only the free text: never the keyword, nor columns 67-80.
                    const WordSpan w = NextWord(line, pos, kFieldStart + kTextWidth);
                    if (!w.found())
                        break;
                    const std::string word = line.substr(w.pos, w.length);
                    const SpellResult r = service.checkWord(word);
                    // Moves past the word first, so known, ignored and refused words are not asked
                    // again. A replaced word moves pos past its replacement instead.
                    pos = w.pos + w.length;
                    if (r.result == -1) {
                        cancelled = true;
                        break;
                    }
                    // A result of 0 (known or empty replacement) or -2 (Ignore) leaves the line
                    // unchanged.
                    if (r.result <= 0)
                        continue;
                    std::string changed = line;
                    if (!ReplaceInTextField(changed, w.pos, w.length, r.replacement)) {
                        // The original word stays. The message is shown through the caller's
                        // prompter, and the check goes on after the word.
                        prompter.error(notFittingMessage(word, r.replacement));
                        continue;
                    }
                    doc.replaceLine(k, changed);
                    line = std::move(changed);
                    pos = w.pos + r.replacement.size();
                }
            }
        }
    }
    service.finish();
    // Returns true even after Cancel; the result only tells whether the service started.
    return true;
}

bool SpellCheckKeywordText(KeywordText& text, SpellService& service)
{
    if (!service.start())
        return false;
    // The text is compressed before its lines are read, so the words are checked in their
    // compressed form.
    text.compress();
    std::vector<std::string> lines = text.lines();
    bool cancelled = false;
    for (std::string& line : lines) {
        std::size_t pos = 0;
        while (!cancelled) {
            // No limit is given, so the whole line is searched.
            const WordSpan w = NextWord(line, pos);
            if (!w.found())
                break;
            const SpellResult r = service.checkWord(std::string_view(line).substr(w.pos, w.length));
            pos = w.pos + w.length;
            if (r.result == -1)
                cancelled = true;
            else if (r.result > 0) {
                // Only the word: punctuation around it stays.
                line.replace(w.pos, w.length, r.replacement);
                pos = w.pos + r.replacement.size();
            }
        }
        // On Cancel, the lines already changed are still written back by setLines below.
        if (cancelled)
            break;
    }
    text.setLines(std::move(lines));
    // The cursor goes to the start whether the run finished or was cancelled.
    text.setCursor(1, 1);
    service.finish();
    return true;
}

} // namespace caldera

/*
 * Find and Replace over a TextDocument, built on FindInRange. NextMatch holds the wrapping: first
 * from the starting place to the far end in the search direction, then, for a global search, from
 * the other end back to the origin. The wrapped flag it updates belongs to the caller, so within
 * one replace loop the text wraps at most once. FindText selects one match. ReplaceText loops,
 * asking through the Prompter and rewriting one line per replacement, all inside one undo step.
 */
#include "workspace/findreplace.h"

#include "entry/prompter.h"
#include "entry/textdocument.h"

#include <optional>

namespace caldera {

namespace {

void SelectMatch(TextDocument& doc, const TextMatch& m, bool backward)
{
    // Searching up, the selection is anchored at the match's end so the caret lands at its start,
    // where the next backward search must end.
    if (backward)
        doc.setSelection(m.line, m.column + m.length, m.line, m.column);
    else
        doc.setSelection(m.line, m.column, m.line, m.column + m.length);
}

// Searches from `from` to the end of the text in the search direction and,
// with wrapping, once more from the other end back to `origin`.
std::optional<TextMatch> NextMatch(const TextDocument& doc, const std::string& text, const SearchOptions& o,
                                   TextPlace from, TextPlace origin, bool& wrapped)
{
    const TextPlace far = o.backward ? DocumentStart(doc) : DocumentEnd(doc);
    if (!wrapped) {
        if (auto m = FindInRange(doc, text, o, from, far))
            return m;
        if (!o.global)
            return std::nullopt;
        wrapped = true;
        // Once wrapped, the search runs from the opposite end and is limited by origin.
        from = o.backward ? DocumentEnd(doc) : DocumentStart(doc);
    }
    // Later calls in a replace loop skip the first stretch and search only up to origin.
    return FindInRange(doc, text, o, from, origin);
}

} // namespace

std::string NotFoundMessage(const std::string& text)
{
    return "Search string " + text + " not found";
}

void MoveToSearchScope(TextDocument& doc, bool backward)
{
    const TextPlace p = backward ? DocumentEnd(doc) : DocumentStart(doc);
    doc.setCaret(p.line, p.column);
}

bool FindText(TextDocument& doc, const std::string& text, const SearchOptions& options, Prompter& prompter)
{
    // The caret is both the start and the origin, so a global search that wraps stops exactly
    // where it began.
    const TextPlace caret{doc.caretLine(), doc.caretColumn()};
    bool wrapped = false;
    const auto m = NextMatch(doc, text, options, caret, caret, wrapped);
    if (!m) {
        prompter.information(NotFoundMessage(text));
        return false;
    }
    SelectMatch(doc, *m, options.backward);
    return true;
}

ReplaceOutcome ReplaceText(TextDocument& doc, const std::string& text, const std::string& replacement,
                           const SearchOptions& options, Prompter& prompter)
{
    ReplaceOutcome out;
    // Empty search text: no undo step, no message, nothing replaced.
    if (text.empty())
        return out;
    UndoStep step(doc);
    TextPlace origin{doc.caretLine(), doc.caretColumn()};
    TextPlace from = origin;
    bool wrapped = false;
    // Line change per replacement: replacing "ab" with "xyz" gives 1.
    const int delta = static_cast<int>(replacement.size()) - static_cast<int>(text.size());
    for (;;) {
        const auto m = NextMatch(doc, text, options, from, origin, wrapped);
        if (!m) {
            prompter.information(NotFoundMessage(text));
            return out;
        }
        SelectMatch(doc, *m, options.backward);
        Answer a = Answer::Yes;
        // With replaceAll every match is replaced without asking; the loop still ends only when
        // NextMatch finds nothing.
        if (!options.replaceAll)
            a = prompter.confirmCancel("Replace " + text + " ?");
        if (a == Answer::Cancel) {
            const TextPlace p = options.backward ? m->end() : m->start();
            doc.setCaret(p.line, p.column);
            out.cancelled = true;
            return out;
        }
        if (a == Answer::No) {
            // A skipped match is stepped over: after its end searching down, before its start
            // searching up.
            from = options.backward ? m->start() : m->end();
            continue;
        }
        std::string line(doc.line(m->line));
        // Match columns are 1-based, so the string index is column - 1.
        line.replace(static_cast<std::size_t>(m->column - 1), text.size(), replacement);
        doc.replaceLine(m->line, std::move(line));
        ++out.replaced;
        // Keep the place the loop started from on the same character.
        if (m->line == origin.line && m->end() <= origin)
            origin.column += delta;
        // Searching down resumes after the inserted text, so a replacement containing the search
        // text is never matched again.
        from = options.backward ? m->start()
                                : TextPlace{m->line, m->column + static_cast<int>(replacement.size())};
        doc.setCaret(from.line, from.column);
    }
}

} // namespace caldera

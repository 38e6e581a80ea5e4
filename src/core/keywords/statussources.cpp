/*
 * Reads the first author and the reference codes of the first subentry for the STATUS composer,
 * and formats the table or figure text that follows a STATUS code. Records are cut to their text
 * columns and trimmed before parsing. A REFERENCE block of one record, or of one record plus a DOI
 * record, yields a single reference; a longer block yields a list.
 */
#include "keywords/statussources.h"

#include "entry/keywordblock.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"

namespace caldera {

namespace {

bool Contains(std::string_view s, std::string_view what)
{
    return s.find(what) != std::string_view::npos;
}

bool MentionsDoi(std::string_view record)
{
    // Upper-casing lets the lower-case «#doi:» lines written by the REFERENCE composer match.
    return Contains(UpperText(record), "#DOI");
}

std::string_view RecordText(std::string_view record)
{
    return Trim(Columns(record, kTextFirst, kTextLast));
}

} // namespace

std::string StatusAuthor(std::string_view authorRecord)
{
    std::string_view t = RecordText(authorRecord);
    const std::size_t open = t.find('(');
    if (open == std::string_view::npos)
        return {};
    t.remove_prefix(open + 1);
    const std::size_t comma = t.find(',');
    if (comma != std::string_view::npos)
        return std::string(t.substr(0, comma)) + "+";
    // With no ')', find gives npos and the rest of the text is kept.
    return std::string(t.substr(0, t.find(')')));
}

std::string StatusReference(std::string_view referenceRecord)
{
    const std::string_view t = RecordText(referenceRecord);
    const std::size_t open = t.find('(');
    if (open == std::string_view::npos)
        return {};
    int depth = 0;
    std::size_t close = t.size();
    for (std::size_t i = open; i < t.size(); ++i) {
        // Depth starts counting at the first '(', so nested parentheses inside the code do not end
        // it. When the parentheses never balance, close stays at the end and everything after the
        // '(' is returned.
        if (t[i] == '(')
            ++depth;
        else if (t[i] == ')' && --depth == 0) {
            close = i;
            break;
        }
    }
    return std::string(Trim(t.substr(open + 1, close - open - 1)));
}

StatusSources ReadStatusSources(const TextDocument& doc, const std::vector<SubentStructure>& subents)
{
    StatusSources s;
    if (subents.empty())
        return s;
    const SubentStructure& first = subents.front();
    const int author = first.findKeyword("AUTHOR");
    // An index of 0 is treated the same as not found.
    if (author > 0)
        s.author = StatusAuthor(doc.line(author));

    const int k = FindKeywordIndex(first, "REFERENCE");
    if (k < 0)
        return s;
    const LineRange block = KeywordBlock(doc, first, k);
    if (block.count() == 1 || (block.count() == 2 && MentionsDoi(doc.line(block.last)))) {
        s.reference = StatusReference(doc.line(block.first));
        return s;
    }
    s.single = false;
    for (int L = block.first; block.valid() && L <= block.last; ++L) {
        const std::string_view record = doc.line(L);
        if (MentionsDoi(record) || RecordText(record).substr(0, 1) != "(")
            continue;
        std::string code = StatusReference(record);
        if (!code.empty())
            s.references.push_back(std::move(code));
    }
    if (s.references.empty())
        s.single = true; // nothing to choose from: the plain edit
    else
        s.reference = s.references.front();
    return s;
}

std::string StatusNumberText(bool figures, std::string_view number)
{
    const std::string_view n = Trim(number);
    if (n.empty())
        return {};
    std::string s = figures ? "Figure" : "Table";
    // The test is a substring search, so "and" anywhere in the number text makes the word plural.
    if (Contains(n, ",") || Contains(n, "and"))
        s += 's';
    return s + " " + std::string(n);
}

} // namespace caldera

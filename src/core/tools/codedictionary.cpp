/*
 * Stores dictionary codes in one hash table per dictionary number and fills them from a DANIEL
 * backup. Parsing runs in two phases: header lines give each dictionary's field format, which
 * becomes a column layout. After the first blank line, code lines are read, each through its
 * dictionary's layout. That layout yields the expansion and, via the CodeAttributeSources table,
 * the kind, dimension and flags fields. Checks read the result only through the CodeDictionary
 * interface of find and has.
 */
#include "tools/codedictionary.h"

#include "entry/record.h"
#include "entry/textfile.h"

#include <charconv>
#include <vector>

namespace caldera {

CodeStatus StatusFromFlag(std::string_view flag)
{
    // The flag is trimmed first. Any value other than EXT, OBS, INT or CIN, blank included, gives
    // Current.
    flag = Trim(flag);
    if (flag == "EXT")
        return CodeStatus::Extinct;
    if (flag == "OBS")
        return CodeStatus::Obsolete;
    if (flag == "INT" || flag == "CIN")
        return CodeStatus::Internal;
    return CodeStatus::Current;
}

const std::vector<CodeAttributeSource>& CodeAttributeSources()
{
    // Each row gives the field numbers for kind (joined in order), dimension and flags; {-1,
    // nullptr} marks an attribute the dictionary lacks, and fieldOf turns it into an empty string.
    // The static local is built once, on the first call.
    static const std::vector<CodeAttributeSource> sources = {
        {Dict::Quantities, {{0, "ReactionType"}}, {2, "UnitFamilyCode"}, {3, "ResonanceFlag"}},
        {Dict::Headings, {{0, "DataType"}, {1, "DataSubtype"}, {2, "FamilyCode"}}, {4, "UnitCode"}, {3, "PlottingFlags"}},
        {Dict::Units, {}, {1, "UnitCode"}, {-1, nullptr}},
        {Dict::ReactionTypes, {}, {-1, nullptr}, {2, "IndependFamilyCode"}},
        {Dict::Modifiers, {{1, "GenQFlag"}}, {-1, nullptr}, {-1, nullptr}},
        {Dict::Particles, {{2, "AllowedSF"}}, {-1, nullptr}, {-1, nullptr}},
        {Dict::Nuclides, {{2, "UseFlag"}}, {-1, nullptr}, {-1, nullptr}},
    };
    return sources;
}

// Linear search over the static table. The pointer stays valid for the whole program; dictionaries
// without a row give null.
const CodeAttributeSource* CodeAttributeSourceOf(int dict)
{
    for (const auto& s : CodeAttributeSources())
        if (static_cast<int>(s.dict) == dict)
            return &s;
    return nullptr;
}

void MemoryCodeDictionary::add(Dict dict, std::string code, CodeInfo info)
{
    add(static_cast<int>(dict), std::move(code), std::move(info));
}

void MemoryCodeDictionary::add(int dict, std::string code, CodeInfo info)
{
    // A repeated code in the same dictionary replaces the earlier info, so the last line wins. The
    // first add creates the table, which is what makes has() true.
    m_tables[dict].insert_or_assign(std::move(code), std::move(info));
}

const CodeInfo* MemoryCodeDictionary::find(Dict dict, std::string_view code) const
{
    const auto t = m_tables.find(static_cast<int>(dict));
    if (t == m_tables.end())
        return nullptr;
    // The transparent Hash and equal_to<> let a string_view be looked up without building a
    // std::string.
    const auto c = t->second.find(code);
    return c == t->second.end() ? nullptr : &c->second;
}

bool MemoryCodeDictionary::has(Dict dict) const
{
    return m_tables.count(static_cast<int>(dict)) > 0;
}

// Total number of codes over all dictionaries, counting each code once per dictionary that holds
// it.
size_t MemoryCodeDictionary::size() const
{
    size_t n = 0;
    for (const auto& [k, t] : m_tables)
        n += t.size();
    return n;
}

namespace {

// Backup layout: dictionary number in columns 1-3, status 5-7, date 9-14, code
// 16-45, then the fields after the code from column 47 in the widths of the
// dictionary's format (whose first item is the code itself).
constexpr int kCodeFirst = 16;
constexpr int kCodeLast = 45;
constexpr int kFieldsFirst = 47;

struct Span {
    int first = 0; // 1-based column
    int width = 0;
};

struct Layout {
    Span expansion;          // the longest A field after the code
    std::vector<Span> fields; // every field after the code
};

// From a format such as "A17,A03,A01,A03,A53,A15".
Layout fieldLayout(std::string_view format)
{
    Layout layout;
    Span& best = layout.expansion;
    int column = kFieldsFirst;
    bool first = true;
    size_t pos = 0;
    while (pos < format.size()) {
        size_t comma = format.find(',', pos);
        if (comma == std::string_view::npos)
            comma = format.size();
        const std::string_view item = Trim(format.substr(pos, comma - pos));
        pos = comma + 1;
        // Items shorter than two characters, such as the empty item between ",,", are dropped.
        // They neither move the column nor use up the skip of the first item.
        if (item.size() < 2)
            continue;
        const char kind = item.front();
        int width = 0;
        std::string_view digits = item.substr(1);
        // A decimal format such as "E11.4" takes only the width before the dot, 11.
        if (const auto dot = digits.find('.'); dot != std::string_view::npos)
            digits = digits.substr(0, dot);
        // Digits that do not parse leave width 0: the field is kept with no columns and the column
        // does not move.
        std::from_chars(digits.data(), digits.data() + digits.size(), width);
        if (first) {
            first = false;
            continue;
        }
        // Strictly greater, so of two A fields of equal width the earlier one is the expansion.
        if (kind == 'A' && width > best.width)
            best = {column, width};
        layout.fields.push_back({column, width});
        column += width;
    }
    return layout;
}

std::string fieldOf(std::string_view line, const Layout& layout, int field)
{
    // Covers both a field number past the layout and the -1 of an attribute the dictionary lacks.
    if (field < 0 || static_cast<size_t>(field) >= layout.fields.size())
        return {};
    const Span s = layout.fields[static_cast<size_t>(field)];
    return std::string(FieldText(line, s.first, s.first + s.width - 1));
}

} // namespace

// Codes are added to whatever dict already holds; nothing is cleared first.
bool ParseDanielBackup(std::string_view text, MemoryCodeDictionary& dict, std::string& error)
{
    std::unordered_map<int, Layout> spans;
    size_t start = 0;
    int lineNo = 0;
    bool header = true;
    size_t codes = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        int number = 0;
        const std::string_view numText = Trim(Columns(line, 1, 3));
        // Lines without a number in columns 1-3 are skipped. The header ends only at a blank line
        // after at least one format was read, so blank lines before the header block do not end
        // it.
        if (numText.empty() || !ParseInt(numText, number)) {
            // The blank line between the header block and the codes.
            if (header && IsBlank(line) && !spans.empty())
                header = false;
            continue;
        }
        if (header) {
            // "  3 Institutes   2 A17,A03,...   1243": the format is the item
            // with commas (or a single A/I/E field) before the count.
            std::string_view rest = ColumnsFrom(line, 4);
            std::string_view format;
            size_t p = 0;
            while (p < rest.size()) {
                while (p < rest.size() && rest[p] == ' ')
                    ++p;
                size_t q = rest.find(' ', p);
                if (q == std::string_view::npos)
                    q = rest.size();
                const std::string_view word = rest.substr(p, q - p);
                if (word.find(',') != std::string_view::npos
                    || (word.size() >= 2 && (word[0] == 'A' || word[0] == 'I') && word[1] >= '0' && word[1] <= '9'))
                    format = word;
                p = q;
            }
            spans[number] = fieldLayout(format);
            continue;
        }
        // A line with an empty code is neither added nor counted.
        const std::string_view code = FieldText(line, kCodeFirst, kCodeLast);
        if (code.empty())
            continue;
        CodeInfo info;
        info.status = StatusFromFlag(Columns(line, 5, 7));
        // Codes of a dictionary that had no header line still get added, but with only their
        // status.
        if (const auto s = spans.find(number); s != spans.end()) {
            const Span e = s->second.expansion;
            if (e.width > 0)
                info.expansion = std::string(FieldText(line, e.first, e.first + e.width - 1));
            if (const CodeAttributeSource* a = CodeAttributeSourceOf(number)) {
                // The kind joins its fields in table order: for Headings, fields 0, 1 and 2 are
                // concatenated into one string.
                for (const auto& [field, name] : a->kind)
                    info.kind += fieldOf(line, s->second, field);
                info.dimension = fieldOf(line, s->second, a->dimension.first);
                info.flags = fieldOf(line, s->second, a->flags.first);
            }
        }
        dict.add(number, std::string(code), std::move(info));
        ++codes;
    }
    // Reached when no line gave a code, so nothing was added to dict.
    if (codes == 0) {
        error = "no dictionary codes found";
        return false;
    }
    return true;
}

bool LoadDanielBackup(const std::string& path, MemoryCodeDictionary& dict, std::string& error)
{
    std::string text;
    if (!ReadTextFile(path, text, error))
        return false;
    if (!ParseDanielBackup(text, dict, error)) {
        // Only parse errors get the path prefix; a read error is passed on as ReadTextFile set it.
        error = path + ": " + error;
        return false;
    }
    return true;
}

} // namespace caldera

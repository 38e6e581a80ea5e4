/*
 * Turns an entry or TRANS file into JSON by walking its analysed structure. ExportEntriesJson
 * chooses the TRANS or single-entry analysis from the first record key, then writeSubentries
 * emits, for each subentry, its flags, BIB items, COMMON fields and DATA table. All output goes
 * through one JsonWriter, which keeps a stack of open containers and places commas, newlines and
 * indentation itself. Callers therefore only pair each begin with its end and each key with
 * exactly one value. The text is taken from the writer once, after the outermost object is closed.
 */
#include "tools/jsonexport.h"

#include "datatable/datatable.h"
#include "datatable/sectionreader.h"
#include "entry/analysis.h"
#include "entry/columns.h"
#include "entry/keywordblock.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/recordstyle.h"
#include "reaction/reactionstring.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

namespace caldera {

namespace {

// A streaming writer: two-blank indentation, "flat" arrays on one line.
class JsonWriter {
public:
    void beginObject() { open('{', false); }
    void endObject() { close('}'); }
    void beginArray(bool flat = false) { open('[', flat); }
    void endArray() { close(']'); }
    // The key marks the next value as its own, so item() adds no comma or newline before that
    // value.
    void key(std::string_view k)
    {
        item();
        quote(k);
        m_out += ": ";
        m_afterKey = true;
    }
    void string(std::string_view s)
    {
        item();
        quote(s);
    }
    void null()
    {
        item();
        m_out += "null";
    }
    void boolean(bool b)
    {
        item();
        m_out += b ? "true" : "false";
    }
    // A field as read: blank is null, a number a JSON number, anything else a string.
    void field(std::string_view text)
    {
        const std::string_view t = Trim(text);
        double value = 0;
        // Blank is null. A parsed, finite real is written by std::to_chars in its shortest
        // round-trip form, so " 1.500E+3" becomes 1500. Anything else, non-finite values included,
        // stays a string of the trimmed text.
        if (t.empty()) {
            null();
        } else if (ParseReal(t, value) && std::isfinite(value)) {
            item();
            char buf[32];
            const auto r = std::to_chars(buf, buf + sizeof buf, value);
            m_out.append(buf, r.ptr);
        } else {
            string(t);
        }
    }
    void stringOrNull(std::string_view s)
    {
        if (s.empty())
            null();
        else
            string(s);
    }
    // Ends the text with a newline and moves it out, so this is the last call on the writer.
    std::string take()
    {
        m_out += '\n';
        return std::move(m_out);
    }

private:
    // One open array or object: flat puts its items on one line, and empty tells whether a
    // separator is due before the next item.
    struct Level {
        bool flat = false;
        bool empty = true;
    };

    void open(char c, bool flat)
    {
        item();
        m_out += c;
        // A level opened inside a flat array is flat too, which keeps nested values on one line.
        m_levels.push_back({flat || (!m_levels.empty() && m_levels.back().flat), true});
    }
    void close(char c)
    {
        const Level level = m_levels.back();
        m_levels.pop_back();
        // Empty or flat containers close on the same line, so an empty array prints as "[]".
        if (!level.empty && !level.flat)
            newline();
        m_out += c;
    }
    // Separator and indentation before a value or key.
    void item()
    {
        if (m_afterKey) {
            m_afterKey = false;
            return;
        }
        // Top-level values take no separator.
        if (m_levels.empty())
            return;
        Level& level = m_levels.back();
        if (!level.empty)
            m_out += level.flat ? ", " : ",";
        level.empty = false;
        if (!level.flat)
            newline();
    }
    void newline()
    {
        m_out += '\n';
        m_out.append(2 * m_levels.size(), ' ');
    }
    void quote(std::string_view s)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        m_out += '"';
        for (const char ch : s) {
            const auto c = static_cast<unsigned char>(ch);
            if (c == '"' || c == '\\') {
                m_out += '\\';
                m_out += ch;
            } else if (c < 0x20 || c >= 0x7f) {
                // Single-byte text: a byte above ASCII is its Latin-1 character.
                m_out += "\\u00";
                m_out += kHex[c >> 4];
                m_out += kHex[c & 15];
            } else {
                m_out += ch;
            }
        }
        m_out += '"';
    }

    std::string m_out;
    std::vector<Level> m_levels;
    bool m_afterKey = false;
};

std::string_view flagOf(std::string_view record, int column)
{
    const std::string_view c = Columns(record, column, column);
    // A blank column becomes an empty view, which stringOrNull writes as null.
    return c == " " ? std::string_view() : c;
}

void writeFlags(JsonWriter& json, std::string_view record)
{
    json.key("flag");
    json.stringOrNull(flagOf(record, kFlagColumn));
    const std::string_view alteration = flagOf(record, kAlterationColumn);
    json.key("alteration");
    // A character in the alteration column that is not an alteration flag is written as null.
    json.stringOrNull(!alteration.empty() && IsAlterationFlag(alteration[0]) ? alteration : std::string_view());
}

// "DATA      1" as the analysis keeps a heading field: the heading and its pointer.
std::pair<std::string_view, std::string_view> splitHeading(std::string_view field)
{
    const std::string_view t = Trim(field);
    // The pointer is the single character after the last blank. "DATA      1" gives ("DATA", "1"),
    // while "EN" or "DATA 12" give the whole trimmed text as heading and no pointer.
    const size_t blank = t.find_last_of(' ');
    if (blank == std::string_view::npos || blank + 2 != t.size())
        return {t, {}};
    return {Trim(t.substr(0, blank)), t.substr(blank + 1)};
}

void writeReaction(JsonWriter& json, std::string_view code)
{
    ReactionLine parsed;
    // The stored code lacks its outer parentheses, which the parser requires. A code the parser
    // cannot read is written as null.
    if (!ParseReactionLine("(" + std::string(code) + ")", parsed)) {
        json.null();
        return;
    }
    static constexpr const char* kNames[] = {"SF1", "SF2", "SF3", "SF4", "SF5", "SF6", "SF7", "SF8", "SF9", "quantity"};
    std::string combination;
    json.beginObject();
    json.key("units");
    json.beginArray();
    int unit = 0;
    for (const auto& piece : parsed.pieces) {
        if (const auto* literal = std::get_if<std::string>(&piece)) {
            combination += *literal;
            continue;
        }
        // combination keeps the literal pieces as parsed and replaces the n-th unit by "#n", so it
        // can be read against the units array.
        combination += "#" + std::to_string(++unit);
        const auto& fields = std::get<ReactionFields>(piece);
        json.beginObject();
        for (int k = 0; k < kSubfieldCount; ++k) {
            // The last subfield is left out when empty; every other subfield is written even when
            // blank.
            if (fields.codes[static_cast<size_t>(k)].empty() && k == kSubfieldCount - 1)
                continue;
            json.key(kNames[k]);
            json.string(fields.codes[static_cast<size_t>(k)]);
        }
        json.endObject();
    }
    json.endArray();
    json.key("combination");
    json.string(combination);
    json.endObject();
}

// One item of a keyword: from a record with a pointer or a code in column 12
// to the next such record. Code and free text are told apart as the editor
// colours them.
struct BibItem {
    std::string pointer;
    std::string code;
    std::vector<std::string> text;
};

void writeItem(JsonWriter& json, std::string_view keyword, BibItem& item)
{
    // Trailing blank text lines are dropped, while blank lines between text lines are kept.
    while (!item.text.empty() && item.text.back().empty())
        item.text.pop_back();
    std::string_view code = item.code;
    // One pair of enclosing parentheses is removed only when the first one closes at the last
    // character: "(A,B)" becomes "A,B", but "(A)(B)" stays as it is.
    if (code.size() >= 2 && code.front() == '(' && MatchingParen(code, 0) == code.size() - 1)
        code = code.substr(1, code.size() - 2);
    json.beginObject();
    json.key("pointer");
    json.stringOrNull(item.pointer);
    json.key("code");
    json.stringOrNull(code);
    if (keyword == "REACTION" && !code.empty()) {
        json.key("reaction");
        writeReaction(json, code);
    }
    json.key("text");
    json.beginArray();
    for (const auto& t : item.text)
        json.string(t);
    json.endArray();
    json.endObject();
}

void writeBib(JsonWriter& json, const TextDocument& doc, const SubentStructure& s)
{
    json.key("bib");
    json.beginArray();
    // Without a BIB record, or with ENDBIB not after it, the array stays empty.
    if (s.bibLine > 0 && s.endbibLine > s.bibLine) {
        RecordStyleState state = StateAfterAnchor(doc.line(s.bibLine));
        // line is not reset between keywords. The style state is carried record by record from the
        // BIB record, also through records before a block or in skipped blocks, so parenthesis
        // depth stays correct.
        int line = s.bibLine + 1;
        for (int k = 0; k < s.keywordCount(); ++k) {
            const LineRange block = KeywordBlock(doc, s, k);
            if (!block.valid())
                continue;
            for (; line < block.first; ++line)
                state = NextStyleState(state, doc.line(line));
            const std::string& keyword = s.keywords[static_cast<size_t>(k)].keyword;
            json.beginObject();
            json.key("keyword");
            json.string(keyword);
            json.key("items");
            json.beginArray();
            BibItem item;
            bool open = false;
            for (; line <= block.last; ++line) {
                const std::string_view record = doc.line(line);
                // A code still open from the previous record of the same block continues the
                // current item instead of starting a new one.
                const bool codeRunsOn = line != block.first && state.depth > 0;
                std::string pointer, code, text;
                for (const auto& span : RecordStyleSpans(record, state)) {
                    const std::string_view chars = Columns(record, span.first, span.last);
                    if (span.style == RecordStyle::Pointer)
                        pointer = Trim(chars);
                    else if (span.style == RecordStyle::Code)
                        code += chars;
                    else if (span.style == RecordStyle::Text && span.last >= kTextFirst && span.first <= kTextLast)
                        text += Columns(record, std::max(span.first, kTextFirst), std::min(span.last, kTextLast));
                }
                const bool startsCode = !codeRunsOn && !code.empty();
                // A new item starts on the block's first record, on a pointer, or on a code that
                // opens on this record; other records add to the open item.
                if (!open || line == block.first || !pointer.empty() || startsCode) {
                    if (open)
                        writeItem(json, keyword, item);
                    item = BibItem{pointer, {}, {}};
                    open = true;
                }
                item.code += code;
                // Text beside a code is trimmed on both sides, while text alone keeps its
                // indentation. A record with code and no text adds no line, but a blank record
                // without code adds an empty one.
                const std::string_view t = code.empty() ? TrimRight(text) : Trim(text);
                if (!t.empty() || code.empty())
                    item.text.emplace_back(t);
                // The state advances only after the spans are read, since the spans depend on the
                // state before this record.
                state = NextStyleState(state, record);
            }
            if (open)
                writeItem(json, keyword, item);
            json.endArray();
            json.endObject();
        }
    }
    json.endArray();
}

void writeCommon(JsonWriter& json, const TextDocument& doc, const SubentStructure& s)
{
    json.key("common");
    // A missing COMMON section, or one without fields, is written as null rather than an empty
    // array.
    if (!s.hasCommon || s.commonFieldCount <= 0) {
        json.null();
        return;
    }
    json.beginArray();
    for (const auto& f : ReadCommonFields(doc, s)) {
        const auto [heading, pointer] = splitHeading(f.heading);
        json.beginObject();
        json.key("heading");
        json.string(heading);
        json.key("pointer");
        json.stringOrNull(pointer);
        json.key("unit");
        json.string(f.unit);
        json.key("value");
        json.field(f.value);
        json.endObject();
    }
    json.endArray();
}

void writeData(JsonWriter& json, const TextDocument& doc, const SubentStructure& s)
{
    json.key("data");
    DataTable table;
    SilentPrompter quiet;
    // A missing section, no columns, or any failure to load the table yields null. Cells are kept
    // as read.
    if (!s.hasData || s.columnCount <= 0 || !LoadDataSection(table, doc, s, quiet, CellReading::AsRead)) {
        json.null();
        return;
    }
    const int n = table.columnCount();
    json.beginObject();
    json.key("headings");
    // Headings, pointers and units are parallel flat arrays, in the table's column order (columns
    // count from 1).
    json.beginArray(true);
    for (int c = 1; c <= n; ++c)
        json.string(splitHeading(table.heading(c)).first);
    json.endArray();
    json.key("pointers");
    json.beginArray(true);
    for (int c = 1; c <= n; ++c)
        json.stringOrNull(splitHeading(table.heading(c)).second);
    json.endArray();
    json.key("units");
    json.beginArray(true);
    for (int c = 1; c <= n; ++c)
        json.string(table.unit(c));
    json.endArray();
    json.key("rows");
    json.beginArray();
    // Each data row becomes one flat array. Data row r is read from table row r + 2.
    for (int r = 0; r < table.dataRowCount(); ++r) {
        json.beginArray(true);
        for (int c = 1; c <= n; ++c)
            json.field(table.cell(c, r + 2));
        json.endArray();
    }
    json.endArray();
    json.endObject();
}

void writeSubentries(JsonWriter& json, const TextDocument& doc, const std::vector<SubentStructure>& subents)
{
    json.key("subentries");
    json.beginArray();
    for (const auto& s : subents) {
        // A subentry without a SUBENT record has its date and flags read from an empty record.
        const std::string_view record = s.subentLine > 0 ? doc.line(s.subentLine) : std::string_view();
        json.beginObject();
        json.key("subentry");
        json.string(Trim(s.subaccession));
        json.key("date");
        json.stringOrNull(Trim(EntryDateOf(record)));
        writeFlags(json, record);
        json.key("nosubent");
        json.boolean(s.noSubent);
        // A NOSUBENT subentry gets no bib, common or data keys.
        if (!s.noSubent) {
            writeBib(json, doc, s);
            writeCommon(json, doc, s);
            writeData(json, doc, s);
        }
        json.endObject();
    }
    json.endArray();
}

bool isTrans(const TextDocument& doc)
{
    for (int k = 1; k <= doc.lineCount(); ++k) {
        // The first record with a key decides the form; a document without any key is treated as
        // an entry.
        const auto key = RecordKey(doc.line(k));
        if (!key.empty())
            return key == "TRANS";
    }
    return false;
}

} // namespace

std::string ExportEntriesJson(const TextDocument& doc)
{
    JsonWriter json;
    json.beginObject();
    const KeywordLookup lookup = BibKeywordLookup();
    // Both forms write an entries array, so consumers read entries the same way. TRANS adds its
    // identifier and date in front.
    if (isTrans(doc)) {
        const TransAnalysis a = AnalyseTrans(doc, lookup);
        json.key("trans");
        json.string(a.transIdentifier);
        json.key("date");
        json.stringOrNull(a.transN2);
        json.key("entries");
        json.beginArray();
        for (const auto& e : a.entries) {
            const std::string_view record = doc.line(e.entryLine);
            json.beginObject();
            json.key("entry");
            json.string(Trim(e.entryNumber));
            json.key("date");
            json.stringOrNull(Trim(EntryDateOf(record)));
            writeFlags(json, record);
            writeSubentries(json, doc, e.subents);
            json.endObject();
        }
        json.endArray();
    } else {
        const EntryAnalysis a = AnalyseEntry(doc, lookup);
        json.key("entries");
        json.beginArray();
        const std::string_view record = a.entryLine > 0 ? doc.line(a.entryLine) : std::string_view();
        json.beginObject();
        json.key("entry");
        json.string(a.entryNumber);
        json.key("date");
        json.stringOrNull(Trim(EntryDateOf(record)));
        writeFlags(json, record);
        writeSubentries(json, doc, a.subents);
        json.endObject();
        json.endArray();
    }
    json.endObject();
    return json.take();
}

} // namespace caldera

/*
 * Converts a fixed-column text backup of dictionaries into a new SQLite file. ImportDictionaryText
 * reads header lines up to the first blank line. Each header gives a dictionary number, a name,
 * the field formats and the number of codes it announces. The code records that follow are sent by
 * their number to the matching Dict and parsed into typed Values according to that dictionary's
 * layout. Once every count matches its header, everything is written in one transaction to a
 * temporary file via WriteFileAtomic: one table per dictionary plus an index table. The summary is
 * filled only after that, and any error stops the import with a message naming the line.
 */
#include "dict/dictimport.h"

#include "dict/dictschema.h"
#include "entry/record.h"
#include "entry/textfile.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>

namespace caldera {


namespace {

// Code records: dictionary 1-3, status 5-7, date 9-14, code 16-45, fields from 47.
constexpr size_t kStatusCol = 4;
// Offsets are zero-based: kDateCol 8 is column 9, and with kDateLen 6 the date ends at column 14.
constexpr size_t kDateCol = 8;
constexpr size_t kDateLen = 6;
// kCodeCol 15 with kCodeLen 30 covers columns 16-45; kFieldsCol 46 is column 47, where field
// offsets are counted from.
constexpr size_t kCodeCol = 15;
constexpr size_t kCodeLen = 30;
constexpr size_t kFieldsCol = 46;

// The only status flags a code record may carry in columns 5-7; any other value rejects the line.
const char* const kStatusFlags[] = {"CIN", "EXT", "INT", "OBS", "PRE", "PRO", "TRA"};


// Returns an empty view when the start lies past the end; substr clips the length, so a short line
// gives a short view, which the callers check.
std::string_view cut(std::string_view line, size_t from, size_t len)
{
    if (from >= line.size())
        return {};
    return line.substr(from, len);
}

// After trimming, a leading '+' is allowed, and from_chars must consume the whole text: "+12"
// gives 12, while "12a", "" and out-of-range values give false.
bool parseInt(std::string_view s, long long& v)
{
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Same rules as parseInt; isfinite also rejects the "inf" and "nan" spellings that from_chars
// accepts.
bool parseReal(std::string_view s, double& v)
{
    s = Trim(s);
    if (!s.empty() && s.front() == '+')
        s.remove_prefix(1);
    if (s.empty())
        return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(v);
}

std::string lineError(size_t line, const std::string& what)
{
    return "line " + std::to_string(line) + ": " + what;
}

// Joins the formats from index `from` on; the header error passes 1 so that the code's own format
// is left out.
std::string joinFormats(const std::vector<std::string>& f, size_t from)
{
    std::string out;
    for (size_t i = from; i < f.size(); ++i) {
        if (!out.empty())
            out += ',';
        out += f[i];
    }
    return out;
}

// A value ready for binding: NULL, text, integer or real.
struct Value {
    // The kind decides which sqlite3_bind_* call writeTable makes; a default Value binds NULL.
    enum Kind { Null, Text, Int, Real } kind = Null;
    std::string text;
    long long i = 0;
    double r = 0;
};

struct Field {
    size_t offset;      // from column 47
    size_t width;
    // A column of -1 means the field's text is ignored on import.
    int column;         // index into the table's columns, or -1
    DictColumn::Type type;
};

// One Dict per header line; each row holds the layout's columns followed by statFlag and DateUp,
// matching the table writeTable creates.
struct Dict {
    size_t headerLine = 0;
    int number = 0;
    std::string name;
    long long announced = 0;
    DictLayout layout;
    std::vector<Field> fields;
    int codeColumn = -1;
    int idColumn = -1;
    std::vector<std::vector<Value>> rows;  // columns, then statFlag and DateUp
};

bool parseHeader(std::string_view line, size_t lineNo, Dict& d, std::string& error)
{
    long long number = 0;
    // Columns 1-3 must hold a number from 1 to 999, and a line of three characters or fewer is no
    // header.
    if (line.size() < 4 || !parseInt(line.substr(0, 3), number) || number <= 0 || number > 999) {
        error = lineError(lineNo, "not a dictionary header (dictionary number expected in columns 1-3)");
        return false;
    }
    // Name, a small integer, the formats and the count: read from the end, since
    // names may hold digits and blanks.
    std::vector<std::string_view> tokens;
    // Tokens are split on blanks, tabs and CR. The last token is the count, the one before it the
    // formats, and the third from last a small integer. Everything earlier is the name, so at
    // least four tokens are needed.
    std::string_view rest = line.substr(3);
    size_t pos = 0;
    while (pos < rest.size()) {
        while (pos < rest.size() && (rest[pos] == ' ' || rest[pos] == '\t' || rest[pos] == '\r'))
            ++pos;
        const size_t start = pos;
        while (pos < rest.size() && rest[pos] != ' ' && rest[pos] != '\t' && rest[pos] != '\r')
            ++pos;
        if (pos > start)
            tokens.push_back(rest.substr(start, pos - start));
    }
    long long count = 0, kind = 0;
    if (tokens.size() < 4 || !parseInt(tokens.back(), count) || count < 0 ||
        !parseInt(tokens[tokens.size() - 3], kind)) {
        error = lineError(lineNo, "dictionary header without name, formats and number of codes");
        return false;
    }
    std::vector<std::string> formats;
    const std::string_view fmt = tokens[tokens.size() - 2];
    size_t p = 0;
    // Splits on commas, keeping empty pieces, so a trailing comma yields an empty last format,
    // which ParseFieldFormat then judges.
    while (p <= fmt.size()) {
        size_t comma = fmt.find(',', p);
        if (comma == std::string_view::npos)
            comma = fmt.size();
        formats.emplace_back(fmt.substr(p, comma - p));
        p = comma + 1;
    }
    for (const auto& f : formats) {
        char k;
        int w;
        if (!ParseFieldFormat(f, k, w)) {
            error = lineError(lineNo, "bad field format '" + f + "' in the header of dictionary " +
                                          std::to_string(number));
            return false;
        }
    }
    // The name is taken as one span of the line from the first token to the fourth from last, so
    // blanks inside the name stay as written.
    const char* nameBegin = tokens.front().data();
    const char* nameEnd = tokens[tokens.size() - 4].data() + tokens[tokens.size() - 4].size();
    d.headerLine = lineNo;
    d.number = static_cast<int>(number);
    d.name = std::string(nameBegin, static_cast<size_t>(nameEnd - nameBegin));
    // The summary counts in int: a count beyond it is no real dictionary.
    if (count > std::numeric_limits<int>::max()) {
        error = lineError(lineNo, "dictionary " + std::to_string(number) + " announces " + std::to_string(count) +
                                      " codes, more than an import can hold");
        return false;
    }
    d.announced = count;

    // The first format is the code's own (columns 16-45); the fields follow.
    const std::vector<std::string> fieldFormats(formats.begin() + 1, formats.end());
    // There are three cases. A known layout with formats must match the backup exactly. A known
    // layout without formats keeps its columns but takes the backup's formats, with empty field
    // columns, so no field is stored. An unknown dictionary gets the generic layout.
    const DictLayout* known = KnownDictLayout(d.number);
    if (known && !known->formats.empty()) {
        if (known->formats != fieldFormats) {
            error = lineError(lineNo, "dictionary " + std::to_string(d.number) + ": field formats " +
                                          joinFormats(formats, 1) + " differ from the expected " +
                                          joinFormats(known->formats, 0));
            return false;
        }
        d.layout = *known;
    } else if (known) {
        d.layout = *known;  // no field of the backup fills its columns
        d.layout.formats = fieldFormats;
        d.layout.fieldColumns.assign(fieldFormats.size(), std::string());
    } else {
        d.layout = GenericDictLayout(d.number, fieldFormats);
    }

    // Offsets accumulate field widths: widths 5 and 10 give offsets 0 and 5, that is, columns 47
    // and 52 of the line.
    size_t offset = 0;
    for (size_t i = 0; i < d.layout.formats.size(); ++i) {
        char k;
        int w;
        (void)ParseFieldFormat(d.layout.formats[i], k, w);
        Field f{offset, static_cast<size_t>(w), -1, DictColumn::Type::Text};
        // A field maps to the layout column of the same name, and if several match the last one
        // wins; with no match it keeps -1 and parseCode skips it.
        for (size_t c = 0; c < d.layout.columns.size(); ++c) {
            if (d.layout.columns[c].name == d.layout.fieldColumns[i]) {
                f.column = static_cast<int>(c);
                f.type = d.layout.columns[c].type;
            }
        }
        d.fields.push_back(f);
        offset += static_cast<size_t>(w);
    }
    // The AutoId column is optional; when present, parseCode numbers it.
    for (size_t c = 0; c < d.layout.columns.size(); ++c) {
        if (d.layout.columns[c].name == "Code")
            d.codeColumn = static_cast<int>(c);
        if (d.layout.columns[c].type == DictColumn::Type::AutoId)
            d.idColumn = static_cast<int>(c);
    }
    return true;
}

// A control byte in a record shifts or hides what the dictionaries list (a NUL
// inside a code shows as "PC^@FIS/MEV").
bool refuseControlBytes(std::string_view line, size_t lineNo, std::string& error)
{
    // Bytes below 0x20 and DEL are refused, while bytes from 0x80 upward pass. The message gives
    // the 1-based column and says whether the byte lies inside the code.
    for (size_t k = 0; k < line.size(); ++k) {
        const auto c = static_cast<unsigned char>(line[k]);
        if (c >= 0x20 && c != 0x7F)
            continue;
        static const char* const kHex = "0123456789ABCDEF";
        const std::string byte = {'0', 'x', kHex[c >> 4], kHex[c & 15]};
        const bool inCode = k >= kCodeCol && k < kCodeCol + kCodeLen;
        error = lineError(lineNo, "control byte " + byte + " in column " + std::to_string(k + 1) +
                                      (inCode ? " (inside the code)" : ""));
        return false;
    }
    return true;
}

bool parseCode(std::string_view line, size_t lineNo, Dict& d, std::string& error)
{
    if (!refuseControlBytes(line, lineNo, error))
        return false;
    // The status is read from columns 5-7 and trimmed before it is compared with the known flags.
    const std::string status(Trim(cut(line, kStatusCol, 3)));
    bool knownStatus = false;
    for (const char* s : kStatusFlags)
        knownStatus = knownStatus || status == s;
    if (!knownStatus) {
        error = lineError(lineNo, "unknown status flag '" + status + "' in columns 5-7");
        return false;
    }
    const std::string_view date = cut(line, kDateCol, kDateLen);
    // The date must be exactly six digits; on a short line the view is shorter and fails the
    // length test.
    bool dateOk = date.size() == kDateLen;
    for (char c : date)
        dateOk = dateOk && c >= '0' && c <= '9';
    if (!dateOk) {
        error = lineError(lineNo, "bad date '" + std::string(date) + "' in columns 9-14 (YYYYMM expected)");
        return false;
    }
    // The code is trimmed, and an all-blank code area rejects the line.
    const std::string_view code = Trim(cut(line, kCodeCol, kCodeLen));
    if (code.empty()) {
        error = lineError(lineNo, "no code in columns 16-45");
        return false;
    }

    const size_t ncol = d.layout.columns.size();
    // There is one slot per layout column plus statFlag and DateUp, and all start as NULL.
    std::vector<Value> row(ncol + 2);
    row[static_cast<size_t>(d.codeColumn)] = {Value::Text, std::string(code)};
    // AutoId values are 1-based in record order within the dictionary: the third record of a
    // dictionary gets 3.
    if (d.idColumn >= 0)
        row[static_cast<size_t>(d.idColumn)] = {Value::Int, {}, static_cast<long long>(d.rows.size() + 1)};
    for (size_t i = 0; i < d.fields.size(); ++i) {
        const Field& f = d.fields[i];
        if (f.column < 0)
            continue;
        // A field lying past the end of the line cuts to an empty view, so trailing fields on a
        // short line stay NULL.
        const std::string_view raw = Trim(cut(line, kFieldsCol + f.offset, f.width));
        Value& v = row[static_cast<size_t>(f.column)];
        if (raw.empty())
            continue;  // NULL
        if (f.type == DictColumn::Type::Integer) {
            if (!parseInt(raw, v.i)) {
                error = lineError(lineNo, "dictionary " + std::to_string(d.number) + ", " + d.layout.fieldColumns[i] +
                                              ": '" + std::string(raw) + "' is not an integer");
                return false;
            }
            v.kind = Value::Int;
        } else if (f.type == DictColumn::Type::Real) {
            if (!parseReal(raw, v.r)) {
                error = lineError(lineNo, "dictionary " + std::to_string(d.number) + ", " + d.layout.fieldColumns[i] +
                                              ": '" + std::string(raw) + "' is not a number");
                return false;
            }
            v.kind = Value::Real;
        } else {
            v = {Value::Text, std::string(raw)};
        }
    }
    // Status and date go into the two slots after the layout columns, in the order that the CREATE
    // statement declares them.
    row[ncol] = {Value::Text, status};
    row[ncol + 1] = {Value::Text, std::string(date)};
    d.rows.push_back(std::move(row));
    return true;
}

std::string columnDecl(const DictColumn& c)
{
    // Column names are double-quoted, so names that clash with SQL words still work.
    std::string decl = "\"" + c.name + "\" ";
    switch (c.type) {
    case DictColumn::Type::Integer:
        return decl + "INTEGER";
    case DictColumn::Type::Real:
        return decl + "REAL";
    case DictColumn::Type::AutoId:
        return decl + "INTEGER";
    case DictColumn::Type::Text:
        break;
    }
    // A text column with a width becomes VARCHAR(width), and one without a width becomes TEXT;
    // AutoId is plain INTEGER because parseCode supplies its values.
    return decl + (c.width > 0 ? "VARCHAR(" + std::to_string(c.width) + ")" : std::string("TEXT"));
}

// Deleters let unique_ptr close the database and finalize the statement on every return path.
struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// SQLite allocates the message; it is copied into error and then released with sqlite3_free.
bool exec(sqlite3* db, const std::string& sql, std::string& error)
{
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
        error = msg ? msg : "SQLite error";
        sqlite3_free(msg);
        return false;
    }
    return true;
}

bool writeTable(sqlite3* db, const std::string& table, const std::vector<DictColumn>& columns,
                const std::vector<std::vector<Value>>& rows, std::string& error)
{
    // Table and column names come from the program's own layouts, never from input.
    std::string create = "CREATE TABLE \"" + table + "\" (";
    std::string insert = "INSERT INTO \"" + table + "\" VALUES (";
    // One placeholder per column plus two for statFlag and DateUp, which matches the ncol + 2
    // values of each row.
    for (size_t c = 0; c < columns.size(); ++c) {
        create += columnDecl(columns[c]) + ", ";
        insert += "?, ";
    }
    create += "\"statFlag\" VARCHAR(3), \"DateUp\" VARCHAR(6))";
    insert += "?, ?)";
    if (!exec(db, create, error))
        return false;
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, insert.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    StmtPtr stmt(raw);
    for (const auto& row : rows) {
        // One prepared statement is reused for every row; SQLITE_STATIC is enough because each
        // row's strings outlive its sqlite3_step.
        sqlite3_reset(stmt.get());
        for (size_t c = 0; c < row.size(); ++c) {
            const Value& v = row[c];
            const int k = static_cast<int>(c) + 1;
            switch (v.kind) {
            case Value::Null:
                sqlite3_bind_null(stmt.get(), k);
                break;
            case Value::Text:
                sqlite3_bind_text(stmt.get(), k, v.text.data(), static_cast<int>(v.text.size()), SQLITE_STATIC);
                break;
            case Value::Int:
                sqlite3_bind_int64(stmt.get(), k, v.i);
                break;
            case Value::Real:
                sqlite3_bind_double(stmt.get(), k, v.r);
                break;
            }
        }
        // The first failing insert stops the write, leaving the open transaction uncommitted.
        if (sqlite3_step(stmt.get()) != SQLITE_DONE) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

bool writeStore(const std::vector<Dict>& dicts, const std::string& path, std::string& error)
{
    sqlite3* raw = nullptr;
    // The path given is the temporary file from WriteFileAtomic, created here if absent.
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    DbPtr db(raw);
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : "cannot open";
        return false;
    }
    // BEGIN makes all tables and inserts one transaction, which the COMMIT below ends.
    if (!exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", error))
        return false;
    for (const Dict& d : dicts) {
        if (!writeTable(db.get(), DictTableName(d.number), d.layout.columns, d.rows, error))
            return false;
    }
    // Each dictionary gets one index row: its number as text and as an integer and its name, then
    // statFlag "TRA" and an empty DateUp.
    std::vector<std::vector<Value>> index;
    for (const Dict& d : dicts) {
        index.push_back({{Value::Text, std::to_string(d.number)},
                         {Value::Int, {}, d.number},
                         {Value::Text, d.name},
                         {Value::Text, "TRA"},
                         {Value::Text, ""}});
    }
    const DictLayout& il = IndexDictLayout();
    if (!writeTable(db.get(), DictTableName(il.number), il.columns, index, error))
        return false;
    if (!exec(db.get(), "COMMIT", error))
        return false;
    // The database is closed before returning, so the file is complete when WriteFileAtomic takes
    // over.
    db.reset();
    return true;
}

} // namespace

bool ImportDictionaryText(std::string_view text, const std::string& outPath, DictImportSummary& summary,
                          std::string& error)
{
    // The summary is reset first, so a failed import leaves it empty.
    summary = {};
    std::vector<Dict> dicts;
    std::map<int, size_t> byNumber;
    // Header mode ends at the first blank line; after it every non-blank line is a code record,
    // and further blank lines are skipped.
    bool inHeaders = true;
    size_t lineNo = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        ++lineNo;
        // Stripping a CR accepts CRLF line ends.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (Trim(line).empty()) {
            if (inHeaders && dicts.empty()) {
                error = lineError(lineNo, "blank line before any dictionary header");
                return false;
            }
            inHeaders = false;
            continue;
        }
        if (inHeaders) {
            Dict d;
            if (!refuseControlBytes(line, lineNo, error) || !parseHeader(line, lineNo, d, error))
                return false;
            // byNumber maps a dictionary number to its index in dicts; a second header with the
            // same number is refused.
            if (byNumber.count(d.number)) {
                error = lineError(lineNo, "dictionary " + std::to_string(d.number) + " has a second header line");
                return false;
            }
            byNumber[d.number] = dicts.size();
            dicts.push_back(std::move(d));
            continue;
        }
        // A code record must reach at least column 16, so lines of 15 characters or fewer are
        // refused before parsing.
        if (line.size() <= kCodeCol) {
            error = lineError(lineNo, "truncated line (a code record reaches at least column 16)");
            return false;
        }
        long long number = 0;
        if (!parseInt(line.substr(0, 3), number)) {
            error = lineError(lineNo, "no dictionary number in columns 1-3");
            return false;
        }
        // Code records may only name dictionaries that have a header line.
        const auto it = byNumber.find(static_cast<int>(number));
        if (it == byNumber.end()) {
            error = lineError(lineNo, "unknown dictionary " + std::to_string(number) + " (not in the header list)");
            return false;
        }
        if (!parseCode(line, lineNo, dicts[it->second], error))
            return false;
    }
    if (dicts.empty()) {
        error = lineError(std::max<size_t>(lineNo, 1), "not a dictionary backup (no header lines)");
        return false;
    }
    for (const Dict& d : dicts) {
        // Each announced count must match exactly, and the error points back at the header line.
        if (static_cast<long long>(d.rows.size()) != d.announced) {
            error = lineError(d.headerLine, "dictionary " + std::to_string(d.number) + " announces " +
                                                std::to_string(d.announced) + " codes, the backup holds " +
                                                std::to_string(d.rows.size()));
            return false;
        }
    }

    // Journaling and syncing inside SQLite buy nothing for a file nobody sees
    // until the rename; the shared helper syncs it before renaming.
    const bool written = WriteFileAtomic(
        outPath, [&dicts](int, const std::string& tmp, std::string& err) { return writeStore(dicts, tmp, err); },
        error);
    if (!written)
        return false;
    // The summary is filled only after the file has been written.
    for (const Dict& d : dicts) {
        summary.dictionaries.push_back(
            {d.number, d.name, static_cast<int>(d.announced), static_cast<int>(d.rows.size())});
        summary.codes += static_cast<int>(d.rows.size());
    }
    return true;
}

bool ImportDictionaryBackup(const std::string& sourcePath, const std::string& outPath, DictImportSummary& summary,
                            std::string& error)
{
    // The whole backup is read into memory and parsed as text.
    std::string text;
    if (!ReadTextFile(sourcePath, text, error))
        return false;
    return ImportDictionaryText(text, outPath, summary, error);
}

} // namespace caldera

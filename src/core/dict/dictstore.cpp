/*
 * Holds one read-only SQLite connection and a cache of DictTable objects keyed by number. open
 * validates the file and resets the cache through close. table reads a whole DictionaryNNN once
 * and shares it afterwards, while select queries again on every call; both go through read, which
 * turns any statement into a finished DictTable.
 */
#include "dict/dictstore.h"

#include "dict/dictschema.h"

#include <sqlite3.h>

#include <filesystem>

namespace caldera {

DictStore::~DictStore()
{
    close();
}

bool DictStore::open(const std::string& path, std::string& error)
{
    // Closing first releases any earlier connection and drops the tables cached from it.
    close();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = path + ": no such file";
        return false;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        error = path + ": " + (db ? sqlite3_errmsg(db) : "cannot open");
        // sqlite3_open_v2 may return a handle even when it fails, and that handle still has to be
        // closed.
        sqlite3_close(db);
        return false;
    }
    // A file that is not a store (or not SQLite at all) fails here.
    sqlite3_stmt* stmt = nullptr;
    // Preparing and stepping this count fails when the file is not SQLite or lacks the index
    // table. The message is read before the statement is finalized.
    const std::string probe = "SELECT count(*) FROM \"" + DictTableName(950) + "\"";
    const bool ok = sqlite3_prepare_v2(db, probe.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
                    sqlite3_step(stmt) == SQLITE_ROW;
    if (!ok)
        error = path + ": not a dictionary store (" + sqlite3_errmsg(db) + ")";
    sqlite3_finalize(stmt);
    if (!ok) {
        sqlite3_close(db);
        return false;
    }
    m_db = db;
    m_path = path;
    return true;
}

void DictStore::close()
{
    if (m_db)
        sqlite3_close(m_db);
    m_db = nullptr;
    m_tables.clear();
}

bool DictStore::hasTable(int number)
{
    // A missing table comes back as an empty table with no columns, so the test is on columns
    // rather than on rows.
    return !table(number)->columns().empty();
}

DictTablePtr DictStore::table(int number)
{
    const auto it = m_tables.find(number);
    if (it != m_tables.end())
        return it->second;
    // An empty result is cached too, so a missing table is not queried again until close.
    DictTablePtr t = read(number, "SELECT * FROM \"" + DictTableName(number) + "\" ORDER BY rowid", {});
    m_tables.emplace(number, t);
    return t;
}

DictTablePtr DictStore::select(int number, const char* sql,
                               const std::vector<std::pair<const char*, std::string>>& params)
{
    return read(number, sql, params);
}

DictTablePtr DictStore::read(int number, const std::string& sql,
                             const std::vector<std::pair<const char*, std::string>>& params)
{
    if (!m_db)
        return std::make_shared<DictTable>();
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return std::make_shared<DictTable>();  // table missing from this store
    }
    for (const auto& [name, value] : params) {
        // Parameters the statement does not name get index 0 and are skipped; SQLITE_TRANSIENT
        // makes SQLite copy the value.
        const int k = sqlite3_bind_parameter_index(stmt, name);
        if (k > 0)
            sqlite3_bind_text(stmt, k, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    }
    const int ncol = sqlite3_column_count(stmt);
    std::vector<std::string> columns;
    for (int c = 0; c < ncol; ++c)
        columns.emplace_back(sqlite3_column_name(stmt, c));
    auto t = std::make_shared<DictTable>(number, std::move(columns));
    std::vector<std::string> row(static_cast<size_t>(ncol));
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < ncol; ++c) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
            // The length is taken from sqlite3_column_bytes, and NULL becomes an empty string.
            row[static_cast<size_t>(c)] = text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, c)))
                                               : std::string();
        }
        t->addRow(row);
    }
    sqlite3_finalize(stmt);
    // Builds the code index now that every row has been added.
    t->finish();
    return t;
}

} // namespace caldera

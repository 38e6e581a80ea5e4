#pragma once

#include "dict/dicttable.h"

#include <map>
#include <string>
#include <vector>

struct sqlite3;

namespace caldera {

// The dictionary store (d4acc1.sqlite), opened read only. Each table is read
// from the file once and then shared from memory: the store never changes
// while the program runs.
class DictStore {
public:
    DictStore() = default;
    ~DictStore();
    DictStore(const DictStore&) = delete;
    DictStore& operator=(const DictStore&) = delete;

    // Opens the file read only and checks that it holds the index of
    // dictionaries (Dictionary950). Returns false with error set otherwise.
    [[nodiscard]] bool open(const std::string& path, std::string& error);
    void close();
    [[nodiscard]] bool isOpen() const { return m_db != nullptr; }
    [[nodiscard]] const std::string& path() const { return m_path; }

    // DictionaryNNN in table order; an empty table when the store lacks it or
    // is not open. Never null.
    [[nodiscard]] DictTablePtr table(int number);
    [[nodiscard]] bool hasTable(int number);

    // Runs one of the program's fixed SELECT texts with named text parameters
    // bound (never pasted into the text). Rows come back in the query's order.
    [[nodiscard]] DictTablePtr select(int number, const char* sql,
                                      const std::vector<std::pair<const char*, std::string>>& params);

private:
    [[nodiscard]] DictTablePtr read(int number, const std::string& sql,
                                    const std::vector<std::pair<const char*, std::string>>& params);

    sqlite3* m_db = nullptr;
    std::string m_path;
    std::map<int, DictTablePtr> m_tables;
};

} // namespace caldera

#pragma once

#include "office/officefiles.h"

#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace caldera::test {

// Office files kept in memory: a written file on disk holds only a key into
// the store, so the service's temporary names, renames and existence checks
// work on real files while the contents stay inspectable. A path can be made
// to fail on writing; a file without a key reads as a legacy binary file.
class MemoryOfficeFiles : public OfficeFiles {
public:
    struct Book {
        std::vector<std::string> names;
        std::vector<TextTable> sheets;
    };

    // Puts a document or workbook at path (the file is created).
    void putDocument(const std::string& path, WordDocument doc) { m_docs[store(path)] = std::move(doc); }
    void putWorkbook(const std::string& path, Book book) { m_books[store(path)] = std::move(book); }
    [[nodiscard]] const WordDocument* document(const std::string& path) const
    {
        const auto it = m_docs.find(keyOf(path));
        return it == m_docs.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const Book* workbook(const std::string& path) const
    {
        const auto it = m_books.find(keyOf(path));
        return it == m_books.end() ? nullptr : &it->second;
    }
    void failWrites(bool fail) { m_failWrites = fail; }

    bool readDocument(const std::string& path, WordDocument& doc, std::string& error) override
    {
        const auto it = m_docs.find(keyOf(path));
        if (it == m_docs.end())
            return (error = "not a document", false);
        doc = it->second;
        return true;
    }
    bool writeDocument(const std::string& path, const WordDocument& doc, std::string& error) override
    {
        if (m_failWrites)
            return (error = "write failed", false);
        m_docs[store(path)] = doc;
        return true;
    }
    bool readSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) override
    {
        const auto it = m_books.find(keyOf(path));
        if (it == m_books.end())
            return (error = "not a workbook", false);
        names = it->second.names;
        return true;
    }
    bool readSheet(const std::string& path, int index, TextTable& t, std::string& error) override
    {
        const auto it = m_books.find(keyOf(path));
        if (it == m_books.end() || index < 0 || index >= static_cast<int>(it->second.sheets.size()))
            return (error = "no sheet", false);
        t = it->second.sheets[static_cast<size_t>(index)];
        return true;
    }
    bool writeWorkbook(const std::string& path, const std::string& sheetName, const TextTable& cells,
                       std::string& error) override
    {
        if (m_failWrites)
            return (error = "write failed", false);
        m_books[store(path)] = Book{{sheetName}, {cells}};
        return true;
    }

private:
    std::string store(const std::string& path)
    {
        const std::string key = "memory-office-" + std::to_string(++m_next);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << key;
        return key;
    }
    static std::string keyOf(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::map<std::string, WordDocument> m_docs;
    std::map<std::string, Book> m_books;
    int m_next = 0;
    bool m_failWrites = false;
};

} // namespace caldera::test

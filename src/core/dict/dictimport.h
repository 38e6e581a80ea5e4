#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace caldera {

// What an import found: the dictionaries of the backup in its order.
struct DictImportSummary {
    struct Dictionary {
        int number = 0;
        std::string name;
        int announced = 0;  // codes the header line announces
        int imported = 0;   // codes written
    };
    std::vector<Dictionary> dictionaries;
    int codes = 0;
};

// Reads a DANIEL dictionary backup (dan_back_new.NNNN) and writes the SQLite
// store: one table DictionaryNNN per dictionary in the backup's order, rows in
// the backup's order, plus Dictionary950 built from the header list. The store
// is written to a temporary file and renamed over outPath, so a failed import
// never leaves a half store. On bad input returns false with error naming the
// line ("line 57: unknown dictionary 99").
[[nodiscard]] bool ImportDictionaryBackup(const std::string& sourcePath, const std::string& outPath,
                                          DictImportSummary& summary, std::string& error);

// The same from text already in memory.
[[nodiscard]] bool ImportDictionaryText(std::string_view text, const std::string& outPath, DictImportSummary& summary,
                                        std::string& error);

} // namespace caldera

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

// One dictionary record as the pickers and search dialogs see it.
struct CodeRecord {
    std::string code;     // trimmed
    std::string name;     // the display text
    std::string statFlag; // trimmed
};

// One dictionary dataset as the composers use it: listing and searching through
// its record filter, exact lookup of a code, and the status question. The data
// module's datasets stand behind it in the program; tests use small fakes.
class CodeSource {
public:
    virtual ~CodeSource() = default;

    // The records the dataset's filter accepts, in table order; with a name
    // filter, a filter that honours the name keeps only records whose display
    // text contains it (compared in upper case).
    [[nodiscard]] virtual std::vector<CodeRecord> records(std::string_view nameFilter = {}) = 0;
    // The first record whose code equals `code` exactly, within the filter.
    [[nodiscard]] virtual std::optional<CodeRecord> find(std::string_view code) = 0;
    // The status question for a located record; true when the code may go in.
    [[nodiscard]] virtual bool confirmStatus(const CodeRecord& record, Prompter& prompter) = 0;

    // The dataset's record filter switch (off: every record is listed and found).
    [[nodiscard]] virtual bool filterOn() const = 0;
    virtual void setFilterOn(bool on) = 0;
};

// Display texts of records, in order.
[[nodiscard]] std::vector<std::string> RecordNames(const std::vector<CodeRecord>& records);

} // namespace caldera

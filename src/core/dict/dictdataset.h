#pragma once

#include "dict/dicttable.h"
#include "dict/displayrule.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

struct Settings;

// Which records a dataset's filter shows.
enum class DictFilter {
    None,                   // every record
    Status,                 // TRA, plus EXT / OBS when their options are on
    StatusName,             // Status, then the name part
    NameOnly,               // the name part alone
    ErrorNames,             // Code contains "ERR" (any status), then the name part
    Particles,              // AllowedSF holds the subfield (TRA) or EXT/OBS by option, then the name part
    StatusNameOnExpansion,  // Status, then the name part tested on Expansion
    SameReactionType,       // ReactionType equals the Code of the master's current record
};

// The status filter: TRA, plus EXT and OBS when "Extinct Use" and "Obsolete
// Use" are on (both on without settings). `stat` is trimmed.
[[nodiscard]] bool StatusAccepted(std::string_view stat, const Settings* settings);

// Shared state the filters read each time they test a record.
struct DictFilterContext {
    const Settings* settings = nullptr;  // "Extinct Use", "Obsolete Use"; both on when null
    std::string nameFilterUpper;          // NameFilter, upper-cased
    std::string allowedSubfield;
};

// One dataset of the dictionary module: a table (or a query on it) in a fixed
// order, a display rule, a record filter that can be switched on and off, and a
// current record. Moving only ever lands on records the filter accepts.
class DictDataset {
public:
    using Loader = std::function<DictTablePtr()>;

    DictDataset(std::string name, int dictionary, DisplayRule rule, int width, DictFilter filter, bool filtered,
                const DictFilterContext* context, Loader loader);

    [[nodiscard]] const std::string& name() const { return m_name; }
    [[nodiscard]] int dictionary() const { return m_dictionary; }
    [[nodiscard]] DisplayRule displayRule() const { return m_rule; }
    [[nodiscard]] int displayWidth() const { return m_width; }
    [[nodiscard]] DictFilter filterKind() const { return m_filter; }

    // Open loads the records and goes to the first accepted record; close drops
    // the current record. Records of a table are read once and kept (the store
    // never changes); reading a closed dataset loads it without moving.
    void open();
    void close();
    [[nodiscard]] bool isOpen() const { return m_open; }
    // Reloads after a change of query parameters.
    void refresh();

    // The filter switch. Switching goes to the first accepted record.
    [[nodiscard]] bool filtered() const { return m_filtered; }
    void setFiltered(bool on);

    // Orders the records by a column (stable; table order among equals).
    void setOrderBy(std::string column) { m_orderBy = std::move(column); }
    // The dataset whose current Code the SameReactionType filter compares with.
    void setMaster(const DictDataset* master) { m_master = master; }
    // Called after every move to another record.
    void setOnMove(std::function<void()> onMove) { m_onMove = std::move(onMove); }

    // Records in dataset order, all of them (position 0 .. recordCount()-1).
    [[nodiscard]] int recordCount();
    // Whether the filter (when switched on) accepts the record at a position.
    [[nodiscard]] bool accepts(int position);
    // Positions of the accepted records, in order.
    [[nodiscard]] std::vector<int> acceptedPositions();
    // Display texts of the accepted records, in order ("list codes").
    [[nodiscard]] std::vector<std::string> listNames();

    // Cursor. first/next return whether there is a current record afterwards.
    bool first();
    bool next();
    // Goes to an accepted position; false (and no move) when it is not accepted.
    bool moveTo(int position);
    [[nodiscard]] bool hasCurrent() const { return m_current >= 0; }
    [[nodiscard]] int currentPosition() const { return m_current; }

    // Goes to the first accepted record whose Code equals code exactly (case
    // and blanks significant). False, and no move, when there is none.
    bool locate(std::string_view code);

    // Values of the record at a position (empty for a bad position or column).
    [[nodiscard]] std::string displayName(int position);
    [[nodiscard]] std::string nameElm(int position);
    [[nodiscard]] std::string value(int position, std::string_view column);
    [[nodiscard]] std::string code(int position);
    [[nodiscard]] std::string statFlag(int position);  // trimmed

    // The same for the current record (empty when there is none).
    [[nodiscard]] std::string currentName() { return displayName(m_current); }
    [[nodiscard]] std::string currentNameElm() { return nameElm(m_current); }
    [[nodiscard]] std::string currentValue(std::string_view column) { return value(m_current, column); }
    [[nodiscard]] std::string currentCode() const;

    // The loaded table (loads when closed).
    [[nodiscard]] const DictTable& table();

private:
    void ensureLoaded();
    [[nodiscard]] int row(int position) const;
    [[nodiscard]] bool statusAccepted(std::string_view stat) const;
    [[nodiscard]] bool nameAccepted(const std::string& upper) const;
    void moved(int position);

    std::string m_name;
    int m_dictionary;
    DisplayRule m_rule;
    int m_width;
    DictFilter m_filter;
    bool m_filtered;
    const DictFilterContext* m_context;
    Loader m_loader;
    std::string m_orderBy;
    const DictDataset* m_master = nullptr;
    std::function<void()> m_onMove;

    bool m_open = false;
    bool m_loaded = false;
    DictTablePtr m_table;
    std::vector<int> m_order;             // position -> row
    std::vector<std::string> m_names;     // by row
    std::vector<std::string> m_upper;     // upper-cased names (or Expansion) by row
    std::vector<std::string> m_nameElms;  // by row, nuclide rule only
    int m_current = -1;
    int m_colAllowedSF = -1;
    int m_colReactionType = -1;
};

} // namespace caldera

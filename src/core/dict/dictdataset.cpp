/*
 * Implements a dictionary dataset over a lazily loaded table. ensureLoaded() fetches the table
 * through the loader and builds the position-to-row order, optionally stable-sorted by a column.
 * It also caches, per row, the display names, the upper-cased match text and the nuclide element
 * names. accepts() applies the filter kind to a position, using those caches, the shared
 * DictFilterContext and, for SameReactionType, the master's current code. The cursor methods move
 * only to accepted positions, and they go through moved() so the move callback fires on a real
 * change. Value getters map a position to a row and return empty text for any invalid position.
 */
#include "dict/dictdataset.h"

#include "config/settings.h"

#include <algorithm>
#include <numeric>

namespace caldera {

DictDataset::DictDataset(std::string name, int dictionary, DisplayRule rule, int width, DictFilter filter,
                         bool filtered, const DictFilterContext* context, Loader loader)
    : m_name(std::move(name))
    , m_dictionary(dictionary)
    , m_rule(rule)
    , m_width(width)
    , m_filter(filter)
    , m_filtered(filtered)
    , m_context(context)
    , m_loader(std::move(loader))
{
}

void DictDataset::ensureLoaded()
{
    // Loading happens once until open() or refresh() resets m_loaded. A missing loader or a null
    // result gives an empty table, so every later getter can dereference m_table.
    if (m_loaded)
        return;
    DictTablePtr t = m_loader ? m_loader() : nullptr;
    if (!t)
        t = std::make_shared<DictTable>();
    m_loaded = true;
    if (t == m_table)
        return;  // same shared table as before: names are still valid
    m_table = std::move(t);
    const DictTable& tab = *m_table;
    const int n = tab.rowCount();

    // Positions start as the identity 0..n-1. When m_orderBy is set they are stable-sorted by the
    // trimmed column value, so rows with equal values keep table order.
    m_order.resize(static_cast<size_t>(n));
    std::iota(m_order.begin(), m_order.end(), 0);
    if (!m_orderBy.empty()) {
        const int col = tab.column(m_orderBy);
        std::stable_sort(m_order.begin(), m_order.end(),
                         [&](int a, int b) { return TrimBlanks(tab.value(a, col)) < TrimBlanks(tab.value(b, col)); });
    }

    const DisplayColumns cols(tab);
    // These caches are indexed by row, not by position; getters reach them through row().
    m_names.assign(static_cast<size_t>(n), {});
    m_upper.assign(static_cast<size_t>(n), {});
    m_nameElms.clear();
    // m_nameElms is filled only for the nuclide rule; for any other rule it stays empty and
    // nameElm() returns empty text.
    if (m_rule == DisplayRule::Nuclide)
        m_nameElms.resize(static_cast<size_t>(n));
    for (int r = 0; r < n; ++r) {
        m_names[static_cast<size_t>(r)] = DisplayName(m_rule, tab, cols, r);
        if (m_rule == DisplayRule::Nuclide)
            m_nameElms[static_cast<size_t>(r)] = DisplayNameElm(m_rule, tab, cols, r);
        // For StatusNameOnExpansion the name filter is matched against the trimmed Expansion
        // column instead of the display name; both forms are stored upper-cased for
        // nameAccepted().
        m_upper[static_cast<size_t>(r)] = m_filter == DictFilter::StatusNameOnExpansion
                                              ? UpperCase(TrimBlanks(tab.value(r, cols.expansion)))
                                              : UpperCase(m_names[static_cast<size_t>(r)]);
    }
    // Column indexes are looked up once per load, so accepts() does not search columns per record.
    m_colAllowedSF = tab.column("AllowedSF");
    m_colReactionType = tab.column("ReactionType");
    // The old position may not exist in the new table, so the cursor is dropped here without
    // calling the move callback.
    m_current = -1;
}

void DictDataset::open()
{
    // Clearing m_loaded runs the loader again; if it returns the same shared table, ensureLoaded
    // keeps the existing caches.
    m_loaded = false;  // a query runs again; a shared table comes back unchanged
    ensureLoaded();
    m_open = true;
    first();
}

void DictDataset::close()
{
    m_open = false;
    m_current = -1;
}

void DictDataset::refresh()
{
    // Resetting m_table as well defeats the same-table shortcut, so the caches are rebuilt even
    // when the loader returns the same table.
    m_loaded = false;
    m_table.reset();
    ensureLoaded();
    first();
}

void DictDataset::setFiltered(bool on)
{
    // Switching the filter can change which records are visible, so the cursor goes to the first
    // record the new setting accepts.
    m_filtered = on;
    first();
}

const DictTable& DictDataset::table()
{
    ensureLoaded();
    return *m_table;
}

int DictDataset::recordCount()
{
    ensureLoaded();
    return static_cast<int>(m_order.size());
}

int DictDataset::row(int position) const
{
    if (position < 0 || position >= static_cast<int>(m_order.size()))
        return -1;
    return m_order[static_cast<size_t>(position)];
}

bool StatusAccepted(std::string_view stat, const Settings* settings)
{
    // TRA always passes, and EXT and OBS pass by their options; with null settings both options
    // count as on. With extinctUse off and obsoleteUse on, "EXT" fails, "OBS" passes and "PRE"
    // always fails.
    if (stat == "TRA")
        return true;
    const bool extinct = !settings || settings->extinctUse;
    const bool obsolete = !settings || settings->obsoleteUse;
    return (extinct && stat == "EXT") || (obsolete && stat == "OBS");
}

bool DictDataset::statusAccepted(std::string_view stat) const
{
    return StatusAccepted(stat, m_context ? m_context->settings : nullptr);
}

bool DictDataset::nameAccepted(const std::string& upper) const
{
    // An empty filter accepts everything; otherwise it is a substring test on upper-cased text, so
    // filter "FIS" accepts "NEUTRON FISSION".
    if (!m_context || m_context->nameFilterUpper.empty())
        return true;
    return upper.find(m_context->nameFilterUpper) != std::string::npos;
}

bool DictDataset::accepts(int position)
{
    ensureLoaded();
    const int r = row(position);
    if (r < 0)
        return false;
    // With the filter switched off, every valid position is accepted whatever the filter kind,
    // including SameReactionType.
    if (!m_filtered)
        return true;
    const DictTable& t = *m_table;
    const std::string_view stat = TrimBlanks(t.statFlag(r));
    const std::string& upper = m_upper[static_cast<size_t>(r)];
    switch (m_filter) {
    case DictFilter::None:
        return true;
    case DictFilter::Status:
        return statusAccepted(stat);
    case DictFilter::StatusName:
    case DictFilter::StatusNameOnExpansion:
        return statusAccepted(stat) && nameAccepted(upper);
    case DictFilter::NameOnly:
        return nameAccepted(upper);
    case DictFilter::ErrorNames:
        // ErrorNames ignores the status; "ERR" is matched case-sensitively in the untrimmed code.
        return t.code(r).find("ERR") != std::string::npos && nameAccepted(upper);
    case DictFilter::Particles: {
        // A TRA particle needs a non-empty subfield found inside AllowedSF, for example "N" inside
        // "N,P". A non-TRA particle passes only as EXT or OBS with its option on. In both cases
        // the name filter still applies.
        const std::string sub = m_context ? m_context->allowedSubfield : std::string();
        const bool allowed =
            !sub.empty() && stat == "TRA" && t.value(r, m_colAllowedSF).find(sub) != std::string::npos;
        // EXT and OBS particles pass by option whatever their subfields.
        const bool byOption = stat != "TRA" && statusAccepted(stat);
        return (allowed || byOption) && nameAccepted(upper);
    }
    case DictFilter::SameReactionType: {
        // Without a master, or with a master that has no current record, nothing passes; both
        // sides are trimmed before comparing.
        if (!m_master || !m_master->hasCurrent())
            return false;
        return TrimBlanks(t.value(r, m_colReactionType)) == TrimBlanks(m_master->currentCode());
    }
    }
    // Reached only for a value outside the listed kinds.
    return false;
}

std::vector<int> DictDataset::acceptedPositions()
{
    ensureLoaded();
    std::vector<int> out;
    const int n = static_cast<int>(m_order.size());
    for (int p = 0; p < n; ++p)
        if (accepts(p))
            out.push_back(p);
    return out;
}

std::vector<std::string> DictDataset::listNames()
{
    ensureLoaded();
    std::vector<std::string> out;
    const int n = static_cast<int>(m_order.size());
    for (int p = 0; p < n; ++p)
        if (accepts(p))
            out.push_back(m_names[static_cast<size_t>(m_order[static_cast<size_t>(p)])]);
    return out;
}

void DictDataset::moved(int position)
{
    // The callback fires only when the position actually changes, so first() landing on the
    // current record does not notify.
    const bool changed = position != m_current;
    m_current = position;
    if (changed && m_onMove)
        m_onMove();
}

bool DictDataset::first()
{
    ensureLoaded();
    const int n = static_cast<int>(m_order.size());
    for (int p = 0; p < n; ++p) {
        if (accepts(p)) {
            moved(p);
            return true;
        }
    }
    // With no accepted record the cursor becomes -1; this still notifies if there was a current
    // record before.
    moved(-1);
    return false;
}

bool DictDataset::next()
{
    ensureLoaded();
    const int n = static_cast<int>(m_order.size());
    // Scanning starts after m_current, so with no current record (-1) it starts at position 0; on
    // failure the cursor stays where it was.
    for (int p = m_current + 1; p < n; ++p) {
        if (accepts(p)) {
            moved(p);
            return true;
        }
    }
    return false;
}

bool DictDataset::moveTo(int position)
{
    // accepts() rejects out-of-range positions through row(), so no separate bounds check is
    // needed here.
    if (!accepts(position))
        return false;
    moved(position);
    return true;
}

bool DictDataset::locate(std::string_view code)
{
    ensureLoaded();
    const DictTable& t = *m_table;
    // The index finds the first row of a code; a filtered-out first copy or an
    // ordered dataset needs the scan.
    const int r = t.findCode(code);
    // When the table has no row with this code, the function returns false without scanning;
    // otherwise the scan compares the untrimmed code exactly.
    if (r < 0)
        return false;
    const int n = static_cast<int>(m_order.size());
    for (int p = 0; p < n; ++p) {
        const int rr = m_order[static_cast<size_t>(p)];
        if (t.code(rr) == code && accepts(p)) {
            moved(p);
            return true;
        }
    }
    return false;
}

std::string DictDataset::displayName(int position)
{
    ensureLoaded();
    const int r = row(position);
    // The position maps to a row, and m_names is indexed by that row.
    return r < 0 ? std::string() : m_names[static_cast<size_t>(r)];
}

std::string DictDataset::nameElm(int position)
{
    ensureLoaded();
    const int r = row(position);
    return r < 0 || m_nameElms.empty() ? std::string() : m_nameElms[static_cast<size_t>(r)];
}

std::string DictDataset::value(int position, std::string_view column)
{
    ensureLoaded();
    const int r = row(position);
    return r < 0 ? std::string() : m_table->value(r, m_table->column(column));
}

std::string DictDataset::code(int position)
{
    ensureLoaded();
    const int r = row(position);
    return r < 0 ? std::string() : m_table->code(r);
}

std::string DictDataset::statFlag(int position)
{
    ensureLoaded();
    const int r = row(position);
    return r < 0 ? std::string() : std::string(TrimBlanks(m_table->statFlag(r)));
}

std::string DictDataset::currentCode() const
{
    // This method is const, so it cannot load; it returns empty text until the first load.
    if (!m_table)
        return {};
    const int r = row(m_current);
    return r < 0 ? std::string() : m_table->code(r);
}

} // namespace caldera

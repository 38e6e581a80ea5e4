/*
 * Reorders a table's data rows by up to three numeric key columns, then writes the reordered rows
 * back over a subentry's DATA section. SortRows parses every key cell before it computes a
 * permutation of row indices, and that permutation is applied to the cell store in one call.
 * WriteSortedRows is a separate step: it reads the sorted table and replaces lines under one undo
 * step.
 */
#include "datatable/sortrows.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectionwriter.h"
#include "entry/prompter.h"
#include "entry/subentstructure.h"
#include "entry/textdocument.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace caldera {

namespace {

// A key's 1-based column and its values parsed per data row, indexed like the cell store's rows.
struct KeyColumn {
    int col = 0;
    std::vector<double> values;
};

} // namespace

bool SortRows(DataTable& table, int primary, int secondary, int last, Prompter& prompter)
{
    if (primary < 1 || primary > table.columnCount())
        return false;
    std::vector<KeyColumn> keys{{primary, {}}};
    // A last key is used only when the secondary key is valid, so an out-of-range secondary drops
    // both.
    if (secondary >= 1 && secondary <= table.columnCount()) {
        keys.push_back({secondary, {}});
        if (last >= 1 && last <= table.columnCount())
            keys.push_back({last, {}});
    }
    const int rows = table.dataRowCount();
    const CellStore& cells = table.cells();
    // Parse every key once, and all of them before anything moves.
    for (KeyColumn& k : keys) {
        k.values.resize(static_cast<size_t>(rows));
        for (int r = 0; r < rows; ++r) {
            const std::string_view text = cells.get(r, k.col - 1);
            const auto v = ParseNumber(text);
            if (!v) {
                prompter.error(ConversionErrorText(text));
                return false;
            }
            k.values[static_cast<size_t>(r)] = *v;
        }
    }
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    const auto byKey = [&](const KeyColumn& k) {
        return [&k](int a, int b) { return k.values[static_cast<size_t>(a)] < k.values[static_cast<size_t>(b)]; };
    };
    std::stable_sort(order.begin(), order.end(), byKey(keys[0]));
    // Each further key orders the runs whose earlier key texts are identical.
    for (size_t level = 1; level < keys.size(); ++level) {
        const auto sameTexts = [&](int a, int b) {
            for (size_t k = 0; k < level; ++k) {
                if (cells.get(a, keys[k].col - 1) != cells.get(b, keys[k].col - 1))
                    return false;
            }
            return true;
        };
        // Runs are consecutive positions in the current order. With primary texts "1", "1.0", "1"
        // in that order, all equal in value, the stable sort keeps them as they are and they form
        // three runs of one row each.
        for (size_t begin = 0; begin < order.size();) {
            size_t end = begin + 1;
            while (end < order.size() && sameTexts(order[begin], order[end]))
                ++end;
            if (end - begin > 1)
                std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(begin),
                                 order.begin() + static_cast<std::ptrdiff_t>(end), byKey(keys[level]));
            begin = end;
        }
    }
    table.cells().permuteRows(order);
    table.setModified();
    return true;
}

bool WriteSortedRows(TextDocument& doc, const SubentStructure& s, const DataTable& table, Prompter& prompter)
{
    // Refuses without a message unless the subentry has data rows at a known line and the same
    // column count as the table.
    if (!s.hasData || s.firstDataRowLine <= 0 || s.dataRowCount <= 0 || s.columnCount != table.columnCount())
        return false;
    if (!prompter.confirm(std::string(kReplaceSourceText)))
        return false;
    // Only as many rows as both have are replaced: extra table rows are not written and extra
    // section rows stay.
    const int rows = std::min(s.dataRowCount, table.dataRowCount());
    std::vector<std::string> lines;
    lines.reserve(static_cast<size_t>(rows) * s.recordsPerRow);
    for (int r = 0; r < rows; ++r)
        AppendRowRecords(lines, table, r + 2, false);
    UndoStep step(doc);
    doc.replaceLines(s.firstDataRowLine, rows * s.recordsPerRow, lines);
    return true;
}

} // namespace caldera

/*
 * Builds a filled DataTable from plain strings for tests. Each column's heading and unit go in the
 * first two rows, and the data rows go below them.
 */
#pragma once

#include "datatable/datatable.h"

#include <string>
#include <utility>
#include <vector>

namespace caldera::test {

// A table with (heading, unit) titles and rows of cell texts.
inline DataTable makeTable(const std::vector<std::pair<std::string, std::string>>& titles,
                           const std::vector<std::vector<std::string>>& rows)
{
    DataTable t;
    // Columns count from 1, and data rows start at row 2. For example, the second cell of the
    // first data row goes to (2, 2).
    t.reset(static_cast<int>(titles.size()), static_cast<int>(rows.size()));
    t.setEmpty(false);
    for (size_t c = 0; c < titles.size(); ++c) {
        t.setCell(static_cast<int>(c) + 1, 0, titles[c].first);
        t.setCell(static_cast<int>(c) + 1, 1, titles[c].second);
    }
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c)
            t.setCell(static_cast<int>(c) + 1, static_cast<int>(r) + 2, rows[r][c]);
    return t;
}

} // namespace caldera::test

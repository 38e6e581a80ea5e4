/*
 * Names the panels of an editor's status line and builds the texts of four of them. kStatusPanels,
 * the last enumerator, counts the panels and sizes StatusTexts, so a new panel must go before it.
 */
#pragma once

#include <array>
#include <string>

namespace caldera {

// The six panels of an editor's status line.
enum StatusPanel { kPanelColumn = 0, kPanelRow, kPanelTotal, kPanelMode, kPanelFile, kPanelPosition, kStatusPanels };

using StatusTexts = std::array<std::string, kStatusPanels>;

[[nodiscard]] inline std::string ColumnStatus(int column) { return "Column: " + std::to_string(column); }
[[nodiscard]] inline std::string RowStatus(int line) { return "Row: " + std::to_string(line); }
[[nodiscard]] inline std::string TotalStatus(int lines) { return "Total: " + std::to_string(lines); }
[[nodiscard]] inline std::string ModeStatus(bool overwrite) { return overwrite ? "Overwrite" : "Insert"; }

} // namespace caldera

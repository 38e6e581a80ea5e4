#pragma once

#include <array>
#include <string_view>

namespace caldera {

struct Settings;

// A button of the main window's three keyword and section lines and the entry
// of the button list ([Show Options], "Customise") that governs it.
struct ToolbarButton {
    std::string_view action; // the button's action
    int toolbar;             // 0 first line, 1 second, 2 third
    std::string_view entry;  // caption of the governing list entry
};

inline constexpr int kGovernedButtons = 39;
// Every governed button; the SUPPL-INF keyword, "Add to TRANS" and "STATUS
// to Each SUBENT" are not governed and are not listed.
[[nodiscard]] const std::array<ToolbarButton, kGovernedButtons>& ToolbarButtons();

// Index of a list entry in [Show Options] order, -1 when unknown.
[[nodiscard]] int ShowOptionIndex(std::string_view entry);

// Whether the button of `action` is shown: its line and its entry are on.
// Buttons that are not governed follow their line only.
[[nodiscard]] bool ToolbarButtonShown(const Settings& s, std::string_view action);

// "Default" in "Customise": every line and every entry on.
void ShowAllToolbarButtons(Settings& s);

} // namespace caldera

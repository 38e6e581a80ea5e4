#pragma once

#include <string_view>
#include <utility>
#include <vector>

namespace caldera {

// What the enabling rules of the main window look at. Filled by the window on
// every update; the rules themselves are pure.
struct WindowState {
    int documentCount = 0;
    bool activeDocument = false;
    bool hasText = false;        // the active editor holds at least one character
    bool modified = false;       // the active document is modified
    bool anyModified = false;    // some ENTRY document is modified
    bool canUndo = false;
    bool canRedo = false;
    bool hasSelection = false;
    bool clipboardHasText = false;
    bool searchTextSet = false;  // the ENTRY search text is not empty

    bool transOpen = false;
    bool transHasText = false;
    bool transModified = false;
    bool transCanUndo = false;
    bool transCanRedo = false;
    bool transHasSelection = false;
    bool transSearchTextSet = false;
};

// Names of the controls the document group switches besides actions: the
// "REACTION (New)" button, the three drop-down buttons and the two check boxes.
inline constexpr std::string_view kReactNewButton = "ReactNewBtn";
inline constexpr std::string_view kFlagCButton = "FlagCBtn";
inline constexpr std::string_view kFlagIButton = "FlagIBtn";
inline constexpr std::string_view kHistAButton = "HistABtn";
inline constexpr std::string_view kRenumberBox = "NmbChBx";
inline constexpr std::string_view kUseIdColumnsBox = "UsePstnChck";
inline constexpr std::string_view kUseIdColumnsTransBox = "ChckUseEndClTrns";
inline constexpr std::string_view kEntryNumberGroup = "NewEntrNmbBx";
inline constexpr std::string_view kEntryDateGroup = "EntrDtBx";
inline constexpr std::string_view kCaseFormatAction = "edCaseFormat";

// Every name the ENTRY document group switches (actions and controls).
[[nodiscard]] const std::vector<std::string_view>& DocumentGroup();

struct Enabling {
    // Names (actions or controls) with their enabled state; names not listed
    // stay as they are.
    std::vector<std::pair<std::string_view, bool>> enabled;
    // The "Entry Number" and "Entry Date" groups are shown with a document.
    bool entryGroupsVisible = false;
};

// The enabling rules of both modes as one function of the window state.
[[nodiscard]] Enabling ComputeEnabling(const WindowState& s);

} // namespace caldera

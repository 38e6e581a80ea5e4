#pragma once

#include <string>
#include <vector>

namespace caldera {

class Prompter;

// One selected node of the dictionary tree: its text and whether it is a
// dictionary (a node with children) rather than an entry.
struct DictNodeSelection {
    std::string text;
    bool hasChildren = false;
};

// "Add Selected" and dropping nodes on the editor: the codes of the selected
// entries in selection order, joined by ","; each selected dictionary node says
// "No item is selected" and is skipped. Empty when no code results.
[[nodiscard]] std::string SelectedNodeCodes(const std::vector<DictNodeSelection>& selection, Prompter& prompter);

} // namespace caldera

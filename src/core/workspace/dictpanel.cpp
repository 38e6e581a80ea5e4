/*
 * Collects the text of the selected leaf nodes in selection order and joins them with
 * JoinListCodes; every node with children shows its own message and adds nothing.
 */
#include "workspace/dictpanel.h"

#include "dict/listcodes.h"
#include "entry/prompter.h"

namespace caldera {

std::string SelectedNodeCodes(const std::vector<DictNodeSelection>& selection, Prompter& prompter)
{
    std::vector<std::string> entries;
    for (const auto& node : selection) {
        if (node.hasChildren) {
            prompter.information("No item is selected");
            continue;
        }
        entries.push_back(node.text);
    }
    return JoinListCodes(entries);
}

} // namespace caldera

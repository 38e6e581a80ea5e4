/*
 * Helpers that pick the subentries a command works on: the one holding the caret, the ones checked
 * in a chooser dialog, or all of them, given as indexes into the analysis' subentry list.
 */
#include "entry/subentchooser.h"

#include "entry/position.h"
#include "entry/prompter.h"

#include <numeric>

namespace caldera {

std::optional<int> CurrentSubentIndex(const EntryAnalysis& a, int caretLine, Prompter& prompter)
{
    const Position pos = QueryPosition(a.subents, caretLine, &prompter);
    if (!pos.flags.inSubent) {
        prompter.information(kSelectSubentry);
        return std::nullopt;
    }
    return pos.subentIndex;
}

std::optional<std::vector<int>> PickSubents(const EntryAnalysis& a, const SubentChooser& chooser,
                                            const std::string& caption)
{
    // An unset chooser is treated like Cancel.
    if (!chooser)
        return std::nullopt;
    std::vector<std::string> items;
    items.reserve(a.subents.size());
    // Items follow the order of a.subents, so the indexes the chooser returns index a.subents.
    for (const auto& s : a.subents)
        items.push_back(s.subaccession);
    return chooser(caption, items);
}

std::vector<int> AllSubents(const EntryAnalysis& a)
{
    std::vector<int> all(a.subents.size());
    // Gives 0 to n-1, and an empty list when the entry has no subentries.
    std::iota(all.begin(), all.end(), 0);
    return all;
}

} // namespace caldera

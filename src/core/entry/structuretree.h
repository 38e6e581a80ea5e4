#pragma once

#include <string>
#include <vector>

namespace caldera {

class TextDocument;

enum class NodeKind { Trans, EndTrans, Entry, EndEntry, Subent, EndSubent, Section, Keyword };

// Image indexes of the shared tree image list.
inline constexpr int kImageSection = 0;
inline constexpr int kImageSubent = 1;
inline constexpr int kImageKeyword = 2;
inline constexpr int kImageEntry = 3;

struct TreeNode {
    NodeKind kind = NodeKind::Section;
    std::string text;
    int parent = -1; // index of the parent node, -1 at top level
    int line = 0;    // editor line it was made from
    int image = 0;
};

// The structure tree as plain data: nodes in creation order (the node map is
// their line numbers). Shown by the app's tree widget and by the command line.
struct StructureTree {
    std::vector<TreeNode> nodes;
    std::string entryNumber; // entry tree: columns 18-22 of the last ENTRY record
    int entryLine = -1;      // entry tree: ENTRY line; TRANS tree: TRANS line

    [[nodiscard]] int size() const { return static_cast<int>(nodes.size()); }
    [[nodiscard]] int nodeLine(int k) const { return nodes[k].line; }
    [[nodiscard]] std::vector<int> nodeMap() const;
    // Depth of node k (0 at top level).
    [[nodiscard]] int depth(int k) const;
};

[[nodiscard]] StructureTree BuildEntryTree(const TextDocument& doc);
[[nodiscard]] StructureTree BuildTransTree(const TextDocument& doc);

// The node to select when the caret moves to caretLine: the first k whose
// mapped line is at most the caret line and whose successor's is greater; the
// last node when the caret is on its line; otherwise `current` stays.
[[nodiscard]] int SyncNodeForLine(const StructureTree& tree, int caretLine, int current);

// Indented text of the tree, one node per line with its editor line.
[[nodiscard]] std::string FormatTree(const StructureTree& tree);

} // namespace caldera

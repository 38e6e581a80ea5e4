/*
 * Builds the structure tree of an entry text or a TRANS text as a flat list of nodes, each holding
 * its parent's index and the editor line it came from. Both builders run one RecordClassifier over
 * every line in order, because the classifier's view of a record depends on the records above it.
 * They keep the index of the latest entry, subentry or section node as the parent for the nodes
 * that follow. Nodes are appended in rising line order, which the scan in SyncNodeForLine depends
 * on, and FormatTree prints the tree indented by depth.
 */
#include "entry/structuretree.h"

#include "entry/record.h"
#include "entry/recordclass.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

std::vector<int> StructureTree::nodeMap() const
{
    std::vector<int> map;
    map.reserve(nodes.size());
    for (const auto& n : nodes)
        map.push_back(n.line);
    return map;
}

int StructureTree::depth(int k) const
{
    int d = 0;
    // Walks up the parent chain, so the cost grows with the depth; a top-level node, with parent
    // -1, has depth 0.
    for (int p = nodes[k].parent; p >= 0; p = nodes[p].parent)
        ++d;
    return d;
}

namespace {

// The section records the tree shows (ENDCOMMON is not shown).
bool isSectionNode(Label label)
{
    return IsSectionLabel(label) && label != Label::EndCommon;
}

std::string firstColumns(std::string_view line)
{
    // The node text is columns 1 up to the end of N1 of the record.
    return std::string(Columns(line, 1, kN1Last));
}

int firstOf(int a, int b, int c = -1)
{
    // Gives the first index that is not -1: firstOf(-1, 3) is 3, and when all are -1 the node goes
    // to the top level.
    return a >= 0 ? a : b >= 0 ? b : c;
}

} // namespace

StructureTree BuildEntryTree(const TextDocument& doc)
{
    StructureTree t;
    int entryNode = -1, subNode = -1, sectionNode = -1;
    auto add = [&](NodeKind kind, std::string text, int parent, int line, int image) {
        t.nodes.push_back({kind, std::move(text), parent, line, image});
        // Returns the new node's index so it can become the parent of later nodes.
        return t.size() - 1;
    };
    RecordClassifier classifier;
    const int n = doc.lineCount();
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const RecordClass rc = classifier.next(line);
        // Table records (headings such as DATA or FLAG included) are not nodes.
        if (rc.role != RecordRole::Label && rc.role != RecordRole::Text && rc.role != RecordRole::Other)
            continue;
        const std::string_view key = rc.key;
        // Records with blank columns 1-10, such as keyword continuation records, make no node.
        if (key.empty())
            continue;
        switch (rc.label) {
        case Label::Entry:
            entryNode = add(NodeKind::Entry, firstColumns(line), -1, L, kImageEntry);
            // A new ENTRY drops the previous subentry and section, so no later node attaches to
            // them; entryNumber and entryLine end up describing the last ENTRY.
            subNode = sectionNode = -1;
            t.entryNumber = std::string(EntryNumberOf(line));
            t.entryLine = L;
            break;
        case Label::EndEntry:
            add(NodeKind::EndEntry, "ENDENTRY", -1, L, kImageEntry);
            break;
        case Label::Subent:
        case Label::NoSubent:
            subNode = add(NodeKind::Subent, firstColumns(line), entryNode, L, kImageSubent);
            sectionNode = -1;
            break;
        case Label::EndSubent:
            add(NodeKind::EndSubent, "ENDSUBENT", entryNode, L, kImageSubent);
            break;
        default:
            // Section nodes go under the subentry, or under the entry when there is no subentry.
            // Unlabelled records whose key passes IsBibKeyword go under the nearest open section,
            // subentry or entry.
            if (isSectionNode(rc.label))
                sectionNode = add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode), L, kImageSection);
            else if (rc.label == Label::None && IsBibKeyword(key))
                add(NodeKind::Keyword, std::string(key), firstOf(sectionNode, subNode, entryNode), L, kImageKeyword);
            break;
        }
    }
    return t;
}

StructureTree BuildTransTree(const TextDocument& doc)
{
    StructureTree t;
    int transNode = -1, entryNode = -1, subNode = -1;
    auto add = [&](NodeKind kind, std::string text, int parent, int line, int image) {
        t.nodes.push_back({kind, std::move(text), parent, line, image});
        return t.size() - 1;
    };
    RecordClassifier classifier;
    const int n = doc.lineCount();
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const RecordClass rc = classifier.next(line);
        // Only label records make nodes here, so a TRANS tree shows no BIB keywords.
        if (rc.role != RecordRole::Label)
            continue;
        const std::string_view key = rc.key;
        switch (rc.label) {
        case Label::Trans:
            // Images sit one level lower than in the entry tree: ENTRY nodes inside a TRANS use
            // the subentry image.
            transNode = add(NodeKind::Trans, firstColumns(line), -1, L, kImageEntry);
            t.entryLine = L;
            break;
        case Label::EndTrans:
            add(NodeKind::EndTrans, "ENDTRANS", -1, L, kImageEntry);
            break;
        case Label::Entry:
            entryNode = add(NodeKind::Entry, firstColumns(line), transNode, L, kImageSubent);
            subNode = -1;
            break;
        case Label::EndEntry:
            add(NodeKind::EndEntry, "ENDENTRY", transNode, L, kImageSubent);
            break;
        case Label::Subent:
        case Label::NoSubent:
            subNode = add(NodeKind::Subent, firstColumns(line), firstOf(entryNode, transNode), L, kImageSection);
            break;
        case Label::EndSubent:
            add(NodeKind::EndSubent, firstColumns(line), firstOf(entryNode, transNode), L, kImageSection);
            break;
        default:
            if (isSectionNode(rc.label))
                add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode, transNode), L, kImageKeyword);
            break;
        }
    }
    return t;
}

int SyncNodeForLine(const StructureTree& tree, int caretLine, int current)
{
    const int count = tree.size();
    for (int k = 0; k + 1 < count; ++k) {
        if (tree.nodes[k].line <= caretLine && tree.nodes[k + 1].line > caretLine)
            return k;
    }
    if (count > 0 && tree.nodes[count - 1].line == caretLine)
        return count - 1;
    return current;
}

std::string FormatTree(const StructureTree& tree)
{
    std::string out;
    for (int k = 0; k < tree.size(); ++k) {
        // Two spaces per level, then the node text without trailing blanks and its line in
        // brackets, such as "  BIB  [4]".
        out.append(2 * tree.depth(k), ' ');
        out += TrimRight(tree.nodes[k].text);
        out += "  [";
        out += std::to_string(tree.nodes[k].line);
        out += "]\n";
    }
    return out;
}

} // namespace caldera

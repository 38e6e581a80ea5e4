#include "entry/structuretree.h"

#include "entry/record.h"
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
    for (int p = nodes[k].parent; p >= 0; p = nodes[p].parent)
        ++d;
    return d;
}

namespace {

bool isSectionKey(std::string_view key)
{
    return key == "BIB" || key == "NOBIB" || key == "COMMON" || key == "NOCOMMON" || key == "DATA"
        || key == "NODATA" || key == "ENDBIB" || key == "ENDDATA";
}

std::string firstColumns(std::string_view line)
{
    return std::string(Columns(line, 1, kN1Last));
}

int firstOf(int a, int b, int c = -1)
{
    return a >= 0 ? a : b >= 0 ? b : c;
}

} // namespace

StructureTree BuildEntryTree(const TextDocument& doc)
{
    StructureTree t;
    int entryNode = -1, subNode = -1, sectionNode = -1;
    // Inside a DATA table the heading records may start with "DATA" or "FLAG";
    // they are table fields, not records of the structure.
    bool inTable = false;
    auto add = [&](NodeKind kind, std::string text, int parent, int line, int image) {
        t.nodes.push_back({kind, std::move(text), parent, line, image});
        return t.size() - 1;
    };
    const int n = doc.lineCount();
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view key = RecordKey(line);
        if (key.empty())
            continue;
        if (key == "ENTRY") {
            entryNode = add(NodeKind::Entry, firstColumns(line), -1, L, kImageEntry);
            subNode = sectionNode = -1;
            inTable = false;
            t.entryNumber = std::string(EntryNumberOf(line));
            t.entryLine = L;
        } else if (key == "ENDENTRY") {
            add(NodeKind::EndEntry, "ENDENTRY", -1, L, kImageEntry);
            inTable = false;
        } else if (key == "SUBENT" || key == "NOSUBENT") {
            subNode = add(NodeKind::Subent, firstColumns(line), entryNode, L, kImageSubent);
            sectionNode = -1;
            inTable = false;
        } else if (key == "ENDSUBENT") {
            add(NodeKind::EndSubent, "ENDSUBENT", entryNode, L, kImageSubent);
            inTable = false;
        } else if (inTable) {
            if (key == "ENDDATA") {
                sectionNode = add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode), L, kImageSection);
                inTable = false;
            }
        } else if (isSectionKey(key)) {
            sectionNode = add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode), L, kImageSection);
            inTable = key == "DATA";
        } else if (IsBibKeyword(key)) {
            add(NodeKind::Keyword, std::string(key), firstOf(sectionNode, subNode, entryNode), L, kImageKeyword);
        }
    }
    return t;
}

StructureTree BuildTransTree(const TextDocument& doc)
{
    StructureTree t;
    int transNode = -1, entryNode = -1, subNode = -1;
    bool inTable = false;
    auto add = [&](NodeKind kind, std::string text, int parent, int line, int image) {
        t.nodes.push_back({kind, std::move(text), parent, line, image});
        return t.size() - 1;
    };
    const int n = doc.lineCount();
    for (int L = 1; L <= n; ++L) {
        const std::string_view line = doc.line(L);
        const std::string_view key = RecordKey(line);
        if (key.empty())
            continue;
        if (key == "TRANS") {
            transNode = add(NodeKind::Trans, firstColumns(line), -1, L, kImageEntry);
            t.entryLine = L;
        } else if (key == "ENDTRANS") {
            add(NodeKind::EndTrans, "ENDTRANS", -1, L, kImageEntry);
        } else if (key == "ENTRY") {
            entryNode = add(NodeKind::Entry, firstColumns(line), transNode, L, kImageSubent);
            subNode = -1;
            inTable = false;
        } else if (key == "ENDENTRY") {
            add(NodeKind::EndEntry, "ENDENTRY", transNode, L, kImageSubent);
            inTable = false;
        } else if (key == "SUBENT" || key == "NOSUBENT") {
            subNode = add(NodeKind::Subent, firstColumns(line), firstOf(entryNode, transNode), L, kImageSection);
            inTable = false;
        } else if (key == "ENDSUBENT") {
            add(NodeKind::EndSubent, firstColumns(line), firstOf(entryNode, transNode), L, kImageSection);
            inTable = false;
        } else if (inTable) {
            if (key == "ENDDATA") {
                add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode, transNode), L, kImageKeyword);
                inTable = false;
            }
        } else if (isSectionKey(key)) {
            add(NodeKind::Section, std::string(key), firstOf(subNode, entryNode, transNode), L, kImageKeyword);
            inTable = key == "DATA";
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
        out.append(2 * tree.depth(k), ' ');
        out += TrimRight(tree.nodes[k].text);
        out += "  [";
        out += std::to_string(tree.nodes[k].line);
        out += "]\n";
    }
    return out;
}

} // namespace caldera

/*
 * Presents a flat StructureTree, whose nodes name their parent by index, as a one-column Qt item
 * model. setTree precomputes each parent's child list and each node's row, so index, parent and
 * rowCount need no search. A QModelIndex carries the node index as its internal id, and the
 * invisible root is node -1. data serves the node text, a coloured square icon and, under
 * UserRole, the node's line.
 */
#include "main/structuretreemodel.h"

#include <QPainter>
#include <QPixmap>

namespace caldera {

namespace {

// Small coloured squares stand for the image list: section, subentry, keyword, entry.
QIcon squareIcon(const QColor& c)
{
    QPixmap pm(12, 12);
    // The transparent fill leaves only the square visible; its border is drawn in a darker shade
    // of the fill colour.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(c.darker(160));
    p.setBrush(c);
    p.drawRect(1, 1, 9, 9);
    return QIcon(pm);
}

} // namespace

StructureTreeModel::StructureTreeModel(QObject* parent) : QAbstractItemModel(parent)
{
    m_icons[kImageSection] = squareIcon(QColor(0x4A, 0x90, 0xD9));
    m_icons[kImageSubent] = squareIcon(QColor(0xE0, 0xA0, 0x30));
    m_icons[kImageKeyword] = squareIcon(QColor(0x60, 0xB0, 0x60));
    m_icons[kImageEntry] = squareIcon(QColor(0xC0, 0x40, 0x40));
}

void StructureTreeModel::setTree(StructureTree tree)
{
    beginResetModel();
    m_tree = std::move(tree);
    const int n = m_tree.size();
    m_children.assign(n + 1, {});
    m_row.assign(n, 0);
    for (int k = 0; k < n; ++k) {
        // Child lists are indexed by parent + 1, so top-level nodes with parent -1 go to slot 0.
        // Rows follow node order: parents {-1, 0, 0, -1} give slot 0 = {0, 3}, slot 1 = {1, 2} and
        // rows {0, 0, 1, 1}. Each parent must be -1 or a valid node index.
        auto& list = m_children[m_tree.nodes[k].parent + 1];
        m_row[k] = static_cast<int>(list.size());
        list.push_back(k);
    }
    endResetModel();
}

int StructureTreeModel::nodeOf(const QModelIndex& index)
{
    return index.isValid() ? static_cast<int>(index.internalId()) : -1;
}

QModelIndex StructureTreeModel::indexOfNode(int k) const
{
    if (k < 0 || k >= m_tree.size())
        return {};
    return createIndex(m_row[k], 0, static_cast<quintptr>(k));
}

QModelIndex StructureTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column != 0 || row < 0)
        return {};
    const int p = nodeOf(parent);
    // A parent id with no child list yields no index, rather than reading past the lists.
    if (p + 1 >= static_cast<int>(m_children.size()))
        return {};
    const auto& list = m_children[p + 1];
    if (row >= static_cast<int>(list.size()))
        return {};
    return createIndex(row, 0, static_cast<quintptr>(list[row]));
}

QModelIndex StructureTreeModel::parent(const QModelIndex& child) const
{
    const int k = nodeOf(child);
    if (k < 0)
        return {};
    // A top-level node's parent -1 gives an invalid index, which Qt reads as the root.
    return indexOfNode(m_tree.nodes[k].parent);
}

int StructureTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    const int p = nodeOf(parent);
    if (p + 1 >= static_cast<int>(m_children.size()))
        return 0;
    return static_cast<int>(m_children[p + 1].size());
}

int StructureTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant StructureTreeModel::data(const QModelIndex& index, int role) const
{
    const int k = nodeOf(index);
    if (k < 0)
        return {};
    const TreeNode& node = m_tree.nodes[k];
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromLatin1(node.text.data(), static_cast<int>(node.text.size()));
    case Qt::DecorationRole:
        // Image numbers outside the four icons get no decoration.
        return node.image >= 0 && node.image < 4 ? m_icons[node.image] : QIcon();
    case Qt::UserRole:
        return node.line;
    default:
        return {};
    }
}

} // namespace caldera

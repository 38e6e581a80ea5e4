#pragma once

#include "entry/structuretree.h"

#include <QAbstractItemModel>
#include <QIcon>

#include <vector>

namespace caldera {

// The structure tree of the core as an item model: node k of the tree is the
// item whose internal id is k.
class StructureTreeModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit StructureTreeModel(QObject* parent = nullptr);

    void setTree(StructureTree tree);
    void clear() { setTree({}); }
    [[nodiscard]] const StructureTree& tree() const { return m_tree; }
    [[nodiscard]] QModelIndex indexOfNode(int k) const;
    [[nodiscard]] static int nodeOf(const QModelIndex& index);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    StructureTree m_tree;
    std::vector<std::vector<int>> m_children; // [parent + 1] -> nodes
    std::vector<int> m_row;                   // row of node k under its parent
    QIcon m_icons[4];
};

} // namespace caldera

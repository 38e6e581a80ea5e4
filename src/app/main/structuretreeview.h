#pragma once

#include "main/structuretreemodel.h"

#include <QTreeView>

namespace caldera {

// The "ENTRY File Structure" (and TRANS) tree: shows a StructureTree, moves
// the caret on a node click and follows the caret. The selected node is drawn
// bold on navy.
class StructureTreeView : public QTreeView {
    Q_OBJECT
public:
    explicit StructureTreeView(QWidget* parent = nullptr);

    // Shows the tree fully expanded with its first node selected.
    void showTree(StructureTree tree);
    void clearTree();
    [[nodiscard]] const StructureTree& tree() const { return m_model->tree(); }
    [[nodiscard]] StructureTreeModel* treeModel() const { return m_model; }

    // The selected node, -1 when none.
    [[nodiscard]] int selectedNode() const;
    void selectNode(int k);
    // Selects the node that holds the caret line (the caret-sync rule).
    void syncToLine(int line);

signals:
    // A node was clicked (left or right): the caret goes to its line.
    void nodeActivated(int line);
    void contextMenuWanted(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    StructureTreeModel* m_model;
};

} // namespace caldera

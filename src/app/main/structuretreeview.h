#pragma once

#include "main/structuretreemodel.h"

#include <QTreeView>

class QTimer;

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
    // Syncs to `line` a moment after the caret last changed line, so a held
    // key does not reselect a node for every line it passes.
    void followLine(int line);
    // With this on, showing a tree widens the view's pane of its splitter until
    // the widest node (drawn bold when selected) fits; it never narrows it.
    void setWidensToContents(bool on) { m_widens = on; }
    // The width that shows every node whole.
    [[nodiscard]] int contentWidth() const;

signals:
    // A node was clicked (left or right): the caret goes to its line.
    void nodeActivated(int line);
    void contextMenuWanted(const QPoint& globalPos);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void widenToContents();

    StructureTreeModel* m_model;
    bool m_widens = false;
    QTimer* m_follow;
    int m_followLine = 0;
};

} // namespace caldera

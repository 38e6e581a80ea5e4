/*
 * Shows a StructureTree in a tree view through StructureTreeModel, selects nodes by index and
 * reports a left or right click as the line of the clicked node. Caret following waits for the
 * caret to settle: followLine stores the line and restarts a single-shot timer, and the timer's
 * timeout calls syncToLine with the latest stored line. syncToLine asks SyncNodeForLine for a node
 * and selects it only when it differs from the current one. showTree resets the model, expands it,
 * selects node 0 and may widen the splitter pane, using contentWidth, which repeats the layout
 * that SelectedNodeDelegate paints.
 */
#include "main/structuretreeview.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace caldera {

namespace {

// Unselected rows keep the style's own painting. A selected row is drawn by hand: a 12 by 12 icon
// 2 pixels in, then bold white text on a navy box that is only as wide as the text.
class SelectedNodeDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (!(option.state & QStyle::State_Selected)) {
            QStyledItemDelegate::paint(p, option, index);
            return;
        }
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        // The font and pen changes below are undone by restore, so the next row painted with this
        // painter starts from the style's settings.
        p->save();
        // (height - 12) / 2 centres the icon vertically: a 20-pixel row puts it 4 pixels down.
        const QRect iconRect(opt.rect.left() + 2, opt.rect.top() + (opt.rect.height() - 12) / 2, 12, 12);
        opt.icon.paint(p, iconRect);
        QFont bold = opt.font;
        bold.setBold(true);
        p->setFont(bold);
        // The text starts 18 pixels in (2 of margin, 12 of icon, 4 of gap). The box is the bold
        // text's width plus 3 on each side, and contentWidth counts the same 18 and 6.
        const QRect textRect = opt.rect.adjusted(18, 0, 0, 0);
        const int w = QFontMetrics(bold).horizontalAdvance(opt.text) + 6;
        p->fillRect(QRect(textRect.left(), textRect.top(), w, textRect.height()), QColor(0, 0, 0x80));
        p->setPen(Qt::white);
        p->drawText(textRect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, opt.text);
        p->restore();
    }
};

} // namespace

StructureTreeView::StructureTreeView(QWidget* parent)
    : QTreeView(parent), m_model(new StructureTreeModel(this)), m_follow(new QTimer(this))
{
    // The lambda reads m_followLine when the timer fires, so after a burst of followLine calls
    // only the last line is synced, 120 ms after the last call.
    m_follow->setSingleShot(true);
    m_follow->setInterval(120);
    connect(m_follow, &QTimer::timeout, this, [this] { syncToLine(m_followLine); });
    setModel(m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new SelectedNodeDelegate(this));
    setIndentation(14);
}

// Node 0 exists only in a non-empty tree; selectNode would also return quietly on an invalid
// index.
void StructureTreeView::showTree(StructureTree tree)
{
    m_model->setTree(std::move(tree));
    expandAll();
    if (m_model->tree().size() > 0)
        selectNode(0);
    if (m_widens)
        widenToContents();
}

// Depth comes from one forward pass and needs each parent to come before its children. A node
// whose parent index is not below its own counts as depth 0. Example: depth 2, decorated root,
// indentation 14 gives 3 * 14 + 18 + text + 6.
int StructureTreeView::contentWidth() const
{
    // The delegate's layout: icon and gap (18), bold text, 6 of highlight margin.
    QFont bold = font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    const StructureTree& t = m_model->tree();
    std::vector<int> depth(t.nodes.size(), 0);
    int widest = 0;
    for (size_t k = 0; k < t.nodes.size(); ++k) {
        const TreeNode& n = t.nodes[k];
        if (n.parent >= 0 && static_cast<size_t>(n.parent) < k)
            depth[k] = depth[static_cast<size_t>(n.parent)] + 1;
        const int levels = depth[k] + (rootIsDecorated() ? 1 : 0);
        widest = std::max(widest, levels * indentation() + 18 +
                                      metrics.horizontalAdvance(QString::fromLatin1(n.text.data(),
                                                                                     static_cast<int>(n.text.size()))) +
                                      6);
    }
    // The frame on both sides and a vertical scroll bar's width are added, so the text still fits
    // when the scroll bar appears.
    return widest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void StructureTreeView::widenToContents()
{
    // Climbs to the ancestor that sits directly in a QSplitter; without one, or in a vertical
    // splitter, nothing changes.
    QWidget* pane = this;
    while (pane->parentWidget() && !qobject_cast<QSplitter*>(pane->parentWidget()))
        pane = pane->parentWidget();
    auto* splitter = qobject_cast<QSplitter*>(pane->parentWidget());
    if (!splitter || splitter->orientation() != Qt::Horizontal)
        return;
    const int index = splitter->indexOf(pane);
    QList<int> sizes = splitter->sizes();
    // need also counts what the pane adds around the view, the difference between the pane's width
    // and the view's.
    const int need = contentWidth() + (pane->width() - width());
    if (index < 0 || index + 1 >= sizes.size() || sizes[index] >= need)
        return;
    // Takes only what the next pane can give while keeping at least 200. Sizes {150, 500} with
    // need 230 become {230, 420}; with a next pane of 250 they become {200, 200}.
    const int extra = std::min(need - sizes[index], std::max(0, sizes[index + 1] - 200));
    sizes[index] += extra;
    sizes[index + 1] -= extra;
    splitter->setSizes(sizes);
}

void StructureTreeView::clearTree()
{
    m_model->clear();
}

int StructureTreeView::selectedNode() const
{
    return StructureTreeModel::nodeOf(currentIndex());
}

void StructureTreeView::selectNode(int k)
{
    const QModelIndex idx = m_model->indexOfNode(k);
    if (!idx.isValid())
        return;
    setCurrentIndex(idx);
    scrollTo(idx);
}

void StructureTreeView::followLine(int line)
{
    // Returns when the same line is already synced and nothing is pending. A call during a pending
    // wait restarts the 120 ms, even for the same line.
    if (line == m_followLine && !m_follow->isActive())
        return;
    m_followLine = line;
    m_follow->start();
}

void StructureTreeView::syncToLine(int line)
{
    // Storing the line here lets a later followLine with the same line return early.
    m_followLine = line;
    const int k = SyncNodeForLine(m_model->tree(), line, selectedNode());
    if (k != selectedNode())
        selectNode(k);
}

void StructureTreeView::mousePressEvent(QMouseEvent* e)
{
    // The index is taken before the base handler runs, so it is the row under the press itself.
    const QModelIndex idx = indexAt(e->position().toPoint());
    QTreeView::mousePressEvent(e);
    if (!idx.isValid())
        return;
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
        // Set explicitly so that a right click also moves the selection before the line is sent.
        setCurrentIndex(idx);
        const int k = StructureTreeModel::nodeOf(idx);
        emit nodeActivated(m_model->tree().nodeLine(k));
    }
}

void StructureTreeView::contextMenuEvent(QContextMenuEvent* e)
{
    // Only the position is sent; the receiver builds the menu. Accepting keeps the event from
    // reaching the parent widget.
    emit contextMenuWanted(e->globalPos());
    e->accept();
}

} // namespace caldera

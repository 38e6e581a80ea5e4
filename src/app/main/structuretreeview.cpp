#include "main/structuretreeview.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace caldera {

namespace {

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
        p->save();
        const QRect iconRect(opt.rect.left() + 2, opt.rect.top() + (opt.rect.height() - 12) / 2, 12, 12);
        opt.icon.paint(p, iconRect);
        QFont bold = opt.font;
        bold.setBold(true);
        p->setFont(bold);
        const QRect textRect = opt.rect.adjusted(18, 0, 0, 0);
        const int w = QFontMetrics(bold).horizontalAdvance(opt.text) + 6;
        p->fillRect(QRect(textRect.left(), textRect.top(), w, textRect.height()), QColor(0, 0, 0x80));
        p->setPen(Qt::white);
        p->drawText(textRect.adjusted(3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, opt.text);
        p->restore();
    }
};

} // namespace

StructureTreeView::StructureTreeView(QWidget* parent) : QTreeView(parent), m_model(new StructureTreeModel(this))
{
    setModel(m_model);
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setItemDelegate(new SelectedNodeDelegate(this));
    setIndentation(14);
}

void StructureTreeView::showTree(StructureTree tree)
{
    m_model->setTree(std::move(tree));
    expandAll();
    if (m_model->tree().size() > 0)
        selectNode(0);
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

void StructureTreeView::syncToLine(int line)
{
    const int k = SyncNodeForLine(m_model->tree(), line, selectedNode());
    if (k != selectedNode())
        selectNode(k);
}

void StructureTreeView::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex idx = indexAt(e->position().toPoint());
    QTreeView::mousePressEvent(e);
    if (!idx.isValid())
        return;
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton) {
        setCurrentIndex(idx);
        const int k = StructureTreeModel::nodeOf(idx);
        emit nodeActivated(m_model->tree().nodeLine(k));
    }
}

void StructureTreeView::contextMenuEvent(QContextMenuEvent* e)
{
    emit contextMenuWanted(e->globalPos());
    e->accept();
}

} // namespace caldera

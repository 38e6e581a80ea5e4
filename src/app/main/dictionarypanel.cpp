/*
 * Shows the dictionary as a two-level tree and turns chosen nodes into codes inserted into the
 * active ENTRY document. Nodes reach insertCodes by three paths: Add Selected, a drag from the
 * tree onto an editor, and Find, which searches the leaf texts and inserts the item picked in a
 * results dialog. A drag carries a private MIME type that mimeData writes as pairs of node text
 * and has-children flag and that Decode reads back. The panel filters drag and drop events on the
 * viewport of each editor it is given.
 */
#include "main/dictionarypanel.h"

#include "dict/listcodes.h"
#include "dict/searchresultsdialog.h"
#include "entry/prompter.h"
#include "entry/textdocument.h"
#include "keywords/latin1text.h"
#include "main/editaids.h"

#include <QDataStream>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

namespace caldera {

DictionaryPanelTree::DictionaryPanelTree(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName(QStringLiteral("DicTree"));
    setHeaderHidden(true);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragOnly);
}

std::vector<DictNodeSelection> DictionaryPanelTree::selection() const
{
    std::vector<DictNodeSelection> out;
    for (const auto* item : selectedItems())
        out.push_back({Latin1(item->text(0)), item->childCount() > 0});
    return out;
}

QStringList DictionaryPanelTree::mimeTypes() const
{
    return {QString::fromLatin1(kMimeType)};
}

QMimeData* DictionaryPanelTree::mimeData(const QList<QTreeWidgetItem*>&) const
{
    // The whole selection travels, in selection order.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Each node is written as a length-prefixed byte array and then a bool; Decode reads the same
    // pairs in the same order.
    for (const auto& node : selection())
        out << QByteArray::fromStdString(node.text) << node.hasChildren;
    // The caller takes ownership of the returned QMimeData, as the item view does when it starts a
    // drag.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kMimeType), bytes);
    return data;
}

std::vector<DictNodeSelection> DictionaryPanelTree::Decode(const QMimeData* data)
{
    std::vector<DictNodeSelection> out;
    // A null pointer, or data without this MIME type, gives an empty list.
    if (!data || !data->hasFormat(QString::fromLatin1(kMimeType)))
        return out;
    QByteArray bytes = data->data(QString::fromLatin1(kMimeType));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    while (!in.atEnd()) {
        QByteArray text;
        bool children = false;
        in >> text >> children;
        // A truncated or malformed stream stops decoding and keeps the pairs read so far.
        if (in.status() != QDataStream::Ok)
            break;
        out.push_back({text.toStdString(), children});
    }
    return out;
}

DictionaryPanel::DictionaryPanel(EditAids& aids, QWidget* parent)
    : QWidget(parent), m_aids(aids), m_tree(new DictionaryPanelTree(this)), m_edit(new QLineEdit(this)),
      m_find(new QPushButton(QStringLiteral("Find"), this)),
      m_add(new QPushButton(QStringLiteral("Add Selected"), this))
{
    setObjectName(QStringLiteral("DictionaryPanel"));
    auto* box = new QGroupBox(QStringLiteral("Text to Find:"), this);
    auto* bl = new QHBoxLayout(box);
    bl->addWidget(m_edit, 1);
    bl->addWidget(m_find);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tree, 1);
    layout->addWidget(box);
    layout->addWidget(m_add);
    connect(m_find, &QPushButton::clicked, this, &DictionaryPanel::find);
    connect(m_edit, &QLineEdit::returnPressed, this, &DictionaryPanel::find);
    connect(m_add, &QPushButton::clicked, this, &DictionaryPanel::addSelected);
}

void DictionaryPanel::fill(const std::vector<DictTreeNode>& tree)
{
    m_tree->clear();
    QList<QTreeWidgetItem*> tops;
    for (const auto& node : tree) {
        auto* top = new QTreeWidgetItem(QStringList{FromLatin1(node.text)});
        for (const auto& child : node.children)
            new QTreeWidgetItem(top, QStringList{FromLatin1(child)});
        tops << top;
    }
    m_tree->addTopLevelItems(tops);
}

void DictionaryPanel::find()
{
    // The search text is upper-cased before matching; an empty field does nothing.
    const QString text = m_edit->text().toUpper();
    if (text.isEmpty())
        return;
    // Only second-level items are searched, in tree order; top-level items are never candidates.
    std::vector<std::string> leaves;
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* top = m_tree->topLevelItem(i);
        for (int j = 0; j < top->childCount(); ++j)
            leaves.push_back(Latin1(top->child(j)->text(0)));
    }
    const auto found = MatchingTexts(leaves, Latin1(text));
    if (found.empty()) {
        m_aids.host().prompter()->information("Nothing was found");
        return;
    }
    SearchResultsDialog dlg(found, window());
    // Only an accepted dialog inserts, through insertIntoEntry, which ignores empty text.
    if (dlg.exec() == QDialog::Accepted)
        m_aids.insertIntoEntry(dlg.result());
}

void DictionaryPanel::insertCodes(const std::vector<DictNodeSelection>& nodes)
{
    // An empty result inserts nothing.
    const std::string codes = SelectedNodeCodes(nodes, *m_aids.host().prompter());
    if (!codes.empty())
        m_aids.insertIntoEntry(FromLatin1(codes));
}

void DictionaryPanel::addSelected()
{
    insertCodes(m_tree->selection());
}

void DictionaryPanel::acceptDropsOn(QsciScintilla* editor)
{
    // The dynamic property marks editors already registered, so a second call for the same editor
    // does not install the filter twice.
    if (!editor || editor->property("dictionaryDrops").toBool())
        return;
    editor->setProperty("dictionaryDrops", true);
    // Drops land on the viewport, not on the editor widget itself, so both the accept flag and the
    // filter go there.
    editor->viewport()->setAcceptDrops(true);
    editor->viewport()->installEventFilter(this);
}

bool DictionaryPanel::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    // All other events pass through unchanged.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return QWidget::eventFilter(watched, event);
    // QDragEnterEvent and QDragMoveEvent both derive from QDropEvent, so this cast holds for all
    // three event types.
    auto* drop = static_cast<QDropEvent*>(event);
    const bool ours = drop->mimeData()->hasFormat(QString::fromLatin1(DictionaryPanelTree::kMimeType));
    if (!ours) {
        // The tree is the only drag source the editors take.
        drop->ignore();
        // Returning true consumes the event, so the editor's own drop handling never sees the
        // drag.
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) {
        auto* viewport = static_cast<QWidget*>(watched);
        // The filter sits on the viewport, and the viewport's parent is the editor.
        auto* editor = qobject_cast<QsciScintilla*>(viewport->parentWidget());
        if (editor) {
            const QPoint p = drop->position().toPoint();
            // The caret is moved to the character under the drop point first, because insertCodes
            // inserts at the caret.
            const long pos = editor->SendScintilla(QsciScintilla::SCI_POSITIONFROMPOINT, static_cast<unsigned long>(p.x()),
                                                   static_cast<long>(p.y()));
            int line = 0, index = 0;
            editor->lineIndexFromPosition(static_cast<int>(pos), &line, &index);
            editor->setCursorPosition(line, index);
        }
        insertCodes(DictionaryPanelTree::Decode(drop->mimeData()));
    }
    // Our own drags are consumed as well, so the editor never pastes the raw MIME payload as text.
    return true;
}

} // namespace caldera

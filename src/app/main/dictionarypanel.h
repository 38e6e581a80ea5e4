#pragma once

#include "dict/dictionarydata.h"
#include "workspace/dictpanel.h"

#include <QTreeWidget>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QsciScintilla;

namespace caldera {

class Prompter;
class EditAids;

// The dictionary tree: several nodes selectable, dragged as their texts.
class DictionaryPanelTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit DictionaryPanelTree(QWidget* parent = nullptr);
    static constexpr const char* kMimeType = "application/x-caldera-dictionary-nodes";
    // The selected nodes in selection order.
    [[nodiscard]] std::vector<DictNodeSelection> selection() const;
    // Nodes carried by a drag, decoded.
    [[nodiscard]] static std::vector<DictNodeSelection> Decode(const QMimeData* data);

protected:
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QList<QTreeWidgetItem*>& items) const override;
};

// "EXFOR Dictionary Panel": the tree of all dictionaries, "Find" among its
// codes and "Add Selected"; nodes dropped on an ENTRY editor go in at the drop
// point.
class DictionaryPanel : public QWidget {
    Q_OBJECT
public:
    DictionaryPanel(EditAids& aids, QWidget* parent = nullptr);

    void fill(const std::vector<DictTreeNode>& tree);
    // Lets an editor take drops from the tree (and only from it).
    void acceptDropsOn(QsciScintilla* editor);

    void find();
    void addSelected();

    [[nodiscard]] DictionaryPanelTree* tree() const { return m_tree; }
    [[nodiscard]] QLineEdit* findEdit() const { return m_edit; }
    [[nodiscard]] QPushButton* findButton() const { return m_find; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void insertCodes(const std::vector<DictNodeSelection>& nodes);

    EditAids& m_aids;
    DictionaryPanelTree* m_tree;
    QLineEdit* m_edit;
    QPushButton* m_find;
    QPushButton* m_add;
};

} // namespace caldera

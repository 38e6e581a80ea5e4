#pragma once

#include "create/wizardframes.h"
#include "create/wizardmodel.h"
#include "create/wizardpages.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace caldera {

class AuthorFrame;
class CodePickerFrame;
class CommonColumnsFrame;
class FacilityFrame;
class EntryIdentifierFrame;
class ReactionComposerFrame;
class ReferenceFrame;
class KeywordTextFrame;

// "ENTRY File Wizard": a tree of steps (the obligatory bibliography, SUBENT
// 001's context, keywords and COMMON, then for every further subentry its
// context, keywords, REACTION and COMMON) beside the page of the step chosen.
// The pages of subentries 2.. are shared; each subentry keeps its texts in its
// record while another one is shown. "CREATE" hands the entry to the creator
// and stays open when the creator refuses, so nothing typed is lost.
class EntryWizard : public QDialog {
    Q_OBJECT
public:
    // Creates the document: entry number (the file name) and text; false when
    // nothing was created.
    using Creator = std::function<bool(const std::string& entryNumber, const std::string& text)>;

    EntryWizard(DictionaryData& dict, Settings& settings, Prompter& prompter, Creator creator, QWidget* parent = nullptr);
    ~EntryWizard() override;

    [[nodiscard]] QTreeWidget* tree() const { return m_tree; }
    [[nodiscard]] QTreeWidgetItem* nodeItem(WizardNode node) const;
    [[nodiscard]] std::optional<WizardNode> currentNode() const;
    [[nodiscard]] QStackedWidget* pages() const { return m_pages; }
    [[nodiscard]] EntryIdentifierFrame* entryId() const { return m_id; }
    [[nodiscard]] QSpinBox* countEdit() const { return m_count; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }
    [[nodiscard]] QPushButton* backButton() const { return m_back; }
    [[nodiscard]] QPushButton* nextButton() const { return m_next; }
    [[nodiscard]] QPushButton* createButton() const { return m_create; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] WizardObligatoryPage* obligatoryPage() const { return m_obligatory; }
    // The context boxes of SUBENT 001 and of the subentry shown, by caption.
    [[nodiscard]] QCheckBox* firstBox(const QString& caption) const;
    [[nodiscard]] QCheckBox* subentBox(const QString& caption) const;
    [[nodiscard]] WizardKeywordPage* firstBibPage() const { return m_firstBib; }
    [[nodiscard]] WizardKeywordPage* subentBibPage() const { return m_subBib; }
    [[nodiscard]] ReactionComposerFrame* reactionFrame() const { return m_reaction; }
    [[nodiscard]] CommonColumnsFrame* firstCommonFrame() const { return m_firstCommon; }
    [[nodiscard]] CommonColumnsFrame* subentCommonFrame() const { return m_subCommon; }
    [[nodiscard]] const WizardSubentries& subentries() const { return m_subs; }

    // "Add SUBENTRY": one more subentry, up to 20.
    void addSubentry();
    // The down step: the last subentry goes (never below 2).
    void removeSubentry();
    void accept() override;

private:
    QWidget* buildObligatoryPage();
    WizardKeywordPage* buildBibPage(bool first);
    void rebuildTree();
    void nodeChosen(QTreeWidgetItem* item);
    void showNode(int index, bool byClick);
    void step(bool forward);
    void store();
    void load(WizardNode node);
    void firstBoxToggled();
    void subentBoxToggled(int keyword, bool on);
    void updateCommonPicture(int subentry);
    void updateButtons();
    [[nodiscard]] std::vector<bool> commonFlags() const;
    [[nodiscard]] int pageOf(WizardNode node) const;

    WizardKit m_kit;
    Prompter& m_prompter;
    Creator m_creator;
    WizardSubentries m_subs;
    std::vector<WizardNode> m_nodes;
    // The node whose page is shown; nothing once its subentry was removed.
    std::optional<WizardNode> m_shown;
    bool m_updating = false;

    QTreeWidget* m_tree;
    QStackedWidget* m_pages;
    EntryIdentifierFrame* m_id;
    QSpinBox* m_count;
    QPushButton* m_add;
    QPushButton* m_back;
    QPushButton* m_next;
    QPushButton* m_create;
    QPushButton* m_cancel;
    WizardObligatoryPage* m_obligatory = nullptr;
    WizardContextPage* m_firstContext = nullptr;
    WizardContextPage* m_subContext = nullptr;
    WizardKeywordPage* m_firstBib = nullptr;
    WizardKeywordPage* m_subBib = nullptr;
    ReactionComposerFrame* m_reaction = nullptr;
    CommonColumnsFrame* m_firstCommon = nullptr;
    CommonColumnsFrame* m_subCommon = nullptr;
};

} // namespace caldera

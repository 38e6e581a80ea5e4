#pragma once

#include "create/wizardframes.h"
#include "create/wizardmodel.h"

#include <QDialog>

#include <functional>
#include <string>

class QPushButton;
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

// "EXFOR Dummy Wizard": an entry whose data are unobtainable. SUBENTRY1 shows
// the bibliography; every other subentry shares one page of REACTION, STATUS
// ("(UNOBT)" at start) and COMMON, kept in its record while another subentry
// is shown. "CREATE" hands the entry to the creator and stays open when the
// creator refuses.
class DummyEntryWizard : public QDialog {
    Q_OBJECT
public:
    using Creator = std::function<bool(const std::string& entryNumber, const std::string& text)>;

    DummyEntryWizard(DictionaryData& dict, Settings& settings, Prompter& prompter, Creator creator, QWidget* parent = nullptr);
    ~DummyEntryWizard() override;

    [[nodiscard]] QTreeWidget* tree() const { return m_tree; }
    // The tree node of subentry k (1..count).
    [[nodiscard]] QTreeWidgetItem* subentryItem(int k) const;
    [[nodiscard]] QStackedWidget* pages() const { return m_pages; }
    [[nodiscard]] EntryIdentifierFrame* entryId() const { return m_id; }
    [[nodiscard]] QPushButton* addButton() const { return m_add; }
    [[nodiscard]] QPushButton* deleteButton() const { return m_delete; }
    [[nodiscard]] QPushButton* createButton() const { return m_create; }
    [[nodiscard]] QPushButton* cancelButton() const { return m_cancel; }
    [[nodiscard]] WizardObligatoryPage* obligatoryPage() const { return m_obligatory; }
    [[nodiscard]] FacilityFrame* facilityFrame() const { return m_facility; }
    [[nodiscard]] ReactionComposerFrame* reactionFrame() const { return m_reaction; }
    [[nodiscard]] CodePickerFrame* statusFrame() const { return m_status; }
    [[nodiscard]] CommonColumnsFrame* commonFrame() const { return m_common; }
    [[nodiscard]] const WizardSubentries& subentries() const { return m_subs; }
    // The subentry whose page is shown (1 for the bibliography), 0 for none.
    [[nodiscard]] int shownSubentry() const { return m_shown; }

    // "ADD" (up to 20) and "DELETE" (never below 2).
    void addSubentry();
    void deleteSubentry();
    void accept() override;

private:
    QWidget* buildBibliographyPage();
    QWidget* buildSubentryPage();
    void choose(int k);
    void store();
    void load(int k);
    void updateButtons();

    WizardKit m_kit;
    Prompter& m_prompter;
    Creator m_creator;
    WizardSubentries m_subs;
    int m_shown = 0;

    QTreeWidget* m_tree;
    QStackedWidget* m_pages;
    EntryIdentifierFrame* m_id;
    QPushButton* m_add;
    QPushButton* m_delete;
    QPushButton* m_create;
    QPushButton* m_cancel;
    WizardObligatoryPage* m_obligatory = nullptr;
    FacilityFrame* m_facility = nullptr;
    ReactionComposerFrame* m_reaction = nullptr;
    CodePickerFrame* m_status = nullptr;
    CommonColumnsFrame* m_common = nullptr;
};

} // namespace caldera

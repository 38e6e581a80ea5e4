#pragma once

#include "reaction/reactionservices.h"
#include "reaction/reactionstring.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace caldera {

class SubfieldModels;
class KeywordTextFrame;
struct ReactionLists;

// The embedded reaction panel: the subfields in dictionary order with their
// searches and "Add" buttons, the "Pointer" group ("Use", "Value:", "Add")
// and "New Record", writing into a keyword text frame it is given. MONITOR
// and ASSUMED embed it with some groups hidden.
class ReactionPickerFrame : public QWidget {
    Q_OBJECT
public:
    ReactionPickerFrame(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    // The text frame the panel writes into (not owned).
    void setFrame(KeywordTextFrame* frame) { m_frame = frame; }
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }

    // Switches of the embedding composers.
    void setPointerGroupVisible(bool on);
    void setReactionGroupVisible(bool on); // "New Record"
    void setSf9GroupVisible(bool on);
    // Off: the "Add" buttons no longer insert at the cursor (they are hidden).
    void setInsertAtCursor(bool on);

    [[nodiscard]] QComboBox* box(Subfield s) const { return m_boxes[SubfieldIndex(s)]; }
    [[nodiscard]] QToolButton* searchButton(Subfield s) const { return m_search[SubfieldIndex(s)]; }
    [[nodiscard]] QPushButton* addButton(Subfield s) const { return m_add[SubfieldIndex(s)]; }
    [[nodiscard]] QCheckBox* useBox() const { return m_use; }
    [[nodiscard]] QLineEdit* valueEdit() const { return m_value; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

    [[nodiscard]] ReactionFields fields() const;
    [[nodiscard]] QString BuildReactionString() const;
    [[nodiscard]] bool pointerOn() const;
    void setPointerOn(bool on);

public slots:
    void NewRctBtn();

private:
    void search(Subfield s);
    void add(Subfield s);
    void updateState();
    void clearBoxes();

    ReactionServices m_services;
    SubfieldModels* m_models;
    KeywordTextFrame* m_frame = nullptr;
    std::array<QComboBox*, kSubfieldCount> m_boxes{};
    std::array<QToolButton*, kSubfieldCount> m_search{};
    std::array<QPushButton*, kSubfieldCount> m_add{};
    std::array<QWidget*, kSubfieldCount> m_rows{};
    QGroupBox* m_pointerGroup;
    QCheckBox* m_use;
    QLineEdit* m_value;
    QPushButton* m_pointerAdd;
    QPushButton* m_newRecord;
    bool m_insertAtCursor = true;
    bool m_updating = false;
};

// The wizard's reaction page: a keyword text frame beside the panel.
class WizardReactionPage : public QWidget {
    Q_OBJECT
public:
    WizardReactionPage(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] ReactionPickerFrame* panel() const { return m_panel; }

private:
    KeywordTextFrame* m_frame;
    ReactionPickerFrame* m_panel;
};

} // namespace caldera

#pragma once

#include "reaction/reactionservices.h"
#include "reaction/reactionstring.h"

#include <QWidget>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace caldera {

class SubfieldModels;
class KeywordTextFrame;
struct ReactionLists;

// The single-reaction composer's frame: the nine subfields and the combined
// quantity with their searches and "Add" buttons, the pointer ("Pointer:",
// its value with up and down, "Add"), "New Record", and the REACTION text.
// Also a page of the wizards, which read its lines and pointer switch.
class ReactionComposerFrame : public QWidget {
    Q_OBJECT
public:
    ReactionComposerFrame(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);

    [[nodiscard]] QComboBox* box(Subfield s) const { return m_boxes[SubfieldIndex(s)]; }
    [[nodiscard]] QToolButton* searchButton(Subfield s) const { return m_search[SubfieldIndex(s)]; }
    [[nodiscard]] QPushButton* addButton(Subfield s) const { return m_add[SubfieldIndex(s)]; }
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QCheckBox* pointerBox() const { return m_pointer; }
    [[nodiscard]] QLineEdit* pointerEdit() const { return m_pointerValue; }
    [[nodiscard]] QPushButton* newRecordButton() const { return m_newRecord; }

    [[nodiscard]] ReactionFields fields() const;
    [[nodiscard]] QString BuildReactionString() const;
    [[nodiscard]] bool pointerOn() const;
    void setPointerOn(bool on);
    [[nodiscard]] std::vector<std::string> lines() const;
    void setLines(const std::vector<std::string>& lines);

public slots:
    // "New Record": pointer (stepped when it is a number) + "(" + reaction + ")".
    void NewRctBtn();

private:
    void search(Subfield s);
    void add(Subfield s);
    void addPointer();
    void quantityChanged();
    void singleChanged();
    void updatePointerButtons();

    ReactionServices m_services;
    SubfieldModels* m_models;
    std::array<QComboBox*, kSubfieldCount> m_boxes{};
    std::array<QToolButton*, kSubfieldCount> m_search{};
    std::array<QPushButton*, kSubfieldCount> m_add{};
    KeywordTextFrame* m_frame;
    QCheckBox* m_pointer;
    QLineEdit* m_pointerValue;
    QPushButton* m_pointerAdd;
    QPushButton* m_newRecord;
    bool m_clearing = false;
};

} // namespace caldera

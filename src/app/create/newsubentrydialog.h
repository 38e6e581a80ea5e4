#pragma once

#include "create/skeleton.h"
#include "create/subentplacement.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace caldera {

class Prompter;
class KeywordBoxes;
class SubentryPlacement;
class SectionChoiceBox;

// "New SUBENTRY": the keyword boxes, COMMON and DATA choices of a data
// subentry, its number and where it goes. The number follows the chosen
// option's proposal until the user types one.
class NewSubentryDialog : public QDialog {
    Q_OBJECT
public:
    NewSubentryDialog(const DataSubentProposal& proposal, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] KeywordBoxes* boxes() const { return m_boxes; }
    [[nodiscard]] SectionChoiceBox* common() const { return m_common; }
    [[nodiscard]] SectionChoiceBox* data() const { return m_data; }
    [[nodiscard]] QLineEdit* numberEdit() const;
    [[nodiscard]] QRadioButton* afterCurrentButton() const;
    [[nodiscard]] QRadioButton* endOfFileButton() const;

    [[nodiscard]] SubentChoice choice() const;
    [[nodiscard]] int number() const { return m_chosenNumber; }
    // The line the subentry goes before.
    [[nodiscard]] int insertionLine() const;

    void accept() override;

private:
    Prompter& m_prompter;
    KeywordBoxes* m_boxes;
    SectionChoiceBox* m_common;
    SectionChoiceBox* m_data;
    SubentryPlacement* m_place;
    int m_chosenNumber = 0;
};

} // namespace caldera

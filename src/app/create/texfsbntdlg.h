#pragma once

#include "create/skeleton.h"
#include "create/subentplacement.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace caldera {

class Prompter;
class TKeywordBoxes;
class TSbntPlacement;
class TSectionChoice;

// "New SUBENTRY": the keyword boxes, COMMON and DATA choices of a data
// subentry, its number and where it goes. The number follows the chosen
// option's proposal until the user types one.
class TExfSbntDlg : public QDialog {
    Q_OBJECT
public:
    TExfSbntDlg(const DataSubentProposal& proposal, Prompter& prompter, QWidget* parent = nullptr);

    [[nodiscard]] TKeywordBoxes* boxes() const { return m_boxes; }
    [[nodiscard]] TSectionChoice* common() const { return m_common; }
    [[nodiscard]] TSectionChoice* data() const { return m_data; }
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
    TKeywordBoxes* m_boxes;
    TSectionChoice* m_common;
    TSectionChoice* m_data;
    TSbntPlacement* m_place;
    int m_chosenNumber = 0;
};

} // namespace caldera

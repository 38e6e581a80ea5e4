#pragma once

#include "create/skeleton.h"
#include "create/subentplacement.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

namespace caldera {

class Prompter;
class TKeywordBoxes;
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
    [[nodiscard]] QLineEdit* numberEdit() const { return m_number; }
    [[nodiscard]] QRadioButton* afterCurrentButton() const { return m_afterCurrent; }
    [[nodiscard]] QRadioButton* endOfFileButton() const { return m_endOfFile; }

    [[nodiscard]] SubentChoice choice() const;
    [[nodiscard]] int number() const { return m_chosenNumber; }
    // The line the subentry goes before.
    [[nodiscard]] int insertionLine() const;

    void accept() override;

private:
    void optionChosen();

    DataSubentProposal m_proposal;
    Prompter& m_prompter;
    TKeywordBoxes* m_boxes;
    TSectionChoice* m_common;
    TSectionChoice* m_data;
    QLineEdit* m_number;
    QRadioButton* m_afterCurrent;
    QRadioButton* m_endOfFile;
    bool m_typed = false;
    int m_chosenNumber = 0;
};

} // namespace caldera

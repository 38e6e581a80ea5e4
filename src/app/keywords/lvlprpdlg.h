/*
 * Declares TLvlPrpFrm, the LEVEL-PROP frame, and TLvlPrpDlg, the dialog around it. The frame's
 * public widgets are the energy, level-number and iasNumb edits, the spin edit and parity list,
 * and the flag check box and spin box, each group with an add button, plus New Record.
 */
#pragma once

#include "keywords/piecekit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// Only the name is needed, since fields() merely declares it as a return type.
struct LevelFields;

// LEVEL-PROP: energy, number, spin and parity of excited levels.
class TLvlPrpFrm : public TPieceFrm {
    Q_OBJECT
public:
    TLvlPrpFrm(const ReactionServices& services, QWidget* parent = nullptr);
    QLineEdit* eLvl;
    QLineEdit* lvlNumb;
    QLineEdit* iasNumb;
    QPushButton* identificationAdd;
    QLineEdit* spin;
    QComboBox* parity;
    QPushButton* propertiesAdd;
    QCheckBox* useFlag;
    QSpinBox* flagValue;
    QPushButton* flagAdd;
    QPushButton* newRecord;

private:
    [[nodiscard]] LevelFields fields() const;
    void updateState();
};

class TLvlPrpDlg : public TPieceDlg {
    Q_OBJECT
public:
    TLvlPrpDlg(const ReactionServices& services, QWidget* parent = nullptr);
    // Valid only when the dialog's content was built as a TLvlPrpFrm; the cast does no check.
    [[nodiscard]] TLvlPrpFrm* level() const { return static_cast<TLvlPrpFrm*>(content()); }
};

} // namespace caldera

/*
 * Declares the RAD-DET composer: a frame that exposes its radiation list, pointer and flag inputs
 * with their checkboxes and add buttons, and a new-record button as public members. A dialog hosts
 * the frame as its content. Both constructors take the reaction services and a pointerMode switch.
 */
#pragma once

#include "keywords/piecekit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// RAD-DET: nuclides with the decay radiation detected, with pointers and flags.
class TRdDetFrm : public TPieceFrm {
    Q_OBJECT
public:
    TRdDetFrm(const ReactionServices& services, bool pointerMode, QWidget* parent = nullptr);
    QComboBox* radiation;
    QPushButton* radiationAdd;
    QPushButton* radiationSearch;
    QCheckBox* usePointer;
    QLineEdit* pointerValue;
    QPushButton* pointerAdd;
    QCheckBox* useFlag;
    QSpinBox* flagValue;
    QPushButton* flagAdd;
    QPushButton* newRecord;

private:
    void updateState();
    CodeList m_radiations;
};

class TRdDetDlg : public TPieceDlg {
    Q_OBJECT
public:
    TRdDetDlg(const ReactionServices& services, bool pointerMode, QWidget* parent = nullptr);
    // static_cast does no runtime check, so radDet relies on content() being a TRdDetFrm.
    [[nodiscard]] TRdDetFrm* radDet() const { return static_cast<TRdDetFrm*>(content()); }
};

} // namespace caldera

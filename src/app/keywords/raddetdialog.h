/*
 * Declares the RAD-DET composer as two types: a frame whose widgets are public members, and a
 * dialog that hosts that frame as its content. The frame's widgets are a radiation code list with
 * add and search buttons, a pointer and a flag input each behind a checkbox with its own add
 * button, and a new-record button. Both constructors take the reaction services and a pointerMode
 * switch.
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// RAD-DET: nuclides with the decay radiation detected, with pointers and flags.
class RadDetFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    RadDetFrame(const ReactionServices& services, bool pointerMode, QWidget* parent = nullptr);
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

class RadDetDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    RadDetDialog(const ReactionServices& services, bool pointerMode, QWidget* parent = nullptr);
    // static_cast does no runtime check, so radDet relies on content() holding a RadDetFrame.
    [[nodiscard]] RadDetFrame* radDet() const { return static_cast<RadDetFrame*>(content()); }
};

} // namespace caldera

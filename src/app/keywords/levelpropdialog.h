/*
 * Declares the LEVEL-PROP composer frame and the dialog that holds it. The frame exposes line
 * edits for level energy, level number and the number after it, a spin edit with a parity list,
 * and a flag check box with its spin box, each group with its own add button, plus a New Record
 * button. level() casts the dialog's content back to this frame.
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// A forward declaration is enough here because fields() only declares LevelFields as a return
// type.
struct LevelFields;

// LEVEL-PROP: energy, number, spin and parity of excited levels.
class LevelPropFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    LevelPropFrame(const ReactionServices& services, QWidget* parent = nullptr);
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

class LevelPropDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    LevelPropDialog(const ReactionServices& services, QWidget* parent = nullptr);
    // static_cast is unchecked, so it is valid only when content() holds an object built as a
    // LevelPropFrame.
    [[nodiscard]] LevelPropFrame* level() const { return static_cast<LevelPropFrame*>(content()); }
};

} // namespace caldera

/*
 * Declares the HALF-LIFE composer frame, whose heading, Add and New Record widgets are public, and
 * the dialog that owns it. halfLife() casts the dialog's content back, which holds because the
 * dialog's constructor passes a HalfLifeFrame.
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QComboBox;
class QSpinBox;

namespace caldera {

// HALF-LIFE: heading numbers HL1, HL2 ... with their nuclides.
class HalfLifeFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    HalfLifeFrame(const ReactionServices& services, QWidget* parent = nullptr);
    QSpinBox* headingNumber;
    QPushButton* headingAdd;
    QPushButton* newRecord;

private:
    void updateState();
};

class HalfLifeDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    HalfLifeDialog(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] HalfLifeFrame* halfLife() const { return static_cast<HalfLifeFrame*>(content()); }
};

} // namespace caldera

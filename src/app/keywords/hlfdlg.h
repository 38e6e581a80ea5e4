/*
 * Declares THlfFrm, a piece frame with public heading-number, Add and New Record widgets, and
 * THlfDlg, a piece dialog. THlfDlg's halfLife() static_casts its content to THlfFrm, so that
 * content must be a THlfFrm.
 */
#pragma once

#include "keywords/piecekit.h"

class QComboBox;
class QSpinBox;

namespace caldera {

// HALF-LIFE: heading numbers HL1, HL2 ... with their nuclides.
class THlfFrm : public TPieceFrm {
    Q_OBJECT
public:
    THlfFrm(const ReactionServices& services, QWidget* parent = nullptr);
    QSpinBox* headingNumber;
    QPushButton* headingAdd;
    QPushButton* newRecord;

private:
    void updateState();
};

class THlfDlg : public TPieceDlg {
    Q_OBJECT
public:
    THlfDlg(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] THlfFrm* halfLife() const { return static_cast<THlfFrm*>(content()); }
};

} // namespace caldera

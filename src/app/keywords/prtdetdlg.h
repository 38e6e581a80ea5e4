/*
 * Declares TPrtDetFrm, the PART-DET frame with a particle list and New code, Add to string and
 * Search buttons, and TPrtDetDlg, which holds the frame and returns it through partDet().
 */
#pragma once

#include "keywords/piecekit.h"

class QComboBox;

namespace caldera {

// PART-DET: particles and nuclides detected, as codes in parentheses.
class TPrtDetFrm : public TPieceFrm {
    Q_OBJECT
public:
    TPrtDetFrm(const ReactionServices& services, QWidget* parent = nullptr);
    QComboBox* particles;
    QPushButton* newCode;
    QPushButton* addToString;
    QPushButton* search;

private:
    void updateState();
};

class TPrtDetDlg : public TPieceDlg {
    Q_OBJECT
public:
    TPrtDetDlg(const ReactionServices& services, QWidget* parent = nullptr);
    // Unchecked cast; content() must hold a TPrtDetFrm.
    [[nodiscard]] TPrtDetFrm* partDet() const { return static_cast<TPrtDetFrm*>(content()); }
};

} // namespace caldera

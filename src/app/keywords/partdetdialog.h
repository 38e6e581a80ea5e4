/*
 * Declares the PART-DET composer frame, which has one particle list with New code, Add to string
 * and Search buttons, and the dialog that holds the frame and returns it through partDet().
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QComboBox;

namespace caldera {

// PART-DET: particles and nuclides detected, as codes in parentheses.
class PartDetFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    PartDetFrame(const ReactionServices& services, QWidget* parent = nullptr);
    QComboBox* particles;
    QPushButton* newCode;
    QPushButton* addToString;
    QPushButton* search;

private:
    void updateState();
};

class PartDetDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    PartDetDialog(const ReactionServices& services, QWidget* parent = nullptr);
    // Unchecked cast; content() must hold a PartDetFrame.
    [[nodiscard]] PartDetFrame* partDet() const { return static_cast<PartDetFrame*>(content()); }
};

} // namespace caldera

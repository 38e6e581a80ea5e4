#pragma once

#include "keywords/headingcheck.h"
#include "keywords/piececomposerkit.h"

class QComboBox;

namespace caldera {

// ANG-SEC (0), EN-SEC (1), MOM-SEC (2): a secondary-field heading with its
// particle and nucleus.
class SecondaryFieldFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    SecondaryFieldFrame(const ReactionServices& services, int kind, QWidget* parent = nullptr);
    QComboBox* heading;
    QPushButton* headingAdd;
    QComboBox* particle;
    QPushButton* particleAdd;
    QComboBox* nucleus;
    QPushButton* nucleusSearch;
    QPushButton* nucleusAdd;
    QPushButton* newRecord;

private:
    void updateState();
    HeadingKnown m_known;
};

class SecondaryFieldDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    SecondaryFieldDialog(const ReactionServices& services, int kind, QWidget* parent = nullptr);
    [[nodiscard]] SecondaryFieldFrame* secondary() const { return static_cast<SecondaryFieldFrame*>(content()); }
};

// The caption of a kind: "Information about Secondary Angle", "... Energies",
// "... Linear Momentum".
[[nodiscard]] QString SecondaryCaption(int kind);

} // namespace caldera

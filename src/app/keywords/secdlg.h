#pragma once

#include "keywords/headingcheck.h"
#include "keywords/piecekit.h"

class QComboBox;

namespace caldera {

// ANG-SEC (0), EN-SEC (1), MOM-SEC (2): a secondary-field heading with its
// particle and nucleus.
class TSecFrm : public TPieceFrm {
    Q_OBJECT
public:
    TSecFrm(const ReactionServices& services, int kind, QWidget* parent = nullptr);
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

class TSecDlg : public TPieceDlg {
    Q_OBJECT
public:
    TSecDlg(const ReactionServices& services, int kind, QWidget* parent = nullptr);
    [[nodiscard]] TSecFrm* secondary() const { return static_cast<TSecFrm*>(content()); }
};

// The caption of a kind: "Information about Secondary Angle", "... Energies",
// "... Linear Momentum".
[[nodiscard]] QString SecondaryCaption(int kind);

} // namespace caldera

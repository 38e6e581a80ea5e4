/*
 * Declares a TPieceFrm subclass with public widget pointers for a New Record button, NAT=/ENR=
 * radio buttons, a value edit and an abundance Add button. It also declares a TPieceDlg subclass
 * that exposes that frame.
 */
#pragma once

#include "keywords/piecekit.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace caldera {

// SAMPLE: nuclides with their natural or enriched abundance.
class TSmplFrm : public TPieceFrm {
    Q_OBJECT
public:
    TSmplFrm(const ReactionServices& services, QWidget* parent = nullptr);
    QPushButton* newRecord;
    QRadioButton* nat;
    QRadioButton* enr;
    QLineEdit* value;
    QPushButton* abundanceAdd;

private:
    [[nodiscard]] std::string prefix() const;
    void updateState();
};

class TSmplDlg : public TPieceDlg {
    Q_OBJECT
public:
    TSmplDlg(const ReactionServices& services, QWidget* parent = nullptr);
    // sample() casts content() without checking, so it relies on the dialog's content being a
    // TSmplFrm.
    [[nodiscard]] TSmplFrm* sample() const { return static_cast<TSmplFrm*>(content()); }
};

} // namespace caldera

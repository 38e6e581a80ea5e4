/*
 * Declares TDecFrm, a decay frame built on TPieceFrm, and the TDecDlg and TDecMonDlg dialogs that
 * hold it; the frame's widgets are public pointers.
 */
#pragma once

#include "keywords/decaycomposer.h"
#include "keywords/piecekit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// The decay frame of DECAY-DATA (with its "Flag" group) and DECAY-MON (with
// its "Heading" group): nuclide, half-life and radiation fields, their "Add"
// buttons and "New Record".
class TDecFrm : public TPieceFrm {
    Q_OBJECT
public:
    TDecFrm(const ReactionServices& services, bool decayMon, QWidget* parent = nullptr);

    // Only these six pointers have null initializers; the rest have none and hold no value until
    // something assigns them.
    QCheckBox* useFlag = nullptr;
    QSpinBox* flagValue = nullptr;
    QPushButton* flagAdd = nullptr;
    QCheckBox* useHeading = nullptr;
    QComboBox* heading = nullptr;
    QPushButton* headingAdd = nullptr;
    QLineEdit* number;
    QComboBox* unit;
    QPushButton* halfLifeAdd;
    QComboBox* sf1;
    QPushButton* sf1Add;
    QPushButton* sf1Search;
    QLineEdit* sf2;
    QPushButton* sf2Add;
    QLineEdit* sf3;
    QPushButton* sf3Add;
    QPushButton* radiationAdd;
    QPushButton* newRecord;

private:
    [[nodiscard]] DecayFields fields() const;
    void updateState();
    void NewRecord();

    DecayComposer m_decay;
};

class TDecDlg : public TPieceDlg {
    Q_OBJECT
public:
    TDecDlg(const ReactionServices& services, QWidget* parent = nullptr);
    // The cast is unchecked, so it relies on the dialog's content being a TDecFrm.
    [[nodiscard]] TDecFrm* decay() const { return static_cast<TDecFrm*>(content()); }
};

class TDecMonDlg : public TPieceDlg {
    Q_OBJECT
public:
    TDecMonDlg(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] TDecFrm* decay() const { return static_cast<TDecFrm*>(content()); }
};

} // namespace caldera

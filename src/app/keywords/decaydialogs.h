/*
 * Declares the decay frame and the two dialogs that wrap it for DECAY-DATA and DECAY-MON; the
 * widget pointers are public so callers can reach each input directly.
 */
#pragma once

#include "keywords/decaycomposer.h"
#include "keywords/piececomposerkit.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;

namespace caldera {

// The decay frame of DECAY-DATA (with its "Flag" group) and DECAY-MON (with
// its "Heading" group): nuclide, half-life and radiation fields, their "Add"
// buttons and "New Record".
class DecayDataFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    DecayDataFrame(const ReactionServices& services, bool decayMon, QWidget* parent = nullptr);

    // Only the group matching decayMon is created, so three of these six pointers stay null; that
    // is why only they have initializers.
    QCheckBox* useFlag = nullptr;
    QSpinBox* flagValue = nullptr;
    QPushButton* flagAdd = nullptr;
    QCheckBox* useHeading = nullptr;
    QComboBox* heading = nullptr;
    QPushButton* headingAdd = nullptr;
    // Assigned by the constructor in both modes.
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

class DecayDataDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    DecayDataDialog(const ReactionServices& services, QWidget* parent = nullptr);
    // The static_cast holds because the constructor passes a DecayDataFrame as the content.
    [[nodiscard]] DecayDataFrame* decay() const { return static_cast<DecayDataFrame*>(content()); }
};

class DecayMonitorDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    DecayMonitorDialog(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] DecayDataFrame* decay() const { return static_cast<DecayDataFrame*>(content()); }
};

} // namespace caldera

/*
 * Declares the SAMPLE frame, whose widget pointers are public so callers can reach them, and the
 * dialog that hosts it.
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace caldera {

// SAMPLE: nuclides with their natural or enriched abundance.
class SampleFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    SampleFrame(const ReactionServices& services, QWidget* parent = nullptr);
    QPushButton* newRecord;
    QRadioButton* nat;
    QRadioButton* enr;
    QLineEdit* value;
    QPushButton* abundanceAdd;

private:
    [[nodiscard]] std::string prefix() const;
    void updateState();
};

class SampleDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    SampleDialog(const ReactionServices& services, QWidget* parent = nullptr);
    // The static_cast holds because the constructor passes a new SampleFrame as the dialog's
    // content.
    [[nodiscard]] SampleFrame* sample() const { return static_cast<SampleFrame*>(content()); }
};

} // namespace caldera

/*
 * Declares the MONITOR composer frame and its dialog. The frame holds option check boxes for
 * pointer, heading and free text, a group box for each section, a ReactionPickerFrame embedded in
 * the reaction group, and New Record. The dialog starts the frame in the pointer mode it is given,
 * and monitor() reaches the frame from outside.
 */
#pragma once

#include "keywords/headingcheck.h"
#include "keywords/piececomposerkit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace caldera {

class ReactionPickerFrame;
struct ReactionLists;

// MONITOR: monitor reactions from the embedded reaction panel, with pointers
// and headings, or free text alone.
class MonitorFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    MonitorFrame(const ReactionServices& services, const ReactionLists& lists, bool pointerMode, QWidget* parent = nullptr);

    QCheckBox* usePointer;
    QCheckBox* useHeading;
    QCheckBox* onlyFreeText;
    QGroupBox* pointerGroup;
    QLineEdit* pointerValue;
    QPushButton* pointerAdd;
    QGroupBox* headingGroup;
    QComboBox* heading;
    QPushButton* headingAdd;
    QGroupBox* reactionGroup;
    // Embedded picker whose subfield boxes supply the reaction part of a new record.
    ReactionPickerFrame* reaction;
    QGroupBox* monitorCodeGroup;
    QPushButton* newRecord;

    // Public, so the record can be built from outside as well as from the button.
    void NewRecord();

private:
    void updateState();

    // Built in the constructor from the dictionary; used by heading Add and New Record to judge
    // heading codes.
    HeadingKnown m_known;
};

class MonitorDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    MonitorDialog(const ReactionServices& services, const ReactionLists& lists, bool pointerMode, QWidget* parent = nullptr);
    // Unchecked cast; content() must hold a MonitorFrame.
    [[nodiscard]] MonitorFrame* monitor() const { return static_cast<MonitorFrame*>(content()); }
};

} // namespace caldera

/*
 * Declares the MONITOR composer frame and its dialog. Three check boxes choose pointer, heading or
 * free-text mode. Group boxes hold the pointer row, the heading list, an embedded TInpReactFrm and
 * the monitor code button. The starting pointer mode comes in through the constructor, and the
 * dialog returns its frame through monitor().
 */
#pragma once

#include "keywords/headingcheck.h"
#include "keywords/piecekit.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace caldera {

class TInpReactFrm;
struct ReactionLists;

// MONITOR: monitor reactions from the embedded reaction panel, with pointers
// and headings, or free text alone.
class TMntFrm : public TPieceFrm {
    Q_OBJECT
public:
    // pointerMode sets the starting state of the pointer option.
    TMntFrm(const ReactionServices& services, const ReactionLists& lists, bool pointerMode, QWidget* parent = nullptr);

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
    // The embedded reaction panel, whose fields feed a new monitor record.
    TInpReactFrm* reaction;
    QGroupBox* monitorCodeGroup;
    QPushButton* newRecord;

    void NewRecord();

private:
    void updateState();

    // Heading check from headingcheck.h, kept for the frame's heading validation.
    HeadingKnown m_known;
};

class TMntDlg : public TPieceDlg {
    Q_OBJECT
public:
    TMntDlg(const ReactionServices& services, const ReactionLists& lists, bool pointerMode, QWidget* parent = nullptr);
    // Unchecked cast; content() must hold a TMntFrm.
    [[nodiscard]] TMntFrm* monitor() const { return static_cast<TMntFrm*>(content()); }
};

} // namespace caldera

/*
 * Declares the ASSUMED and MISC-COL composers on the piece-composer base. Each frame exposes its
 * widgets as public pointers set in its constructor. It also keeps its own heading list, which
 * feeds the combo box and is passed to every heading add. Each dialog passes a frame of its own
 * type to the base as content, and its accessor casts content back to that type.
 */
#pragma once

#include "keywords/piececomposerkit.h"

class QComboBox;

namespace caldera {

class ReactionPickerFrame;
struct ReactionLists;

// ASSUMED: assumed-value headings with the reaction they stand for.
class AssumedFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    AssumedFrame(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);
    ReactionPickerFrame* reaction;
    QPushButton* newRecord;
    QComboBox* heading;
    QPushButton* headingAdd;

private:
    void updateState();
    // Read from the dictionary's ASSUM headings at construction, or empty without a dictionary.
    CodeList m_headings;
};

class AssumedDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    AssumedDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);
    // Valid because the AssumedDialog constructor hands an AssumedFrame to the base as content.
    [[nodiscard]] AssumedFrame* assumed() const { return static_cast<AssumedFrame*>(content()); }
};

// MISC-COL: the headings of miscellaneous columns.
class MiscColumnFrame : public PieceComposerFrame {
    Q_OBJECT
public:
    MiscColumnFrame(const ReactionServices& services, QWidget* parent = nullptr);
    QComboBox* heading;
    QPushButton* headingAdd;

private:
    CodeList m_headings;
};

class MiscColumnDialog : public PieceComposerDialog {
    Q_OBJECT
public:
    MiscColumnDialog(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] MiscColumnFrame* miscCol() const { return static_cast<MiscColumnFrame*>(content()); }
};

} // namespace caldera

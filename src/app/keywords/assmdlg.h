/*
 * Declares the ASSUMED and MISC-COL piece composers, each as a frame plus a dialog. Each frame
 * holds a heading combo box with its Add button and a private heading code list. The ASSUMED frame
 * also has a reaction panel and a New Record button. Each dialog reaches its frame through
 * TPieceDlg's content.
 */
#pragma once

#include "keywords/piecekit.h"

class QComboBox;

namespace caldera {

class TInpReactFrm;
struct ReactionLists;

// ASSUMED: assumed-value headings with the reaction they stand for.
class TAssmFrm : public TPieceFrm {
    Q_OBJECT
public:
    TAssmFrm(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);
    TInpReactFrm* reaction;
    QPushButton* newRecord;
    QComboBox* heading;
    QPushButton* headingAdd;

private:
    void updateState();
    CodeList m_headings;
};

class TAssmDlg : public TPieceDlg {
    Q_OBJECT
public:
    TAssmDlg(const ReactionServices& services, const ReactionLists& lists, QWidget* parent = nullptr);
    // static_cast does no check, so this is valid only while the dialog's content really is a
    // TAssmFrm; miscCol relies on the same for TMscColFrm.
    [[nodiscard]] TAssmFrm* assumed() const { return static_cast<TAssmFrm*>(content()); }
};

// MISC-COL: the headings of miscellaneous columns.
class TMscColFrm : public TPieceFrm {
    Q_OBJECT
public:
    TMscColFrm(const ReactionServices& services, QWidget* parent = nullptr);
    QComboBox* heading;
    QPushButton* headingAdd;

private:
    CodeList m_headings;
};

class TMscDlg : public TPieceDlg {
    Q_OBJECT
public:
    TMscDlg(const ReactionServices& services, QWidget* parent = nullptr);
    [[nodiscard]] TMscColFrm* miscCol() const { return static_cast<TMscColFrm*>(content()); }
};

} // namespace caldera

/*
 * Declares the title and author frames and the ComposerDialog subclasses that host them. Each
 * frame creates and owns its child widgets and hands them out through getters. Each dialog holds
 * one frame, builds a ComposerResult from it and overrides okAllowed and hasText. AuthorDialog
 * passes the spaces box toggle on as spaceInAuthorListChanged.
 */
#pragma once

#include "keywords/composerdialog.h"
#include "keywords/titleinput.h"

#include <QWidget>

// Forward declarations are enough here, because the classes below hold and return only pointers to
// these widgets.
class QCheckBox;
class QLineEdit;
class QPushButton;

namespace caldera {

class KeywordTextFrame;

// The title frame: "NO TITLE", the TITLE text and, while "NO TITLE" is
// ticked, the COMMENT that explains it.
class TitleFrame : public QWidget {
    Q_OBJECT
public:
    explicit TitleFrame(QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* noTitleBox() const { return m_noTitle; }
    [[nodiscard]] KeywordTextFrame* titleFrame() const { return m_title; }
    [[nodiscard]] KeywordTextFrame* commentFrame() const { return m_comment; }
    // Returns a new TitleInput snapshot by value on every call, so later edits do not change it.
    [[nodiscard]] TitleInput input() const;

private:
    QCheckBox* m_noTitle;
    KeywordTextFrame* m_title;
    KeywordTextFrame* m_comment;
};

// "Title Input".
class TitleDialog : public ComposerDialog {
    Q_OBJECT
public:
    explicit TitleDialog(Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TitleFrame* titleFrame() const { return m_frame; }
    // Built from the frame's current state on each call; the dialog stores no result of its own.
    [[nodiscard]] ComposerResult result() const;

protected:
    // Not const, unlike hasText, so it may act while it decides.
    bool okAllowed() override;
    bool hasText() const override;

private:
    TitleFrame* m_frame;
};

// The author frame: the AUTHOR text with its tools.
class AuthorFrame : public QWidget {
    Q_OBJECT
public:
    explicit AuthorFrame(QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] QCheckBox* spacesBox() const { return m_spaces; }
    [[nodiscard]] QLineEdit* collaborationEdit() const { return m_collaboration; }
    [[nodiscard]] QPushButton* addCollaborationButton() const { return m_addCollaboration; }
    // "Convert Cyrillic Name": every line transliterated.
    void convertCyrillic();

private:
    KeywordTextFrame* m_frame;
    QPushButton* m_cyrillic;
    QCheckBox* m_spaces;
    QLineEdit* m_collaboration;
    QPushButton* m_addCollaboration;
    QPushButton* m_digits;
    QPushButton* m_letters;
};

// "Author List Input".
class AuthorDialog : public ComposerDialog {
    Q_OBJECT
public:
    AuthorDialog(bool spaceInAuthorList, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] AuthorFrame* authorFrame() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

signals:
    // Emitted each time the spaces box is toggled after construction, carrying the new tick.
    void spaceInAuthorListChanged(bool on);

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    AuthorFrame* m_frame;
};

} // namespace caldera

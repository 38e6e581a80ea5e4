/*
 * Declares a title frame and an author frame built on TTtlFr text frames, plus the TComposerDlg
 * subclasses that host one frame each. The frames own their widgets and expose them through
 * getters. The dialogs expose their frame, build a ComposerResult from it and override okAllowed
 * and hasText. TAuthDlg also declares the spaceInAuthorListChanged signal.
 */
#pragma once

#include "keywords/composerdlg.h"
#include "keywords/titleinput.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace caldera {

// Only pointers to TTtlFr appear below, so the forward declaration is enough.
class TTtlFr;

// The title frame: "NO TITLE", the TITLE text and, while "NO TITLE" is
// ticked, the COMMENT that explains it.
class TTitFrm : public QWidget {
    Q_OBJECT
public:
    explicit TTitFrm(QWidget* parent = nullptr);
    [[nodiscard]] QCheckBox* noTitleBox() const { return m_noTitle; }
    [[nodiscard]] TTtlFr* titleFrame() const { return m_title; }
    [[nodiscard]] TTtlFr* commentFrame() const { return m_comment; }
    // Returns a TitleInput by value, a snapshot of the frame's widgets at the time of the call.
    [[nodiscard]] TitleInput input() const;

private:
    QCheckBox* m_noTitle;
    TTtlFr* m_title;
    TTtlFr* m_comment;
};

// "Title Input".
class TTtlDlg : public TComposerDlg {
    Q_OBJECT
public:
    explicit TTtlDlg(Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TTitFrm* titleFrame() const { return m_frame; }
    // Returns a fresh ComposerResult; the dialog keeps no copy.
    [[nodiscard]] ComposerResult result() const;

protected:
    // Not const, unlike hasText, so it may act while it decides.
    bool okAllowed() override;
    bool hasText() const override;

private:
    TTitFrm* m_frame;
};

// The author frame: the AUTHOR text with its tools.
class TAuthFrm : public QWidget {
    Q_OBJECT
public:
    explicit TAuthFrm(QWidget* parent = nullptr);
    [[nodiscard]] TTtlFr* frame() const { return m_frame; }
    [[nodiscard]] QCheckBox* spacesBox() const { return m_spaces; }
    [[nodiscard]] QLineEdit* collaborationEdit() const { return m_collaboration; }
    [[nodiscard]] QPushButton* addCollaborationButton() const { return m_addCollaboration; }
    // "Convert Cyrillic Name": every line transliterated.
    void convertCyrillic();

private:
    // The AUTHOR text frame that the other buttons and the spaces box work on.
    TTtlFr* m_frame;
    QPushButton* m_cyrillic;
    QCheckBox* m_spaces;
    QLineEdit* m_collaboration;
    QPushButton* m_addCollaboration;
    QPushButton* m_digits;
    QPushButton* m_letters;
};

// "Author List Input".
class TAuthDlg : public TComposerDlg {
    Q_OBJECT
public:
    TAuthDlg(bool spaceInAuthorList, Prompter& prompter, QWidget* parent = nullptr);
    [[nodiscard]] TAuthFrm* authorFrame() const { return m_frame; }
    [[nodiscard]] ComposerResult result() const;

signals:
    // Carries the spaces box's new state to whoever connects to the dialog.
    void spaceInAuthorListChanged(bool on);

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    TAuthFrm* m_frame;
};

} // namespace caldera

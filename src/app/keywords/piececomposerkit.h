#pragma once

#include "keywords/composerdialog.h"
#include "keywords/piecelists.h"
#include "reaction/reactionservices.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

namespace caldera {

class KeywordText;
class KeywordTextFrame;

// What the decay, detection and heading composers share: an editable list
// with completion (12 rows), the searches, and the frame with its keyword
// text frame and OK rules.
[[nodiscard]] QComboBox* MakeCodeBox(const CodeList& list, const QString& objectName, bool sorted = false);
[[nodiscard]] QPushButton* MakeButton(const QString& text, const QString& hint, const QString& objectName);
// The box's text, single-byte and trimmed.
[[nodiscard]] std::string BoxText(const QComboBox* box);
// The code of the box's text: the part before " - ", or the text upper-cased.
[[nodiscard]] std::string CodeFromBox(const QComboBox* box);
// A group box with a title holding the given widgets in a row.
[[nodiscard]] QGroupBox* RowGroup(const QString& title, std::initializer_list<QWidget*> widgets);

// Searches: the element and isotope dialog in nuclide mode (captioned
// "Nuclide Field") or target mode; the radiation types of IncTbl (the
// dataset filtered for "D" while it searches, put back after).
[[nodiscard]] std::optional<QString> SearchNuclide(const ReactionServices& s, const QString& caption, bool target,
                                                   QWidget* parent);
[[nodiscard]] std::optional<QString> SearchRadiation(const ReactionServices& s, const QString& text,
                                                     const CodeList& kept, QWidget* parent);

// The frame of one of these composers: its keyword text frame and the pieces
// it composes.
class PieceComposerFrame : public QWidget {
    Q_OBJECT
public:
    PieceComposerFrame(const ReactionServices& services, const QString& keyword, QWidget* parent = nullptr);
    [[nodiscard]] KeywordTextFrame* frame() const { return m_frame; }
    [[nodiscard]] bool pointerMode() const { return m_pointerMode; }
    void setPointerMode(bool on) { m_pointerMode = on; }
    // A code-adding operation on the text: the undo history is cleared.
    bool edit(const std::function<bool(KeywordText&)>& op);
    [[nodiscard]] const ReactionServices& services() const { return m_services; }
    [[nodiscard]] Prompter& prompter() const { return *m_services.prompter; }
    // The nuclide code of a list text (U-235 and U-0 resolve to their codes).
    [[nodiscard]] std::string nuclideCode(const QComboBox* box, bool compounds = false) const;
    // The nuclides the lists offer (every accepted one with `all`).
    [[nodiscard]] CodeList nuclideList(bool all = false) const;

    // The nuclide field of the frames that have one.
    QComboBox* nuclide = nullptr;
    QPushButton* nuclideSearch = nullptr;
    QPushButton* nuclideAdd = nullptr;

protected:
    // Builds the nuclide field: the list, "Search" (the element and isotope
    // dialog captioned "Nuclide Field") and "Add" (hint "Add Nuclide data at
    // cursor position"); the caller wires "Add".
    // Pointer "Add": the line value + "(", the value stepped on, pointer mode on.
    void addPointerLine(QLineEdit* value);
    [[nodiscard]] QGroupBox* nuclideField(const QString& title, const QString& searchHint, bool all);

    ReactionServices m_services;
    KeywordTextFrame* m_frame;
    bool m_pointerMode = false;
};

// The dialog around a piece frame: OK refuses an empty text with "Code isn't
// defined" (unless `checks` is off, as for the secondary fields), closes an
// open "(" where the keyword's rules say so, and hands the regime and the
// pointer request on.
class PieceComposerDialog : public ComposerDialog {
    Q_OBJECT
public:
    PieceComposerDialog(PieceComposerFrame* content, Prompter& prompter, QWidget* parent, std::string_view keyword, bool checks = true);
    // Caption, placement and, for EDIT, the text and the regime that keeps it.
    void start(const ComposerRequest& request, const QString& caption, const QString& positionText);
    [[nodiscard]] ComposerResult result() const;
    [[nodiscard]] PieceComposerFrame* content() const { return m_content; }
    void setCloseOpen(bool on) { m_closeOpen = on; }

protected:
    bool okAllowed() override;
    bool hasText() const override;

private:
    PieceComposerFrame* m_content;
    bool m_closeOpen;
    bool m_checks;
};

} // namespace caldera

#pragma once

#include "reaction/reactionservices.h"

#include <QDialog>

#include <optional>

namespace caldera {

class TElmFrm;

// The element and isotope dialog: the frame in the caller's mode and
// "Cancel". Any "Select" or code button closes it with the chosen text.
class TElmDlg : public QDialog {
    Q_OBJECT
public:
    TElmDlg(const QString& caption, const ReactionServices& services, ElementMode mode, QWidget* parent = nullptr);

    [[nodiscard]] TElmFrm* frame() const { return m_frame; }
    [[nodiscard]] const QString& chosenText() const { return m_chosen; }

    // Shows the dialog; the chosen text, or nothing on Cancel.
    [[nodiscard]] static std::optional<QString> Ask(const QString& caption, const ReactionServices& services,
                                                    ElementMode mode, QWidget* parent);

private:
    TElmFrm* m_frame;
    QString m_chosen;
};

} // namespace caldera

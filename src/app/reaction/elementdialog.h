#pragma once

#include "reaction/reactionservices.h"

#include <QDialog>

#include <optional>

namespace caldera {

class ElementFrame;

// The element and isotope dialog: the frame in the caller's mode and
// "Cancel". Any "Select" or code button closes it with the chosen text.
class ElementDialog : public QDialog {
    Q_OBJECT
public:
    ElementDialog(const QString& caption, const ReactionServices& services, ElementMode mode, QWidget* parent = nullptr);

    [[nodiscard]] ElementFrame* frame() const { return m_frame; }
    [[nodiscard]] const QString& chosenText() const { return m_chosen; }

    // Shows the dialog; the chosen text, or nothing on Cancel.
    [[nodiscard]] static std::optional<QString> Ask(const QString& caption, const ReactionServices& services,
                                                    ElementMode mode, QWidget* parent);

private:
    ElementFrame* m_frame;
    QString m_chosen;
};

} // namespace caldera

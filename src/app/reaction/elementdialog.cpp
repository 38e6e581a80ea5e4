/*
 * Wraps an element frame in a modal dialog whose only button is Cancel. The frame's chosen signal
 * stores the text and accepts, so Ask returns that text, or nothing when the dialog ends any other
 * way.
 */
#include "reaction/elementdialog.h"

#include "reaction/elementframe.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

ElementDialog::ElementDialog(const QString& caption, const ReactionServices& services, ElementMode mode, QWidget* parent)
    : QDialog(parent), m_frame(new ElementFrame(services.codes, services.elements, mode))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Storing the text before accept matters, because Ask reads chosenText only after exec returns
    // Accepted.
    connect(m_frame, &ElementFrame::chosen, this, [this](const QString& text) {
        m_chosen = text;
        accept();
    });
}

std::optional<QString> ElementDialog::Ask(const QString& caption, const ReactionServices& services, ElementMode mode,
                                    QWidget* parent)
{
    ElementDialog dlg(caption, services, mode, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenText();
}

} // namespace caldera

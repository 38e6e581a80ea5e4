#include "reaction/elmdlg.h"

#include "reaction/elmfrm.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

TElmDlg::TElmDlg(const QString& caption, const ReactionServices& services, ElementMode mode, QWidget* parent)
    : QDialog(parent), m_frame(new TElmFrm(services.codes, services.elements, mode))
{
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_frame, &TElmFrm::chosen, this, [this](const QString& text) {
        m_chosen = text;
        accept();
    });
}

std::optional<QString> TElmDlg::Ask(const QString& caption, const ReactionServices& services, ElementMode mode,
                                    QWidget* parent)
{
    TElmDlg dlg(caption, services, mode, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.chosenText();
}

} // namespace caldera

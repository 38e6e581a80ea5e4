/*
 * Asks the DeleteQuestion's label with OK and Cancel, plus a "Replace by" check box that starts
 * checked. The check box is hidden when its caption is empty. Ask returns nothing on Cancel, else
 * whether replace was chosen.
 */
#include "entry/confirmdeletiondialog.h"

#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

ConfirmDeletionDialog::ConfirmDeletionDialog(const DeleteQuestion& question, QWidget* parent)
    : QDialog(parent), m_label(new QLabel(FromLatin1(question.label), this)),
      m_replace(new QCheckBox(FromLatin1(question.replaceCaption), this))
{
    setObjectName(QStringLiteral("DelDlg"));
    setWindowTitle(QStringLiteral("Confirm Deletion"));
    m_label->setObjectName(QStringLiteral("DelLbl"));
    m_replace->setObjectName(QStringLiteral("ReplChBx"));
    m_replace->setChecked(true);
    // With an empty caption the box is hidden, and replace() then reports false even though the
    // box is checked.
    m_replace->setVisible(!question.replaceCaption.empty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(m_replace);
    layout->addWidget(buttons);
}

bool ConfirmDeletionDialog::replace() const
{
    // isHidden is used instead of isVisible because after exec returns the dialog is hidden, so
    // isVisible would be false. isHidden reflects only the setVisible(false) above.
    return !m_replace->isHidden() && m_replace->isChecked();
}

std::optional<bool> ConfirmDeletionDialog::Ask(QWidget* parent, const DeleteQuestion& question)
{
    ConfirmDeletionDialog dlg(question, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.replace();
}

} // namespace caldera

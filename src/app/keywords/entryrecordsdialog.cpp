/*
 * A modal dialog that asks for a new ENTRY number and whether 'C' goes in the 11th position. The
 * validator and length limit restrict typing, and IsEntryNumberText decides whether OK is enabled.
 * result turns the text and check state into an EntryTitleResult, and Ask runs the dialog and
 * returns nothing if it is cancelled.
 */
#include "keywords/entryrecordsdialog.h"

#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace caldera {

EntryRecordsDialog::EntryRecordsDialog(const QString& number, QWidget* parent)
    : QDialog(parent), m_number(new QLineEdit(this)),
      m_c(new QCheckBox(QStringLiteral("'C' in the 11th Position"), this))
{
    setObjectName(QStringLiteral("EntryRecordsDialog"));
    setWindowTitle(QStringLiteral("Add ENTRY and ENDENTRY"));
    auto* box = new QGroupBox(QStringLiteral("ENTRY Number"), this);
    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->addWidget(m_number);
    m_number->setMaxLength(5);
    // Accepts a letter or digit followed by up to four digits, such as A1234 or 12345; partial
    // input is allowed while typing.
    m_number->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z0-9][0-9]{0,4}")), m_number));
    // The initial number is cut to five characters to fit the limit; setText does not run the
    // validator, so OK's state comes from sync alone.
    m_number->setText(number.left(5));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(m_c);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto sync = [this] { m_ok->setEnabled(IsEntryNumberText(Latin1(m_number->text()))); };
    connect(m_number, &QLineEdit::textChanged, this, sync);
    // Run once so OK starts in the state the initial number calls for.
    sync();
}

EntryTitleResult EntryRecordsDialog::result() const
{
    return MakeEntryTitleResult(Latin1(m_number->text()), m_c->isChecked());
}

std::optional<EntryTitleResult> EntryRecordsDialog::Ask(const QString& number, QWidget* parent)
{
    EntryRecordsDialog dlg(number, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.result();
}

} // namespace caldera

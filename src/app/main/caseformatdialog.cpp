/*
 * Offers four case conversions as radio buttons in one exclusive button group and returns the
 * checked one as a CaseFormat. Each button's id is its position in the list, and format() casts
 * that id straight to CaseFormat. Ask builds the dialog, runs it modally and reads the format only
 * when the user accepts.
 */
#include "main/caseformatdialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

CaseFormatDialog::CaseFormatDialog(QWidget* parent) : QDialog(parent), m_group(new QButtonGroup(this))
{
    setWindowTitle(QStringLiteral("Case Format"));
    setObjectName(QStringLiteral("CaseFormatDialog"));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(QStringLiteral("Format Selection"), this);
    auto* boxLayout = new QVBoxLayout(box);
    const char* items[] = {"As in sentence.", "all lower-case chars", "ALL UPPER-CASE CHARS",
                           "Start With Upper-Case Chars"};
    // format() casts the button id to CaseFormat, so the order of items has to follow the order of
    // the enum values.
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(items[i]), box);
        m_group->addButton(b, i);
        boxLayout->addWidget(b);
    }
    // Checking the first button at the start means a format is always selected when the dialog
    // opens.
    m_group->button(0)->setChecked(true);
    layout->addWidget(box);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

CaseFormat CaseFormatDialog::format() const
{
    // checkedId is -1 when no button is checked; max turns that into 0, the first format.
    return static_cast<CaseFormat>(std::max(0, m_group->checkedId()));
}

void CaseFormatDialog::setFormat(CaseFormat f)
{
    m_group->button(static_cast<int>(f))->setChecked(true);
}

std::optional<CaseFormat> CaseFormatDialog::Ask(QWidget* parent)
{
    CaseFormatDialog dlg(parent);
    // Cancel, Escape and closing the window all give a result other than Accepted, so the caller
    // gets nullopt.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.format();
}

} // namespace caldera

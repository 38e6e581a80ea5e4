/*
 * Offers one radio button per export format, keyed in the button group by the format's enum value.
 * This lets the checked button's id convert straight back to a format. Formats the chart frame
 * cannot export are disabled, get a tooltip and are listed in a note under the buttons. PNG starts
 * selected, and setFormat can change the choice before the dialog runs.
 */
#include "chart/exportformatdialog.h"

#include "chart/chartframe.h"
#include "keywords/latin1text.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

ExportFormatDialog::ExportFormatDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExpFmtDlg"));
    setWindowTitle(QStringLiteral("Select Export Format"));
    auto* box = new QGroupBox(QStringLiteral("Export Format"), this);
    box->setObjectName(QStringLiteral("ExpFmtBx"));
    auto* v = new QVBoxLayout(box);
    m_group = new QButtonGroup(this);
    QStringList missing;
    for (const ExportFormatInfo& f : ExportFormats()) {
        const QString caption = FromLatin1(std::string(f.caption));
        auto* b = new QRadioButton(caption, box);
        b->setObjectName(caption + QStringLiteral("RdBtn"));
        // The id is the format's integer value. format() casts checkedId back, and setFormat finds
        // the button by the same value.
        m_group->addButton(b, static_cast<int>(f.format));
        v->addWidget(b);
        // A disabled button stays in the group and in the list, so every format is shown even
        // where it cannot be chosen.
        if (!ChartFrame::canExport(f.format)) {
            b->setEnabled(false);
            b->setToolTip(QStringLiteral("This system has no %1 writer").arg(caption));
            missing << caption;
        }
    }
    if (!missing.isEmpty()) {
        auto* note = new QLabel(QStringLiteral("Not available here (no writer on this system): %1")
                                    .arg(missing.join(QStringLiteral(", "))),
                                box);
        note->setObjectName(QStringLiteral("MssngFmtLbl"));
        note->setWordWrap(true);
        v->addWidget(note);
    }
    // PNG starts checked, so format() returns a listed format even when the user changes nothing.
    m_group->button(static_cast<int>(ExportFormat::Png))->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(box);
    layout->addWidget(buttons);
}

ExportFormat ExportFormatDialog::format() const { return static_cast<ExportFormat>(m_group->checkedId()); }

void ExportFormatDialog::setFormat(ExportFormat format)
{
    // A format with no button, or one with a disabled button, is ignored and the current choice
    // stays checked. This keeps a format this system cannot write from being preselected.
    if (QAbstractButton* b = m_group->button(static_cast<int>(format)); b && b->isEnabled())
        b->setChecked(true);
}

} // namespace caldera

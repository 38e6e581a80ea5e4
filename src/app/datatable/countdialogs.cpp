/*
 * Implements the small count dialogs. CountDialog shows a label with the current position and a
 * group holding an up-down count, 1 to 1000 unless a subclass narrows it. It may add a "to the
 * end" check box, which disables the count while checked, and it ends with OK and Cancel. OK goes
 * through accept. accept refuses a count that is not a valid integer with the prompter's message,
 * unless the box is checked or no prompter was given. The subclasses only supply captions, the
 * message and the upper bound.
 */
#include "datatable/countdialogs.h"

#include "datatable/updownedit.h"
#include "datatable/sectioninput.h"
#include "entry/prompter.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

CountDialog::CountDialog(const QString& caption, const QString& current, const QString& group, const QString& toEndText,
                     std::string_view wrongCountText, Prompter* prompter, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_wrongCount(wrongCountText), m_current(new QLabel(current, this)),
      m_group(new QGroupBox(group, this)), m_count(new UpDownEdit(m_group)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setWindowTitle(caption);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_count->setObjectName(QStringLiteral("CountEdt"));
    // This is the default range. The deletion dialogs narrow it after this constructor returns.
    m_count->setRange(1, 1000);
    m_count->setValue(1);
    auto* groupLayout = new QVBoxLayout(m_group);
    groupLayout->addWidget(m_count);
    // An empty text leaves m_toEnd null, and toEnd() then reads as unchecked.
    if (!toEndText.isEmpty()) {
        m_toEnd = new QCheckBox(toEndText, m_group);
        m_toEnd->setObjectName(QStringLiteral("ToEndChBx"));
        groupLayout->addWidget(m_toEnd);
        connect(m_toEnd, &QCheckBox::toggled, this, [this](bool on) { m_count->setEnabled(!on); });
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_current);
    layout->addWidget(m_group);
    layout->addLayout(buttons);
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CountDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &CountDialog::reject);
}

bool CountDialog::toEnd() const { return m_toEnd && m_toEnd->isChecked(); }

// value() is empty when the typed text is not an integer. That maps to 0, and it can only get past
// accept when there is no prompter or the box is checked.
int CountDialog::count() const { return m_count->value().value_or(0); }

void CountDialog::accept()
{
    // Checking the box overrides the count, and without a prompter there is no message to show, so
    // neither case blocks OK.
    if (!toEnd() && m_prompter && !m_count->value()) {
        m_prompter->error(std::string(m_wrongCount));
        return;
    }
    QDialog::accept();
}

// With no box text, no message and no prompter, accept never refuses here.
RowCountDialog::RowCountDialog(const QString& caption, const QString& current, const QString& group, QWidget* parent)
    : CountDialog(caption, current, group, {}, {}, nullptr, parent)
{
    setObjectName(QStringLiteral("RowCountDialog"));
}

DeleteRowsDialog::DeleteRowsDialog(int currentRow, int rows, Prompter& prompter, QWidget* parent)
    : CountDialog(QStringLiteral("Delete Rows"), QStringLiteral("Current row : %1").arg(currentRow),
                QStringLiteral("Number of Rows to Delete"), QStringLiteral("To the End of Table"),
                kWrongNumberOfRowsText, &prompter, parent)
{
    setObjectName(QStringLiteral("DeleteRowsDialog"));
    // The upper bound counts rows from the current one to the last. For example, currentRow 3 of
    // 10 rows gives 10 − 3 + 1 = 8.
    countEdit()->setRange(1, rows - currentRow + 1);
}

DeleteColumnsDialog::DeleteColumnsDialog(int currentColumn, int columns, Prompter& prompter, QWidget* parent)
    : CountDialog(QStringLiteral("Delete Columns"), QStringLiteral("Current column : %1").arg(currentColumn),
                QStringLiteral("Number of Columns to Delete"), QStringLiteral("To the Last Column of Table"),
                kErrorNumberOfColumnsText, &prompter, parent)
{
    setObjectName(QStringLiteral("DeleteColumnsDialog"));
    // Same bound for columns. For example, column 2 of 5 allows 1 to 4 columns.
    countEdit()->setRange(1, columns - currentColumn + 1);
}

} // namespace caldera

/*
 * Shows the precision options for one SUPPL-INF column together with the table-wide integer
 * format, and applies them. Run first lets PrepareColumnPrecision fill store.working for the
 * column, or refuse. It then captions the dialog with the column's title and loads the options
 * into the frame. On OK it writes back only when the frame was modified or the integer choice
 * changed.
 */
#include "supplinf/supplinfprecisiondialog.h"

#include "datatable/precisionstore.h"
#include "datatable/precisionframe.h"
#include "datatable/reformat.h"
#include "datatable/supplinf.h"
#include "keywords/latin1text.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

SupplInfPrecisionDialog::SupplInfPrecisionDialog(const QString& caption, bool integerFormat, QWidget* parent)
    : QDialog(parent), m_frame(new PrecisionFrame(this)), m_integer(new QCheckBox(QStringLiteral("Integer Format"), this)),
      m_ok(new QPushButton(QStringLiteral("OK"), this)), m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("SupplInfPrecisionDialog"));
    setWindowTitle(caption);
    m_integer->setObjectName(QStringLiteral("IntChBx"));
    m_integer->setChecked(integerFormat);
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addWidget(m_integer);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    layout->addLayout(row);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool SupplInfPrecisionDialog::Run(SupplInf& content, int col, PrecisionStore& store, Prompter& prompter, QWidget* parent)
{
    // If preparation fails, no dialog is shown and false is returned.
    if (!PrepareColumnPrecision(content.table, col, store, prompter))
        return false;
    std::string title;
    if (col >= 1 && col <= static_cast<int>(content.columns.size()))
        title = content.columns[static_cast<size_t>(col - 1)].title;
    // A missing or blank title falls back to the column number. For example, title "   " in column
    // 3 gives the caption "Data Precision of  Column 3".
    if (title.find_first_not_of(' ') == std::string::npos)
        title = std::to_string(col);
    SupplInfPrecisionDialog dlg(QStringLiteral("Data Precision of  Column ") + FromLatin1(title), content.integerFormat, parent);
    dlg.frame()->load(store.working);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const bool integer = dlg.integerBox()->isChecked();
    // OK with nothing changed returns false and leaves store.working and integerFormat as they
    // were.
    if (!dlg.frame()->isModified() && integer == content.integerFormat)
        return false;
    store.working = dlg.frame()->options();
    // integerFormat is updated before the rewrite, so it stays changed even if
    // ApplySupplInfPrecision returns false.
    content.integerFormat = integer;
    return ApplySupplInfPrecision(content.table, col, integer, store.working);
}

} // namespace caldera

/*
 * Edits a copy of a StatusForm: an author edit, a reference shown as an edit or as a fixed list,
 * and one grid row per StatusRow. Each row has a read-only subentry cell, a TABLE/CURVE drop-down
 * and an editable number. form() copies the original and overwrites only what the dialog shows,
 * trimmed. Ask writes the caller's form back only when OK is pressed.
 */
#include "entry/statustoeachdialog.h"

#include "keywords/latin1text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace caldera {

namespace {
// Grid column indexes, shared by the constructor, codeBox and form.
enum Column { kSubentColumn, kCodeColumn, kNumberColumn };
}

StatusToEachDialog::StatusToEachDialog(const StatusForm& form, QWidget* parent)
    : QDialog(parent), m_form(form), m_author(new QLineEdit(this)), m_reference(new QLineEdit(this)),
      m_references(new QComboBox(this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("StatDlg"));
    setWindowTitle(QStringLiteral("Add STATUS to Each SUBENT with DATA"));
    m_author->setObjectName(QStringLiteral("AuthEdt"));
    m_reference->setObjectName(QStringLiteral("RefEdt"));
    m_references->setObjectName(QStringLiteral("RefCmbBx"));
    m_grid->setObjectName(QStringLiteral("StatGrd"));

    m_author->setText(FromLatin1(form.author));
    // Several REFERENCE codes: choose one from a list; one code: an edit.
    const bool list = !form.references.empty();
    m_reference->setVisible(!list);
    m_references->setVisible(list);
    m_references->setEditable(false);
    if (list) {
        for (const auto& r : form.references)
            m_references->addItem(FromLatin1(r));
        // form.reference is preselected when it is in the list; otherwise the first entry is used.
        const int at = m_references->findText(FromLatin1(form.reference));
        // The list is non-empty here, so index 0 exists.
        m_references->setCurrentIndex(at >= 0 ? at : 0);
    } else {
        m_reference->setText(FromLatin1(form.reference));
    }

    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("SUBENTRY"), QStringLiteral("CODE"), QStringLiteral("#TABLE (FIG.)")});
    m_grid->horizontalHeaderItem(kNumberColumn)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    m_grid->verticalHeader()->hide();
    m_grid->setRowCount(static_cast<int>(form.rows.size()));
    for (int r = 0; r < static_cast<int>(form.rows.size()); ++r) {
        const StatusRow& row = form.rows[static_cast<std::size_t>(r)];
        auto* sub = new QTableWidgetItem(FromLatin1(row.subaccession));
        // Setting only ItemIsEnabled makes the subentry cell neither selectable nor editable.
        sub->setFlags(Qt::ItemIsEnabled);
        m_grid->setItem(r, kSubentColumn, sub);
        auto* code = new QComboBox(m_grid);
        code->addItems({QStringLiteral("TABLE"), QStringLiteral("CURVE")});
        // Any code other than "CURVE", an empty one included, shows TABLE and is read back as
        // "TABLE".
        code->setCurrentIndex(row.code == "CURVE" ? 1 : 0);
        m_grid->setCellWidget(r, kCodeColumn, code);
        // The number item keeps default flags, so it is the grid's only editable cell.
        m_grid->setItem(r, kNumberColumn, new QTableWidgetItem(FromLatin1(row.number)));
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Author:"), m_author);
    auto* ref = new QWidget(this);
    auto* refLayout = new QVBoxLayout(ref);
    refLayout->setContentsMargins(0, 0, 0, 0);
    refLayout->addWidget(m_reference);
    refLayout->addWidget(m_references);
    fields->addRow(QStringLiteral("Reference:"), ref);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);
    resize(460, 360);
}

QComboBox* StatusToEachDialog::codeBox(int row) const
{
    return qobject_cast<QComboBox*>(m_grid->cellWidget(row, kCodeColumn));
}

StatusForm StatusToEachDialog::form() const
{
    // Starting from the stored form keeps fields the dialog does not edit, such as the reference
    // list and each row's subaccession.
    StatusForm f = m_form;
    f.author = Latin1(m_author->text().trimmed());
    f.reference = Latin1((f.references.empty() ? m_reference->text() : m_references->currentText()).trimmed());
    // The loop is bounded by both sizes, so a row without a grid row keeps its stored code and
    // number.
    for (int r = 0; r < static_cast<int>(f.rows.size()) && r < m_grid->rowCount(); ++r) {
        StatusRow& row = f.rows[static_cast<std::size_t>(r)];
        if (QComboBox* code = codeBox(r))
            row.code = Latin1(code->currentText());
        const QTableWidgetItem* number = m_grid->item(r, kNumberColumn);
        // A missing item gives an empty number.
        row.number = number ? Latin1(number->text().trimmed()) : std::string();
    }
    return f;
}

// On Cancel the caller's form is left untouched.
bool StatusToEachDialog::Ask(QWidget* parent, StatusForm& form)
{
    StatusToEachDialog dlg(form, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    form = dlg.form();
    return true;
}

} // namespace caldera

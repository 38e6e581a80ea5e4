/*
 * A check list of the given items under the given caption, all unchecked at first, with OK and
 * Cancel. checked reports the indexes of ticked items, setChecked ticks one by index, and Ask runs
 * the dialog modally. Item k stands for items[k], so the returned indexes point back into the
 * caller's vector.
 */
#include "entry/subentrychooserdialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

SubentryChooserDialog::SubentryChooserDialog(const QString& caption, const std::vector<std::string>& items, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("SbntSelDlg"));
    setWindowTitle(caption);
    m_list->setObjectName(QStringLiteral("SbntChLst"));
    for (const auto& item : items) {
        // The text is decoded as Latin-1 with its explicit size, so bytes are taken one to one.
        auto* it = new QListWidgetItem(QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size())), m_list);
        // These flags replace the defaults, leaving items checkable and selectable but not
        // editable.
        it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        it->setCheckState(Qt::Unchecked);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = buttons->button(QDialogButtonBox::Ok);
    m_ok->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click anywhere on a row toggles it, as in a check list box.
    connect(m_list, &QListWidget::itemActivated, this, [](QListWidgetItem* it) {
        it->setCheckState(it->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addWidget(buttons);
    resize(260, 320);
}

std::vector<int> SubentryChooserDialog::checked() const
{
    std::vector<int> out;
    // For example, with items 0 and 2 ticked the result is {0, 2}.
    for (int k = 0; k < m_list->count(); ++k) {
        if (m_list->item(k)->checkState() == Qt::Checked)
            out.push_back(k);
    }
    return out;
}

void SubentryChooserDialog::setChecked(int k, bool on)
{
    // item returns null for an out-of-range k, so such a call does nothing.
    if (QListWidgetItem* it = m_list->item(k))
        it->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

std::optional<std::vector<int>> SubentryChooserDialog::Ask(QWidget* parent, const std::string& caption,
                                                 const std::vector<std::string>& items)
{
    SubentryChooserDialog dlg(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())), items, parent);
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    // OK with nothing ticked returns an empty vector, which is distinct from the nothing returned
    // for Cancel.
    return dlg.checked();
}

} // namespace caldera

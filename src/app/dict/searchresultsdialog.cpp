/*
 * Lists the given texts as check-box items, all unchecked at first. Add Selected accepts, and done
 * then joins the ticked texts with JoinListCodes into m_result. Any other close leaves m_result
 * empty.
 */
#include "dict/searchresultsdialog.h"

#include "dict/listcodes.h"
#include "keywords/latin1text.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

SearchResultsDialog::SearchResultsDialog(const std::vector<std::string>& texts, QWidget* parent)
    : QDialog(parent), m_list(new QListWidget(this)), m_add(new QPushButton(QStringLiteral("Add Selected"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("SearchResultsDialog"));
    setWindowTitle(QStringLiteral("Searching Results"));
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    for (const auto& t : texts) {
        auto* item = new QListWidgetItem(FromLatin1(t), m_list);
        // The checkable flag is added to the item's default flags, so items stay selectable as
        // well.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    m_add->setDefault(true);
    m_cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_add);
    buttons->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    resize(640, 420);
    connect(m_add, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SearchResultsDialog::done(int r)
{
    // Cleared on every close, so a rejected dialog never keeps an earlier result.
    m_result.clear();
    if (r == QDialog::Accepted) {
        std::vector<std::string> ticked;
        for (int i = 0; i < m_list->count(); ++i)
            if (m_list->item(i)->checkState() == Qt::Checked)
                ticked.push_back(Latin1(m_list->item(i)->text()));
        m_result = FromLatin1(JoinListCodes(ticked));
    }
    QDialog::done(r);
}

} // namespace caldera

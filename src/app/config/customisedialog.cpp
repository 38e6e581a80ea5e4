/*
 * Builds the "Customise" dialog with two pages: checkboxes for the keyword lines and a checkable
 * list of keyword buttons, each filled from Settings. Changes stay in the widgets until accept()
 * copies them back by index. Cancel leaves Settings as it was, and "Default" only checks every box
 * and item without writing anything.
 */
#include "config/customisedialog.h"

#include "config/settings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace caldera {

CustomiseDialog::CustomiseDialog(Settings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_pages(new QTabWidget(this)), m_list(new QListWidget(this)),
      m_default(new QPushButton(QStringLiteral("Default"), this))
{
    setObjectName(QStringLiteral("CustomiseDialog"));
    setWindowTitle(QStringLiteral("Customise"));
    m_pages->setTabPosition(QTabWidget::West);
    auto* bars = new QWidget(m_pages);
    auto* bl = new QVBoxLayout(bars);
    const char* captions[] = {"First Line of Keywords", "Second Line of Keywords", "Third Line Of Sections"};
    // kToolbarCount indexes both `captions` and m_bars, and each of these holds three entries.
    for (int k = 0; k < kToolbarCount; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[k]), bars);
        box->setChecked(settings.showToolbars[static_cast<std::size_t>(k)]);
        bl->addWidget(box);
        m_bars[static_cast<std::size_t>(k)] = box;
    }
    bl->addStretch(1);
    m_pages->addTab(bars, QStringLiteral("Toolbars"));
    for (int i = 0; i < kShowOptionCount; ++i) {
        // Rows follow the order of kShowOptionEntries, so row i stands for showButtons[i].
        // accept() relies on this when it writes back by index.
        auto* item = new QListWidgetItem(QString::fromLatin1(kShowOptionEntries[static_cast<std::size_t>(i)].caption),
                                         m_list);
        // Items can be checked but not selected.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(settings.showButtons[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    m_pages->addTab(m_list, QStringLiteral("Keyword Buttons"));
    m_pages->setCurrentIndex(0);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->addButton(m_default, QDialogButtonBox::ResetRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages, 1);
    layout->addWidget(buttons);
    resize(420, 520);
    connect(buttons, &QDialogButtonBox::accepted, this, &CustomiseDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // "Default" checks every line and button only in the widgets; OK is still needed to store it.
    connect(m_default, &QPushButton::clicked, this, [this] {
        for (QCheckBox* b : m_bars)
            b->setChecked(true);
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setCheckState(Qt::Checked);
    });
}

void CustomiseDialog::setEntryChecked(const QString& caption, bool on)
{
    // Every item whose caption matches exactly changes; an unknown caption changes nothing.
    for (QListWidgetItem* item : m_list->findItems(caption, Qt::MatchExactly))
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
}

void CustomiseDialog::accept()
{
    for (int k = 0; k < kToolbarCount; ++k)
        m_settings.showToolbars[static_cast<std::size_t>(k)] = m_bars[static_cast<std::size_t>(k)]->isChecked();
    // Reads rows 0 to kShowOptionCount-1, which the constructor created in the same count.
    for (int i = 0; i < kShowOptionCount; ++i)
        m_settings.showButtons[static_cast<std::size_t>(i)] = m_list->item(i)->checkState() == Qt::Checked;
    QDialog::accept();
}

} // namespace caldera

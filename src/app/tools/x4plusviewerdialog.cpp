/*
 * Shows a local HTML page in a non-modal window that holds a text browser and a Close button.
 * showPage checks that the file can be read, stores its absolute path, makes the browser load it
 * again even when the path is unchanged, and puts the file name in the title. Links in the page
 * open outside the program.
 */
#include "tools/x4plusviewerdialog.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace caldera {

X4PlusViewerDialog::X4PlusViewerDialog(QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this)), m_close(new QPushButton(QStringLiteral("Close"), this))
{
    setObjectName(QStringLiteral("X4PlusViewerDialog"));
    setWindowTitle(QStringLiteral("X4+ Viewer"));
    setModal(false);
    m_browser->setOpenExternalLinks(true);
    auto* buttons = new QDialogButtonBox(this);
    // Close has the reject role, so both it and Escape end in reject, which hides the dialog.
    buttons->addButton(m_close, QDialogButtonBox::RejectRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(900, 640);
}

bool X4PlusViewerDialog::showPage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    m_page = info.absoluteFilePath();
    // The same name again must be read again: the converter has rewritten it.
    m_browser->clear();
    m_browser->setSource(QUrl::fromLocalFile(m_page));
    m_browser->reload();
    setWindowTitle(QStringLiteral("X4+ Viewer - ") + info.fileName());
    return true;
}

} // namespace caldera

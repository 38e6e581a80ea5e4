/*
 * Lets the user pick a folder, showing a combo of mounted volumes, a tree of folders only and a
 * list of the files in the current folder. setFolder is where the current folder moves: it updates
 * the label, the tree's current item, the file list and the volume combo. The tree and the combo
 * feed their changes back into it. chooseVolume ignores calls until the constructor has set the
 * start folder. PathSearch wraps the modal run and returns the folder only on OK.
 */
#include "config/pathsearchdialog.h"

#include "config/optionpaths.h"
#include "main/pathtext.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace caldera {

PathSearchDialog::PathSearchDialog(const QString& startFolder, QWidget* parent)
    : QDialog(parent), m_volumes(new QComboBox(this)), m_label(new QLabel(this)), m_tree(new QTreeView(this)),
      m_files(new QListView(this)), m_dirs(new QFileSystemModel(this)), m_fileModel(new QFileSystemModel(this))
{
    setObjectName(QStringLiteral("PathSearchDialog"));
    setWindowTitle(QStringLiteral("Path Search"));
    m_volumes->setObjectName(QStringLiteral("DrvCmbBx"));
    m_label->setObjectName(QStringLiteral("DirLbl"));
    m_tree->setObjectName(QStringLiteral("DirTree"));
    m_files->setObjectName(QStringLiteral("FlLstBx"));

    // Only valid, ready volumes are listed, each with its root path as both text and item data.
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady())
            m_volumes->addItem(v.rootPath(), v.rootPath());

    // The tree model lists folders only, without "." and "..", and is watched from "/".
    m_dirs->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_dirs->setRootPath(QStringLiteral("/"));
    m_tree->setModel(m_dirs);
    // Only the name column of the tree stays visible.
    for (int c = 1; c < m_dirs->columnCount(); ++c)
        m_tree->hideColumn(c);
    m_tree->header()->hide();
    m_fileModel->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    m_files->setModel(m_fileModel);
    // The file list is for viewing only; selecting a file has no effect.
    m_files->setSelectionMode(QAbstractItemView::NoSelection);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* panes = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(m_label);
    left->addWidget(m_tree, 1);
    panes->addLayout(left, 3);
    panes->addWidget(m_files, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_volumes);
    layout->addLayout(panes, 1);
    layout->addWidget(buttons);
    resize(640, 460);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_volumes, &QComboBox::currentIndexChanged, this, &PathSearchDialog::chooseVolume);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& index) {
                if (index.isValid())
                    setFolder(m_dirs->filePath(index));
            });

    // The start text is passed through NearestExistingFolder in byte form before it becomes the
    // first folder.
    setFolder(PathText(NearestExistingFolder(PathBytes(startFolder))));
    m_settingUp = false;
}

void PathSearchDialog::chooseVolume(int index)
{
    // Not while the dialog is being set up: the start folder wins.
    if (m_settingUp || index < 0)
        return;
    // The item data holds the volume's root path, so choosing a volume jumps to its root.
    setFolder(m_volumes->itemData(index).toString());
}

void PathSearchDialog::setFolder(const QString& folder)
{
    // This return ends the feedback loop: moving the tree makes it report the same path back
    // through currentChanged.
    if (folder == m_current)
        return;
    m_current = folder;
    m_label->setText(folder);
    const QModelIndex index = m_dirs->index(folder);
    // The tree is moved only when its current item differs, so the signal is not raised again for
    // a folder it already shows.
    if (index.isValid() && m_tree->currentIndex() != index) {
        m_tree->setCurrentIndex(index);
        m_tree->scrollTo(index);
    }
    // setRootPath returns the model index of the folder, which becomes the root of the file list.
    m_files->setRootIndex(m_fileModel->setRootPath(folder));
    // The volume list follows the folder: the longest mount point above it.
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < m_volumes->count(); ++i) {
        const QString root = m_volumes->itemData(i).toString();
        const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
        // The trailing slash keeps "/homework" from matching a volume "/home", and "/" matches
        // every folder. For "/home/ann/data" with volumes "/" and "/home", both match, and "/home"
        // wins because it is longer.
        if ((folder == root || folder.startsWith(prefix) || root == QLatin1String("/")) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    if (best >= 0) {
        // The blocker keeps this change from reaching chooseVolume, which would jump to the volume
        // root.
        const QSignalBlocker block(m_volumes);
        m_volumes->setCurrentIndex(best);
    }
}

QString PathSearchDialog::folder() const
{
    // The returned path has no trailing separator.
    return PathText(WithoutTrailingSeparator(PathBytes(m_current)));
}

std::optional<QString> PathSearch(const QString& startFolder, QWidget* parent)
{
    PathSearchDialog dlg(startFolder, parent);
    // Cancel or the close box gives nullopt.
    if (dlg.exec() != QDialog::Accepted)
        return std::nullopt;
    return dlg.folder();
}

} // namespace caldera

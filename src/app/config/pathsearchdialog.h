#pragma once

#include <QDialog>

#include <optional>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QListView;
class QTreeView;

namespace caldera {

// "Path Search": the mounted volumes, the folder tree of the chosen volume
// with the current folder above it, and the files of that folder (for
// orientation only).
class PathSearchDialog : public QDialog {
    Q_OBJECT
public:
    // A start folder that has gone opens at its nearest existing parent.
    explicit PathSearchDialog(const QString& startFolder, QWidget* parent = nullptr);

    // The tree's current folder with one trailing separator removed.
    [[nodiscard]] QString folder() const;
    void setFolder(const QString& folder);

    [[nodiscard]] QComboBox* volumeList() const { return m_volumes; }
    [[nodiscard]] QTreeView* folderTree() const { return m_tree; }
    [[nodiscard]] QListView* fileList() const { return m_files; }
    [[nodiscard]] QLabel* folderLabel() const { return m_label; }

private:
    void chooseVolume(int index);

    QComboBox* m_volumes;
    QLabel* m_label;
    QTreeView* m_tree;
    QListView* m_files;
    QFileSystemModel* m_dirs;
    QFileSystemModel* m_fileModel;
    QString m_current;
    bool m_settingUp = true;
};

// PathSearch(startFolder): the chosen folder, nothing on Cancel.
[[nodiscard]] std::optional<QString> PathSearch(const QString& startFolder, QWidget* parent = nullptr);

} // namespace caldera

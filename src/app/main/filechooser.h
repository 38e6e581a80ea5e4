#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace caldera {

// The file dialogs the window asks for names. Filters use the "Text|*.EXT|..."
// form; tests substitute their own chooser.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Chosen files, empty when cancelled.
    virtual QStringList openFiles(const QString& title, const QString& filter, const QString& folder,
                                  bool several) = 0;
    // Chosen name, empty when cancelled.
    virtual QString saveFile(const QString& title, const QString& filter, const QString& proposed) = 0;
    // Chosen folder, empty when cancelled.
    virtual QString chooseFolder(const QString& title, const QString& folder)
    {
        (void)title;
        (void)folder;
        return {};
    }
};

class QtFileChooser : public FileChooser {
public:
    explicit QtFileChooser(QWidget* parent) : m_parent(parent) {}
    QStringList openFiles(const QString& title, const QString& filter, const QString& folder, bool several) override;
    QString saveFile(const QString& title, const QString& filter, const QString& proposed) override;
    QString chooseFolder(const QString& title, const QString& folder) override;

private:
    QWidget* m_parent;
};

// "Files EXFOR (*.EXF)|*.EXF|All files (*.*)|*.*" as a Qt name filter list.
[[nodiscard]] QString QtNameFilters(const QString& filter);

} // namespace caldera

#pragma once

#include "datatable/validation.h"
#include "office/qtofficefiles.h"

#include <QObject>

#include <string>

namespace caldera {

class DataTable;
class OfficeService;
class MainWindow;
class TransHookup;
struct TransInformation;

// Puts the office files into the window: the "Import" and "Table Export"
// dialogs behind the "Data Table" dialog's buttons, and the "Data Base" export of
// TRANS Information. Documents are shown in the desktop's programs through an
// opener that tests replace.
class OfficeHookup : public QObject {
    Q_OBJECT
public:
    OfficeHookup(MainWindow& window, TransHookup* trans);
    ~OfficeHookup() override;

    // Null: the desktop's programs again.
    void setOpener(DocumentOpener* opener) { m_opener = opener ? opener : &m_desktop; }

    // "Import" and then the import into the table; true when the table changed.
    bool importTable(DataTable& table, const CorrectionDialog& correction, QWidget* parent);
    // "Table Export" and then the export; true when a file was written. An
    // empty table is refused before the dialog opens.
    bool exportTable(const DataTable& table, QWidget* parent);
    // "Data Base": the information as a word-processor table.
    void exportTransDatabase(const TransInformation& info, QWidget* parent);

    [[nodiscard]] OfficeFiles& files() { return m_files; }

private:
    [[nodiscard]] OfficeService service();
    void initFolders();

    MainWindow& m_window;
    QtOfficeFiles m_files;
    DesktopOpener m_desktop;
    DocumentOpener* m_opener = &m_desktop;
    std::string m_importFolder;
    std::string m_exportFolder;
};

} // namespace caldera

/*
 * Connects the data-table dialogs and the TRANS export to office-file import and export. The
 * constructor installs DataTableDialog's default Import and Export handlers, and the destructor
 * sets them back to null, so the handlers call this object only while it lives. Each operation
 * builds an OfficeService from m_files, the current opener and the window's prompter, runs its
 * dialog, and does the file work under a wait cursor. The folders are filled from settings on
 * first use and then kept in the hookup between calls.
 */
#include "office/officehookup.h"

#include "config/settings.h"
#include "datatable/wrongvaluedialog.h"
#include "datatable/datatable.h"
#include "datatable/datatabledialog.h"
#include "datatable/tableexport.h"
#include "datatable/tableimport.h"
#include "datatable/tableedit.h"
#include "entry/prompter.h"
#include "main/filechooser.h"
#include "main/mainwindow.h"
#include "office/officeservice.h"
#include "office/tableexportdialog.h"
#include "office/tableimportdialog.h"
#include "trans/transhookup.h"
#include "trans/transinfo.h"

#include <QApplication>
#include <QFileInfo>

#include <filesystem>

namespace caldera {

namespace {

// The busy cursor while a file is read or written.
class BusyCursor {
public:
    // The cursor set here is restored in the destructor, on every return path, including a failed
    // import or export.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace

OfficeHookup::OfficeHookup(MainWindow& window, TransHookup* trans) : QObject(&window), m_window(window)
{
    DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Import, [this](DataTableDialog& dlg) {
        // The dialog is told of a change only when the import reports one.
        if (importTable(dlg.table(), WrongValueDialog::Runner(&dlg), &dlg))
            dlg.tableChanged();
    });
    DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Export,
                                       [this](DataTableDialog& dlg) { (void)exportTable(dlg.table(), &dlg); });
    if (trans) {
        trans->setDatabaseExport(
            [this](const TransInformation& info, QWidget* parent) { exportTransDatabase(info, parent); });
    }
}

OfficeHookup::~OfficeHookup()
{
    // Clearing both handlers here means a dialog opened later never calls a destroyed hookup.
    DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Import, nullptr);
    DataTableDialog::setDefaultButtonHandler(DataTableDialog::Button::Export, nullptr);
}

OfficeService OfficeHookup::service()
{
    return OfficeService(m_files, *m_opener, m_window.prompter());
}

void OfficeHookup::initFolders()
{
    // Only empty folders are filled, so a folder already held by the hookup is kept.
    if (m_importFolder.empty())
        m_importFolder = m_window.settings().dataImportCatalog;
    if (m_exportFolder.empty())
        m_exportFolder = m_window.settings().dataExportCatalog;
}

bool OfficeHookup::importTable(DataTable& table, const CorrectionDialog& correction, QWidget* parent)
{
    initFolders();
    OfficeService office = service();
    // Whether the table is empty is passed on before the dialog opens.
    TableImportDialog dlg(office, m_window.prompter(), m_window.fileChooser(), m_importFolder, table.isEmpty(), parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    const ImportSettings s = dlg.settings();
    // The wait cursor starts after the dialog closes, so it is never shown while the user is
    // choosing.
    BusyCursor busy;
    return ImportTable(table, s, office, correction, m_window.prompter());
}

bool OfficeHookup::exportTable(const DataTable& table, QWidget* parent)
{
    // An empty table is refused before the folders are read or any dialog opens.
    if (table.isEmpty()) {
        m_window.prompter().error(std::string(kTableEmptyText));
        return false;
    }
    initFolders();
    TableExportDialog dlg(m_window.prompter(), m_window.fileChooser(), m_exportFolder, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    OfficeService office = service();
    BusyCursor busy;
    return ExportTable(table, dlg.settings(), office, m_window.prompter());
}

void OfficeHookup::exportTransDatabase(const TransInformation& info, QWidget* parent)
{
    (void)parent;
    // The suggested name is "DateBase_TRANS" in the program folder. The parent argument is not
    // used.
    const std::string& folder = m_window.settings().paths.programDir;
    QString name = m_window.fileChooser().saveFile(
        QStringLiteral("Export TRANS Information to Database"),
        QString::fromLatin1(TableFileFilter(TableFileFormat::Word)),
        QString::fromLocal8Bit((std::filesystem::path(folder) / "DateBase_TRANS").string().c_str()));
    if (name.isEmpty())
        return;
    // A name without a suffix gets the word-processor extension.
    if (QFileInfo(name).suffix().isEmpty())
        name += QString::fromLatin1(TableFileExtension(TableFileFormat::Word));
    TextTable grid;
    grid.rows = TransInfoTable(info);
    OfficeService office = service();
    BusyCursor busy;
    (void)ExportWordTable(office, grid, name.toLocal8Bit().toStdString());
}

} // namespace caldera

#pragma once

#include "trans/transinfo.h"

#include <QDialog>

#include <functional>

class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace caldera {

class FileChooser;
class Prompter;

// Exports the information to the word processor (set by the office feature).
using TransInfoDatabaseExport = std::function<void(const TransInformation&, QWidget* parent)>;

// "TRANS Information": one row per entry of the TRANS file with a comment the
// user may write, exported as a text file or, when an exporter is given, as a
// word-processor table ("Data Base").
class TransInformationDialog : public QDialog {
    Q_OBJECT
public:
    TransInformationDialog(TransInformation info, Prompter& prompter, FileChooser& chooser, std::string programFolder,
                TransInfoDatabaseExport database, QWidget* parent = nullptr);

    // The rows with the comments and the date as the user left them.
    [[nodiscard]] TransInformation information() const;

    [[nodiscard]] QGroupBox* group() const { return m_group; }
    [[nodiscard]] QLabel* identifierLabel() const { return m_identifier; }
    [[nodiscard]] QDateEdit* dateEdit() const { return m_date; }
    [[nodiscard]] QTableWidget* grid() const { return m_grid; }
    [[nodiscard]] QPushButton* textFileButton() const { return m_text; }
    [[nodiscard]] QPushButton* databaseButton() const { return m_database; }

private:
    void exportText();

    TransInformation m_info;
    Prompter& m_prompter;
    FileChooser& m_chooser;
    std::string m_programFolder;
    TransInfoDatabaseExport m_exportDatabase;
    QGroupBox* m_group;
    QLabel* m_identifier;
    QDateEdit* m_date;
    QTableWidget* m_grid;
    QPushButton* m_text;
    QPushButton* m_database;
};

} // namespace caldera

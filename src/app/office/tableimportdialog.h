#pragma once

#include "datatable/tableimport.h"

#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace caldera {

class FileChooser;
class OfficeService;
class Prompter;

// "Import": where a table comes from (text file, word-processor text or
// table, spreadsheet sheet), which rows and columns, and where they land.
class TableImportDialog : public QDialog {
    Q_OBJECT
public:
    // `folder` is where "Browse" starts; it follows the last chosen file.
    // On an empty table only "New Table" is offered.
    TableImportDialog(OfficeService& office, Prompter& prompter, FileChooser& chooser, std::string& folder,
               bool tableEmpty, QWidget* parent = nullptr);

    [[nodiscard]] ImportSettings settings() const;
    void setFileName(const QString& name);

    void accept() override;

private:
    void browse();
    void preview();
    void fillSheets();
    void updateVisibility();

    OfficeService& m_office;
    Prompter& m_prompter;
    FileChooser& m_chooser;
    std::string& m_folder;

    QButtonGroup* m_format = nullptr;
    QLineEdit* m_file = nullptr;
    QComboBox* m_sheet = nullptr;
    QLabel* m_sheetLabel = nullptr;
    QGroupBox* m_wordGroup = nullptr;
    QRadioButton* m_wordText = nullptr;
    QRadioButton* m_wordTable = nullptr;
    QLabel* m_tableLabel = nullptr;
    QSpinBox* m_tableNumber = nullptr;
    QGroupBox* m_options = nullptr;
    QGroupBox* m_separatorGroup = nullptr;
    QGroupBox* m_lineEndGroup = nullptr;
    QButtonGroup* m_separator = nullptr;
    QLineEdit* m_separatorText = nullptr;
    QLabel* m_separatorLabel = nullptr;
    QGroupBox* m_columns = nullptr;
    QSpinBox* m_startColumn = nullptr;
    QSpinBox* m_columnCount = nullptr;
    QCheckBox* m_toEndOfLine = nullptr;
    QSpinBox* m_startRow = nullptr;
    QSpinBox* m_rowCount = nullptr;
    QCheckBox* m_toEndOfFile = nullptr;
    QRadioButton* m_newTable = nullptr;
    QRadioButton* m_existingTable = nullptr;
    QGroupBox* m_existing = nullptr;
    QSpinBox* m_destColumn = nullptr;
    QSpinBox* m_destRow = nullptr;
    QCheckBox* m_addToEnd = nullptr;
};

} // namespace caldera

#pragma once

#include "datatable/tableexport.h"

#include <QDialog>

#include <string>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace caldera {

class FileChooser;
class Prompter;

// "Table Export": the kind of file, its name, the sheet name, the word-processor
// layout and the EXFOR rules of a text export.
class TableExportDialog : public QDialog {
    Q_OBJECT
public:
    // `folder` is the export folder: names without one go there, and it
    // follows the last file chosen with "Browse".
    TableExportDialog(Prompter& prompter, FileChooser& chooser, std::string& folder, QWidget* parent = nullptr);

    // The settings as completed on OK (full name with extension).
    [[nodiscard]] const ExportSettings& settings() const { return m_settings; }
    void accept() override;

private:
    [[nodiscard]] ExportSettings current() const;
    void formatChanged();
    void updateVisibility();
    void browse();

    Prompter& m_prompter;
    FileChooser& m_chooser;
    std::string& m_folder;
    ExportSettings m_settings;

    QButtonGroup* m_format = nullptr;
    QLineEdit* m_file = nullptr;
    QLabel* m_sheetLabel = nullptr;
    QLineEdit* m_sheet = nullptr;
    QGroupBox* m_wordGroup = nullptr;
    QRadioButton* m_wordText = nullptr;
    QRadioButton* m_wordTable = nullptr;
    QGroupBox* m_options = nullptr;
    QCheckBox* m_exforRules = nullptr;
};

} // namespace caldera

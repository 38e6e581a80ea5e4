/*
 * Collects the settings for writing a table: the file format from the radio group built by
 * MakeFormatChoice, the file name, the Excel sheet name, the Word text-or-table layout and the
 * EXFOR-rules option. Every change to the format, layout or EXFOR box re-runs updateVisibility so
 * that only the controls that apply are shown. Browse asks the FileChooser for a name and moves
 * the shared folder to it. OK builds the settings with current(), lets CompleteExportSettings
 * finish or refuse them, and closes only when they are complete.
 */
#include "office/tableexportdialog.h"

#include "entry/prompter.h"
#include "main/filechooser.h"
#include "office/formatchoice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

TableExportDialog::TableExportDialog(Prompter& prompter, FileChooser& chooser, std::string& folder, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_chooser(chooser), m_folder(folder)
{
    setObjectName(QStringLiteral("ExprtTblDlg"));
    setWindowTitle(QStringLiteral("Table Export"));
    auto* v = new QVBoxLayout(this);

    // MakeFormatChoice sets m_format, which the connections and updateVisibility below use, so it
    // has to be built before them.
    v->addWidget(MakeFormatChoice(this, m_format));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("File Name"), this));
    m_file = new QLineEdit(QString::fromLatin1(kDefaultExportName), this);
    m_file->setObjectName(QStringLiteral("FlNmEdt"));
    m_file->setMinimumWidth(320);
    fileRow->addWidget(m_file, 1);
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(QStringLiteral("BrwsBtn"));
    fileRow->addWidget(browse);
    v->addLayout(fileRow);

    auto* sheetRow = new QHBoxLayout;
    m_sheetLabel = new QLabel(QStringLiteral("EXCEL Sheet Name:"), this);
    m_sheet = new QLineEdit(QString::fromLatin1(kDefaultSheetName), this);
    m_sheet->setObjectName(QStringLiteral("ShtNmEdt"));
    sheetRow->addWidget(m_sheetLabel);
    sheetRow->addWidget(m_sheet, 1);
    v->addLayout(sheetRow);

    m_wordGroup = new QGroupBox(QStringLiteral("WORD Export"), this);
    auto* wh = new QHBoxLayout(m_wordGroup);
    m_wordText = new QRadioButton(QStringLiteral("Text"), m_wordGroup);
    m_wordText->setObjectName(QStringLiteral("WrdTxtRb"));
    m_wordTable = new QRadioButton(QStringLiteral("Table"), m_wordGroup);
    m_wordTable->setObjectName(QStringLiteral("WrdTblRb"));
    m_wordText->setChecked(true);
    wh->addWidget(m_wordText);
    wh->addWidget(m_wordTable);
    wh->addStretch(1);
    v->addWidget(m_wordGroup);

    m_options = new QGroupBox(QStringLiteral("Options"), this);
    auto* oh = new QHBoxLayout(m_options);
    m_exforRules = new QCheckBox(QStringLiteral("Use Exfor Rules"), m_options);
    m_exforRules->setObjectName(QStringLiteral("ExfRlsChBx"));
    oh->addWidget(m_exforRules);
    v->addWidget(m_options);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CnclBtn"));
    v->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TableExportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TableExportDialog::browse);
    // idClicked fires only on a user click, not on setChecked.
    connect(m_format, &QButtonGroup::idClicked, this, &TableExportDialog::formatChanged);
    connect(m_wordTable, &QRadioButton::toggled, this, &TableExportDialog::updateVisibility);
    connect(m_exforRules, &QCheckBox::toggled, this, [this](bool on) {
        // The EXFOR rules are a text layout: no spreadsheet then.
        m_format->button(2)->setEnabled(!on);
        if (on && m_format->checkedId() == 2) {
            m_format->button(0)->setChecked(true);
            // The switch above was programmatic and emits no idClicked, so the format change is
            // applied by hand.
            formatChanged();
        }
    });
    // Brings visibility in line with the initial checks before the dialog is shown.
    updateVisibility();
}

void TableExportDialog::formatChanged()
{
    // A name typed or chosen for one format is not carried over to another.
    m_file->clear();
    updateVisibility();
}

void TableExportDialog::updateVisibility()
{
    const int format = m_format->checkedId();
    // Id 1 shows the Word layout; id 2 shows the sheet name and hides the options; the EXFOR box
    // is hidden for a Word table.
    m_wordGroup->setVisible(format == 1);
    m_sheetLabel->setVisible(format == 2);
    m_sheet->setVisible(format == 2);
    m_options->setVisible(format != 2);
    m_exforRules->setVisible(!(format == 1 && m_wordTable->isChecked()));
}

ExportSettings TableExportDialog::current() const
{
    ExportSettings s;
    // With no button checked, checkedId is -1 and is clamped to format 0.
    s.format = static_cast<TableFileFormat>(std::max(m_format->checkedId(), 0));
    s.fileName = m_file->text().trimmed().toLocal8Bit().toStdString();
    s.sheetName = m_sheet->text().toLatin1().toStdString();
    s.wordTable = s.format == TableFileFormat::Word && m_wordTable->isChecked();
    // Only settings that apply are reported: the EXFOR flag is dropped for a spreadsheet or a Word
    // table, even if the hidden box is still checked, just as wordTable is dropped outside Word.
    s.exforRules = s.format != TableFileFormat::Excel && !s.wordTable && m_exforRules->isChecked();
    return s;
}

void TableExportDialog::browse()
{
    const ExportSettings s = current();
    // The dialog opens at the shared folder with the current name, or the default name when the
    // field is blank.
    const QString proposed = QString::fromLocal8Bit(m_folder.c_str()) + QLatin1Char('/')
        + (m_file->text().trimmed().isEmpty() ? QString::fromLatin1(kDefaultExportName) : m_file->text().trimmed());
    const QString name =
        m_chooser.saveFile(QStringLiteral("Save As"), QString::fromLatin1(TableFileFilter(s.format)), proposed);
    // Cancelling the chooser leaves both the field and the folder as they were.
    if (name.isEmpty())
        return;
    // Later exports and Browse calls start from the folder of the file just chosen, for example
    // dir for dir/t.xlsx.
    m_folder = QFileInfo(name).absolutePath().toLocal8Bit().toStdString();
    m_file->setText(name);
}

void TableExportDialog::accept()
{
    ExportSettings s = current();
    // CompleteExportSettings may change s and may prompt; when it returns false the dialog stays
    // open and m_settings keeps its old value.
    if (!CompleteExportSettings(s, m_folder, m_prompter))
        return;
    m_settings = s;
    QDialog::accept();
}

} // namespace caldera

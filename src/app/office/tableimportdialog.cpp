/*
 * Collects the settings for reading a table: the format, the file, the Excel sheet or Word table
 * number, the separator, the window of source rows and columns, and whether to fill a new table or
 * one that already exists. Every radio button or check box that changes which choices apply
 * re-runs updateVisibility, which shows, hides or disables the controls. Entering a file name,
 * either by editing or through Browse, refills the sheet list from the workbook through the
 * OfficeService. Preview and OK both require the file to exist; OK does nothing more, and the
 * caller then reads settings().
 */
#include "office/tableimportdialog.h"

#include "entry/prompter.h"
#include "help/helpviewer.h"
#include "main/filechooser.h"
#include "office/formatchoice.h"
#include "office/officeservice.h"
#include "office/filepreviewdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>

namespace caldera {

namespace {

// The upper bound is always 1000, so no position or count above 1000 can be entered; only the
// minimum varies.
QSpinBox* spin(QWidget* parent, const char* name, int min, int value)
{
    auto* s = new QSpinBox(parent);
    s->setObjectName(QLatin1String(name));
    s->setRange(min, 1000);
    s->setValue(value);
    return s;
}

QRadioButton* radio(QWidget* parent, const QString& text, const char* name)
{
    auto* r = new QRadioButton(text, parent);
    r->setObjectName(QLatin1String(name));
    return r;
}

} // namespace

TableImportDialog::TableImportDialog(OfficeService& office, Prompter& prompter, FileChooser& chooser, std::string& folder,
                       bool tableEmpty, QWidget* parent)
    : QDialog(parent), m_office(office), m_prompter(prompter), m_chooser(chooser), m_folder(folder)
{
    setObjectName(QStringLiteral("ImpNewDlg"));
    setWindowTitle(QStringLiteral("Import"));
    auto* v = new QVBoxLayout(this);

    // Format and file.
    v->addWidget(MakeFormatChoice(this, m_format));

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("File Name"), this));
    m_file = new QLineEdit(this);
    m_file->setObjectName(QStringLiteral("FlNmEdt"));
    m_file->setMinimumWidth(320);
    fileRow->addWidget(m_file, 1);
    auto* browse = new QPushButton(QStringLiteral("Browse"), this);
    browse->setObjectName(QStringLiteral("BrwsBtn"));
    fileRow->addWidget(browse);
    auto* previewBtn = new QPushButton(QStringLiteral("Preview"), this);
    previewBtn->setObjectName(QStringLiteral("PrvwBtn"));
    fileRow->addWidget(previewBtn);
    v->addLayout(fileRow);

    auto* sheetRow = new QHBoxLayout;
    m_sheetLabel = new QLabel(QStringLiteral("EXCEL Sheet:"), this);
    m_sheet = new QComboBox(this);
    m_sheet->setObjectName(QStringLiteral("ShtCmbBx"));
    m_sheet->setEditable(true);
    sheetRow->addWidget(m_sheetLabel);
    sheetRow->addWidget(m_sheet, 1);
    v->addLayout(sheetRow);

    m_wordGroup = new QGroupBox(QStringLiteral("WORD Import"), this);
    auto* wh = new QHBoxLayout(m_wordGroup);
    m_wordText = radio(m_wordGroup, QStringLiteral("Text"), "WrdTxtRb");
    m_wordTable = radio(m_wordGroup, QStringLiteral("Table"), "WrdTblRb");
    m_wordText->setChecked(true);
    m_tableLabel = new QLabel(QStringLiteral("Table Number:"), m_wordGroup);
    // Word tables are numbered from 1.
    m_tableNumber = spin(m_wordGroup, "TblNmbrEdt", 1, 1);
    wh->addWidget(m_wordText);
    wh->addWidget(m_wordTable);
    wh->addWidget(m_tableLabel);
    wh->addWidget(m_tableNumber);
    wh->addStretch(1);
    v->addWidget(m_wordGroup);

    // Separator and line end.
    m_options = new QGroupBox(QStringLiteral("Import Options"), this);
    auto* oh = new QHBoxLayout(m_options);
    m_separatorGroup = new QGroupBox(QStringLiteral("Separator"), m_options);
    auto* sv = new QVBoxLayout(m_separatorGroup);
    // Button ids 0 to 4 follow the order of sepTexts, and settings() casts the id straight to
    // Separator, so this order must match that enum. Id 4 is the one that reveals the
    // separator-string field.
    m_separator = new QButtonGroup(this);
    const char* sepTexts[] = {"<SPACE>", "<TAB>", "<,> - Comma", "<:> - Semi", "Another String"};
    for (int k = 0; k < 5; ++k) {
        auto* r = radio(m_separatorGroup, QLatin1String(sepTexts[k]), ("SprRb" + std::to_string(k)).c_str());
        m_separator->addButton(r, k);
        sv->addWidget(r);
    }
    m_separator->button(0)->setChecked(true);
    m_separatorLabel = new QLabel(QStringLiteral("Separator String:"), m_separatorGroup);
    m_separatorText = new QLineEdit(m_separatorGroup);
    m_separatorText->setObjectName(QStringLiteral("SprStrEdt"));
    sv->addWidget(m_separatorLabel);
    sv->addWidget(m_separatorText);
    oh->addWidget(m_separatorGroup);
    // Lines end wherever the file ends them; the choice is kept for the form.
    m_lineEndGroup = new QGroupBox(QStringLiteral("Line End"), m_options);
    auto* lv = new QVBoxLayout(m_lineEndGroup);
    auto* crlf = radio(m_lineEndGroup, QStringLiteral("CR+LF"), "LnEndCrLfRb");
    crlf->setChecked(true);
    lv->addWidget(crlf);
    lv->addWidget(radio(m_lineEndGroup, QStringLiteral("LF"), "LnEndLfRb"));
    lv->addStretch(1);
    oh->addWidget(m_lineEndGroup);
    v->addWidget(m_options);

    // Source rows and columns.
    auto* source = new QHBoxLayout;
    m_columns = new QGroupBox(QStringLiteral("Columns"), this);
    auto* cf = new QFormLayout(m_columns);
    m_startColumn = spin(m_columns, "ClmnStrtEdt", 1, 1);
    m_columnCount = spin(m_columns, "ClmnNmbrEdt", 1, 1);
    m_toEndOfLine = new QCheckBox(QStringLiteral("To the End of Line"), m_columns);
    m_toEndOfLine->setObjectName(QStringLiteral("ClmnEndChBx"));
    // Checked by default, so the count spins start disabled in updateVisibility.
    m_toEndOfLine->setChecked(true);
    cf->addRow(QStringLiteral("Start Number:"), m_startColumn);
    cf->addRow(QStringLiteral("Number of Columns:"), m_columnCount);
    cf->addRow(m_toEndOfLine);
    source->addWidget(m_columns);
    auto* rows = new QGroupBox(QStringLiteral("Rows"), this);
    auto* rf = new QFormLayout(rows);
    m_startRow = spin(rows, "RwStrtEdt", 1, 1);
    m_rowCount = spin(rows, "RwNmbrEdt", 1, 1);
    m_toEndOfFile = new QCheckBox(QStringLiteral("To the End of File"), rows);
    m_toEndOfFile->setObjectName(QStringLiteral("RwEndChBx"));
    m_toEndOfFile->setChecked(true);
    rf->addRow(QStringLiteral("Start Number:"), m_startRow);
    rf->addRow(QStringLiteral("Number of Rows:"), m_rowCount);
    rf->addRow(m_toEndOfFile);
    source->addWidget(rows);
    v->addLayout(source);

    // Destination.
    auto* dest = new QGroupBox(QStringLiteral("Destination"), this);
    auto* dv = new QVBoxLayout(dest);
    auto* dh = new QHBoxLayout;
    m_newTable = radio(dest, QStringLiteral("New Table"), "NwTblRb");
    m_existingTable = radio(dest, QStringLiteral("Existing Table"), "ExstTblRb");
    dh->addWidget(m_newTable);
    dh->addWidget(m_existingTable);
    dh->addStretch(1);
    dv->addLayout(dh);
    m_existing = new QGroupBox(QStringLiteral("Existing Table"), dest);
    m_existing->setObjectName(QStringLiteral("ExstTblBx"));
    auto* ef = new QFormLayout(m_existing);
    m_destColumn = spin(m_existing, "DstClmnEdt", 1, 1);
    // The destination row starts at 2 and cannot be set below 2.
    m_destRow = spin(m_existing, "DstRwEdt", 2, 2);
    m_addToEnd = new QCheckBox(QStringLiteral("Add to the End of Table"), m_existing);
    m_addToEnd->setObjectName(QStringLiteral("AddEndChBx"));
    ef->addRow(QStringLiteral("Start Column Number:"), m_destColumn);
    ef->addRow(QStringLiteral("Start Row Number:"), m_destRow);
    ef->addRow(m_addToEnd);
    dv->addWidget(m_existing);
    v->addWidget(dest);
    // An empty table can only be replaced, so the Existing Table choice is hidden; its settings
    // box then stays hidden too, because updateVisibility shows it only while that radio is
    // checked.
    if (tableEmpty) {
        m_newTable->setChecked(true);
        m_existingTable->hide();
    } else {
        m_existingTable->setChecked(true);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OKBtn"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CnclBtn"));
    auto* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("HlpBtn"));
    // Opens the Import topic of the program help.
    ConnectHelpButton(help, HelpBook::Program, QStringLiteral("Import"));
    v->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &TableImportDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, &TableImportDialog::browse);
    connect(previewBtn, &QPushButton::clicked, this, &TableImportDialog::preview);
    connect(m_format, &QButtonGroup::idClicked, this, [this] { updateVisibility(); });
    for (QAbstractButton* b : {static_cast<QAbstractButton*>(m_wordText), static_cast<QAbstractButton*>(m_wordTable),
                               static_cast<QAbstractButton*>(m_newTable),
                               static_cast<QAbstractButton*>(m_existingTable),
                               static_cast<QAbstractButton*>(m_toEndOfLine),
                               static_cast<QAbstractButton*>(m_toEndOfFile), static_cast<QAbstractButton*>(m_addToEnd)})
        connect(b, &QAbstractButton::toggled, this, [this] { updateVisibility(); });
    connect(m_separator, &QButtonGroup::idClicked, this, [this] { updateVisibility(); });
    // The list is refilled when the user leaves the field or presses Enter, not on every
    // keystroke.
    connect(m_file, &QLineEdit::editingFinished, this, &TableImportDialog::fillSheets);
    updateVisibility();
}

void TableImportDialog::updateVisibility()
{
    const int format = m_format->checkedId();
    const bool text = format == 0, word = format == 1, excel = format == 2;
    const bool wordTable = word && m_wordTable->isChecked();
    m_options->setVisible(!excel);
    // The separator applies to text files and to Word read as text; line ends apply to text files
    // only.
    m_separatorGroup->setVisible(text || (word && !wordTable));
    m_lineEndGroup->setVisible(text);
    const bool other = m_separator->checkedId() == 4;
    m_separatorLabel->setVisible(other);
    m_separatorText->setVisible(other);
    m_wordGroup->setVisible(word);
    m_tableLabel->setVisible(wordTable);
    m_tableNumber->setVisible(wordTable);
    m_sheetLabel->setVisible(excel);
    m_sheet->setVisible(excel);
    // Column limits apply only to sources with real columns: a sheet or a Word table.
    m_columns->setVisible(excel || wordTable);
    m_existing->setVisible(m_existingTable->isChecked());
    // A to-the-end box makes its count meaningless, and Add to the End makes both destination
    // numbers meaningless, so those spins are disabled but keep their values.
    m_columnCount->setEnabled(!m_toEndOfLine->isChecked());
    m_rowCount->setEnabled(!m_toEndOfFile->isChecked());
    m_destColumn->setEnabled(!m_addToEnd->isChecked());
    m_destRow->setEnabled(!m_addToEnd->isChecked());
}

ImportSettings TableImportDialog::settings() const
{
    // Every field is read whatever the format, hidden ones included: wordTable is true whenever
    // the Table radio is checked, even for Excel. Consumers have to check format before they use
    // the Word, sheet or separator fields.
    ImportSettings s;
    // With no button checked, checkedId is -1 and is clamped to format 0.
    s.format = static_cast<TableFileFormat>(std::max(m_format->checkedId(), 0));
    s.fileName = m_file->text().trimmed().toLocal8Bit().toStdString();
    s.sheet = m_sheet->currentText().toLatin1().toStdString();
    s.wordTable = m_wordTable->isChecked();
    s.tableNumber = m_tableNumber->value();
    s.separator = static_cast<Separator>(std::max(m_separator->checkedId(), 0));
    s.otherSeparator = m_separatorText->text().toLatin1().toStdString();
    s.startColumn = m_startColumn->value();
    s.columnCount = m_columnCount->value();
    s.toEndOfLine = m_toEndOfLine->isChecked();
    s.startRow = m_startRow->value();
    s.rowCount = m_rowCount->value();
    s.toEndOfFile = m_toEndOfFile->isChecked();
    s.newTable = m_newTable->isChecked();
    s.destColumn = m_destColumn->value();
    s.destRow = m_destRow->value();
    s.addToEnd = m_addToEnd->isChecked();
    return s;
}

void TableImportDialog::setFileName(const QString& name)
{
    m_file->setText(name);
    // setText emits no editingFinished, so the sheet list is refreshed here.
    fillSheets();
}

void TableImportDialog::fillSheets()
{
    const QString name = m_file->text().trimmed();
    // Only names that contain ".XLS" anywhere, in any case, so .xlsx as well, and that exist on
    // disk are read for sheets; anything else leaves the list as it was.
    if (!name.toUpper().contains(QStringLiteral(".XLS")) || !QFileInfo::exists(name))
        return;
    const QString current = m_sheet->currentText();
    m_sheet->clear();
    for (const auto& s : WorkbookSheets(m_office, name.toLocal8Bit().toStdString()))
        m_sheet->addItem(QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())));
    // The sheet shown or typed before is kept if the new workbook has one with the same name,
    // otherwise the first sheet is selected. For example, Data stays selected when it is the third
    // sheet of the new file.
    const int k = m_sheet->findText(current);
    m_sheet->setCurrentIndex(k >= 0 ? k : 0);
}

void TableImportDialog::browse()
{
    const auto format = static_cast<TableFileFormat>(std::max(m_format->checkedId(), 0));
    const QStringList files = m_chooser.openFiles(QStringLiteral("Open"), QString::fromLatin1(TableFileFilter(format)),
                                                  QString::fromLocal8Bit(m_folder.c_str()), false);
    if (files.isEmpty())
        return;
    // Only the first file returned is used; the shared folder moves to its directory.
    m_folder = QFileInfo(files.front()).absolutePath().toLocal8Bit().toStdString();
    setFileName(files.front());
}

void TableImportDialog::preview()
{
    const ImportSettings s = settings();
    std::error_code ec;
    // The error_code overload reports a filesystem failure as a missing file instead of throwing.
    if (s.fileName.empty() || !std::filesystem::exists(s.fileName, ec)) {
        m_prompter.error(FileNotExistText(s.fileName));
        return;
    }
    // A text file is shown as it is in a modal viewer; the other formats are previewed by
    // PreviewImportFile using the full settings.
    if (s.format == TableFileFormat::Text) {
        FilePreviewDialog dlg(QString::fromLocal8Bit(s.fileName.c_str()), m_prompter, this);
        dlg.exec();
        return;
    }
    PreviewImportFile(m_office, s, m_prompter);
}

void TableImportDialog::accept()
{
    const ImportSettings s = settings();
    std::error_code ec;
    // Existence is the only check made here; the file is not read.
    if (s.fileName.empty() || !std::filesystem::exists(s.fileName, ec)) {
        m_prompter.error(FileNotExistText(s.fileName));
        return;
    }
    QDialog::accept();
}

} // namespace caldera

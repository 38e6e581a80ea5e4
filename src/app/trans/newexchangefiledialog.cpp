/*
 * Builds a NewTransForm through a dialog. A prefix list and an identifier frame give the file
 * name, a label with a folder button gives the path, and a checkable two-column list shows the
 * form's entries. The form holds the state. Each list handler first copies the widgets into it
 * with readControls, then changes it, then redraws the list with showEntries, so check marks
 * survive the redraw. OK passes the form's accept the Prompter and closes only when that succeeds.
 */
#include "trans/newexchangefiledialog.h"

#include "main/filechooser.h"
#include "main/pathtext.h"
#include "trans/transidentifierframe.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace caldera {

namespace {
const QString kEntryFilter =
    QStringLiteral("Entry Files (*.EXF)|*.EXF|Text Files (*.TXT)|*.TXT|All Files (*.*)|*.*");
}

NewExchangeFileDialog::NewExchangeFileDialog(NewTransForm form, int& centerId, std::string& entryFolder, Prompter& prompter,
                         FileChooser& chooser, QWidget* parent)
    : QDialog(parent), m_form(std::move(form)), m_entryFolder(entryFolder), m_prompter(prompter),
      m_chooser(chooser)
{
    setObjectName(QStringLiteral("NewTrnsDlg"));
    setWindowTitle(QStringLiteral("New Exchange File"));
    auto* v = new QVBoxLayout(this);

    auto* nameBox = new QGroupBox(QStringLiteral("Exchange File Name"), this);
    auto* nameRow = new QHBoxLayout(nameBox);
    m_prefix = new QComboBox(nameBox);
    m_prefix->setObjectName(QStringLiteral("PrfxCmbBx"));
    // Items follow the order of kTransPrefixes, so form.prefix, which readControls reads back as
    // currentIndex, is a position in that array.
    for (const char* p : kTransPrefixes)
        m_prefix->addItem(QString::fromLatin1(p));
    m_prefix->setCurrentIndex(m_form.prefix);
    nameRow->addWidget(m_prefix);
    nameRow->addWidget(new QLabel(QStringLiteral("."), nameBox));
    // The area starts from the shared centre id, and the frame gets the same reference. After
    // that, readControls takes the area from the frame.
    m_form.areaIndex = centerId;
    m_id = new TransIdentifierFrame(centerId, nameBox);
    nameRow->addWidget(m_id);
    nameRow->addStretch(1);
    v->addWidget(nameBox);

    auto* pathRow = new QHBoxLayout;
    pathRow->addWidget(new QLabel(QStringLiteral("Path:"), this));
    m_path = new QLabel(PathText(m_form.folder), this);
    m_path->setObjectName(QStringLiteral("PathLbl"));
    m_path->setMinimumWidth(320);
    pathRow->addWidget(m_path, 1);
    m_pathButton = new QToolButton(this);
    m_pathButton->setObjectName(QStringLiteral("PathBtn"));
    m_pathButton->setText(QStringLiteral("..."));
    m_pathButton->setToolTip(QStringLiteral("Path name search"));
    pathRow->addWidget(m_pathButton);
    v->addLayout(pathRow);

    auto* entriesBox = new QGroupBox(QStringLiteral("Selected Entries"), this);
    auto* entriesRow = new QHBoxLayout(entriesBox);
    m_list = new QTreeWidget(entriesBox);
    m_list->setObjectName(QStringLiteral("EntrLst"));
    m_list->setColumnCount(2);
    m_list->setHeaderLabels({QStringLiteral("File"), QStringLiteral("Folder")});
    m_list->setRootIsDecorated(false);
    m_list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    entriesRow->addWidget(m_list, 1);
    auto* buttons = new QVBoxLayout;
    // The four buttons keep no pointers. The connects below find them by caption through button(),
    // so a caption changed here must change there too.
    for (const char* text : {"Select All", "Deselect All", "Add Entries", "Clear List"}) {
        auto* b = new QPushButton(QString::fromLatin1(text), entriesBox);
        // With autoDefault off, these buttons never become the default, so Return goes to OK
        // instead of a focused list button.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    entriesRow->addLayout(buttons);
    v->addWidget(entriesBox, 1);

    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    v->addWidget(box);
    connect(box, &QDialogButtonBox::accepted, this, &NewExchangeFileDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pathButton, &QToolButton::clicked, this, &NewExchangeFileDialog::choosePath);
    // Reading the controls first keeps the number, prefix and any checks the user toggled before
    // checkAll rewrites every entry.
    connect(button(QStringLiteral("Select All")), &QPushButton::clicked, this, [this] {
        readControls();
        m_form.checkAll(true);
        showEntries();
    });
    connect(button(QStringLiteral("Deselect All")), &QPushButton::clicked, this, [this] {
        readControls();
        m_form.checkAll(false);
        showEntries();
    });
    connect(button(QStringLiteral("Clear List")), &QPushButton::clicked, this, [this] {
        m_form.entries.clear();
        showEntries();
    });
    connect(button(QStringLiteral("Add Entries")), &QPushButton::clicked, this, &NewExchangeFileDialog::addEntries);
    showEntries();
    resize(620, 420);
}

QPushButton* NewExchangeFileDialog::button(const QString& text) const
{
    // Searches all QPushButton children, including the OK and Cancel buttons, for an exact
    // caption. If captions repeat, the first in findChildren order wins. Returns null when none
    // matches.
    for (QPushButton* b : findChildren<QPushButton*>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// Rebuilds the rows from m_form.entries in order, so row k stands for entries[k], which
// readControls relies on.
void NewExchangeFileDialog::showEntries()
{
    m_list->clear();
    for (const auto& e : m_form.entries) {
        const std::filesystem::path p(e.path);
        // A path such as /data/a/X1.EXF becomes the row X1.EXF with folder /data/a.
        auto* item = new QTreeWidgetItem(m_list, {PathText(p.filename().string()), PathText(p.parent_path().string())});
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, e.checked ? Qt::Checked : Qt::Unchecked);
    }
}

void NewExchangeFileDialog::readControls()
{
    m_form.prefix = m_prefix->currentIndex();
    m_form.areaIndex = m_id->areaIndex();
    m_form.number = m_id->numberText();
    // Row k copies its check mark to entries[k]. Bounding k by both counts keeps a list shorter or
    // longer than the form inside both ranges.
    for (int k = 0; k < m_list->topLevelItemCount() && k < static_cast<int>(m_form.entries.size()); ++k)
        m_form.entries[static_cast<size_t>(k)].checked = m_list->topLevelItem(k)->checkState(0) == Qt::Checked;
}

void NewExchangeFileDialog::addEntries()
{
    const QStringList files = m_chooser.openFiles(QStringLiteral("Select Entries forTRANS"), kEntryFilter,
                                                  PathText(m_entryFolder), true);
    if (files.isEmpty())
        return;
    // Checks are read before addChosen changes the entries, so they are not lost in the redraw.
    readControls();
    std::vector<std::string> paths;
    for (const QString& f : files)
        paths.push_back(PathBytes(QFileInfo(f).absoluteFilePath()));
    m_form.addChosen(paths, m_prompter);
    // paths cannot be empty here. The folder of the last chosen file becomes the next start folder
    // and, through the reference, the caller's setting.
    m_entryFolder = std::filesystem::path(paths.back()).parent_path().string();
    showEntries();
}

void NewExchangeFileDialog::choosePath()
{
    const QString folder = m_chooser.chooseFolder(QStringLiteral("Path Search"), PathText(m_form.folder));
    if (folder.isEmpty())
        return;
    // The label shows the chosen text, while the form stores its bytes from PathBytes.
    m_form.folder = PathBytes(folder);
    m_path->setText(folder);
}

void NewExchangeFileDialog::accept()
{
    readControls();
    const bool ok = m_form.accept(m_prompter);
    // Files answered No are shown unchecked.
    showEntries();
    if (ok)
        QDialog::accept();
}

} // namespace caldera

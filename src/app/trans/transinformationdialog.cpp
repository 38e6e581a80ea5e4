/*
 * Builds the TRANS Information dialog from its own copy of a TransInformation. The dialog has a
 * header with the identifier and an editable date, then a table with one row per entry in which
 * only the comment column can be edited, then buttons for text export, optional database export
 * and OK. information() merges the current date and comment cells into a copy of m_info, so both
 * exports see the user's edits while m_info itself stays as given. Text export proposes a file in
 * the program folder and writes it through ExportTransInfoText, which reports to the prompter.
 */
#include "trans/transinformationdialog.h"

#include "keywords/latin1text.h"
#include "main/filechooser.h"
#include "main/pathtext.h"

#include <QDate>
#include <QDateEdit>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <filesystem>

namespace caldera {

TransInformationDialog::TransInformationDialog(TransInformation info, Prompter& prompter, FileChooser& chooser, std::string programFolder,
                         TransInfoDatabaseExport database, QWidget* parent)
    : QDialog(parent), m_info(std::move(info)), m_prompter(prompter), m_chooser(chooser),
      m_programFolder(std::move(programFolder)), m_exportDatabase(std::move(database))
{
    setObjectName(QStringLiteral("TrnsInfDlg"));
    setWindowTitle(QStringLiteral("TRANS Information"));
    auto* v = new QVBoxLayout(this);
    m_group = new QGroupBox(QStringLiteral("Information from: ") + PathText(m_info.fileName), this);
    m_group->setObjectName(QStringLiteral("InfGrpBx"));
    auto* g = new QVBoxLayout(m_group);
    auto* head = new QGridLayout;
    head->addWidget(new QLabel(QStringLiteral("Exchange File Identification:"), m_group), 0, 0);
    m_identifier = new QLabel(FromLatin1(m_info.identifier), m_group);
    m_identifier->setObjectName(QStringLiteral("TrnsIdLbl"));
    head->addWidget(m_identifier, 0, 1);
    head->addWidget(new QLabel(QStringLiteral("Input Date:"), m_group), 1, 0);
    m_date = new QDateEdit(QDate(m_info.date.year, m_info.date.month, m_info.date.day), m_group);
    m_date->setObjectName(QStringLiteral("InpDtPck"));
    m_date->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    m_date->setCalendarPopup(true);
    head->addWidget(m_date, 1, 1);
    head->setColumnStretch(2, 1);
    g->addLayout(head);

    // The table has one row per info row and one column per kTransInfoColumns name; the fill loop
    // writes exactly five cells per row, in the order entry, flag, author, reference, comment.
    m_grid = new QTableWidget(static_cast<int>(m_info.rows.size()), static_cast<int>(kTransInfoColumns.size()),
                              m_group);
    m_grid->setObjectName(QStringLiteral("InfGrd"));
    QStringList headers;
    for (const char* c : kTransInfoColumns)
        headers << QString::fromLatin1(c);
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < static_cast<int>(m_info.rows.size()); ++r) {
        const TransInfoRow& row = m_info.rows[static_cast<size_t>(r)];
        const std::string cells[] = {row.entry, row.flag, row.author, row.reference, row.comment};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(FromLatin1(cells[c]));
            // Only the comment is the user's to write.
            if (c < 4)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->resizeColumnsToContents();
    g->addWidget(m_grid, 1);
    v->addWidget(m_group, 1);

    auto* buttons = new QHBoxLayout;
    m_text = new QPushButton(QStringLiteral("Text File"), this);
    m_text->setObjectName(QStringLiteral("TxtFlBtn"));
    m_database = new QPushButton(QStringLiteral("Data Base"), this);
    m_database->setObjectName(QStringLiteral("DtBsBtn"));
    // The button is hidden unless an exporter function was passed, and the click handler checks it
    // again before calling.
    m_database->setVisible(static_cast<bool>(m_exportDatabase));
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OkBtn"));
    // With auto-default off on all three, none of them becomes the dialog's default button for the
    // Enter key while the table or date editor has focus.
    for (QPushButton* b : {m_text, m_database, ok})
        b->setAutoDefault(false);
    buttons->addWidget(m_text);
    buttons->addWidget(m_database);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    v->addLayout(buttons);
    connect(m_text, &QPushButton::clicked, this, &TransInformationDialog::exportText);
    // The exporter gets the edited information rather than m_info, so comments and a changed date
    // reach it.
    connect(m_database, &QPushButton::clicked, this, [this] {
        if (m_exportDatabase)
            m_exportDatabase(information(), this);
    });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    resize(760, 420);
}

TransInformation TransInformationDialog::information() const
{
    // Fields the dialog does not edit pass through from the stored copy unchanged; only the date
    // and each row's comment are replaced.
    TransInformation info = m_info;
    const QDate d = m_date->date();
    info.date = Date{d.year(), d.month(), d.day()};
    // The loop is bounded by both the table and the row vector, so neither is indexed past its
    // end; a cell with no item keeps its stored comment.
    for (int r = 0; r < m_grid->rowCount() && r < static_cast<int>(info.rows.size()); ++r) {
        if (const QTableWidgetItem* item = m_grid->item(r, 4))
            info.rows[static_cast<size_t>(r)].comment = Latin1(item->text());
    }
    return info;
}

void TransInformationDialog::exportText()
{
    // The proposed name comes from the group box title ("Information from: " plus the path text,
    // converted back to Latin-1) and the identifier; TransInfoFileName forms the name from these,
    // and the result goes under the program folder.
    const std::string proposed =
        (std::filesystem::path(m_programFolder) / TransInfoFileName(Latin1(m_group->title()), m_info.identifier))
            .string();
    const QString name = m_chooser.saveFile(QStringLiteral("Export TRANS Information to Text File"),
                                            QStringLiteral("Text Files(*.txt)|*.TXT|All Files (*.*)|*.*"),
                                            PathText(proposed));
    // An empty name means the chooser was cancelled, so nothing is written.
    if (name.isEmpty())
        return;
    QString path = QFileInfo(name).absoluteFilePath();
    // The default extension of the dialog.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".TXT");
    // The file gets the edited information, so it shows the current date and comments.
    ExportTransInfoText(PathBytes(path), information(), m_prompter);
}

} // namespace caldera

/*
 * A form widget over a DataLibraryField: the code list and the material, date and version edits
 * feed the field's record, and the field decides when New Record is enabled and what it produces.
 * Choosing a library from the list lets the field fill in the date, and typing in the list updates
 * the field's code text. readFields copies every edit into the field, and both newRecord and
 * search call it first so the field sees the current input. Search does nothing until
 * setSearchSource gives it a dataset.
 */
#include "keywords/datalibraryframe.h"

#include "dict/findtextdialog.h"
#include "keywords/composerkit.h"
#include "keywords/latin1text.h"

#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace caldera {

DataLibraryFrame::DataLibraryFrame(DataLibraryField& field, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_field(field), m_prompter(prompter), m_code(new QComboBox(this)),
      m_search(new QPushButton(QStringLiteral("Search"), this)), m_material(new QLineEdit(this)),
      m_date(new QLineEdit(this)), m_version(new QLineEdit(this)),
      m_newRecord(new QPushButton(QStringLiteral("New Record"), this))
{
    setObjectName(QStringLiteral("DataLibraryFrame"));
    m_code->setObjectName(QStringLiteral("LibraryCmbBx"));
    SetUpCodeList(m_code);
    m_search->setToolTip(QStringLiteral("Find reference code in dictionary"));
    m_newRecord->setToolTip(QStringLiteral("Create Reference record on input data"));
    // Without auto-default, pressing Enter in the enclosing dialog does not trigger Search or New
    // Record.
    for (auto* b : {m_search, m_newRecord})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(new QLabel(QStringLiteral("Code:"), this), 0, 0);
    grid->addWidget(m_code, 0, 1, 1, 2);
    grid->addWidget(m_search, 0, 3);
    grid->addWidget(new QLabel(QStringLiteral("Material Number: "), this), 1, 0);
    grid->addWidget(m_material, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date:"), this), 1, 2);
    grid->addWidget(m_date, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Version:"), this), 2, 0);
    grid->addWidget(m_version, 2, 1);
    grid->addWidget(m_newRecord, 3, 3);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // activated fires only on a user choice, not on programmatic changes; the index refers to the
    // field's names list, which fillLibraries loaded in the same order, and the date the field
    // then holds is shown.
    connect(m_code, &QComboBox::activated, this, [this](int index) {
        m_field.choose(index);
        m_date->setText(FromLatin1(m_field.fields().date));
    });
    // Every change of the code text, typed or chosen, reaches the field and re-evaluates whether
    // New Record is enabled.
    connect(m_code, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_field.fields().codeText = Latin1(text);
        m_newRecord->setEnabled(m_field.newRecordEnabled());
    });
    connect(m_search, &QPushButton::clicked, this, &DataLibraryFrame::search);
    connect(m_newRecord, &QPushButton::clicked, this, &DataLibraryFrame::newRecordClicked);
    // Stays disabled until the code text leads the field to enable it.
    m_newRecord->setEnabled(false);
}

void DataLibraryFrame::fillLibraries(std::vector<LibraryEntry> libraries)
{
    m_field.setLibraries(std::move(libraries));
    {
        // Blocking signals keeps clear, addItems and the emptying from running the editTextChanged
        // handler and writing into the field mid-refill; the field is reset right after instead.
        const QSignalBlocker block(m_code);
        m_code->clear();
        m_code->addItems(FromLatin1Lines(m_field.names()));
        m_code->setCurrentIndex(-1);
        m_code->setEditText({});
    }
    // Drops any record values left over from the previous library list.
    m_field.fields() = {};
    m_newRecord->setEnabled(false);
}

void DataLibraryFrame::readFields()
{
    auto& f = m_field.fields();
    f.codeText = Latin1(m_code->currentText());
    f.material = Latin1(m_material->text());
    f.date = Latin1(m_date->text());
    f.version = Latin1(m_version->text());
}

std::optional<std::string> DataLibraryFrame::newRecord()
{
    readFields();
    return m_field.newRecord(m_prompter);
}

void DataLibraryFrame::search()
{
    if (!m_source)
        return;
    readFields();
    // The dialog is seeded with the field's search text; whatever it returns goes to searchDone,
    // which sets the code text and date shown below.
    const auto picked = FindTextDialog::Pick(*m_source, m_field.searchText(), m_statusColumn, m_prompter, this);
    m_field.searchDone(picked);
    {
        // Blocked so the code text written back does not re-enter the editTextChanged handler; New
        // Record is re-evaluated explicitly two lines later.
        const QSignalBlocker block(m_code);
        m_code->setEditText(FromLatin1(m_field.fields().codeText));
    }
    m_date->setText(FromLatin1(m_field.fields().date));
    m_newRecord->setEnabled(m_field.newRecordEnabled());
}

} // namespace caldera

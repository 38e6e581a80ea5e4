/*
 * A reference-entry widget backed by a ReferenceField that its owner keeps. Data moves from the
 * widgets into the field through readFields, which runs before newRecord and search, and back
 * through showFields after a type change. The code text alone is mirrored into the field on every
 * edit. Enabling is always recomputed from field.enabling() after a change. Programmatic updates
 * to the combos run under signal blockers so they don't re-enter the change handlers.
 */
#include "keywords/referencefieldframe.h"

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

namespace {

// Each edit is parented to the frame, and its object name makes it findable with findChild.
QLineEdit* Edit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    return e;
}

} // namespace

ReferenceFieldFrame::ReferenceFieldFrame(ReferenceField& field, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_field(field), m_prompter(prompter), m_type(new QComboBox(this)),
      m_code(new QComboBox(this)), m_search(new QPushButton(QStringLiteral("Search"), this)),
      m_volume(Edit("VolEdt", this)), m_issue(Edit("IssueEdt", this)), m_page(Edit("PageEdt", this)),
      m_date(Edit("DateEdt", this)), m_author(Edit("AuthorEdt", this)), m_number(Edit("NumberEdt", this)),
      m_newRecord(new QPushButton(QStringLiteral("New Record"), this))
{
    setObjectName(QStringLiteral("ReferenceFieldFrame"));
    m_type->setObjectName(QStringLiteral("TypeCmbBx"));
    m_code->setObjectName(QStringLiteral("CodeCmbBx"));
    SetUpCodeList(m_code);
    m_search->setToolTip(QStringLiteral("Find reference code in dictionary"));
    m_newRecord->setToolTip(QStringLiteral("Create Reference record on input data"));
    // With autoDefault off, pressing Enter in a field does not click Search or New Record.
    for (auto* b : {m_search, m_newRecord})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(new QLabel(QStringLiteral("Reference Type :"), this), 0, 0);
    // The type combo spans columns 1 to 3; the code combo spans 1 to 2, with Search in column 3.
    grid->addWidget(m_type, 0, 1, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Edition (or Code) :"), this), 1, 0);
    grid->addWidget(m_code, 1, 1, 1, 2);
    grid->addWidget(m_search, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Vol:"), this), 2, 0);
    grid->addWidget(m_volume, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Issue (Part):"), this), 2, 2);
    grid->addWidget(m_issue, 2, 3);
    grid->addWidget(new QLabel(QStringLiteral("Page (Paper#):"), this), 3, 0);
    grid->addWidget(m_page, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("Date:"), this), 3, 2);
    grid->addWidget(m_date, 3, 3);
    grid->addWidget(new QLabel(QStringLiteral("Author :"), this), 4, 0);
    grid->addWidget(m_author, 4, 1);
    grid->addWidget(new QLabel(QStringLiteral("Number( Reports/Preprint):"), this), 4, 2);
    grid->addWidget(m_number, 4, 3);
    grid->addWidget(m_newRecord, 5, 3);
    // Only the input columns 1 and 3 stretch, so the label columns keep their natural width.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);

    // fillTypes blocks m_type, so changeType runs only for the user's choice and not while the
    // list is being filled.
    connect(m_type, &QComboBox::currentIndexChanged, this, &ReferenceFieldFrame::changeType);
    // Typed code text goes straight into the field, so the enabling, including New Record, follows
    // the code as it is typed.
    connect(m_code, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_field.fields().codeText = Latin1(text);
        updateEnabling();
    });
    connect(m_search, &QPushButton::clicked, this, &ReferenceFieldFrame::search);
    connect(m_newRecord, &QPushButton::clicked, this, &ReferenceFieldFrame::newRecordClicked);
    // Sets the initial enabling from the field's state before any types are filled in.
    updateEnabling();
}

void ReferenceFieldFrame::setNewRecordHint(const QString& hint)
{
    m_newRecord->setToolTip(hint);
}

void ReferenceFieldFrame::fillTypes(std::vector<ReferenceType> types)
{
    m_field.setTypes(std::move(types));
    {
        // Blocked so that clear and addItems don't call changeType while the list is half built;
        // the selection then comes from the field's typeIndex.
        const QSignalBlocker block(m_type);
        m_type->clear();
        for (const auto& t : m_field.types())
            m_type->addItem(FromLatin1(t.name));
        m_type->setCurrentIndex(m_field.typeIndex());
    }
    // This is the same refresh changeType does, except that no typeChanged is emitted.
    fillCodes();
    showFields();
    updateEnabling();
}

void ReferenceFieldFrame::changeType(int index)
{
    m_field.setType(index);
    fillCodes();
    showFields();
    updateEnabling();
    // Emitted last, so listeners see the codes, fields and enabling of the new type.
    emit typeChanged();
}

void ReferenceFieldFrame::fillCodes()
{
    // With signals blocked, clearing the edit text does not write an empty code into the field;
    // showFields puts the field's code text back.
    const QSignalBlocker block(m_code);
    m_code->clear();
    m_code->addItems(FromLatin1Lines(m_field.codeList()));
    m_code->setCurrentIndex(-1);
    m_code->setEditText({});
}

void ReferenceFieldFrame::updateEnabling()
{
    // Search follows the code's enabling. The page and date edits are never touched here and stay
    // enabled.
    const auto e = m_field.enabling();
    m_code->setEnabled(e.code);
    m_search->setEnabled(e.code);
    m_volume->setEnabled(e.volume);
    m_issue->setEnabled(e.issue);
    m_author->setEnabled(e.author);
    m_number->setEnabled(e.number);
    m_newRecord->setEnabled(e.newRecord);
}

void ReferenceFieldFrame::readFields()
{
    ReferenceFields& f = m_field.fields();
    // Only the code is mirrored live; the other edits reach the field only here.
    f.codeText = Latin1(m_code->currentText());
    f.volume = Latin1(m_volume->text());
    f.issue = Latin1(m_issue->text());
    f.page = Latin1(m_page->text());
    f.date = Latin1(m_date->text());
    f.author = Latin1(m_author->text());
    f.number = Latin1(m_number->text());
}

void ReferenceFieldFrame::showFields()
{
    const ReferenceFields& f = m_field.fields();
    {
        // Blocked so that showing the code does not echo back through the editTextChanged handler
        // into the field.
        const QSignalBlocker block(m_code);
        m_code->setEditText(FromLatin1(f.codeText));
    }
    m_volume->setText(FromLatin1(f.volume));
    m_issue->setText(FromLatin1(f.issue));
    m_page->setText(FromLatin1(f.page));
    m_date->setText(FromLatin1(f.date));
    m_author->setText(FromLatin1(f.author));
    m_number->setText(FromLatin1(f.number));
}

std::optional<std::string> ReferenceFieldFrame::newRecord()
{
    // The widgets are read first so that the field builds the record from what is currently typed.
    readFields();
    return m_field.newRecord(m_prompter);
}

void ReferenceFieldFrame::search()
{
    CodeSource* source = m_field.searchSource();
    // With no search source, the button does nothing.
    if (!source)
        return;
    readFields();
    // The search starts from the field's search text after readFields. The status column
    // visibility defaults to true until the owner sets it.
    const auto picked = FindTextDialog::Pick(*source, m_field.searchText(), m_statusColumn, m_prompter, this);
    // Whatever the pick returns, the field decides the code text, which is then shown under a
    // blocker so the handler does not write it back.
    m_field.searchDone(picked);
    {
        const QSignalBlocker block(m_code);
        m_code->setEditText(FromLatin1(m_field.fields().codeText));
    }
    updateEnabling();
}

} // namespace caldera

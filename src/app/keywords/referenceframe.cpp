/*
 * Builds a widget that stacks a keyword text frame, a reference field editor and a DOI row, and
 * turns their buttons into edits of the keyword text. The editor is bound to the m_field member,
 * so newRecord reads the editor into m_field and hands it to ReferenceLines together with the DOI
 * string. Both actions go through KeywordTextFrame::edit and then write the DOI string back to its
 * line edit.
 */
#include "keywords/referenceframe.h"

#include "keywords/latin1text.h"
#include "keywords/referencedictionaries.h"
#include "keywords/referencelines.h"
#include "keywords/referencefieldframe.h"
#include "keywords/keywordtextframe.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

// m_reference is built from m_field in the initializer list, so m_field must stay declared before
// m_reference in the class, or the frame would bind to an object not yet constructed.
ReferenceFrame::ReferenceFrame(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_frame(new KeywordTextFrame), m_reference(new ReferenceFieldFrame(m_field, prompter)),
      m_doi(new QLineEdit), m_addDoi(new QPushButton(QStringLiteral("Add DOI")))
{
    setObjectName(QStringLiteral("ReferenceFrame"));
    // The text keeps the regime "Compress", its choice hidden.
    m_frame->setLabel(QStringLiteral("REFERENCE"));
    m_frame->setUp(false);
    m_field.setSources(dictionaries.referenceSources());
    m_reference->setStatusColumn(statusColumn);
    m_doi->setObjectName(QStringLiteral("DoiEdt"));
    m_addDoi->setToolTip(QStringLiteral("Add new line with DOI#"));
    m_addDoi->setAutoDefault(false);

    auto* doi = new QHBoxLayout;
    doi->addWidget(new QLabel(QStringLiteral("#doi:")));
    doi->addWidget(m_doi, 1);
    doi->addWidget(m_addDoi);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_reference);
    layout->addLayout(doi);

    m_reference->fillTypes(dictionaries.types());
    m_frame->setFrameEnabled(true);
    // The DOI edit starts empty and textChanged has not fired yet, so the button is disabled by
    // hand here. The lambda below then keeps it enabled exactly while the edit holds text.
    m_addDoi->setEnabled(false);
    connect(m_doi, &QLineEdit::textChanged, this, [this](const QString& t) { m_addDoi->setEnabled(!t.isEmpty()); });
    connect(m_addDoi, &QPushButton::clicked, this, &ReferenceFrame::addDoi);
    connect(m_reference, &ReferenceFieldFrame::newRecordClicked, this, &ReferenceFrame::newRecord);
    connect(m_reference, &ReferenceFieldFrame::typeChanged, this, [this] { m_frame->setFrameEnabled(true); });
}

void ReferenceFrame::newRecord()
{
    std::string doi = Latin1(m_doi->text());
    // readFields updates the field data the editor was built on before the record is made, so the
    // record reflects what is on screen.
    m_reference->readFields();
    m_frame->edit([&](KeywordText& t) { return ReferenceLines(t).newRecord(m_field, doi, m_prompter); });
    // doi is written back after the edit, so the line shows the string as it stands once the
    // lambda has run.
    m_doi->setText(FromLatin1(doi));
}

void ReferenceFrame::addDoi()
{
    std::string doi = Latin1(m_doi->text());
    m_frame->edit([&](KeywordText& t) {
        ReferenceLines(t).addDoi(doi);
        return true;
    });
    m_doi->setText(FromLatin1(doi));
}

} // namespace caldera

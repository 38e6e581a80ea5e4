/*
 * Combines tabs for a standard reference page and a data library page with subaccession and author
 * line edits, all reading into one ReferenceInfo member. Each piece method first copies the line
 * edits into m_info, and a page piece also reads that page's fields, before asking m_info for the
 * text. Button clicks are not handled here: they are re-emitted as this frame's signals, and
 * whoever listens calls the matching piece method.
 */
#include "keywords/referenceinfoframe.h"

#include "keywords/datalibraryframe.h"
#include "keywords/latin1text.h"
#include "keywords/referencefieldframe.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace caldera {

ReferenceInfoFrame::ReferenceInfoFrame(Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_pages(new QTabWidget), m_standard(nullptr), m_library(nullptr),
      m_subaccession(new QLineEdit), m_author(new QLineEdit),
      m_addSubaccession(new QPushButton(QStringLiteral("Add"))), m_addAuthor(new QPushButton(QStringLiteral("Add")))
{
    setObjectName(QStringLiteral("ReferenceInfoFrame"));
    auto* group = new QGroupBox(QStringLiteral("Reference Field"), this);
    // Both pages are bound to parts of m_info, so what their readFields gathers is where
    // standardPiece and libraryPiece read it from.
    m_standard = new ReferenceFieldFrame(m_info.standard(), prompter);
    m_library = new DataLibraryFrame(m_info.library(), prompter);
    m_pages->addTab(m_standard, QStringLiteral("Standard Reference"));
    m_pages->addTab(m_library, QStringLiteral("Data Library"));
    auto* g = new QVBoxLayout(group);
    g->addWidget(m_pages);

    m_subaccession->setObjectName(QStringLiteral("SubaccessionEdt"));
    m_author->setObjectName(QStringLiteral("AuthorEdt"));
    m_addSubaccession->setToolTip(QStringLiteral("Add SubEntry#  at cursor position"));
    m_addAuthor->setToolTip(QStringLiteral("Add Author name  at cursor position"));
    for (auto* b : {m_addSubaccession, m_addAuthor})
        b->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Subaccession# Field:")), 0, 0);
    fields->addWidget(m_subaccession, 0, 1);
    fields->addWidget(m_addSubaccession, 0, 2);
    fields->addWidget(new QLabel(QStringLiteral("Author(Evaluator) Field:")), 1, 0);
    fields->addWidget(m_author, 1, 1);
    fields->addWidget(m_addAuthor, 1, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(group);
    layout->addLayout(fields);

    // These connects forward child signals and clicks to this frame's own signals; no text is
    // inserted by this class.
    connect(m_standard, &ReferenceFieldFrame::newRecordClicked, this, &ReferenceInfoFrame::standardNewRecord);
    connect(m_library, &DataLibraryFrame::newRecordClicked, this, &ReferenceInfoFrame::libraryNewRecord);
    connect(m_addSubaccession, &QPushButton::clicked, this, &ReferenceInfoFrame::subaccessionAdd);
    connect(m_addAuthor, &QPushButton::clicked, this, &ReferenceInfoFrame::authorAdd);
}

void ReferenceInfoFrame::setStatusColumn(bool visible)
{
    m_standard->setStatusColumn(visible);
    m_library->setStatusColumn(visible);
}

void ReferenceInfoFrame::setLibrarySearchSource(CodeSource* source)
{
    m_library->setSearchSource(source);
}

void ReferenceInfoFrame::reset(std::vector<ReferenceType> types, std::vector<LibraryEntry> libraries)
{
    // m_info is reset with empty arguments and both edits are cleared. The first tab is selected,
    // so a reused frame starts on the standard page.
    m_info.reset({}, {});
    m_standard->fillTypes(std::move(types));
    m_subaccession->clear();
    m_author->clear();
    m_pages->setCurrentIndex(0);
    m_library->fillLibraries(std::move(libraries));
}

void ReferenceInfoFrame::readPieces()
{
    // Every piece method calls this first, so text changed since the last call is always seen.
    m_info.subaccession() = Latin1(m_subaccession->text());
    m_info.author() = Latin1(m_author->text());
}

std::optional<std::string> ReferenceInfoFrame::standardPiece()
{
    readPieces();
    // Page fields are read after the shared pieces, so the standard piece is built from the
    // current page together with the current subaccession and author text.
    m_standard->readFields();
    return m_info.standardPiece(m_prompter);
}

std::optional<std::string> ReferenceInfoFrame::libraryPiece()
{
    readPieces();
    m_library->readFields();
    return m_info.libraryPiece(m_prompter);
}

std::string ReferenceInfoFrame::subaccessionPiece()
{
    readPieces();
    return m_info.subaccessionPiece();
}

std::string ReferenceInfoFrame::authorPiece()
{
    readPieces();
    return m_info.authorPiece();
}

} // namespace caldera

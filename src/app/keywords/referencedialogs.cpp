/*
 * Implements the REFERENCE, REL-REF and MONIT-REF input dialogs on top of OwnComposerDialog.
 * REFERENCE delegates its whole body to a ReferenceFrame. The other two each combine a keyword
 * text frame, a ReferenceInfoFrame and a code or heading combo with an Add button. Signals from
 * the info frame carry the pieces it builds into the text frame through edit(), using RelRefLines
 * or MonitRefLines for new records and codes, and AddReferencePiece for subaccession and author
 * pieces. Each action fetches its dictionary source again by name from the shared
 * ReferenceDictionaries, which returns the one it cached.
 */
#include "keywords/referencedialogs.h"

#include "keywords/composerkit.h"
#include "keywords/referenceinfoframe.h"
#include "keywords/latin1text.h"
#include "keywords/owncomposertable.h"
#include "keywords/referencedictionaries.h"
#include "keywords/referencelines.h"
#include "keywords/referencefieldframe.h"
#include "keywords/referenceframe.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace caldera {

namespace {

// The three text frames keep the regime "Compress", its choice hidden.
void SetUpFrame(KeywordTextFrame& frame, std::string_view keyword)
{
    // The keyword's text becomes the frame's label.
    frame.setLabel(ViewText(keyword));
    frame.setUp(false);
}

// The same SetUpCodeList setup is given to the reference code combo in ReferenceFieldFrame.
QComboBox* CodeCombo(const char* name)
{
    auto* c = new QComboBox;
    c->setObjectName(QString::fromLatin1(name));
    SetUpCodeList(c);
    return c;
}

void FillCombo(QComboBox* c, const std::vector<std::string>& items)
{
    // Blocking signals keeps the refill from emitting editTextChanged and running the Add-button
    // enabling lambda; callers set the enabling themselves afterwards.
    const QSignalBlocker block(c);
    c->clear();
    c->addItems(FromLatin1Lines(items));
    // Clearing both the selection and the edit text means the combo starts blank rather than on
    // its first item.
    c->setCurrentIndex(-1);
    c->setEditText({});
}

// Keeps the items and blanks only the selection and the edit text, under the same signal block as
// FillCombo.
void ClearCombo(QComboBox* c)
{
    const QSignalBlocker block(c);
    c->setCurrentIndex(-1);
    c->setEditText({});
}

} // namespace

// ---- REFERENCE

ReferenceDialog::ReferenceDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("REFERENCE", prompter, parent), m_content(new ReferenceFrame(dictionaries, statusColumn, prompter))
{
    setObjectName(QStringLiteral("ReferenceDialog"));
    // frame() returns this same text frame, and Run loads the edited block into it.
    setTextFrame(m_content->frame());
    setContent(m_content);
}

// These accessors forward to the ReferenceFrame that is installed as the dialog's content.
KeywordTextFrame* ReferenceDialog::frame() const
{
    return m_content->frame();
}

ReferenceFieldFrame* ReferenceDialog::referenceFrame() const
{
    return m_content->referenceFrame();
}

QLineEdit* ReferenceDialog::doiEdit() const
{
    return m_content->doiEdit();
}

QPushButton* ReferenceDialog::addDoiButton() const
{
    return m_content->addDoiButton();
}

// ---- REL-REF

RelRefDialog::RelRefDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("REL-REF", prompter, parent), m_dictionaries(dictionaries), m_frame(new KeywordTextFrame),
      m_info(new ReferenceInfoFrame(prompter)), m_code(CodeCombo("RelCodeCmbBx")),
      m_add(new QPushButton(QStringLiteral("Add")))
{
    setObjectName(QStringLiteral("RelRefDialog"));
    SetUpFrame(*m_frame, "REL-REF");
    setTextFrame(m_frame);
    // With autoDefault off, pressing Enter in the combo does not click Add.
    m_add->setToolTip(QStringLiteral("Start new Rel-Ref record with Code field"));
    m_add->setAutoDefault(false);

    auto* codes = new QGroupBox(QStringLiteral("Code Field"));
    auto* row = new QHBoxLayout(codes);
    row->addWidget(m_code, 1);
    row->addWidget(m_add);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("RelRefFrame"));
    auto* layout = new QVBoxLayout(content);
    // Zero margins keep the content flush with the dialog's own layout.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_info);
    layout->addWidget(codes);
    setContent(content);

    // relations is nullptr when there is no open module or no RelRefTbl dataset; then no filter is
    // made and the combo stays empty.
    CodeSource* relations = dictionaries.source("RelRefTbl");
    // The filter is a member, so it lasts exactly as long as the dialog. It is set up before
    // records() is read below.
    if (relations)
        m_allRelations.emplace(*relations, false);
    FillCombo(m_code, relations ? RecordNames(relations->records()) : std::vector<std::string>{});
    // The combo starts with empty text and FillCombo blocked its signals, so Add starts disabled
    // explicitly.
    m_add->setEnabled(false);
    m_info->setStatusColumn(statusColumn);
    m_info->setSources(dictionaries.referenceSources());
    m_info->setLibrarySearchSource(dictionaries.source("LbrTbl"));
    // With no open module, types and libraries are empty lists.
    m_info->reset(dictionaries.types(), dictionaries.libraries());

    // Add follows the combo's text: it is enabled only while that text is non-empty.
    connect(m_code, &QComboBox::editTextChanged, this, [this](const QString& t) { m_add->setEnabled(!t.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &RelRefDialog::addCode);
    // Both "New Record" buttons start a record from the piece of their own sub-frame; that piece
    // is empty when the frame refused to build one.
    connect(m_info, &ReferenceInfoFrame::standardNewRecord, this, [this] { newRecord(m_info->standardPiece()); });
    connect(m_info, &ReferenceInfoFrame::libraryNewRecord, this, [this] { newRecord(m_info->libraryPiece()); });
    connect(m_info, &ReferenceInfoFrame::subaccessionAdd, this, [this] { addPiece(m_info->subaccessionPiece()); });
    connect(m_info, &ReferenceInfoFrame::authorAdd, this, [this] { addPiece(m_info->authorPiece()); });
}

void RelRefDialog::addCode()
{
    const std::string text = Latin1(m_code->currentText());
    // The dictionaries cache their sources, so this is the same RelRefTbl object the constructor
    // used.
    CodeSource* relations = m_dictionaries.source("RelRefTbl");
    // The lambda's bool decides the outcome: only when addCode accepts the code is the combo
    // cleared, so a refused code stays in the combo to be corrected.
    if (m_frame->edit([&](KeywordText& t) { return RelRefLines(t, relations).addCode(text, m_prompter); })) {
        ClearCombo(m_code);
        // ClearCombo blocks editTextChanged, so Add has to be disabled here by hand.
        m_add->setEnabled(false);
    }
}

void RelRefDialog::newRecord(const std::optional<std::string>& piece)
{
    const std::string text = Latin1(m_code->currentText());
    CodeSource* relations = m_dictionaries.source("RelRefTbl");
    // The current code text goes along with the piece, and unlike addCode the combo is not cleared
    // afterwards.
    m_frame->edit([&](KeywordText& t) { return RelRefLines(t, relations).newRecord(piece, text, m_prompter); });
}

void RelRefDialog::addPiece(const std::string& piece)
{
    // The piece is always appended, and the lambda reports success without any check.
    m_frame->edit([&](KeywordText& t) {
        AddReferencePiece(t, piece);
        return true;
    });
}

// ---- MONIT-REF

MonitorReferenceDialog::MonitorReferenceDialog(ReferenceDictionaries& dictionaries, bool statusColumn, Prompter& prompter, QWidget* parent)
    : OwnComposerDialog("MONIT-REF", prompter, parent), m_dictionaries(dictionaries), m_frame(new KeywordTextFrame),
      m_info(new ReferenceInfoFrame(prompter)), m_heading(CodeCombo("HeadingCmbBx")),
      m_add(new QPushButton(QStringLiteral("Add")))
{
    setObjectName(QStringLiteral("MonitorReferenceDialog"));
    SetUpFrame(*m_frame, "MONIT-REF");
    setTextFrame(m_frame);
    m_add->setToolTip(QStringLiteral("Add Heading data to a new line"));
    m_add->setAutoDefault(false);

    auto* headings = new QGroupBox(QStringLiteral("Heading Field"));
    auto* row = new QHBoxLayout(headings);
    row->addWidget(m_heading, 1);
    row->addWidget(m_add);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("MonitorReferenceFrame"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // The order differs from REL-REF: the info frame and the heading row come first, and the text
    // frame goes last with the stretch.
    layout->addWidget(m_info);
    layout->addWidget(headings);
    layout->addWidget(m_frame, 1);
    setContent(content);

    // The heading filter is built before monitorHeadings reads HdTbl, which that method needs to
    // happen with the heading filter off.
    if (CodeSource* all = dictionaries.source("HdTbl"))
        m_allHeadings.emplace(*all, false);
    FillCombo(m_heading, dictionaries.monitorHeadings());
    m_add->setEnabled(false);
    m_info->setStatusColumn(statusColumn);
    m_info->setSources(dictionaries.referenceSources());
    m_info->setLibrarySearchSource(dictionaries.source("LbrTbl"));
    // The hint is set before reset, which fills the standard frame's types and codes.
    m_info->standardFrame()->setNewRecordHint(QStringLiteral("Create Monit-Ref record on input data"));
    m_info->reset(dictionaries.types(), dictionaries.libraries());

    connect(m_heading, &QComboBox::editTextChanged, this,
            [this](const QString& t) { m_add->setEnabled(!t.isEmpty()); });
    connect(m_add, &QPushButton::clicked, this, &MonitorReferenceDialog::addHeading);
    connect(m_info, &ReferenceInfoFrame::standardNewRecord, this, [this] { newRecord(m_info->standardPiece()); });
    connect(m_info, &ReferenceInfoFrame::libraryNewRecord, this, [this] { newRecord(m_info->libraryPiece()); });
    // The subaccession and author pieces are appended directly, without the checks that records
    // and headings get.
    connect(m_info, &ReferenceInfoFrame::subaccessionAdd, this, [this] {
        const std::string piece = m_info->subaccessionPiece();
        m_frame->edit([&](KeywordText& t) {
            AddReferencePiece(t, piece);
            return true;
        });
    });
    connect(m_info, &ReferenceInfoFrame::authorAdd, this, [this] {
        const std::string piece = m_info->authorPiece();
        m_frame->edit([&](KeywordText& t) {
            AddReferencePiece(t, piece);
            return true;
        });
    });
}

void MonitorReferenceDialog::addHeading()
{
    const std::string text = Latin1(m_heading->currentText());
    CodeSource* headings = m_dictionaries.source("HdTbl");
    // Same flow as RelRefDialog::addCode: the combo is cleared and Add disabled only when the
    // heading is accepted.
    if (m_frame->edit([&](KeywordText& t) { return MonitRefLines(t, headings).addHeading(text, m_prompter); })) {
        ClearCombo(m_heading);
        m_add->setEnabled(false);
    }
}

void MonitorReferenceDialog::newRecord(const std::optional<std::string>& piece)
{
    const std::string text = Latin1(m_heading->currentText());
    CodeSource* headings = m_dictionaries.source("HdTbl");
    // MonitRefLines::newRecord gets no prompter, unlike the REL-REF version.
    m_frame->edit([&](KeywordText& t) { return MonitRefLines(t, headings).newRecord(piece, text); });
}

} // namespace caldera

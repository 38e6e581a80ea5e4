/*
 * Builds the single-reaction editor. Each kBoxes row gets an editable subfield combo, a Search
 * button (except SF9) and an Add button; below them sits a pointer row, and beside them a
 * KeywordTextFrame holding the REACTION text. Add inserts one subfield's code, with its
 * punctuation, at the cursor. New Record appends a whole "(...)" reaction built from every box,
 * prefixed by the pointer when it is checked. Quantity and SF5-SF8 exclude each other: filling one
 * side clears the other, and m_clearing stops the cleared boxes from echoing back. After each use,
 * the pointer value advances through NextPointer.
 */
#include "reaction/reactioncomposerframe.h"

#include "keywords/latin1text.h"
#include "keywords/keywordtextframe.h"
#include "reaction/subfieldboxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

using S = Subfield;

// Holds a subfield, its row label and the combo's object name. The object names of the Search and
// Add buttons are derived from that name.
struct BoxInfo {
    Subfield s;
    const char* label;
    const char* name;
};

// The array order is the display order only. m_boxes, m_search and m_add are indexed by
// SubfieldIndex, not by row.
const BoxInfo kBoxes[] = {
    {S::SF1, "Target nucleus", "SF1CmbBx"},    {S::SF2, "Incident Particle", "SF2CmbBx"},
    {S::SF3, "Process", "SF3CmbBx"},           {S::SF4, "Product", "SF4CmbBx"},
    {S::SF5, "Branch", "SF5CmbBx"},            {S::SF6, "Parameters", "SF6CmbBx"},
    {S::SF7, "Particle Considered", "SF7CmbBx"}, {S::SF8, "Modifiers", "SF8CmbBx"},
    {S::SF9, "Data Code", "SF9CmbBx"},         {S::Quantity, "Quantity Code", "SF58CmbBx"},
};

} // namespace

ReactionComposerFrame::ReactionComposerFrame(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : QWidget(parent), m_services(services), m_models(new SubfieldModels(lists, this)), m_frame(new KeywordTextFrame),
      m_pointer(new QCheckBox(tr("Pointer:"))), m_pointerValue(new QLineEdit(QStringLiteral("1"))),
      m_pointerAdd(new QPushButton(tr("Add"))), m_newRecord(new QPushButton(tr("New Record")))
{
    auto* layout = new QHBoxLayout(this);
    auto* fieldsBox = new QGroupBox(tr("Reaction"));
    auto* grid = new QGridLayout(fieldsBox);
    int row = 0;
    // For example, "SF2CmbBx" gives the buttons "SF2SrchBtn" and "SF2AddBtn".
    for (const BoxInfo& b : kBoxes) {
        const int i = SubfieldIndex(b.s);
        grid->addWidget(new QLabel(QString::fromLatin1(b.label)), row, 0);
        m_boxes[static_cast<size_t>(i)] = MakeSubfieldBox(m_models->model(b.s), QString::fromLatin1(b.name), this);
        grid->addWidget(m_boxes[static_cast<size_t>(i)], row, 1);
        // SF9 gets no Search button, so its m_search entry is never set here.
        if (b.s != S::SF9) {
            auto* search = new QToolButton;
            search->setText(QStringLiteral("..."));
            search->setToolTip(tr("Search"));
            search->setObjectName(QString::fromLatin1(b.name).replace(QStringLiteral("CmbBx"), QStringLiteral("SrchBtn")));
            connect(search, &QToolButton::clicked, this, [this, s = b.s] { this->search(s); });
            m_search[static_cast<size_t>(i)] = search;
            grid->addWidget(search, row, 2);
        }
        auto* add = new QPushButton(tr("Add"));
        add->setObjectName(QString::fromLatin1(b.name).replace(QStringLiteral("CmbBx"), QStringLiteral("AddBtn")));
        connect(add, &QPushButton::clicked, this, [this, s = b.s] { this->add(s); });
        m_add[static_cast<size_t>(i)] = add;
        grid->addWidget(add, row, 3);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    // Only these four clear Quantity. SF1-SF4 and SF9 can be filled together with it.
    for (Subfield s : {S::SF5, S::SF6, S::SF7, S::SF8})
        connect(box(s), &QComboBox::currentTextChanged, this, &ReactionComposerFrame::singleChanged);
    connect(box(S::Quantity), &QComboBox::currentTextChanged, this, &ReactionComposerFrame::quantityChanged);

    auto* pointerRow = new QHBoxLayout;
    m_pointer->setObjectName(QStringLiteral("PointerChBx"));
    m_pointerValue->setObjectName(QStringLiteral("PointerEdt"));
    m_pointerValue->setMaxLength(1); // a pointer is one character
    m_pointerValue->setFixedWidth(36);
    auto* up = new QToolButton;
    up->setArrowType(Qt::UpArrow);
    auto* down = new QToolButton;
    down->setArrowType(Qt::DownArrow);
    connect(up, &QToolButton::clicked, this,
            [this] { m_pointerValue->setText(FromLatin1(NextPointer(Latin1(m_pointerValue->text())))); });
    // Down steps back only a single digit from 2 to 9, e.g. "5" becomes "4". "1", letters and
    // empty text are left as they are.
    connect(down, &QToolButton::clicked, this, [this] {
        const QString v = m_pointerValue->text();
        if (v.size() == 1 && v[0] > QLatin1Char('1') && v[0] <= QLatin1Char('9'))
            m_pointerValue->setText(QString(QChar(v[0].unicode() - 1)));
    });
    m_pointerAdd->setObjectName(QStringLiteral("PointerAddBtn"));
    pointerRow->addWidget(m_pointer);
    pointerRow->addWidget(m_pointerValue);
    pointerRow->addWidget(up);
    pointerRow->addWidget(down);
    pointerRow->addWidget(m_pointerAdd);
    pointerRow->addStretch(1);
    m_newRecord->setObjectName(QStringLiteral("NewRctBtn"));
    pointerRow->addWidget(m_newRecord);
    // The pointer row spans all four columns, under the last subfield.
    grid->addLayout(pointerRow, row, 0, 1, 4);
    connect(m_pointer, &QCheckBox::toggled, this, &ReactionComposerFrame::updatePointerButtons);
    connect(m_pointerValue, &QLineEdit::textChanged, this, &ReactionComposerFrame::updatePointerButtons);
    connect(m_pointerAdd, &QPushButton::clicked, this, &ReactionComposerFrame::addPointer);
    connect(m_newRecord, &QPushButton::clicked, this, &ReactionComposerFrame::NewRctBtn);

    layout->addWidget(fieldsBox, 3);
    m_frame->setLabel(QStringLiteral("REACTION"));
    m_frame->setUp(true);
    layout->addWidget(m_frame, 2);
    // The check box starts unchecked, so the pointer's Add starts disabled.
    updatePointerButtons();
}

// Index i is paired with Subfield i + 1, and each code is read through BoxCode from the box at
// that index.
ReactionFields ReactionComposerFrame::fields() const
{
    ReactionFields f;
    for (int i = 0; i < kSubfieldCount; ++i)
        f.codes[static_cast<size_t>(i)] = BoxCode(m_boxes[static_cast<size_t>(i)], static_cast<Subfield>(i + 1), m_services);
    return f;
}

QString ReactionComposerFrame::BuildReactionString() const
{
    return FromLatin1(caldera::BuildReactionString(fields()));
}

bool ReactionComposerFrame::pointerOn() const
{
    return m_pointer->isChecked();
}

void ReactionComposerFrame::setPointerOn(bool on)
{
    m_pointer->setChecked(on);
}

std::vector<std::string> ReactionComposerFrame::lines() const
{
    return m_frame->lines();
}

void ReactionComposerFrame::setLines(const std::vector<std::string>& lines)
{
    m_frame->setLines(lines);
}

// With the pointer checked, pointer "1" and a built reaction X, the line is "1(X)" and the value
// moves on by NextPointer. Unchecked, the line is "(X)" and the value stays.
void ReactionComposerFrame::NewRctBtn()
{
    std::string pointer;
    if (m_pointer->isChecked()) {
        pointer = Latin1(m_pointerValue->text());
        m_pointerValue->setText(FromLatin1(NextPointer(pointer)));
    }
    m_frame->addLine(pointer + "(" + caldera::BuildReactionString(fields()) + ")");
    // A new record cannot be undone in the text.
    m_frame->editor()->document()->clearUndoRedoStacks();
}

// Cancel yields no text and leaves the box unchanged. Setting the text fires currentTextChanged,
// so the Quantity/SF5-SF8 clearing applies to search results too.
void ReactionComposerFrame::search(Subfield s)
{
    if (const auto text = SearchSubfield(s, SearchStyle::Single, m_services, this))
        box(s)->setCurrentText(*text);
}

// The code is wrapped with the punctuation for the single-reaction form and inserted at the
// cursor, not on a new line.
void ReactionComposerFrame::add(Subfield s)
{
    const std::string code = BoxCode(box(s), s, m_services);
    m_frame->insertAtCursor(AddPunctuation(ReactionForm::Single, s, code));
}

// The cursor moves to the end so later Adds land after the new pointer line.
void ReactionComposerFrame::addPointer()
{
    const std::string p = Latin1(m_pointerValue->text());
    m_frame->addLine(p);
    m_frame->editor()->moveCursor(QTextCursor::End);
    m_pointerValue->setText(FromLatin1(NextPointer(p)));
}

// A blank Quantity clears nothing, so emptying the box keeps SF5-SF8. m_clearing makes
// singleChanged ignore the four clears.
void ReactionComposerFrame::quantityChanged()
{
    if (m_clearing || box(S::Quantity)->currentText().trimmed().isEmpty())
        return;
    m_clearing = true;
    for (Subfield s : {S::SF5, S::SF6, S::SF7, S::SF8})
        box(s)->setCurrentText(QString());
    m_clearing = false;
}

// Example: Quantity holds a code and SF5 gets text; this clears Quantity, and quantityChanged
// returns at once because m_clearing is set.
void ReactionComposerFrame::singleChanged()
{
    if (m_clearing)
        return;
    bool any = false;
    for (Subfield s : {S::SF5, S::SF6, S::SF7, S::SF8})
        any = any || !box(s)->currentText().trimmed().isEmpty();
    if (!any)
        return;
    m_clearing = true;
    box(S::Quantity)->setCurrentText(QString());
    m_clearing = false;
}

// Add is enabled only while the box is checked and a pointer value is present.
void ReactionComposerFrame::updatePointerButtons()
{
    m_pointerAdd->setEnabled(m_pointer->isChecked() && !m_pointerValue->text().isEmpty());
}

} // namespace caldera

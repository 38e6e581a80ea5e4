/*
 * Builds a panel with one row per subfield from kPanelBoxes. Each row has an editable box over a
 * shared list model, a search button (except SF9) and an Add button. Below the rows are a pointer
 * group and a New Record button. All output goes to a KeywordTextFrame supplied through setFrame.
 * Without a frame, Add, the pointer's Add and New Record do nothing. updateState recomputes the
 * enabled state after any box, checkbox or value change, and m_updating stops the re-entry that
 * its own setCurrentText calls would trigger. WizardReactionPage places a frame beside a panel and
 * connects the two.
 */
#include "reaction/reactionpickerframe.h"

#include "keywords/latin1text.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactionlists.h"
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

// One panel row: the subfield, the label shown, and the object name of its box. The Add button's
// name is derived from that object name.
struct PanelBox {
    Subfield s;
    const char* label;
    const char* name;
};

// The order of this table is the display order only. Storage slots come from SubfieldIndex, so
// rows can be listed in any order here.
const PanelBox kPanelBoxes[] = {
    {S::SF1, "Target", "SF1CmbBx"},          {S::SF2, "Incident Particle", "SF2CmbBx"},
    {S::SF3, "Process", "SF3CmbBx"},         {S::SF4, "Reaction Product", "SF4CmbBx"},
    {S::SF5, "Branch", "SF5CmbBx"},          {S::SF6, "Parameter", "SF6CmbBx"},
    {S::SF7, "Particle Considered", "SF7CmbBx"}, {S::SF8, "Modifier", "SF8CmbBx"},
    {S::Quantity, "Quantity", "SF58CmbBx"},  {S::SF9, "Data Type", "SF9CmbBx"},
};

} // namespace

ReactionPickerFrame::ReactionPickerFrame(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : QWidget(parent), m_services(services), m_models(new SubfieldModels(lists, this)),
      m_pointerGroup(new QGroupBox(tr("Pointer"))), m_use(new QCheckBox(tr("Use"))), m_value(new QLineEdit),
      m_pointerAdd(new QPushButton(tr("Add"))), m_newRecord(new QPushButton(tr("New Record")))
{
    auto* layout = new QVBoxLayout(this);
    auto* reactionBox = new QGroupBox(tr("Reaction"));
    auto* grid = new QGridLayout(reactionBox);
    int row = 0;
    for (const PanelBox& b : kPanelBoxes) {
        const auto i = static_cast<size_t>(SubfieldIndex(b.s));
        auto* rowWidget = new QWidget;
        auto* rl = new QHBoxLayout(rowWidget);
        rl->setContentsMargins(0, 0, 0, 0);
        auto* label = new QLabel(QString::fromLatin1(b.label));
        label->setMinimumWidth(110);
        rl->addWidget(label);
        m_boxes[i] = MakeSubfieldBox(m_models->model(b.s), QString::fromLatin1(b.name), this);
        rl->addWidget(m_boxes[i], 1);
        // SF9 gets no search button, so its m_search slot stays at the null it was
        // value-initialized with.
        if (b.s != S::SF9) {
            auto* search = new QToolButton;
            search->setText(QStringLiteral("..."));
            search->setToolTip(tr("Search"));
            connect(search, &QToolButton::clicked, this, [this, s = b.s] { this->search(s); });
            m_search[i] = search;
            rl->addWidget(search);
        }
        auto* add = new QPushButton(tr("Add"));
        // For example, "SF58CmbBx" becomes "SF58AddBtn".
        add->setObjectName(QString::fromLatin1(b.name).replace(QStringLiteral("CmbBx"), QStringLiteral("AddBtn")));
        connect(add, &QPushButton::clicked, this, [this, s = b.s] { this->add(s); });
        m_add[i] = add;
        rl->addWidget(add);
        m_rows[i] = rowWidget;
        grid->addWidget(rowWidget, row++, 0);
        connect(m_boxes[i], &QComboBox::currentTextChanged, this, &ReactionPickerFrame::updateState);
    }
    layout->addWidget(reactionBox);

    auto* pl = new QHBoxLayout(m_pointerGroup);
    m_use->setObjectName(QStringLiteral("UseChBx"));
    m_value->setObjectName(QStringLiteral("ValueEdt"));
    // The pointer value is a single character wide.
    m_value->setMaxLength(1);
    m_value->setFixedWidth(36);
    pl->addWidget(m_use);
    pl->addWidget(new QLabel(tr("Value:")));
    pl->addWidget(m_value);
    pl->addWidget(m_pointerAdd);
    pl->addStretch(1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_pointerGroup, 1);
    m_newRecord->setObjectName(QStringLiteral("NewRctBtn"));
    bottom->addWidget(m_newRecord);
    layout->addLayout(bottom);
    layout->addStretch(1);
    connect(m_use, &QCheckBox::toggled, this, &ReactionPickerFrame::updateState);
    connect(m_value, &QLineEdit::textChanged, this, &ReactionPickerFrame::updateState);
    // Appends the current pointer value as its own line and moves the caret to the end. It then
    // replaces the value with NextPointer of what was just written, so repeated clicks write
    // successive pointers.
    connect(m_pointerAdd, &QPushButton::clicked, this, [this] {
        if (!m_frame)
            return;
        const std::string p = Latin1(m_value->text());
        m_frame->addLine(p);
        m_frame->editor()->moveCursor(QTextCursor::End);
        m_value->setText(FromLatin1(NextPointer(p)));
    });
    connect(m_newRecord, &QPushButton::clicked, this, &ReactionPickerFrame::NewRctBtn);
    // Runs once so that the Add and New Record buttons start disabled while the boxes are empty.
    updateState();
}

void ReactionPickerFrame::setPointerGroupVisible(bool on)
{
    m_pointerGroup->setVisible(on);
}

void ReactionPickerFrame::setReactionGroupVisible(bool on)
{
    // Only the New Record button is toggled; the subfield rows stay visible.
    m_newRecord->setVisible(on);
}

void ReactionPickerFrame::setSf9GroupVisible(bool on)
{
    // Hiding SF9 also empties it, so a hidden box adds no code to fields().
    m_rows[static_cast<size_t>(SubfieldIndex(S::SF9))]->setVisible(on);
    if (!on)
        box(S::SF9)->setCurrentText(QString());
}

void ReactionPickerFrame::setInsertAtCursor(bool on)
{
    m_insertAtCursor = on;
    // add() checks m_insertAtCursor as well, so hidden buttons would do nothing even if clicked.
    for (QPushButton* b : m_add)
        b->setVisible(on);
}

ReactionFields ReactionPickerFrame::fields() const
{
    // Each slot i is read as Subfield i + 1, the same index-to-subfield mapping that
    // SubfieldModels uses.
    ReactionFields f;
    for (int i = 0; i < kSubfieldCount; ++i)
        f.codes[static_cast<size_t>(i)] =
            BoxCode(m_boxes[static_cast<size_t>(i)], static_cast<Subfield>(i + 1), m_services);
    return f;
}

QString ReactionPickerFrame::BuildReactionString() const
{
    return FromLatin1(BuildPanelString(fields()));
}

bool ReactionPickerFrame::pointerOn() const
{
    return m_use->isChecked();
}

void ReactionPickerFrame::setPointerOn(bool on)
{
    m_use->setChecked(on);
}

void ReactionPickerFrame::NewRctBtn()
{
    if (!m_frame)
        return;
    // With Use checked and value P, the line is P followed by the panel string in parentheses.
    // Unchecked, it is only the parenthesized string.
    const std::string pointer = m_use->isChecked() ? Latin1(m_value->text()) : std::string();
    m_frame->addLine(pointer + "(" + BuildPanelString(fields()) + ")");
    // A new record cannot be undone in the text.
    m_frame->editor()->document()->clearUndoRedoStacks();
    // Empties the boxes once the record has been written, ready for the next one.
    clearBoxes();
}

void ReactionPickerFrame::search(Subfield s)
{
    // A cancelled search leaves the box unchanged.
    if (const auto text = SearchSubfield(s, SearchStyle::Panel, m_services, this))
        box(s)->setCurrentText(*text);
}

void ReactionPickerFrame::add(Subfield s)
{
    // Needs both a target frame and insert mode.
    if (!m_frame || !m_insertAtCursor)
        return;
    // The box's code is punctuated for the panel form and inserted at the caret, then the box is
    // emptied.
    m_frame->insertAtCursor(AddPunctuation(ReactionForm::Panel, s, BoxCode(box(s), s, m_services)));
    box(s)->setCurrentText(QString());
}

void ReactionPickerFrame::clearBoxes()
{
    // While the flag is set, each box's text change skips updateState; a single update then runs
    // at the end.
    m_updating = true;
    for (QComboBox* b : m_boxes)
        b->setCurrentText(QString());
    m_updating = false;
    updateState();
}

void ReactionPickerFrame::updateState()
{
    // Clearing SF4 below emits currentTextChanged, which would re-enter this method without the
    // guard.
    if (m_updating)
        return;
    m_updating = true;
    const ReactionFields f = fields();
    // The product goes only for processes that have none.
    const bool product = PanelProductRule(f[S::SF2], f[S::SF3]) != ProductRule::Disabled;
    // When the rule is Disabled, SF4 is emptied before it is disabled, so no stale product remains
    // in fields().
    if (!product)
        box(S::SF4)->setCurrentText(QString());
    box(S::SF4)->setEnabled(product);
    searchButton(S::SF4)->setEnabled(product);
    for (int i = 0; i < kSubfieldCount; ++i)
        m_add[static_cast<size_t>(i)]->setEnabled(!m_boxes[static_cast<size_t>(i)]->currentText().trimmed().isEmpty());
    // Reads fields() again, because SF4 may have been cleared above.
    m_newRecord->setEnabled(PanelNewRecordEnabled(fields()));
    // The pointer's Add needs Use checked and a non-empty value.
    m_pointerAdd->setEnabled(m_use->isChecked() && !m_value->text().isEmpty());
    m_updating = false;
}

// The frame and panel are created without a parent; adding them to the layout reparents them to
// this page.
WizardReactionPage::WizardReactionPage(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : QWidget(parent), m_frame(new KeywordTextFrame), m_panel(new ReactionPickerFrame(services, lists))
{
    auto* layout = new QHBoxLayout(this);
    m_frame->setLabel(QStringLiteral("REACTION"));
    m_frame->setUp(true);
    // Gives the panel its output frame. Until this call, the panel's writes do nothing.
    m_panel->setFrame(m_frame);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_panel, 1);
}

} // namespace caldera

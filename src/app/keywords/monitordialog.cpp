/*
 * Builds the MONITOR composer: the keyword text frame on the left and, on the right, option check
 * boxes, a pointer row, a heading row, an embedded reaction picker writing into the same text
 * frame, and a New Record button. Every check box and edit change reruns updateState, which shows,
 * hides or enables the groups that apply. Heading Add validates the heading and appends it, and
 * New Record gathers every field into MonitorFields for NewMonitorRecord inside one edit. The
 * dialog ties Only Free Text to whether an open parenthesis is closed in the result.
 */
#include "keywords/monitordialog.h"

#include "dict/dictionarydata.h"
#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/monitorinput.h"
#include "keywords/pieceinsert.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactionpickerframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

MonitorFrame::MonitorFrame(const ReactionServices& s, const ReactionLists& lists, bool pointerMode, QWidget* parent)
    : PieceComposerFrame(s, QStringLiteral("MONITOR"), parent)
{
    setObjectName(QStringLiteral("MonitorFrame"));
    DictionaryData* dict = s.dict;
    // dict is captured as a pointer by value. With no dictionary every heading counts as unknown,
    // so the lambda never dereferences null.
    m_known = [dict](std::string_view code) { return dict && dict->HasCode(24, code); };
    auto* layout = new QHBoxLayout(this);
    // Stretch 1 on both sides gives the text frame and the side panel equal width.
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);

    usePointer = new QCheckBox(tr("Use Pointer"));
    usePointer->setObjectName(QStringLiteral("UsePointerChBx"));
    useHeading = new QCheckBox(tr("Use Heading Field"));
    useHeading->setObjectName(QStringLiteral("UseHeadingChBx"));
    onlyFreeText = new QCheckBox(tr("Only Free Text"));
    onlyFreeText->setObjectName(QStringLiteral("OnlyFreeTextChBx"));
    side->addWidget(RowGroup(tr("Options"), {usePointer, useHeading, onlyFreeText}));

    pointerValue = new QLineEdit(QStringLiteral("1"));
    pointerValue->setObjectName(QStringLiteral("PointerValueEdt"));
    pointerValue->setMaximumWidth(60);
    pointerAdd = MakeButton(tr("Add"), tr("Add pointer value to new line"), QStringLiteral("PointerAddBtn"));
    pointerGroup = RowGroup(tr("Pointer"), {new QLabel(tr("Value:")), pointerValue, pointerAdd});
    side->addWidget(pointerGroup);

    // With no dictionary the heading list starts empty but stays editable, so a code can still be
    // typed.
    heading = MakeCodeBox(s.dict ? MonitorHeadings(*s.dict, false) : CodeList{}, QStringLiteral("HeadingCmbBx"));
    headingAdd = MakeButton(tr("Add"), tr("Add Heading at cursor position"), QStringLiteral("HeadingAddBtn"));
    headingGroup = RowGroup(tr("Heading Field"), {heading, headingAdd});
    side->addWidget(headingGroup);

    reactionGroup = new QGroupBox(tr("Reaction Field"));
    auto* rl = new QVBoxLayout(reactionGroup);
    reaction = new ReactionPickerFrame(s, lists);
    // The picker edits this frame's text frame, not one of its own. Its own pointer and reaction
    // groups are hidden, because this frame supplies the pointer row and wraps the picker in
    // reactionGroup.
    reaction->setFrame(m_frame);
    reaction->setPointerGroupVisible(false);
    reaction->setReactionGroupVisible(false);
    rl->addWidget(reaction);
    side->addWidget(reactionGroup, 1);

    newRecord = MakeButton(tr("New Record"), tr("Create Monitor record on input data"), QStringLiteral("NewRecordBtn"));
    monitorCodeGroup = RowGroup(tr("Monitor Code"), {newRecord});
    side->addWidget(monitorCodeGroup);

    // The toggled handler is connected only below, so setChecked here does not reach it and
    // m_pointerMode must be set by hand.
    m_pointerMode = pointerMode;
    usePointer->setChecked(pointerMode);

    connect(usePointer, &QCheckBox::toggled, this, [this](bool on) {
        m_pointerMode = on;
        updateState();
    });
    connect(useHeading, &QCheckBox::toggled, this, &MonitorFrame::updateState);
    // Turning free text on unchecks both other options. Each uncheck that changes state fires its
    // own updateState, and then this handler runs it once more.
    connect(onlyFreeText, &QCheckBox::toggled, this, [this](bool on) {
        if (on) {
            usePointer->setChecked(false);
            useHeading->setChecked(false);
        }
        updateState();
    });
    connect(heading, &QComboBox::currentTextChanged, this, &MonitorFrame::updateState);
    connect(pointerValue, &QLineEdit::textChanged, this, &MonitorFrame::updateState);
    // Adds a pointer line, steps the value on and sets pointer mode on through the base helper.
    connect(pointerAdd, &QPushButton::clicked, this, [this] { addPointerLine(pointerValue); });
    connect(headingAdd, &QPushButton::clicked, this, [this] {
        // An empty result means the heading was refused; the text and the list are then left as
        // they are.
        const auto code = ValidateHeading(BoxText(heading), m_known, prompter());
        if (!code)
            return;
        edit([&](KeywordText& t) {
            // The code is wrapped as "((" + code + ")", so code ABC gives ((ABC).
            AddLastLine(t, "((" + *code + ")");
            return true;
        });
        heading->setEditText(QString());
    });
    connect(newRecord, &QPushButton::clicked, this, &MonitorFrame::NewRecord);
    updateState();
}

void MonitorFrame::NewRecord()
{
    // The reaction counts as complete only when SF1, SF2 and SF3 are all non-empty. For example, a
    // blank SF3 makes reactionComplete false.
    const ReactionFields r = reaction->fields();
    MonitorFields f;
    f.usePointer = usePointer->isChecked();
    f.pointer = Latin1(pointerValue->text().trimmed());
    f.useHeading = useHeading->isChecked();
    f.heading = BoxText(heading);
    f.reactionComplete = !r[Subfield::SF1].empty() && !r[Subfield::SF2].empty() && !r[Subfield::SF3].empty();
    f.reaction = Latin1(reaction->BuildReactionString());
    // NewMonitorRecord receives a copy of the pointer mode. The member takes the new value only
    // when edit reports success, so a refused record leaves the mode unchanged.
    bool pointerMode = m_pointerMode;
    if (!edit([&](KeywordText& t) { return NewMonitorRecord(t, f, m_known, prompter(), pointerMode); }))
        return;
    m_pointerMode = pointerMode;
    // f.pointer is written back to the edit, so the edit shows whatever value NewMonitorRecord
    // left in it.
    pointerValue->setText(FromLatin1(f.pointer));
    // The heading list is cleared only when a heading was used and was non-blank.
    if (f.useHeading && !f.heading.empty())
        heading->setEditText(QString());
    // Subfields run from 1 to kSubfieldCount, so the loop starts at 1 and clears every reaction
    // box.
    for (int i = 1; i <= kSubfieldCount; ++i)
        reaction->box(static_cast<Subfield>(i))->setCurrentText(QString());
}

void MonitorFrame::updateState()
{
    // In free-text mode both options are disabled, and the reaction and monitor-code groups are
    // hidden. The pointer and heading groups follow their own check boxes, which the free-text
    // handler has already unchecked. Each Add button needs non-blank input.
    const bool free = onlyFreeText->isChecked();
    usePointer->setEnabled(!free);
    useHeading->setEnabled(!free);
    pointerGroup->setVisible(usePointer->isChecked());
    headingGroup->setVisible(useHeading->isChecked());
    reactionGroup->setVisible(!free);
    monitorCodeGroup->setVisible(!free);
    pointerAdd->setEnabled(!pointerValue->text().trimmed().isEmpty());
    headingAdd->setEnabled(!heading->currentText().trimmed().isEmpty());
}

MonitorDialog::MonitorDialog(const ReactionServices& services, const ReactionLists& lists, bool pointerMode, QWidget* parent)
    : PieceComposerDialog(new MonitorFrame(services, lists, pointerMode), *services.prompter, parent, "MONITOR")
{
    setObjectName(QStringLiteral("MonitorDialog"));
    setWindowTitle(tr("Standard Reference Data (Monitor)"));
    panel()->setHelpTopics(QStringLiteral("Monitor"), QStringLiteral("Monitor1"));
    // Free text on calls setCloseOpen(false), so an open parenthesis stays open. Turning it off
    // forces closing on, whatever the keyword rules gave at construction.
    connect(monitor()->onlyFreeText, &QCheckBox::toggled, this, [this](bool on) { setCloseOpen(!on); });
}

} // namespace caldera

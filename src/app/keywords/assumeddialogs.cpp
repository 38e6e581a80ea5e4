/*
 * Builds the ASSUMED and MISC-COL composers. Each frame fills a heading combo box from the
 * dictionary's named headings, or from an empty list without a dictionary. It writes to the
 * keyword text only through edit and clears its inputs only when that edit reports success. The
 * ASSUMED frame adds a reaction picker cut down to its subfields, whose SF1 Add inserts an assumed
 * target and whose New Record joins heading and reaction into one record. Each dialog wraps its
 * frame and sets the caption and the program and EXFOR help topics.
 */
#include "keywords/assumeddialogs.h"

#include "keywords/headinglistinput.h"
#include "keywords/keywordtext.h"
#include "keywords/latin1text.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactionpickerframe.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

AssumedFrame::AssumedFrame(const ReactionServices& s, const ReactionLists& lists, QWidget* parent)
    : PieceComposerFrame(s, QStringLiteral("ASSUMED"), parent), m_headings(s.dict ? NamedHeadings(*s.dict, "ASSUM") : CodeList{})
{
    setObjectName(QStringLiteral("AssumedFrame"));
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    layout->addLayout(left, 1);
    heading = MakeCodeBox(m_headings, QStringLiteral("HeadingCmbBx"), true);
    headingAdd = MakeButton(tr("Add"), tr("Add Err-Analys code to cursor position"), QStringLiteral("HeadingAddBtn"));
    left->addWidget(RowGroup(tr("Heading Field"), {heading, headingAdd}));
    left->addWidget(m_frame, 1);

    // The panel writes nothing itself: its target "Add" and "New Record" are
    // this composer's.
    auto* group = new QGroupBox;
    auto* gl = new QVBoxLayout(group);
    reaction = new ReactionPickerFrame(s, lists);
    // Hides the pointer, SF9 and reaction groups; of the per-subfield Add buttons only SF1's is
    // made visible and connected below.
    reaction->setPointerGroupVisible(false);
    reaction->setSf9GroupVisible(false);
    reaction->setReactionGroupVisible(false);
    reaction->setInsertAtCursor(false);
    reaction->addButton(Subfield::SF1)->setVisible(true);
    gl->addWidget(reaction);
    newRecord = MakeButton(tr("New Record"), tr("Create Reaction record on input data"), QStringLiteral("NewRecordBtn"));
    gl->addWidget(newRecord, 0, Qt::AlignRight);
    layout->addWidget(group, 1);

    // Add is enabled only for non-blank heading text; the updateState call at the end sets the
    // starting state.
    connect(heading, &QComboBox::currentTextChanged, this, &AssumedFrame::updateState);
    connect(headingAdd, &QPushButton::clicked, this, [this] {
        // The box is cleared only when AddAssumedHeading returns true, so a rejected heading stays
        // in place for correction.
        if (edit([this](KeywordText& t) { return AddAssumedHeading(t, m_headings, BoxText(heading), prompter()); }))
            heading->setEditText(QString());
    });
    connect(reaction->addButton(Subfield::SF1), &QPushButton::clicked, this, [this] {
        const std::string target = reaction->fields()[Subfield::SF1];
        // An empty SF1 writes nothing and leaves the box as it is.
        if (target.empty())
            return;
        // The lambda always reports success, and the SF1 box is cleared whatever edit returns.
        edit([&](KeywordText& t) {
            AddAssumedTarget(t, target);
            return true;
        });
        reaction->box(Subfield::SF1)->setCurrentText(QString());
    });
    connect(newRecord, &QPushButton::clicked, this, [this] {
        const ReactionFields r = reaction->fields();
        // The record counts as complete only when SF1, SF2 and SF3 are all filled;
        // NewAssumedRecord gets this flag with the Latin-1 reaction string built from the panel.
        const bool complete = !r[Subfield::SF1].empty() && !r[Subfield::SF2].empty() && !r[Subfield::SF3].empty();
        const std::string text = Latin1(reaction->BuildReactionString());
        if (!edit([&](KeywordText& t) {
                return NewAssumedRecord(t, m_headings, BoxText(heading), complete, text, prompter());
            }))
            return;
        heading->setEditText(QString());
        // Casts 1 through kSubfieldCount to Subfield, so it relies on the subfields being numbered
        // from 1 without gaps.
        for (int i = 1; i <= kSubfieldCount; ++i)
            reaction->box(static_cast<Subfield>(i))->setCurrentText(QString());
    });
    updateState();
}

void AssumedFrame::updateState()
{
    // Trimming keeps whitespace-only text from enabling Add.
    headingAdd->setEnabled(!heading->currentText().trimmed().isEmpty());
}

AssumedDialog::AssumedDialog(const ReactionServices& services, const ReactionLists& lists, QWidget* parent)
    : PieceComposerDialog(new AssumedFrame(services, lists), *services.prompter, parent, "ASSUMED")
{
    setObjectName(QStringLiteral("AssumedDialog"));
    setWindowTitle(tr("Information about Assumed Values"));
    panel()->setHelpTopics(QStringLiteral("Assumed"), QStringLiteral("Assumed1"));
}

MiscColumnFrame::MiscColumnFrame(const ReactionServices& s, QWidget* parent)
    : PieceComposerFrame(s, QStringLiteral("MISC-COL"), parent), m_headings(s.dict ? NamedHeadings(*s.dict, "MISC") : CodeList{})
{
    setObjectName(QStringLiteral("MiscColumnFrame"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_frame, 1);
    auto* side = new QVBoxLayout;
    layout->addLayout(side, 1);
    heading = MakeCodeBox(m_headings, QStringLiteral("HeadingCmbBx"), true);
    headingAdd = MakeButton(tr("Add"), tr("Add Err-Analys code to cursor position"), QStringLiteral("HeadingAddBtn"));
    side->addWidget(RowGroup(tr("Heading Field"), {heading, headingAdd}));
    side->addStretch(1);
    // Same rule as AssumedFrame::updateState, applied inline from the changed text.
    connect(heading, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { headingAdd->setEnabled(!t.trimmed().isEmpty()); });
    connect(headingAdd, &QPushButton::clicked, this, [this] {
        if (edit([this](KeywordText& t) { return AddMiscColHeading(t, m_headings, BoxText(heading), prompter()); }))
            heading->setEditText(QString());
    });
    // Starts disabled; the connection above enables it once non-blank text is entered.
    headingAdd->setEnabled(false);
}

MiscColumnDialog::MiscColumnDialog(const ReactionServices& services, QWidget* parent)
    : PieceComposerDialog(new MiscColumnFrame(services), *services.prompter, parent, "MISC-COL")
{
    setObjectName(QStringLiteral("MiscColumnDialog"));
    setWindowTitle(tr("Description of  Miscellaneous Fields"));
    panel()->setHelpTopics(QStringLiteral("Misc_col"), QStringLiteral("Misc_col1"));
}

} // namespace caldera

/*
 * Provides the STATUS composer: a code picker with its keyword text, a subaccession row, and a
 * reference frame that edits a StatusReferenceGroup. The dialog's m_input holds the state. The
 * widgets copy their text into it just before each action, and showMode reads visibility, labels
 * and height back from it. Setup order matters: the picker list is filled, its items go to
 * m_input.setUp, which returns the preset list text, and only then are the reference fields filled
 * and the preset applied.
 */
#include "keywords/statuscomposerdialog.h"

#include "keywords/composerkit.h"
#include "keywords/codepickerframe.h"
#include "keywords/latin1text.h"
#include "keywords/owncomposertable.h"
#include "keywords/keywordpanel.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace caldera {

StatusReferenceFrame::StatusReferenceFrame(StatusReferenceGroup& group, QWidget* parent)
    : QWidget(parent), m_group(group), m_author(new QLineEdit), m_reference(new QLineEdit),
      m_references(new QComboBox), m_numberLabel(new QLabel(QStringLiteral("Table(s) #:"))),
      m_number(new QLineEdit), m_unpublished(new QCheckBox(QStringLiteral("Data (unpublished)"))),
      m_newRecord(new QPushButton(QStringLiteral("New Record")))
{
    setObjectName(QStringLiteral("StatusReferenceFrame"));
    m_author->setObjectName(QStringLiteral("AuthorEdt"));
    m_reference->setObjectName(QStringLiteral("ReferenceEdt"));
    m_references->setObjectName(QStringLiteral("ReferenceCmbBx"));
    m_number->setObjectName(QStringLiteral("NumberEdt"));
    m_newRecord->setToolTip(QStringLiteral("Create Reference record on input data"));
    m_newRecord->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->addWidget(new QLabel(QStringLiteral("Author:")), 0, 0);
    grid->addWidget(m_author, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Reference:")), 0, 2);
    grid->addWidget(m_reference, 0, 3);
    // The single reference edit and the reference combo share this cell; fill shows exactly one of
    // them according to single().
    grid->addWidget(m_references, 0, 3);
    grid->addWidget(m_numberLabel, 1, 0);
    grid->addWidget(m_number, 1, 1);
    grid->addWidget(m_unpublished, 1, 2);
    grid->addWidget(m_newRecord, 1, 3);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 2);

    // activated fires only on a user choice, so index changes made in fill do not re-select the
    // group. After selecting, the checkbox mirrors the chosen reference's unpublished flag.
    connect(m_references, &QComboBox::activated, this, [this](int index) {
        m_group.select(index);
        m_unpublished->setChecked(m_group.unpublished());
    });
    connect(m_unpublished, &QCheckBox::toggled, this, [this](bool on) { m_group.setUnpublished(on); });
    connect(m_newRecord, &QPushButton::clicked, this, &StatusReferenceFrame::newRecordClicked);
}

void StatusReferenceFrame::fill()
{
    m_author->setText(FromLatin1(m_group.author()));
    m_reference->setVisible(m_group.single());
    m_references->setVisible(!m_group.single());
    m_reference->setText(FromLatin1(m_group.reference()));
    // The blocker silences the combo while it is cleared and refilled, so no signal reports the
    // intermediate indexes.
    const QSignalBlocker block(m_references);
    m_references->clear();
    m_references->addItems(FromLatin1Lines(m_group.references()));
    m_references->setCurrentIndex(m_group.selected());
}

void StatusReferenceFrame::showMode()
{
    setVisible(m_group.visible());
    m_numberLabel->setText(m_group.figures() ? QStringLiteral("Figure(s) #:") : QStringLiteral("Table(s) #:"));
    // Blocked so that syncing the box from the group does not fire toggled and write the same
    // value back through setUnpublished.
    const QSignalBlocker block(m_unpublished);
    m_unpublished->setChecked(m_group.unpublished());
}

void StatusReferenceFrame::readFields()
{
    m_group.author() = Latin1(m_author->text());
    m_group.reference() = Latin1(m_reference->text());
    m_group.number() = Latin1(m_number->text());
    // The combo index is used only when several references are listed.
    if (!m_group.single())
        m_group.select(m_references->currentIndex());
    m_group.setUnpublished(m_unpublished->isChecked());
}

StatusComposerDialog::StatusComposerDialog(CodeSource* codes, const StatusSources& sources, bool statusColumn, Prompter& prompter,
                   QWidget* parent)
    : OwnComposerDialog("STATUS", prompter, parent), m_picker(new CodePickerFrame(prompter)), m_input(m_picker->picker()),
      m_subaccession(new QGroupBox(QStringLiteral("Subaccession"))), m_subentry(new QLineEdit),
      m_toString(new QPushButton(QStringLiteral("Add to String"))), m_addSubentry(new QPushButton(QStringLiteral("Add"))),
      m_reference(new StatusReferenceFrame(m_input.reference()))
{
    setObjectName(QStringLiteral("StatusComposerDialog"));
    setTextFrame(m_picker->frame());
    m_subentry->setObjectName(QStringLiteral("SubentryEdt"));
    for (auto* b : {m_toString, m_addSubentry}) {
        b->setToolTip(QStringLiteral("Create Reference record on input data"));
        b->setAutoDefault(false);
    }

    auto* row = new QHBoxLayout(m_subaccession);
    row->addWidget(new QLabel(QStringLiteral("Subentry Number (8 characters):")));
    row->addWidget(m_subentry, 1);
    row->addWidget(m_toString);
    row->addWidget(m_addSubentry);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("StatusFrame"));
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_picker, 1);
    layout->addWidget(m_subaccession);
    layout->addWidget(m_reference);
    setContent(content);

    m_picker->setUp(QStringLiteral("STATUS"), false);
    m_picker->setSource(codes);
    m_picker->setStatusColumn(statusColumn);
    // fillList must run before the items are collected, since setUp sees only what the list holds
    // at that point.
    m_picker->fillList();
    std::vector<std::string> items;
    for (int i = 0; i < m_picker->list()->count(); ++i)
        items.push_back(Latin1(m_picker->list()->itemText(i)));
    const std::string preset = m_input.setUp(items, sources);
    m_reference->fill();
    // Connected before the preset is applied, so setting it runs listTextChanged just as typing
    // would.
    connect(m_picker->list(), &QComboBox::editTextChanged, this, &StatusComposerDialog::listTextChanged);
    m_picker->list()->setEditText(FromLatin1(preset));
    // Called explicitly because listTextChanged shows the mode only when setListText returns true.
    showMode();

    // Stores the subentry number and enables both buttons together from m_input. It is also called
    // once below to set the starting state.
    const auto enableSubentry = [this] {
        m_input.subentryNumber() = Latin1(m_subentry->text());
        m_toString->setEnabled(m_input.subaccessionEnabled());
        m_addSubentry->setEnabled(m_input.subaccessionEnabled());
    };
    connect(m_subentry, &QLineEdit::textChanged, this, enableSubentry);
    enableSubentry();
    KeywordTextFrame* frame = m_picker->frame();
    connect(m_toString, &QPushButton::clicked, this, [this, frame] {
        // The number is re-read on each click so the action uses the edit's current text.
        m_input.subentryNumber() = Latin1(m_subentry->text());
        frame->edit([this](KeywordText& t) { return m_input.addSubentryToString(t, m_prompter); }, true);
    });
    connect(m_addSubentry, &QPushButton::clicked, this, [this, frame] {
        m_input.subentryNumber() = Latin1(m_subentry->text());
        frame->edit([this](KeywordText& t) { return m_input.addSubentryLine(t, m_prompter); });
    });
    connect(m_reference, &StatusReferenceFrame::newRecordClicked, this, [this, frame] {
        // Reading the fields first puts the current author, reference, number and unpublished
        // choice into the group before newRecord uses it with the picker.
        m_reference->readFields();
        frame->edit([this](KeywordText& t) {
            return m_input.reference().newRecord(m_input.picker(), t, m_prompter);
        });
    });
}

void StatusComposerDialog::listTextChanged(const QString& text)
{
    // showMode runs only when setListText returns true, not on every keystroke.
    if (m_input.setListText(Latin1(text)))
        showMode();
}

void StatusComposerDialog::showMode()
{
    m_subaccession->setVisible(m_input.subaccessionVisible());
    m_reference->showMode();
    // Only the height changes: dialogHeight plus the panel's hinted height plus 200. For example,
    // 300 + 150 + 200 gives 650, and the current width is kept.
    resize(width(), m_input.dialogHeight() + panel()->sizeHint().height() + 200);
}

} // namespace caldera

/*
 * Builds the panel shared by composer dialogs: a caption with the current position, the four
 * placement radio buttons, and OK, Cancel and two help buttons. OK and Cancel only re-emit their
 * clicks as okClicked and cancelClicked for the owning dialog to handle. setOptions records a
 * preset and enables each placement choice. chosen() reports the checked choice's id and falls
 * back to the preset when none is checked.
 */
#include "keywords/keywordpanel.h"

#include "help/helpviewer.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

KeywordPanel::KeywordPanel(QWidget* parent)
    : QWidget(parent), m_positionCaption(new QLabel(QStringLiteral("Current Position: "), this)),
      m_position(new QLabel(this)), m_ok(new QPushButton(QStringLiteral("OK"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this)),
      m_help(new QPushButton(QStringLiteral("Help"), this)),
      m_exforHelp(new QPushButton(QStringLiteral("EXFOR-Help"), this)),
      m_group(new QGroupBox(QStringLiteral("Keyword Input Option"), this)), m_choices(new QButtonGroup(this))
{
    setObjectName(QStringLiteral("KeywordPanel"));
    m_ok->setObjectName(QStringLiteral("OKBtn"));
    m_cancel->setObjectName(QStringLiteral("CancelBtn"));
    m_ok->setToolTip(QStringLiteral("Add keyword information to EXFOR file"));
    m_cancel->setToolTip(QStringLiteral("Close window without adding to EXFOR file "));
    m_help->setToolTip(QStringLiteral("Help on the program"));
    m_exforHelp->setToolTip(QStringLiteral("Help on EXFOR and LEXFOR"));
    // Neither OK nor Cancel is default or auto-default, so pressing Enter in the dialog's editors
    // does not press them.
    m_ok->setDefault(false);
    m_ok->setAutoDefault(false);
    m_cancel->setAutoDefault(false);
    // Shown with their topics.
    m_help->setVisible(false);
    m_exforHelp->setVisible(false);
    m_help->setObjectName(QStringLiteral("HelpBtn"));
    m_exforHelp->setObjectName(QStringLiteral("ExforHelpBtn"));

    auto* groupLayout = new QHBoxLayout(m_group);
    const char* items[] = {"Cursor Position", "End of File", "Current SUBENTRY", "SUBENTRY-001"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QRadioButton(QString::fromLatin1(items[i]), m_group);
        // Each button's id is its index in items, 0 to 3, which is the numbering setOptions and
        // chosen() rely on.
        m_choices->addButton(b, i);
        groupLayout->addWidget(b);
    }
    // Cursor Position stays checked until setOptions picks another choice.
    m_choices->button(0)->setChecked(true);

    auto* top = new QHBoxLayout;
    top->addWidget(m_positionCaption);
    top->addWidget(m_position, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_group, 1);
    // Takes the width when the options are hidden (EDIT), so the buttons keep
    // their size at the right instead of stretching across the dialog.
    buttons->addStretch(0);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_help);
    buttons->addWidget(m_exforHelp);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // Starts with no text, which hides both the caption and the position label.
    setPositionText({});

    connect(m_ok, &QPushButton::clicked, this, &KeywordPanel::okClicked);
    connect(m_cancel, &QPushButton::clicked, this, &KeywordPanel::cancelClicked);
}

void KeywordPanel::setPositionText(const QString& text)
{
    m_position->setText(text);
    m_position->setVisible(!text.isEmpty());
    m_positionCaption->setVisible(!text.isEmpty());
}

void KeywordPanel::setOptions(int initial, bool cursor, bool subent001, bool currentSubent, bool endOfFile)
{
    m_preset = initial;
    m_choices->button(0)->setEnabled(cursor);
    m_choices->button(1)->setEnabled(endOfFile);
    m_choices->button(2)->setEnabled(currentSubent);
    m_choices->button(3)->setEnabled(subent001);
    // An initial value outside 0 to 3 yields no button, so the previous check stays while m_preset
    // still takes the value.
    if (auto* b = m_choices->button(initial))
        b->setChecked(true);
}

void KeywordPanel::setOptionsVisible(bool visible)
{
    m_group->setVisible(visible);
}

bool KeywordPanel::optionsVisible() const
{
    // isHidden reflects only an explicit hide, so this answers correctly before the panel itself
    // is shown, when isVisible would be false.
    return !m_group->isHidden();
}

int KeywordPanel::chosen() const
{
    const int id = m_choices->checkedId();
    // checkedId is -1 when no button is checked; then the preset from setOptions, 0 by default, is
    // returned.
    return id < 0 ? m_preset : id;
}

void KeywordPanel::setHelpTopics(const QString& program, const QString& exfor)
{
    m_helpTopic = program;
    m_exforTopic = exfor;
    ConnectHelpButton(m_help, HelpBook::Program, program);
    ConnectHelpButton(m_exforHelp, HelpBook::Exfor, exfor);
}

} // namespace caldera

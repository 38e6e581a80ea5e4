/*
 * A modal dialog that answers the spell check's questions. ask() fills in the word, the choices
 * and the replacement field, runs exec(), and maps the result code to a SpellReply. Picking a list
 * entry copies it into the replacement field, which is the text Replace returns. The user can
 * therefore also type any replacement.
 */
#include "spell/spellcheckdialog.h"

#include "keywords/latin1text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace caldera {

namespace {
// A custom result code for Ignore, distinct from Rejected (0) and Accepted (1), so that exec() can
// distinguish three answers.
constexpr int kIgnore = 2;
}

SpellCheckDialog::SpellCheckDialog(QWidget* parent)
    : QDialog(parent), m_word(new QLineEdit(this)), m_choices(new QListWidget(this)),
      m_replacement(new QLineEdit(this)), m_replace(new QPushButton(QStringLiteral("Replace"), this)),
      m_ignore(new QPushButton(QStringLiteral("Ignore"), this)),
      m_cancel(new QPushButton(QStringLiteral("Cancel"), this))
{
    setObjectName(QStringLiteral("SpellCheckDialog"));
    setWindowTitle(QStringLiteral("Spell Checker"));
    m_word->setObjectName(QStringLiteral("WordEdt"));
    m_word->setReadOnly(true);
    m_word->setStyleSheet(QStringLiteral("color: red;"));
    m_choices->setObjectName(QStringLiteral("ChoicesLst"));
    m_replacement->setObjectName(QStringLiteral("ReplaceEdt"));
    m_replacement->setStyleSheet(QStringLiteral("color: green;"));
    // Enter triggers Replace.
    m_replace->setDefault(true);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("NOT in Dictionary"), this), 0, 0);
    grid->addWidget(m_word, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Replace with"), this), 1, 0);
    grid->addWidget(m_replacement, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Choices"), this), 2, 0, Qt::AlignTop);
    grid->addWidget(m_choices, 2, 1);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(m_replace);
    buttons->addWidget(m_ignore);
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);
    resize(420, 260);

    // Selecting a choice overwrites whatever is in the replacement field.
    connect(m_choices, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_replace, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ignore, &QPushButton::clicked, this, [this] { done(kIgnore); });
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void SpellCheckDialog::fill(const std::string& word, const std::vector<std::string>& choices)
{
    m_word->setText(FromLatin1(word));
    // Clears the previous word's choices before adding the new ones. setCurrentRow(0) below then
    // prefills the replacement through the connection made in the constructor.
    m_choices->clear();
    m_replacement->clear();
    m_choices->addItems(FromLatin1Lines(choices));
    if (m_choices->count() > 0)
        m_choices->setCurrentRow(0);
    // Focus goes to the replacement so it can be edited straight away.
    m_replacement->setFocus();
}

SpellReply SpellCheckDialog::ask(const std::string& word, const std::vector<std::string>& choices)
{
    fill(word, choices);
    const int r = exec();
    if (r == QDialog::Accepted)
        return {SpellAction::Replace, Latin1(m_replacement->text())};
    // Any result other than Accepted or kIgnore, including closing the window or pressing Escape,
    // counts as Cancel, with empty text.
    return {r == kIgnore ? SpellAction::Ignore : SpellAction::Cancel, {}};
}

} // namespace caldera

/*
 * Builds the Find and Replace Text dialogs. Each constructor seeds its widgets from the current
 * search text and a SearchOptions. After the dialog is accepted, the caller reads text(),
 * options() and entireScope() back from the widgets. The two dialogs share helpers for a titled
 * pair of radio buttons and for an OK/Cancel row wired to accept and reject. The origin choice is
 * not part of SearchOptions; it starts on "From cursor" each time and is read on its own.
 */
#include "main/finddialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace caldera {

namespace {

// Adding both buttons to the box's layout reparents them to the box, which makes them exclusive
// only with each other; the first button starts checked.
QGroupBox* Pair(QWidget* parent, const QString& title, QRadioButton* a, QRadioButton* b)
{
    auto* box = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(box);
    l->addWidget(a);
    l->addWidget(b);
    a->setChecked(true);
    return box;
}

QDialogButtonBox* OkCancel(QDialog* dlg, const QString& cancel)
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dlg);
    // Only the Cancel caption changes; the two signals close the dialog as accepted or rejected.
    buttons->button(QDialogButtonBox::Cancel)->setText(cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dlg, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dlg, &QDialog::reject);
    return buttons;
}

} // namespace

// Each widget is created with the dialog as parent and later reparented by the layouts; the
// direction and origin buttons end up in different group boxes, so each pair is exclusive on its
// own.
FindDialog::FindDialog(const QString& text, const SearchOptions& options, QWidget* parent)
    : QDialog(parent), m_text(new QLineEdit(text, this)), m_down(new QRadioButton(QStringLiteral("Down"), this)),
      m_up(new QRadioButton(QStringLiteral("Up"), this)), m_case(new QCheckBox(QStringLiteral("Match Case"), this)),
      m_global(new QCheckBox(QStringLiteral("Global Search"), this)),
      m_words(new QCheckBox(QStringLiteral("Match Whole Words Only"), this)),
      m_fromCursor(new QRadioButton(QStringLiteral("From cursor"), this)),
      m_entire(new QRadioButton(QStringLiteral("Entire scope"), this))
{
    setObjectName(QStringLiteral("FindDialog"));
    setWindowTitle(QStringLiteral("Find"));
    auto* textRow = new QFormLayout;
    textRow->addRow(QStringLiteral("Search Text"), m_text);
    auto* opts = new QGroupBox(QStringLiteral("Search Options"), this);
    auto* ol = new QVBoxLayout(opts);
    auto* direction = new QHBoxLayout;
    direction->addWidget(m_down);
    direction->addWidget(m_up);
    ol->addLayout(direction);
    ol->addWidget(m_case);
    ol->addWidget(m_global);
    ol->addWidget(m_words);
    // Both direction buttons are set explicitly, so the pair matches options.backward either way.
    m_down->setChecked(!options.backward);
    m_up->setChecked(options.backward);
    m_case->setChecked(options.matchCase);
    m_global->setChecked(options.global);
    m_words->setChecked(options.wholeWords);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(textRow);
    layout->addWidget(opts);
    layout->addWidget(Pair(this, QStringLiteral("Origin"), m_fromCursor, m_entire));
    layout->addWidget(OkCancel(this, QStringLiteral("Cancel")));
    // Selecting the seeded text lets the first keystroke replace it.
    m_text->selectAll();
}

QString FindDialog::text() const
{
    return m_text->text();
}

SearchOptions FindDialog::options() const
{
    SearchOptions o;
    // Only these four fields are set; every other SearchOptions field, replace included, keeps the
    // value the struct starts with.
    o.backward = m_up->isChecked();
    o.matchCase = m_case->isChecked();
    o.global = m_global->isChecked();
    o.wholeWords = m_words->isChecked();
    return o;
}

bool FindDialog::entireScope() const
{
    // True only when "Entire scope" was picked; the default "From cursor" gives false.
    return m_entire->isChecked();
}

// Unlike Find, the direction pair sits in its own Direction box, built by Pair() beside the
// options box.
ReplaceDialog::ReplaceDialog(const QString& text, const SearchOptions& options, QWidget* parent)
    : QDialog(parent), m_text(new QLineEdit(text, this)), m_replacement(new QLineEdit(this)),
      m_case(new QCheckBox(QStringLiteral("Match Case"), this)),
      m_words(new QCheckBox(QStringLiteral("Whole Word"), this)),
      m_global(new QCheckBox(QStringLiteral("Global"), this)), m_down(new QRadioButton(QStringLiteral("Down"), this)),
      m_up(new QRadioButton(QStringLiteral("Up"), this)),
      m_fromCursor(new QRadioButton(QStringLiteral("From cursor"), this)),
      m_entire(new QRadioButton(QStringLiteral("Entire scope"), this))
{
    setObjectName(QStringLiteral("ReplaceDialog"));
    setWindowTitle(QStringLiteral("Replace Text"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Text to find:"), m_text);
    form->addRow(QStringLiteral("Replace with:"), m_replacement);
    auto* opts = new QGroupBox(QStringLiteral("Options"), this);
    auto* ol = new QVBoxLayout(opts);
    ol->addWidget(m_case);
    ol->addWidget(m_words);
    ol->addWidget(m_global);
    m_case->setChecked(options.matchCase);
    m_words->setChecked(options.wholeWords);
    m_global->setChecked(options.global);
    auto* row = new QHBoxLayout;
    row->addWidget(opts);
    row->addWidget(Pair(this, QStringLiteral("Direction"), m_down, m_up));
    row->addWidget(Pair(this, QStringLiteral("Origin"), m_fromCursor, m_entire));
    // This must come after Pair(), which checked Down: checking Up then unchecks Down, while
    // setChecked(false) leaves Down checked, so the pair ends up matching options.backward.
    m_up->setChecked(options.backward);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addLayout(row);
    // "&Cancel" gives the button an Alt+C mnemonic.
    layout->addWidget(OkCancel(this, QStringLiteral("&Cancel")));
    m_text->selectAll();
}

QString ReplaceDialog::text() const
{
    return m_text->text();
}

QString ReplaceDialog::replacement() const
{
    return m_replacement->text();
}

SearchOptions ReplaceDialog::options() const
{
    SearchOptions o;
    // Marks these options as coming from the replace dialog; the other fields mirror the widgets
    // as in FindDialog::options().
    o.replace = true;
    o.backward = m_up->isChecked();
    o.matchCase = m_case->isChecked();
    o.wholeWords = m_words->isChecked();
    o.global = m_global->isChecked();
    return o;
}

bool ReplaceDialog::entireScope() const
{
    return m_entire->isChecked();
}

} // namespace caldera

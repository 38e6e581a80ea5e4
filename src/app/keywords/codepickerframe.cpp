/*
 * Joins a KeywordTextFrame with a "Dictionary" group (an editable combo box and buttons) and
 * forwards every user action to a CodePicker, which holds the list text, the dictionary source and
 * the state of the buttons. Each action first copies the combo box text into the picker, asks it
 * for a code or a line, appends that to the text frame, clears the list text and then calls
 * syncButtons, which copies picker.buttons() onto the widgets. Changes the code makes to the combo
 * box are done under a QSignalBlocker, so editTextChanged does not feed them back into the picker
 * a second time.
 */
#include "keywords/codepickerframe.h"

#include "dict/findtextdialog.h"
#include "keywords/latin1text.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace caldera {

CodePickerFrame::CodePickerFrame(Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_frame(new KeywordTextFrame(this)),
      m_group(new QGroupBox(QStringLiteral("Dictionary"), this)), m_list(new QComboBox(m_group)),
      m_newCode(new QPushButton(QStringLiteral("New Code"), m_group)),
      m_addToString(new QPushButton(QStringLiteral("Add to String"), m_group)),
      m_search(new QPushButton(QStringLiteral("Search"), m_group)),
      m_add(new QPushButton(QStringLiteral("Add"), m_group))
{
    setObjectName(QStringLiteral("CodePickerFrame"));
    m_list->setObjectName(QStringLiteral("CodeCmbBx"));
    // Editable with NoInsert: typed text is never added as a new item, and the inline,
    // case-insensitive completer fills in the rest of a matching code as the user types.
    m_list->setEditable(true);
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setMaxVisibleItems(12);
    m_list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    m_list->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    m_newCode->setToolTip(QStringLiteral("Insert code into a new record"));
    m_addToString->setToolTip(QStringLiteral("Add code to the same parenthesis"));
    m_search->setToolTip(QStringLiteral("Find code word in dictionary"));
    m_add->setToolTip(QStringLiteral("Add Err-Analys code to cursor position"));
    // With autoDefault off, none of these buttons becomes the dialog's default button, so Enter in
    // the combo box does not press one of them.
    for (auto* b : {m_newCode, m_addToString, m_search, m_add})
        b->setAutoDefault(false);
    // Add starts hidden; syncButtons later shows it only when picker.buttons().addVisible is set.
    m_add->setVisible(false);

    auto* row = new QHBoxLayout(m_group);
    row->addWidget(m_list, 1);
    row->addWidget(m_newCode);
    row->addWidget(m_addToString);
    row->addWidget(m_add);
    row->addWidget(m_search);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_frame, 1);
    layout->addWidget(m_group);

    // Every edit of the list text reaches the picker at once, and the buttons are re-evaluated
    // against it.
    connect(m_list, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_picker.setListText(Latin1(text));
        syncButtons();
    });
    connect(m_newCode, &QPushButton::clicked, this, &CodePickerFrame::newCode);
    connect(m_addToString, &QPushButton::clicked, this, &CodePickerFrame::addToString);
    connect(m_add, &QPushButton::clicked, this, &CodePickerFrame::add);
    connect(m_search, &QPushButton::clicked, this, &CodePickerFrame::search);
    syncButtons();
}

void CodePickerFrame::setUp(const QString& keyword, bool wizard)
{
    m_frame->setLabel(keyword);
    m_picker.setUp(Latin1(keyword), wizard);
    m_frame->setUp(wizard);
    // The regime setting is read from the picker only after its setUp has run.
    m_frame->setRegimeVisible(m_picker.buttons().regimeVisible);
    setListText({});
}

void CodePickerFrame::setGroupTitle(const QString& title)
{
    m_group->setTitle(title);
}

void CodePickerFrame::fillList()
{
    const auto items = m_picker.fillList();
    QStringList names;
    names.reserve(static_cast<qsizetype>(items.size()));
    for (const auto& n : items)
        names << FromLatin1(n);
    // Sorting makes the display order independent of the order the picker returns.
    names.sort();
    {
        // Without the blocker, clear, addItems and setEditText would each emit editTextChanged
        // into the picker; the buttons are synced once after the block.
        const QSignalBlocker block(m_list);
        m_list->clear();
        m_list->addItems(names);
        m_list->setCurrentIndex(-1);
        m_list->setEditText({});
    }
    syncButtons();
}

void CodePickerFrame::setPickerEnabled(bool on)
{
    m_picker.setEnabled(on);
    m_frame->setFrameEnabled(on);
    m_group->setEnabled(on);
    m_list->setEnabled(on);
    syncButtons();
}

bool CodePickerFrame::isUserFormat() const
{
    return m_frame->isUserFormat();
}

void CodePickerFrame::syncButtons()
{
    const auto& b = m_picker.buttons();
    m_newCode->setVisible(b.newCodeVisible);
    m_addToString->setVisible(b.addToStringVisible);
    m_add->setVisible(b.addVisible);
    m_newCode->setEnabled(b.newCodeEnabled);
    m_addToString->setEnabled(b.addToStringEnabled);
    m_add->setEnabled(b.addEnabled);
}

// The combo box is changed silently and the picker is then given the text explicitly, so it is
// updated exactly once.
void CodePickerFrame::setListText(const QString& text)
{
    {
        const QSignalBlocker block(m_list);
        m_list->setCurrentIndex(-1);
        m_list->setEditText(text);
    }
    m_picker.setListText(Latin1(text));
    syncButtons();
}

void CodePickerFrame::newCode()
{
    m_picker.setListText(Latin1(m_list->currentText()));
    // An empty optional means no code was taken; the list text is then kept so the user can
    // correct it.
    if (const auto code = m_picker.takeCode(m_prompter)) {
        m_frame->addCodeLine(*code, m_prompter);
        setListText({});
    }
    syncButtons();
}

void CodePickerFrame::addToString()
{
    m_picker.setListText(Latin1(m_list->currentText()));
    if (const auto code = m_picker.takeCode(m_prompter)) {
        m_frame->addCodeToString(*code, m_prompter);
        setListText({});
    }
    syncButtons();
}

void CodePickerFrame::add()
{
    m_picker.setListText(Latin1(m_list->currentText()));
    // Add takes a whole open code line from the picker instead of a single code.
    if (const auto line = m_picker.takeOpenCodeLine(m_prompter)) {
        m_frame->addLine(*line);
        setListText({});
    }
    syncButtons();
}

void CodePickerFrame::search()
{
    // Without a dictionary source there is nothing to search, so the button does nothing.
    if (!m_picker.source())
        return;
    m_picker.setListText(Latin1(m_list->currentText()));
    const std::string text = m_picker.searchText();
    const auto picked = FindTextDialog::Pick(*m_picker.source(), text, m_statusColumn, m_prompter, this);
    // The picker takes whatever Pick returned and decides the new list text itself.
    m_picker.searchDone(picked);
    {
        const QSignalBlocker block(m_list);
        // Signals are blocked because the picker already holds this text.
        m_list->setEditText(FromLatin1(m_picker.listText()));
    }
    syncButtons();
}

} // namespace caldera

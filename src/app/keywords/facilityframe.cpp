/*
 * Combines a CodePickerFrame for facility codes with an institute combo box whose codes are added
 * to the facility text. m_picker holds the institute text and decides whether Add to string is
 * enabled; each handler first pushes the box text into it and ends with sync. setUp configures the
 * picker and code frame with the two sources and fills the institute list from the document and
 * subentries. A chosen institute is added through the code frame's text frame, and the box is then
 * emptied.
 */
#include "keywords/facilityframe.h"

#include "dict/findtextdialog.h"
#include "keywords/codepickerframe.h"
#include "keywords/latin1text.h"
#include "keywords/keywordtextframe.h"

#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace caldera {

FacilityFrame::FacilityFrame(Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_prompter(prompter), m_codes(new CodePickerFrame(prompter, this)),
      m_group(new QGroupBox(QStringLiteral("Institute Dictionary"), this)), m_list(new QComboBox(m_group)),
      m_addToString(new QPushButton(QStringLiteral("Add to string"), m_group)),
      m_search(new QPushButton(QStringLiteral("Search"), m_group))
{
    setObjectName(QStringLiteral("FacilityFrame"));
    m_list->setObjectName(QStringLiteral("InstCmbBx"));
    // Completion here keeps the completer's default case sensitivity.
    m_list->setEditable(true);
    m_list->setInsertPolicy(QComboBox::NoInsert);
    m_list->setMaxVisibleItems(12);
    m_list->completer()->setCompletionMode(QCompleter::InlineCompletion);
    m_addToString->setToolTip(QStringLiteral("Add Institute code to the same parenthesis"));
    m_search->setToolTip(QStringLiteral("Find Institute code in dictionary"));
    // Kept from acting as default buttons so pressing Enter in the dialog does not fire them.
    m_addToString->setAutoDefault(false);
    m_search->setAutoDefault(false);

    auto* row = new QHBoxLayout(m_group);
    row->addWidget(m_list, 1);
    row->addWidget(m_addToString);
    row->addWidget(m_search);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_codes, 1);
    layout->addWidget(m_group);

    // Each change of the text updates the picker, so Add to string's enabled state follows what is
    // typed.
    connect(m_list, &QComboBox::editTextChanged, this, [this](const QString& text) {
        m_picker.setInstituteText(Latin1(text));
        sync();
    });
    connect(m_addToString, &QPushButton::clicked, this, &FacilityFrame::addInstitute);
    connect(m_search, &QPushButton::clicked, this, &FacilityFrame::searchInstitute);
}

void FacilityFrame::setUp(CodeSource* facilities, CodeSource* institutes, bool wizard, const TextDocument* doc,
                    const std::vector<SubentStructure>* subents)
{
    // The picker, the code frame and its text frame are each told about wizard mode; the institute
    // items come from the picker using the document and subentries.
    m_picker.setUp(facilities, institutes, wizard);
    m_codes->setUp(QStringLiteral("FACILITY"), wizard);
    m_codes->setGroupTitle(QStringLiteral("Facility Dictionary"));
    m_codes->setSource(facilities);
    m_codes->fillList();
    const auto items = m_picker.fillInstituteList(doc, subents);
    {
        // Signals are blocked while refilling so clearing the box does not overwrite the picker's
        // institute text; sync then reads the picker's state after fillInstituteList.
        const QSignalBlocker block(m_list);
        m_list->clear();
        for (const auto& i : items)
            m_list->addItem(FromLatin1(i));
        m_list->setCurrentIndex(-1);
        m_list->setEditText({});
    }
    m_codes->frame()->setUp(wizard);
    sync();
}

void FacilityFrame::setStatusColumn(bool visible)
{
    m_statusColumn = visible;
    m_codes->setStatusColumn(visible);
}

void FacilityFrame::setPickerEnabled(bool on)
{
    // Enabling or disabling covers the code frame, the picker and the institute group together.
    m_codes->setPickerEnabled(on);
    m_picker.setEnabled(on);
    m_group->setEnabled(on);
    m_list->setEnabled(on);
    sync();
}

void FacilityFrame::sync()
{
    m_addToString->setEnabled(m_picker.addInstituteEnabled());
}

void FacilityFrame::addInstitute()
{
    // The text is read again here so the picker works from what the box shows at the click.
    m_picker.setInstituteText(Latin1(m_list->currentText()));
    // When takeInstitute yields no code, the box keeps its text.
    if (const auto code = m_picker.takeInstitute(m_prompter)) {
        m_codes->frame()->addCodeToString(*code, m_prompter);
        // Blocked so that emptying the box does not push an empty institute text into the picker.
        const QSignalBlocker block(m_list);
        m_list->setCurrentIndex(-1);
        m_list->setEditText({});
    }
    sync();
}

void FacilityFrame::searchInstitute()
{
    m_picker.setInstituteText(Latin1(m_list->currentText()));
    CodeSource* institutes = m_picker.institutes();
    // Without an institute source there is nothing to search, and sync is skipped.
    if (!institutes)
        return;
    // The picked result goes to the picker, which sets the institute text that is shown back in
    // the box.
    const auto picked = FindTextDialog::Pick(*institutes, m_picker.instituteSearchText(), m_statusColumn, m_prompter, this);
    m_picker.instituteSearchDone(picked);
    {
        const QSignalBlocker block(m_list);
        m_list->setEditText(FromLatin1(m_picker.instituteText()));
    }
    sync();
}

} // namespace caldera

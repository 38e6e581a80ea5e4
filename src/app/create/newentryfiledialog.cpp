/*
 * Builds the "New ENTRY File" dialog and, on CREATE, turns its choices into the text of a new
 * entry. The constructor places the identifier frame on top. Below it, the left column holds the
 * SUBENT 001 keyword boxes and their COMMON choice. The right column holds the data-subentry
 * boxes, their COMMON and DATA choices and the subentry count. accept checks the entry number and
 * the count, builds one SubentChoice per column, passes the skeleton text to the creator, and
 * closes only when the creator does not refuse.
 */
#include "create/newentryfiledialog.h"

#include "create/createhelp.h"
#include "create/patternboxes.h"
#include "create/skeleton.h"
#include "create/entryidentifierframe.h"
#include "entry/areatable.h"
#include "entry/prompter.h"
#include "keywords/latin1text.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace caldera {

NewEntryFileDialog::NewEntryFileDialog(int& centerId, Prompter& prompter, Creator creator, QWidget* parent)
    : QDialog(parent), m_prompter(prompter), m_creator(std::move(creator))
{
    setObjectName(QStringLiteral("ExfNewDlg"));
    setWindowTitle(QStringLiteral("New ENTRY File"));
    // Both keyword groups share this warning, which prefixes the caption of the obligatory box
    // just unchecked to a fixed message.
    const auto warn = [this](const QString& caption) {
        m_prompter.error(Latin1(caption) + ": this field is obligatory.");
    };
    m_id = new EntryIdentifierFrame(centerId, this);
    m_first = new KeywordBoxes(QStringLiteral("SUBENTRY 001"), FirstSubentChoices(), warn, this);
    m_first->setObjectName(QStringLiteral("FirstGrp"));
    m_firstCommon = new SectionChoiceBox(QStringLiteral("COMMON"), false, this);
    m_data = new KeywordBoxes(QStringLiteral("SUBENTRY"), DataSubentChoices(), warn, this);
    m_data->setObjectName(QStringLiteral("DataGrp"));
    m_dataCommon = new SectionChoiceBox(QStringLiteral("COMMON"), false, this);
    m_dataSection = new SectionChoiceBox(QStringLiteral("DATA"), true, this);
    m_count = new QSpinBox(this);
    m_count->setObjectName(QStringLiteral("SbntNmbEdt"));
    // The spin box keeps the count between 2 and kMaxSubentryNumber and starts at 2, yet accept
    // still parses its text again through SubentryCount.
    m_count->setRange(2, kMaxSubentryNumber);
    m_count->setValue(2);

    auto* firstCol = new QVBoxLayout;
    firstCol->addWidget(m_first);
    firstCol->addWidget(m_firstCommon);
    firstCol->addStretch(1);
    auto* dataCol = new QVBoxLayout;
    dataCol->addWidget(m_data);
    dataCol->addWidget(m_dataCommon);
    dataCol->addWidget(m_dataSection);
    auto* countRow = new QHBoxLayout;
    countRow->addWidget(new QLabel(QStringLiteral("Number of SUBENTRIES: "), this));
    countRow->addWidget(m_count);
    countRow->addStretch(1);
    // The count row sits in the data column, under the DATA choice, since it counts the data
    // subentries.
    dataCol->addLayout(countRow);
    dataCol->addStretch(1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(firstCol);
    columns->addLayout(dataCol);

    m_create = new QPushButton(QStringLiteral("CREATE"), this);
    m_create->setObjectName(QStringLiteral("CreateBtn"));
    // As the default button, CREATE is pressed by Enter, so confirming from the keyboard runs the
    // same checks in accept.
    m_create->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelBtn"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_create);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this, "Creation_of_EXFOR_file_with_a_pattern"));
    connect(m_create, &QPushButton::clicked, this, &NewEntryFileDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &NewEntryFileDialog::reject);

    auto* v = new QVBoxLayout(this);
    v->addWidget(m_id);
    v->addLayout(columns);
    v->addLayout(buttons);
}

void NewEntryFileDialog::accept()
{
    // An empty number from the identifier frame means no valid identifier; the rule's error is
    // shown and the dialog stays open.
    const std::string number = m_id->entryNumber();
    if (number.empty()) {
        m_prompter.error(kEntryIdentifierRule.error);
        return;
    }
    // The count is taken from the spin box text, without prefix or suffix, and parsed again; a
    // failure shows the error followed by the rejected text.
    const std::string countText = Latin1(m_count->cleanText());
    const std::optional<int> count = SubentryCount(countText);
    if (!count) {
        m_prompter.error(std::string(kSubentryCountError) + " " + countText);
        return;
    }
    // SUBENT 001 has no DATA section, so the third member is left empty.
    const SubentChoice first{m_first->checkedKeywords(), m_firstCommon->choice(), {}};
    const SubentChoice data{m_data->checkedKeywords(), m_dataCommon->choice(), m_dataSection->choice()};
    // With no creator set, the dialog simply closes; a creator that returns false keeps it open
    // with every choice intact.
    if (m_creator && !m_creator(number, NewDocumentText(EntrySkeleton(number, first, *count, data))))
        return;
    QDialog::accept();
}

} // namespace caldera

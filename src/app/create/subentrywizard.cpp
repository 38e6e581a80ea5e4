/*
 * Builds the SUBENTRY wizard. A context page's check boxes enable keywords on the BIB page and
 * switch the COMMON node, and the REACTION, BIB and COMMON pages hang under the context node. The
 * shared placement controls sit in the dialog's extra area. On OK, accept gives SubentryPlacement
 * a composer that reads every page into a SubentryDescription and builds the records through
 * SubentWizardRecords. The dialog closes only when the number, the records and the inserter all
 * succeed.
 */
#include "create/subentrywizard.h"

#include "create/subentryplacement.h"
#include "create/subentwizard.h"
#include "entry/prompter.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/keywordtextframe.h"
#include "reaction/reactionpickerframe.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace caldera {

namespace {

// This label is both a context box and the key that sends that box's toggles to the COMMON node
// instead of to a keyword.
const QString kCommonBox = QStringLiteral("COMMON section");

} // namespace

SubentryWizard::SubentryWizard(const WizardFrameServices& services, DictionaryData* module, const ReactionServices& reaction,
                                 const ReactionLists& lists, const DataSubentProposal& proposal,
                                 std::string entryNumber, Inserter insert, QWidget* parent)
    : TreeWizardDialog(parent), m_prompter(services.prompter), m_entryNumber(std::move(entryNumber)),
      m_insert(std::move(insert))
{
    setObjectName(QStringLiteral("ExfSbntWzrdDlg"));
    setWindowTitle(QStringLiteral("SUBENTRY Wizard"));
    // The box labels must equal the keyword names on the BIB page, because boxToggled passes a
    // label unchanged to setKeywordEnabled.
    m_context = new WizardContextPage(QStringLiteral("Context of SUBENTRY 2"),
                                  {QStringLiteral("SAMPLE"), QStringLiteral("METHOD"), QStringLiteral("ANALYSIS"),
                                   QStringLiteral("ERR-ANALYS"), QStringLiteral("DETECTOR"), kCommonBox,
                                   QStringLiteral("STATUS")},
                                  this);
    m_reaction = new WizardReactionPage(reaction, lists, this);
    m_reaction->setObjectName(QStringLiteral("WizardReactionPage"));
    using K = WizardKeywordPage::Kind;
    // Coded keywords carry the dictionary table their codes come from; SAMPLE is plain text with
    // no table.
    m_bib = new WizardKeywordPage(services,
                              {{"METHOD", K::Coded, "MthdTbl"},
                               {"DETECTOR", K::Coded, "DtctTbl"},
                               {"ANALYSIS", K::Coded, "AnlzTbl"},
                               {"ERR-ANALYS", K::Coded, "ErrAnlTbl"},
                               {"STATUS", K::Coded, "StTbl"},
                               {"SAMPLE", K::Plain, ""}},
                              this);
    m_common = new CommonColumnsFrame(module, services.prompter, this);

    const int context = addNode(QStringLiteral("SUBENTRY Context"), m_context);
    addNode(QStringLiteral("REACTION"), m_reaction, context);
    addNode(QStringLiteral("BIB SECTION"), m_bib, context);
    const int common = addNode(QStringLiteral("COMMON SECTION"), m_common, context);
    setCommonNode(common, context);
    // A toggle goes either to the COMMON node or to the BIB keyword of the same name, never to
    // both.
    connect(m_context, &WizardContextPage::boxToggled, this, [this](const QString& box, bool on) {
        if (box == kCommonBox)
            setCommonUsed(on);
        else
            m_bib->setKeywordEnabled(box, on);
    });

    // "End of File" first; "after the current subentry" only when there is one.
    m_place = new SubentryPlacement(proposal, {"SUBENTRY Input Option", "After the Current SUBENTRY", true, false, false},
                                 this);
    // The extra area's layout is used as a horizontal row; the trailing stretch keeps the group,
    // label and edit packed to the left.
    auto* row = static_cast<QHBoxLayout*>(extraArea()->layout());
    row->addWidget(m_place->optionsGroup());
    row->addWidget(new QLabel(QStringLiteral("SUBENT Number"), this));
    row->addWidget(m_place->numberEdit());
    row->addStretch(1);
    resize(1000, 760);
}

// Each call reads the pages afresh, so every OK composes from what the pages show at that moment.
std::optional<std::vector<std::string>> SubentryWizard::records(int number, std::string& error) const
{
    SubentryDescription d;
    // The REACTION slot is filled here from the reaction frame, so the loop below covers only the
    // indices before it.
    d.lists[SubentryDescription::Reaction] = m_reaction->frame()->lines();
    WizardRegimes userFormat{};
    // The keywords occupy indices 0 up to Reaction - 1 of kKeywords. For each one, the check box
    // state, the text lines and the user-format flag are taken by its name.
    for (int w = 0; w < SubentryDescription::Reaction; ++w) {
        const QString name = QString::fromLatin1(SubentryDescription::kKeywords[static_cast<size_t>(w)]);
        const KeywordTextFrame* frame = m_bib->textFrame(name);
        d.flags[static_cast<size_t>(w)] = m_context->isChecked(name);
        d.lists[static_cast<size_t>(w)] = frame->lines();
        userFormat[static_cast<size_t>(w)] = frame->isUserFormat();
    }
    d.commonOn = m_context->isChecked(kCommonBox);
    d.common = WizardColumnsOf(m_common->columns());
    // SubentWizardRecords also receives the reaction panel's pointer setting and the per-keyword
    // user-format flags collected above.
    return SubentWizardRecords(m_entryNumber, number, d, m_reaction->panel()->pointerOn(), error, userFormat);
}

void SubentryWizard::accept()
{
    // QDialog::accept runs only on success, so a refused number or record keeps all input open for
    // correction.
    if (m_place->insertComposed(
            m_prompter, [this](int number, std::string& error) { return records(number, error); }, m_insert))
        QDialog::accept();
}

} // namespace caldera

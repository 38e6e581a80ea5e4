/*
 * Runs a tree wizard for a SUBENT 001. The first node holds the obligatory title, authors,
 * institute and reference. A context node's check boxes pick the optional keywords and COMMON, and
 * a Keywords page and a COMMON Section page hang beneath it. Each context toggle takes effect at
 * once, enabling a keyword's field or switching COMMON use. records gathers the texts in writing
 * order into a WizardFirstSubent and hands it to Subent001WizardRecords. accept shows the error or
 * passes the records to the inserter.
 */
#include "create/subentry001wizard.h"

#include "create/subentwizard.h"
#include "entry/prompter.h"
#include "keywords/codepickerframe.h"
#include "keywords/commoncolumnsframe.h"
#include "keywords/referenceframe.h"
#include "keywords/titledialogs.h"
#include "keywords/keywordtextframe.h"

#include <QCheckBox>

namespace caldera {

namespace {

// This caption is matched both in the toggle handler and in records, so the context box must carry
// exactly this text.
const QString kCommonBox = QStringLiteral("COMMON section");

// The optional keywords in the order they are written.
constexpr const char* kWritten[] = {"METHOD", "FACILITY", "DETECTOR", "ANALYSIS", "INC-SOURCE", "SAMPLE", "ERR-ANALYS"};

} // namespace

Subentry001Wizard::Subentry001Wizard(const WizardFrameServices& services, DictionaryData* module, std::string entryNumber,
                                   Inserter insert, QWidget* parent)
    : TreeWizardDialog(parent), m_prompter(services.prompter), m_entryNumber(std::move(entryNumber)),
      m_insert(std::move(insert))
{
    setObjectName(QStringLiteral("ExfSbnt1WzrdDlg"));
    setWindowTitle(QStringLiteral("SUBENTRY001 Wizard"));
    m_obligatory = new WizardObligatoryPage(services, this);
    // The boxes appear in display order, which differs from kWritten; every keyword caption must
    // equal a name on the keyword page, since records looks frames up by it.
    m_context = new WizardContextPage(QStringLiteral("Context of SUBENTRY 001"),
                                  {QStringLiteral("FACILITY"), QStringLiteral("SAMPLE"), QStringLiteral("METHOD"),
                                   QStringLiteral("INC-SOURCE"), QStringLiteral("ANALYSIS"), QStringLiteral("ERR-ANALYS"),
                                   QStringLiteral("DETECTOR"), kCommonBox},
                                  this);
    using K = WizardKeywordPage::Kind;
    // Each row gives the keyword name, its kind and a table name; the names are the same ones the
    // context boxes and records use.
    m_keywords = new WizardKeywordPage(services,
                                   {{"ERR-ANALYS", K::Coded, "ErrAnlTbl"},
                                    {"SAMPLE", K::Plain, ""},
                                    {"INC-SOURCE", K::Coded, "InsTbl"},
                                    {"ANALYSIS", K::Coded, "AnlzTbl"},
                                    {"DETECTOR", K::Coded, "DtctTbl"},
                                    {"FACILITY", K::Facility, "FacilTbl"},
                                    {"METHOD", K::Coded, "MthdTbl"}},
                                   this);
    m_common = new CommonColumnsFrame(module, services.prompter, this);

    addNode(QStringLiteral("Obligatory information"), m_obligatory);
    // addNode returns the node's index, which then serves as the parent of the Keywords and COMMON
    // pages.
    const int context = addNode(QStringLiteral("Context of SUBENTRY001"), m_context);
    addNode(QStringLiteral("Keywords"), m_keywords, context);
    const int common = addNode(QStringLiteral("COMMON Section"), m_common, context);
    setCommonNode(common, context);

    // Each toggle counts at once: OK pressed from the keyboard sees it.
    connect(m_context, &WizardContextPage::boxToggled, this, [this](const QString& box, bool on) {
        if (box == kCommonBox)
            setCommonUsed(on);
        else
            m_keywords->setKeywordEnabled(box, on);
    });
    resize(1000, 720);
}

std::optional<std::vector<std::string>> Subentry001Wizard::records(std::string& error) const
{
    WizardFirstSubent first;
    // The four obligatory keywords are always marked as used, with their lines taken from the
    // frames of the obligatory page.
    first.keywords = {{"TITLE", true, m_obligatory->titleFrame()->lines()},
                      {"AUTHOR", true, m_obligatory->authorFrame()->frame()->lines()},
                      {"INSTITUTE", true, m_obligatory->instituteFrame()->frame()->lines()},
                      {"REFERENCE", true, m_obligatory->referenceFrame()->frame()->lines()}};
    // The optional keywords follow in kWritten order, each flagged by its context box, and their
    // lines are collected even when the box is unchecked.
    for (const char* k : kWritten) {
        const QString name = QString::fromLatin1(k);
        first.keywords.push_back({k, m_context->isChecked(name), m_keywords->textFrame(name)->lines()});
    }
    first.commonOn = m_context->isChecked(kCommonBox);
    first.common = WizardColumnsOf(m_common->columns());
    // The author frame's spaces box is passed as the last argument; an empty result leaves its
    // message in error.
    return Subent001WizardRecords(m_entryNumber, first, error, m_obligatory->authorFrame()->spacesBox()->isChecked());
}

void Subentry001Wizard::accept()
{
    std::string error;
    const auto r = records(error);
    if (!r) {
        m_prompter.error(error);
        return;
    }
    // With no inserter the wizard just closes; an inserter that returns false keeps it open with
    // all entries intact.
    if (m_insert && !m_insert(*r))
        return;
    QDialog::accept();
}

} // namespace caldera

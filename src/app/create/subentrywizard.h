#pragma once

#include "create/subentryplacement.h"
#include "create/wizardpages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace caldera {

class CommonColumnsFrame;
class DictionaryData;
class WizardReactionPage;
struct ReactionLists;
struct ReactionServices;

// "SUBENTRY Wizard": a data subentry with REACTION, optional keywords and its
// COMMON section, numbered and placed as "New SUBENTRY" does. Composed whole
// on OK and handed to `insert` with the line it goes before.
class SubentryWizard : public TreeWizardDialog {
    Q_OBJECT
public:
    using Inserter = SubentryPlacement::Inserter;

    SubentryWizard(const WizardFrameServices& services, DictionaryData* module, const ReactionServices& reaction,
                    const ReactionLists& lists, const DataSubentProposal& proposal, std::string entryNumber,
                    Inserter insert, QWidget* parent = nullptr);

    [[nodiscard]] WizardContextPage* contextPage() const { return m_context; }
    [[nodiscard]] WizardReactionPage* reactionPage() const { return m_reaction; }
    [[nodiscard]] WizardKeywordPage* bibPage() const { return m_bib; }
    [[nodiscard]] CommonColumnsFrame* commonFrame() const { return m_common; }
    // "SUBENT Number" and the placement choice.
    [[nodiscard]] SubentryPlacement* placement() const { return m_place; }
    [[nodiscard]] std::optional<std::vector<std::string>> records(int number, std::string& error) const;

    void accept() override;

private:
    Prompter& m_prompter;
    std::string m_entryNumber;
    Inserter m_insert;
    WizardContextPage* m_context;
    WizardReactionPage* m_reaction;
    WizardKeywordPage* m_bib;
    CommonColumnsFrame* m_common;
    SubentryPlacement* m_place;
};

} // namespace caldera

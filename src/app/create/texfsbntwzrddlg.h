#pragma once

#include "create/sbntplacement.h"
#include "create/wizardpages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>


namespace caldera {

class TComnFrm;
class TDtMd;
class TReacFrm;
struct ReactionLists;
struct ReactionServices;

// "SUBENTRY Wizard": a data subentry with REACTION, optional keywords and its
// COMMON section, numbered and placed as "New SUBENTRY" does. Composed whole
// on OK and handed to `insert` with the line it goes before.
class TExfSbntWzrdDlg : public TTreeWzrdDlg {
    Q_OBJECT
public:
    using Inserter = TSbntPlacement::Inserter;

    TExfSbntWzrdDlg(const WizardFrameServices& services, TDtMd* module, const ReactionServices& reaction,
                    const ReactionLists& lists, const DataSubentProposal& proposal, std::string entryNumber,
                    Inserter insert, QWidget* parent = nullptr);

    [[nodiscard]] TWzrdCntxPage* contextPage() const { return m_context; }
    [[nodiscard]] TReacFrm* reactionPage() const { return m_reaction; }
    [[nodiscard]] TWzrdKwrdPage* bibPage() const { return m_bib; }
    [[nodiscard]] TComnFrm* commonFrame() const { return m_common; }
    // "SUBENT Number" and the placement choice.
    [[nodiscard]] TSbntPlacement* placement() const { return m_place; }
    [[nodiscard]] std::optional<std::vector<std::string>> records(int number, std::string& error) const;

    void accept() override;

private:
    Prompter& m_prompter;
    std::string m_entryNumber;
    Inserter m_insert;
    TWzrdCntxPage* m_context;
    TReacFrm* m_reaction;
    TWzrdKwrdPage* m_bib;
    TComnFrm* m_common;
    TSbntPlacement* m_place;
};

} // namespace caldera

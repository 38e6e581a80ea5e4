#pragma once

#include "create/wizardpages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

class CommonColumnsFrame;
class DictionaryData;

// "SUBENTRY001 Wizard": SUBENT 001 with its bibliography and COMMON section,
// composed whole on OK and handed to `insert` (false: nothing was inserted,
// the wizard stays open).
class Subentry001Wizard : public TreeWizardDialog {
    Q_OBJECT
public:
    using Inserter = std::function<bool(const std::vector<std::string>& records)>;

    Subentry001Wizard(const WizardFrameServices& services, DictionaryData* module, std::string entryNumber, Inserter insert,
                     QWidget* parent = nullptr);

    [[nodiscard]] WizardObligatoryPage* obligatoryPage() const { return m_obligatory; }
    [[nodiscard]] WizardContextPage* contextPage() const { return m_context; }
    [[nodiscard]] WizardKeywordPage* keywordsPage() const { return m_keywords; }
    [[nodiscard]] CommonColumnsFrame* commonFrame() const { return m_common; }
    // The records OK would insert, or nothing (with `error`) when a COMMON cell does not fit.
    [[nodiscard]] std::optional<std::vector<std::string>> records(std::string& error) const;

    void accept() override;

private:
    Prompter& m_prompter;
    std::string m_entryNumber;
    Inserter m_insert;
    WizardObligatoryPage* m_obligatory;
    WizardContextPage* m_context;
    WizardKeywordPage* m_keywords;
    CommonColumnsFrame* m_common;
};

} // namespace caldera

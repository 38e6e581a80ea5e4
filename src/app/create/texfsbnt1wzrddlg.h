#pragma once

#include "create/wizardpages.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

class TComnFrm;
class TDtMd;

// "SUBENTRY001 Wizard": SUBENT 001 with its bibliography and COMMON section,
// composed whole on OK and handed to `insert` (false: nothing was inserted,
// the wizard stays open).
class TExfSbnt1WzrdDlg : public TTreeWzrdDlg {
    Q_OBJECT
public:
    using Inserter = std::function<bool(const std::vector<std::string>& records)>;

    TExfSbnt1WzrdDlg(const WizardFrameServices& services, TDtMd* module, std::string entryNumber, Inserter insert,
                     QWidget* parent = nullptr);

    [[nodiscard]] TWzrdOblgPage* obligatoryPage() const { return m_obligatory; }
    [[nodiscard]] TWzrdCntxPage* contextPage() const { return m_context; }
    [[nodiscard]] TWzrdKwrdPage* keywordsPage() const { return m_keywords; }
    [[nodiscard]] TComnFrm* commonFrame() const { return m_common; }
    // The records OK would insert, or nothing (with `error`) when a COMMON cell does not fit.
    [[nodiscard]] std::optional<std::vector<std::string>> records(std::string& error) const;

    void accept() override;

private:
    Prompter& m_prompter;
    std::string m_entryNumber;
    Inserter m_insert;
    TWzrdOblgPage* m_obligatory;
    TWzrdCntxPage* m_context;
    TWzrdKwrdPage* m_keywords;
    TComnFrm* m_common;
};

} // namespace caldera

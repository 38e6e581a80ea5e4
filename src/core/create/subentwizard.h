#pragma once

#include "create/wizardmodel.h"

#include <optional>
#include <string>
#include <vector>

namespace caldera {

// SUBENT 001 of the SUBENTRY001 wizard: TITLE, AUTHOR, INSTITUTE and
// REFERENCE always, the optional keywords when on, through the record writer
// (compressed, no pointers); HISTORY (C); COMMON or NOCOMMON.
[[nodiscard]] std::optional<std::vector<std::string>> Subent001WizardRecords(const std::string& entryNumber,
                                                                             const WizardFirstSubent& first,
                                                                             std::string& error);

// A data subentry of the SUBENTRY wizard: REACTION (one record a line with
// pointers when `reactionPointers`), then METHOD, DETECTOR, ANALYSIS, SAMPLE,
// ERR-ANALYS and STATUS when flagged; COMMON or NOCOMMON. No DATA section.
[[nodiscard]] std::optional<std::vector<std::string>> SubentWizardRecords(const std::string& entryNumber, int number,
                                                                          const TSubDiscript& subent,
                                                                          bool reactionPointers, std::string& error);

// The SUPPL-INF wizard's subentry: STATUS by code and text, the SUPPL-INF
// records as their composer wrote them, HISTORY (date and code) when used.
struct SupplInfSubent {
    std::string statusCode, statusText;
    std::vector<std::string> supplInfRecords;
    bool historyUsed = true;
    std::string historyDate; // YYYYMMDD
    std::string historyCode, historyText;
};
[[nodiscard]] std::vector<std::string> SupplInfSubentRecords(const std::string& entryNumber, int number,
                                                             const SupplInfSubent& s);

} // namespace caldera

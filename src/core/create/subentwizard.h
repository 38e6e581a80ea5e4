#pragma once

#include "create/wizardmodel.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace caldera {

// SUBENT 001 of the SUBENTRY001 wizard: TITLE, AUTHOR, INSTITUTE and
// REFERENCE always, the optional keywords when on, through the record writer
// (compressed, no pointers); HISTORY (C); COMMON or NOCOMMON.
// `spaceInAuthorList`: the AUTHOR frame's "Use space in author list".
[[nodiscard]] std::optional<std::vector<std::string>> Subent001WizardRecords(const std::string& entryNumber,
                                                                             const WizardFirstSubent& first,
                                                                             std::string& error,
                                                                             bool spaceInAuthorList = false);

class CommonColumns;
// The columns of a COMMON column frame as the wizards write them.
[[nodiscard]] std::vector<CommonColumn> WizardColumnsOf(const CommonColumns& columns);

// The text input regime of each optional keyword's frame ("User's Format" when true).
using WizardRegimes = std::array<bool, SubentryDescription::Reaction>;

// A data subentry of the SUBENTRY wizard: REACTION (one record a line with
// pointers when `reactionPointers`), then METHOD, DETECTOR, ANALYSIS, SAMPLE,
// ERR-ANALYS and STATUS when flagged, each in its frame's regime; COMMON or
// NOCOMMON. No DATA section.
[[nodiscard]] std::optional<std::vector<std::string>> SubentWizardRecords(const std::string& entryNumber, int number,
                                                                          const SubentryDescription& subent,
                                                                          bool reactionPointers, std::string& error,
                                                                          const WizardRegimes& userFormat = {});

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

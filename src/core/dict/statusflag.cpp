/*
 * Holds the seven status flags with their words and descriptions, and finds one by exact
 * comparison of its flag.
 */
#include "dict/statusflag.h"

namespace caldera {

const std::array<StatusFlagInfo, 7> StatusFlagTable = {{
    {"CIN", "CINDA", "is used only by CINDA"},
    {"EXT", "Extinct", "is no longer applied, but valid for older data sets"},
    {"INT", "internal", "is used only by ORRERY System"},
    {"OBS", "Obsolete", "is not to be used on EXFOR exchange file"},
    {"PRE", "preliminary", "do not need approval or are approved"},
    {"PRO", "proposed", "is not yet approved"},
    {"TRA", "transmitted", "is sent to all centers on Dictionary transmission file"},
}};

const StatusFlagInfo* FindStatusFlag(std::string_view flag)
{
    // Linear search in table order; the flag must already be trimmed, since padded text matches
    // nothing.
    for (const auto& s : StatusFlagTable)
        if (flag == s.flag)
            return &s;
    return nullptr;
}

} // namespace caldera

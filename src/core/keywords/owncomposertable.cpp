/*
 * Maps each keyword that has its own dialog to a fixed row: caption, program help topic, EXFOR
 * help topic and empty-text message. When OK is pressed on an empty frame, that row's message is
 * shown.
 */
#include "keywords/owncomposertable.h"

#include "entry/prompter.h"
#include "keywords/composerclose.h"

#include <array>

namespace caldera {

namespace {

// REFERENCE and HISTORY use kNotExist, and the other six composers use kNotDefined.
constexpr const char* kNotDefined = "Code isn't defined";
constexpr const char* kNotExist = "Code doesn't exist";

// HISTORY is captioned as its input action names it, "HISTORY Input".
constexpr std::array<OwnComposer, 8> kOwnComposers = {{
    {"REFERENCE", "Reference Input", "Reference", "Reference1", kNotExist},
    {"REL-REF", "Input of Related Reference Information", "Rel-Ref", "Rel_Ref1", kNotDefined},
    {"MONIT-REF", "Information Input about Source Reference for Standard Data", "Monit_Ref", "Monit_Ref1",
     kNotDefined},
    {"HISTORY", "HISTORY Input", "History", "History", kNotExist},
    {"STATUS", "Input of data status and actual value source", "Status", "Status1", kNotDefined},
    {"FLAG", "Flags", "Flag", "Flags", kNotDefined},
    {"EXP-YEAR", "Year of Experiment Performance", "Year", "Year1", kNotDefined},
    {"ERR-ANALYS", "Error Source Description", "Err-Analysis", "Err-Analysis1", kNotDefined},
}};

} // namespace

const OwnComposer* FindOwnComposer(std::string_view keyword)
{
    // A linear search over the eight entries. The returned pointer refers to static storage, so it
    // stays valid.
    for (const auto& c : kOwnComposers)
        if (c.keyword == keyword)
            return &c;
    return nullptr;
}

bool OwnComposerOkAllowed(const OwnComposer& composer, const std::vector<std::string>& lines, Prompter& prompter)
{
    // HasText decides emptiness, and any text lets OK proceed with no message.
    if (HasText(lines))
        return true;
    prompter.error(std::string(composer.emptyMessage));
    return false;
}

} // namespace caldera

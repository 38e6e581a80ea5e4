/*
 * Lists the main window's keyword and section buttons, with the toolbar line each sits on and the
 * caption of the Customise entry that governs it. ToolbarButtonShown finds the first button with
 * the given action and turns its caption into an index of kShowOptionEntries through
 * ShowOptionIndex. The button is shown only when both its line flag and that entry's flag in
 * Settings are on.
 */
#include "config/toolbarbuttons.h"

#include "config/settings.h"

namespace caldera {

namespace {

// Several buttons share one entry: REACTION, SUBENTRY-wizard and HISTORY each govern two buttons,
// so switching off one list entry hides both. The toolbar value indexes showToolbars directly and
// must stay in 0..kToolbarCount-1.
constexpr std::array<ToolbarButton, kGovernedButtons> kButtons = {{
    {"inpTitle", 0, "TITLE"},
    {"inpAuthor", 0, "AUTHOR"},
    {"inpInstitute", 0, "INSTITUTE"},
    {"inpREFERENCE", 0, "REFERENCE"},
    {"inpFacility", 0, "FACILITY"},
    {"inpINC", 0, "INC-SOURCE"},
    {"inpDETECTOR", 0, "DETECTOR"},
    {"inpSample", 0, "SAMPLE"},
    {"inpMETHOD", 0, "METHOD"},
    {"inpANALYSIS", 0, "ANALYSIS"},
    {"inpERR", 0, "ERR-ANALYS"},
    {"inpNewReact", 0, "REACTION"},
    {"inpEdit", 0, "CURRENT EDTIT"},
    {"inpENTRTtl", 0, "ENTRY Title"},
    {"inpDecay", 1, "DECAY-DATA"},
    {"inpHalf", 1, "HALF-LIFE"},
    {"inpPrtDet", 1, "PART-DET"},
    {"inpRadDet", 1, "RAD-DET"},
    {"inpADD", 1, "ADD-RES"},
    {"inpMonit", 1, "MONITOR"},
    {"inpMonRef", 1, "MONITOR-REF"},
    {"inpRelRef", 1, "REL-REF"},
    {"inpCmnt", 1, "COMMENT"},
    {"inpCrtq", 1, "CRITIQUE"},
    {"inpCorrc", 1, "CORRECTION"},
    {"inpFlag", 1, "FLAG"},
    {"inpHist", 1, "HISTORY"},
    {"inpSTATUS", 1, "STATUS"},
    {"ReactNewBtn", 1, "REACTION"},
    {"inpSubentry001", 2, "SUBENTRY001"},
    {"inpSub001Wizard", 2, "SUBENTRY001-wizard"},
    {"inpSubentry", 2, "SUBENTRY"},
    {"inpSubWizard", 2, "SUBENTRY-wizard"},
    {"inpSubSuppl", 2, "SUBENTRY-wizard"},
    {"inpCOMMON", 2, "COMMON"},
    {"inpDATA", 2, "DATA"},
    {"FlagCBtn", 2, "Alteration Flag C"},
    {"FlagIBtn", 2, "Alteration Flag I"},
    {"HistABtn", 2, "HISTORY"},
}};

} // namespace

const std::array<ToolbarButton, kGovernedButtons>& ToolbarButtons()
{
    return kButtons;
}

int ShowOptionIndex(std::string_view entry)
{
    // Linear, exact and case-sensitive match on the caption. The INI key ("Title" for "TITLE")
    // does not match and gives -1.
    for (int i = 0; i < kShowOptionCount; ++i)
        if (kShowOptionEntries[static_cast<std::size_t>(i)].caption == entry)
            return i;
    return -1;
}

bool ToolbarButtonShown(const Settings& s, std::string_view action)
{
    // Only the first button with this action is used. An action that is in no entry of the table
    // falls through to true.
    for (const ToolbarButton& b : kButtons) {
        if (b.action != action)
            continue;
        const int entry = ShowOptionIndex(b.entry);
        // A caption that is not in the list (entry -1) leaves the button to follow its line alone.
        return s.showToolbars[static_cast<std::size_t>(b.toolbar)] &&
               (entry < 0 || s.showButtons[static_cast<std::size_t>(entry)]);
    }
    return true;
}

void ShowAllToolbarButtons(Settings& s)
{
    s.showButtons.fill(true);
    s.showToolbars.fill(true);
}

} // namespace caldera

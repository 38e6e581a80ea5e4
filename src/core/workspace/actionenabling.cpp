/*
 * Turns a snapshot of the main window's state into a list of names with enabled flags, for ENTRY
 * mode and TRANS mode independently. ComputeEnabling appends the pairs in a fixed order, and names
 * it does not append are left as they are by whoever applies the list. The whole document group
 * follows whether an ENTRY document is active, most text actions also need the editor to hold
 * text, and copy, cut and delete need a selection.
 */
#include "workspace/actionenabling.h"

namespace caldera {

const std::vector<std::string_view>& DocumentGroup()
{
    // Built once on first use; the views point at literals and constexpr constants, so they stay
    // valid for the program's life.
    static const std::vector<std::string_view> names = {
        "flCloseAll", "flClose", "FileMrg", "inpENTRTtl", "inpTitle", "inpAuthor", "inpInstitute",
        "inpREFERENCE", "inpFacility", "inpSample", "inpMETHOD", "inpANALYSIS", "inpNewReact",
        kReactNewButton, "inpCOMMON", "inpDATA", "inpDETECTOR", "inpSTATUS", "inpERR", "inpADD", "inpINC",
        "inpEdit", "inpSubentry", kFlagCButton, kFlagIButton, kHistAButton, "inpHist", "inpSubWizard",
        "inpSubentry001", "inpSub001Wizard", "inpCorrc", "inpFlag", "inpDecay", "inpHalf", "inpMonit",
        "inpPrtDet", "inpRadDet", "inpMonRef", "inpRelRef", "inpCmnt", "inpCrtq", "inpDecMon", "inpEnSec",
        "inpMomSec", "inpExpYear", "inpAssumed", "inpINCSPECT", "inpLVLProp", "inpMiscCol", "inpRslt",
        kRenumberBox, kUseIdColumnsBox, "inpSubSuppl", "inpSplInf"};
    return names;
}

Enabling ComputeEnabling(const WindowState& s)
{
    Enabling e;
    auto set = [&e](std::string_view name, bool on) { e.enabled.emplace_back(name, on); };

    // ENTRY mode.
    const bool doc = s.activeDocument;
    for (auto name : DocumentGroup())
        set(name, doc);
    e.entryGroupsVisible = doc;
    set("FileSaveAs", s.documentCount > 0);
    // text implies doc, so every rule built on it is off whenever no ENTRY document is active.
    const bool text = doc && s.hasText;
    set("EditUndo", doc && s.canUndo);
    set("EditRedo", doc && s.canRedo);
    set("FileSv", text && s.modified);
    set("FileSaveAll", text && s.anyModified);
    for (auto name : {"PrntDlg", "EditSelectAll", "SrchFnd", "SrchRpl", "prcSort", "srvChDgt", "prcCheckView",
                      "prcCheck", "srvChOrf", "prcNumbLn", "prcGraphic", "srvChecker"})
        set(name, text);
    set("SrchFndAgn", text && s.searchTextSet);
    const bool sel = doc && s.hasSelection;
    for (auto name : {"EditCopy", "EditCut", "EditDelete"})
        set(name, sel);
    set(kCaseFormatAction, sel);
    set("EditPaste", doc && s.clipboardHasText);

    // TRANS mode.
    const bool trans = s.transOpen;
    for (auto name : {"flCloseTrns", "flAddEntrTrns", "FileSaveAsTrns"})
        set(name, trans);
    set(kUseIdColumnsTransBox, trans);
    // The TRANS rules mirror the ENTRY ones using the trans fields; only the clipboard state is
    // shared between the two modes.
    const bool ttext = trans && s.transHasText;
    set("EditUndTrns", trans && s.transCanUndo);
    set("EdtRedoTrns", trans && s.transCanRedo);
    set("FileSvTrns", ttext && s.transModified);
    for (auto name : {"EditSelectAllTrns", "SrchFndTrns", "SrchRplTrns", "prcSortTrns", "prcCheckTrns",
                      "prcNumbLnTrns", "prcGraphicTrns", "srvCheckerTrns"})
        set(name, ttext);
    set("SrchFndAgnTrns", ttext && s.transSearchTextSet);
    for (auto name : {"EditCopyTrns", "EditCutTrns", "EditDeleteTrns"})
        set(name, trans && s.transHasSelection);
    set("EditPasteTrns", trans && s.clipboardHasText);
    return e;
}

} // namespace caldera

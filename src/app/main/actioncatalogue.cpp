/*
 * Builds every named QAction of the ENTRY and TRANS menus from two fixed spec tables and looks
 * them up by object name. The constructor turns each spec of both tables into an action through
 * add. add sets the caption, tips, button text, checkability and visibility, and stores the action
 * and its shortcut text under the name. action is the only lookup; an unknown name yields one
 * shared hidden, disabled action, so callers can wire and toggle it without a null check.
 */
#include "main/actioncatalogue.h"

#include <QAction>

namespace caldera {

namespace {
// Specs given this value are created but not visible. They still exist and can be found by name,
// so code can connect to them and show them when ready.
constexpr bool kLater = false; // wired by a later feature: hidden until then
}

// Each entry gives, in order, the object name, menu caption, hint and shortcut text. Optional
// further values are whether the action is shown, whether it is checkable, and a shorter toolbar
// text. Entries that stop early take the ActionSpec defaults.
const QList<ActionSpec>& ActionCatalogue::entrySpecs()
{
    // A function-local static is built once, on the first call, and the same list is returned to
    // every later caller. Names must be unique across both tables: a repeated name would replace
    // the earlier action in the lookup, leaving that action parented but unreachable.
    static const QList<ActionSpec> specs = {
        // File
        {"FileNewEmpt", "Empty file", "Create empty file"},
        {"FileNewExf", "ENTRY File...", "New ENTRY file from a pattern", "", kLater, false, "ENTRY file"},
        {"FileMstrNew", "Wizard...", "Create file by Wizard", "", kLater, false, "Wizard"},
        {"inpDummy", "EXFOR dummy", "Create Entry without Data Section (Dummy)", "", kLater, false, "Dummy"},
        {"FileOpen", "Open...", "Open ENTRY file"},
        {"FileMrg", "Insert...", "Insert file at the cursor position", "Ctrl+O"},
        {"FileSv", "Save", "Save file", "F2"},
        {"FileSaveAs", "Save as...", "Save file under a new name"},
        {"FileSaveAll", "Save all", "Save all modified files"},
        {"flClose", "Close", "Close file"},
        {"flCloseAll", "Close All", "Close all files"},
        {"FilePrintSetup", "Print setup...", "Printer setup"},
        {"PrntDlg", "Print...", "Print file"},
        {"FileExit", "Exit", "Exit the program", "Alt+X"},
        // Edit
        {"EditUndo", "Undo", "Undo", "Ctrl+Z"},
        {"EditRedo", "Redo", "Redo"},
        {"EditCut", "Cut", "Cut", "Shift+Del"},
        {"EditCopy", "Copy", "Copy", "Ctrl+Ins"},
        {"EditPaste", "Paste", "Paste", "Shift+Ins"},
        {"EditDelete", "Delete", "Delete", "Ctrl+Del"},
        {"EditSelectAll", "Select All", "Select All", "Ctrl+A"},
        {"SrchFnd", "Find...", "Find", "Ctrl+F", kLater},
        {"SrchFndAgn", "Find again", "Find again", "F3", kLater},
        {"SrchRpl", "Replace...", "Replace", "Ctrl+H", kLater},
        {"edCaseFormat", "Case Format...", "Change the case of the selected text", "", kLater},
        // Sections
        {"inpSubentry001", "SUBENTRY001...", "New SUBENTRY 001", "", kLater, false, "SUBENTRY001"},
        {"inpSub001Wizard", "SUBENTRY001-Wizard", "SUBENTRY 001 with the wizard", "", kLater, false,
         "SUBENTRY001-Wizard"},
        {"inpSubentry", "SUBENTRY...", "New SUBENTRY", "", kLater, false, "SUBENTRY"},
        {"inpSubWizard", "SUBENTRY-Wizard", "SUBENTRY with the wizard", "", kLater, false, "SUBENTRY-Wizard"},
        {"inpSubSuppl", "SUBENTRY SUPPL-INF", "New SUBENTRY with SUPPL-INF", "", kLater, false,
         "SUBENTRY SUPPL-INF"},
        {"inpCOMMON", "COMMON...", "COMMON section", "", kLater, false, "COMMON"},
        {"inpDATA", "DATA", "DATA section", "", kLater},
        // Keywords
        {"inpTitle", "TITLE", "TITLE", "", kLater},
        {"inpAuthor", "AUTHOR", "AUTHOR", "", kLater},
        {"inpInstitute", "INSTITUTE", "INSTITUTE", "", kLater},
        {"inpExpYear", "EXP-YEAR", "EXP-YEAR", "", kLater},
        {"inpREFERENCE", "REFERENCE", "REFERENCE", "", kLater},
        {"inpRelRef", "REL-REF", "REL-REF", "", kLater},
        {"inpMonRef", "MONIT-REF", "MONIT-REF", "", kLater},
        {"inpNewReact", "REACTION", "REACTION", "", kLater},
        {"ReactNewBtn", "REACTION (New)", "REACTION (New)", "", kLater},
        {"inpRslt", "RESULT", "RESULT", "", kLater},
        {"inpMonit", "MONITOR", "MONITOR", "", kLater},
        {"inpAssumed", "ASSUMED", "ASSUMED", "", kLater},
        {"inpDecay", "DECAY-DATA", "DECAY-DATA", "", kLater},
        {"inpDecMon", "DECAY-MON", "DECAY-MON", "", kLater},
        {"inpPrtDet", "PART-DET", "PART-DET", "", kLater},
        {"inpRadDet", "RAD-DET", "RAD-DET", "", kLater},
        {"inpHalf", "HALF-LIFE", "HALF-LIFE", "", kLater},
        {"InpAngSec", "ANG-SEC", "ANG-SEC", "", kLater},
        {"inpEnSec", "EN-SEC", "EN-SEC", "", kLater},
        {"inpLVLProp", "LEVEL-PROP", "LEVEL-PROP", "", kLater},
        {"inpMomSec", "MOM-SEC", "MOM-SEC", "", kLater},
        {"inpMiscCol", "MISC-COL", "MISC-COL", "", kLater},
        {"inpINC", "INC-SOURCE", "INC-SOURCE", "", kLater},
        {"inpINCSPECT", "INC-SPECT", "INC-SPECT", "", kLater},
        {"inpSample", "SAMPLE", "SAMPLE", "", kLater},
        {"inpMETHOD", "METHOD", "METHOD", "", kLater},
        {"inpFacility", "FACILITY", "FACILITY", "", kLater},
        {"inpANALYSIS", "ANALYSIS", "ANALYSIS", "", kLater},
        {"inpDETECTOR", "DETECTOR", "DETECTOR", "", kLater},
        {"inpSplInf", "SUPPL-INF", "SUPPL-INF", "", kLater},
        {"inpCorrc", "CORRECTION", "CORRECTION", "", kLater},
        {"inpERR", "ERR-ANALYS", "ERR-ANALYS", "", kLater},
        {"inpADD", "ADD-RES", "ADD-RES", "", kLater},
        {"inpCmnt", "COMMENT", "COMMENT", "", kLater},
        {"inpCrtq", "CRITIQUE", "CRITIQUE", "", kLater},
        {"inpFlag", "FLAG", "FLAG", "", kLater},
        {"inpSTATUS", "STATUS", "STATUS", "", kLater},
        {"inpHist", "HISTORY", "HISTORY", "", kLater},
        {"inpEdit", "EDIT...", "Edit information for current KEYWORD", "", kLater, false, "CURRENT EDIT"},
        {"inpENTRTtl", "ENTRY+ENDENTRY", "ENTRY and ENDENTRY records", "", kLater},
        {"inpAddTRANS", "Add to TRANS", "Add the file to the TRANS file", "", kLater},
        // Flags and bookkeeping
        {"inpCEntr", "Entry Row", "Alteration flag C on the ENTRY record", "", kLater},
        {"inpCSbnt1", "SUBENT001 Row", "Alteration flag C on SUBENT 001", "", kLater},
        {"inpCSbnt", "Current SUBENT Row", "Alteration flag C on the current SUBENT", "", kLater},
        {"inpCSbntSel", "Selected SUBENT Rows", "Alteration flag C on selected SUBENTs", "", kLater},
        {"inpCFile", "All SUBENTRIES", "Alteration flag C on every SUBENT", "", kLater},
        {"inpISbnt", "Current SUBENT Row", "Alteration flag I on the current SUBENT", "", kLater},
        {"inpISbntSel", "Selected SUBENT Row", "Alteration flag I on selected SUBENTs", "", kLater},
        {"inpASbnt1", "SUBENT001", "Code A to HISTORY of SUBENT 001", "", kLater},
        {"inpASbnt", "Current SUBENT", "Code A to HISTORY of the current SUBENT", "", kLater},
        {"inpASbntSel", "Selected SUBENT", "Code A to HISTORY of selected SUBENTs", "", kLater},
        {"inpASbntAll", "All SUBENTRIES", "Code A to HISTORY of every SUBENT", "", kLater},
        {"cmDel", "Delete...", "Delete the keyword or section of the node", "", kLater},
        {"InpStatToAllSbnt", "STATUS to Each SUBENT", "STATUS to each SUBENT", "", kLater},
        // Drop-down buttons of the flags
        {"FlagCBtn", "Alteration Flag C", "Alteration Flag C", "", kLater},
        {"FlagIBtn", "Alteration Flag I", "Alteration Flag I", "", kLater},
        {"HistABtn", "Code A to HISTORY", "Code A to HISTORY", "", kLater},
        // "Set" buttons of the entry number and date groups
        {"EntrNmbSet", "Set", "Set the entry number", "", kLater},
        {"EntrDtSet", "Set", "Set the entry date", "", kLater},
        // Processing
        {"prcSort", "Sort", "Sort data", "", kLater},
        {"prcGraphic", "Chart", "Chart of data", "", kLater},
        {"srvChDgt", "Numer.Check", "Numerical check of data", "", kLater, false, "Num.Check"},
        {"prcNumbLn", "Order...", "Order records", "", kLater, false, "Order"},
        {"prcCheck", "Check...", "Check file", "", kLater, false, "Check"},
        {"srvChecker", "Checker", "Checker", "", kLater},
        {"prcCheckView", "X4+ Viewer...", "X4+ Viewer", "", kLater, false, "X4+ Viewer"},
        {"srvChOrf", "Spell Check", "Spell check", "", kLater},
        // Tools and help
        {"srvEdt", "Editor Options...", "Editor options", "", kLater},
        {"srvOptnDir", "Path Options...", "Path options", "", kLater},
        {"srvCstmTool", "Customise...", "Customise toolbars", "", kLater},
        {"srvDict", "Browser...", "Dictionary Browser", "", kLater, false, "Dictionary Browser"},
        {"hlpEXFOR", "EXFOR help", "EXFOR help", "", kLater},
        {"hlpProgr", "Program Help", "Help on Program Caldera", "", kLater},
        {"hlpAbout", "About...", "About Caldera"},
        {"rgmENTRY", "ENTRY Mode  ", "ENTRY mode", "", true, true},
        {"rgmTRANS", "TRANS Mode  ", "TRANS mode", "", true, true},
        // Panels and Toolbars
        {"pnlTree", "EXFOR File Structure", "Show the structure tree", "", true, true},
        {"pnlDict", "EXFOR Dictionary Panel", "Show the dictionary panel", "", true, true},
        {"pnlKeys1", "First Line of Keywords", "Show the first line of keywords", "", true, true},
        {"pnlKeys2", "Second Line of Keywords", "Show the second line of keywords", "", true, true},
        {"pnlSections", "Third Line of Sections", "Show the line of sections", "", true, true},
    };
    return specs;
}

// The TRANS twins mostly repeat the ENTRY captions but their names differ, usually by a Trns
// suffix. Both sets can therefore live in one lookup, and a shortcut text such as F2 or Ctrl+Z can
// appear in both tables.
const QList<ActionSpec>& ActionCatalogue::transSpecs()
{
    // Like the ENTRY table this is built once on first call. Only the exit, undo and redo,
    // clipboard, select-all, about and mode entries are shown; every other TRANS action is created
    // hidden.
    static const QList<ActionSpec> specs = {
        {"FileNewEmptTrns", "Empty file", "Create empty TRANS file", "", kLater},
        {"FileOpenTrns", "Open", "Open TRANS file", "", kLater},
        {"FileSvTrns", "Save", "Save TRANS file", "F2", kLater},
        {"FileSaveAsTrns", "Save as", "Save TRANS file under a new name", "", kLater},
        {"flCloseTrns", "Close", "Close TRANS file", "", kLater},
        {"FileExitTrns", "Exit", "Exit the program", "Alt+X"},
        {"flNewTRANStrns", "TRANS File", "New TRANS file", "", kLater},
        {"flAddEntrTrns", "Add Entry", "Add an entry to the TRANS file", "", kLater},
        {"EditUndTrns", "Undo", "Undo", "Ctrl+Z"},
        {"EdtRedoTrns", "Redo", "Redo"},
        {"EditCutTrns", "Cut", "Cut", "Shift+Del"},
        {"EditCopyTrns", "Copy", "Copy", "Ctrl+Ins"},
        {"EditPasteTrns", "Paste", "Paste", "Shift+Ins"},
        {"EditDeleteTrns", "Delete", "Delete", "Ctrl+Del"},
        {"EditSelectAllTrns", "Select All", "Select All", "Ctrl+A"},
        {"SrchFndTrns", "Find...", "Find", "Ctrl+F", kLater},
        {"SrchFndAgnTrns", "Find again", "Find again", "F3", kLater},
        {"SrchRplTrns", "Replace...", "Replace", "Ctrl+H", kLater},
        {"prcSortTrns", "Sort", "Sort data", "", kLater},
        {"prcGraphicTrns", "Chart", "Chart of data", "", kLater},
        {"prcCheckTrns", "Check", "Check TRANS file", "", kLater},
        {"srvCheckerTrns", "Checker", "Checker", "", kLater},
        {"prcNumbLnTrns", "Order", "Order records", "", kLater},
        {"srvDtBsTrns", "TRANS Information ", "TRANS Information", "", kLater},
        {"srvDictTrns", "Browser", "Dictionary Browser", "", kLater},
        {"srvEdtOptnTrns", "Editor Options", "Editor options", "", kLater},
        {"srcCstmToolTrns", "Customise", "Customise toolbars", "", kLater},
        {"hlpEXFORTrns", "EXFOR help", "EXFOR help", "", kLater},
        {"hlpAboutTrns", "About...", "About Caldera"},
        {"hlpProgrTrns", "Program Help", "Help on Program Caldera", "", kLater},
        {"rgmENTRYTrns", "ENTRY Mode  ", "ENTRY mode", "", true, true},
        {"rgmTRANSTrns", "TRANS Mode  ", "TRANS mode", "", true, true},
    };
    return specs;
}

// The fallback action is created before any spec is added, so it is owned by the catalogue itself
// rather than by the catalogue's parent like the others.
ActionCatalogue::ActionCatalogue(QObject* parent) : QObject(parent), m_missing(new QAction(this))
{
    // Hidden and disabled, the fallback never appears in a menu or fires from a shortcut, whatever
    // a caller connects to it.
    m_missing->setVisible(false);
    m_missing->setEnabled(false);
    // ENTRY actions are created first, then TRANS ones. Since names do not overlap, the order
    // affects only creation and child order, not lookup.
    for (const auto& s : entrySpecs())
        add(s);
    for (const auto& s : transSpecs())
        add(s);
}

QAction* ActionCatalogue::add(const ActionSpec& spec)
{
    const QString name = QString::fromLatin1(spec.name);
    // Each action is parented to the catalogue's parent, not to the catalogue, so it is owned and
    // destroyed with that parent.
    auto* a = new QAction(QString::fromLatin1(spec.caption), parent());
    a->setObjectName(name);
    // An absent or empty hint falls back to the caption. For example, the Open spec gets the
    // tooltip "Open ENTRY file", while a spec with an empty hint would show its caption.
    a->setToolTip(QString::fromLatin1(spec.hint && *spec.hint ? spec.hint : spec.caption));
    // The status bar shows the same text as the tooltip.
    a->setStatusTip(a->toolTip());
    // The toolbar text is the short button text when one is given, else the caption, trimmed
    // either way. So "ENTRY Mode  " becomes "ENTRY Mode" on a button, while "ENTRY File..." uses
    // "ENTRY file".
    a->setIconText(QString::fromLatin1(spec.buttonText ? spec.buttonText : spec.caption).trimmed());
    a->setCheckable(spec.checkable);
    // With kLater false, shown is false and the action stays hidden. The mode and panel entries
    // pass true for both shown and checkable.
    a->setVisible(spec.shown);
    // A window-context shortcut fires only while the window holding the action is active.
    a->setShortcutContext(Qt::WindowShortcut);
    m_actions.insert(name, a);
    // The shortcut text is only recorded here and not assigned to the action. The same text under
    // an ENTRY name and its TRANS twin therefore does not make two live, conflicting shortcuts at
    // this point.
    m_shortcuts.insert(name, QString::fromLatin1(spec.shortcut));
    return a;
}

QAction* ActionCatalogue::action(const QString& name) const
{
    // A missing name returns the shared fallback rather than null. A misspelt name therefore fails
    // quietly: its action never shows and never triggers.
    return m_actions.value(name, m_missing);
}

} // namespace caldera

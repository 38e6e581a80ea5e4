/*
 * Checks ComputeEnabling, which maps a WindowState of flags and counts to an on or off value per
 * action name, plus whether the entry groups are shown. evaluate flattens the result into a map
 * keyed by name, so a test sees both the value and whether the action is switched at all. A rules
 * table covers the editor document, separate cases cover the TRANS document, and a list names
 * actions that must stay absent.
 */
#include "workspace/actionenabling.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace caldera;

namespace {

std::map<std::string, bool> evaluate(const WindowState& s)
{
    std::map<std::string, bool> m;
    // Names become std::string keys; if a name came twice, the last value would win.
    for (const auto& [name, on] : ComputeEnabling(s).enabled)
        m[std::string(name)] = on;
    return m;
}

// One open, active document with text and nothing else set: the baseline that each rule row
// changes in one or two fields.
WindowState withDocument()
{
    WindowState s;
    s.documentCount = 1;
    s.activeDocument = true;
    s.hasText = true;
    return s;
}

} // namespace

// Rows: the window states of the rules; columns: the actions they switch.
TEST(ActionEnabling, RulesTable)
{
    struct Row {
        const char* what;
        WindowState state;
        std::map<std::string, bool> expect;
    };
    // The default state has no document; each state below changes only the fields its rule depends
    // on.
    WindowState none;
    WindowState doc = withDocument();
    WindowState emptyDoc = withDocument();
    // Modified but empty: saving, printing and Select all stay off, so having no text outweighs
    // the modified flag.
    emptyDoc.hasText = false;
    emptyDoc.modified = true;
    WindowState sel = withDocument();
    sel.hasSelection = true;
    WindowState clip = withDocument();
    clip.clipboardHasText = true;
    WindowState clipNoDoc;
    clipNoDoc.clipboardHasText = true;
    WindowState modified = withDocument();
    // This state sets both the active document's flag and the any-document flag, while
    // otherModified sets only the latter with a second document open, which tells FileSv (active
    // document) apart from FileSaveAll (any document).
    modified.modified = modified.anyModified = true;
    modified.canUndo = true;
    WindowState otherModified = withDocument();
    otherModified.anyModified = true;
    otherModified.documentCount = 2;
    WindowState search = withDocument();
    search.searchTextSet = true;

    // Each row lists only the actions its rule decides; other actions are not checked for that
    // state.
    const std::vector<Row> rows = {
        {"no document", none,
         {{"flClose", false}, {"inpTitle", false}, {"FileSaveAs", false}, {"FileSv", false}, {"EditUndo", false},
          {"PrntDlg", false}, {"EditCopy", false}, {"EditPaste", false}, {"UsePstnChck", false},
          {"NmbChBx", false}, {"FileSaveAll", false}}},
        {"document", doc,
         {{"flClose", true}, {"flCloseAll", true}, {"inpTitle", true}, {"ReactNewBtn", true}, {"FileSaveAs", true},
          {"FileSv", false}, {"PrntDlg", true}, {"SrchFnd", true}, {"SrchFndAgn", false}, {"EditCopy", false},
          {"edCaseFormat", false}, {"EditPaste", false}, {"UsePstnChck", true}}},
        {"empty modified document", emptyDoc, {{"FileSv", false}, {"PrntDlg", false}, {"EditSelectAll", false}}},
        {"selection", sel, {{"EditCopy", true}, {"EditCut", true}, {"EditDelete", true}, {"edCaseFormat", true}}},
        {"clipboard", clip, {{"EditPaste", true}, {"EditCopy", false}}},
        {"clipboard without document", clipNoDoc, {{"EditPaste", false}}},
        {"modified", modified, {{"FileSv", true}, {"FileSaveAll", true}, {"EditUndo", true}, {"EditRedo", false}}},
        {"other document modified", otherModified, {{"FileSv", false}, {"FileSaveAll", true}}},
        {"search text", search, {{"SrchFndAgn", true}}},
    };
    for (const auto& row : rows) {
        const auto got = evaluate(row.state);
        for (const auto& [name, on] : row.expect) {
            // ASSERT stops at the first action missing from the result, since at() on it would
            // throw.
            ASSERT_TRUE(got.count(name)) << row.what << ": " << name << " not switched";
            EXPECT_EQ(got.at(name), on) << row.what << ": " << name;
        }
    }
}

TEST(ActionEnabling, ActionsOutsideTheGroupsAreLeftAlone)
{
    const auto got = evaluate(WindowState{});
    // These names must be absent from the result, not merely off, so the window leaves their state
    // as it is.
    for (const char* name : {"InpAngSec", "InpStatToAllSbnt", "inpAddTRANS", "inpDummy", "FileNewExf", "FileMstrNew",
                             "FileOpen", "FileNewEmpt", "srvEdt"})
        EXPECT_EQ(got.count(name), 0u) << name;
}

TEST(ActionEnabling, EntryGroupsShownOnlyWithDocument)
{
    EXPECT_FALSE(ComputeEnabling(WindowState{}).entryGroupsVisible);
    EXPECT_TRUE(ComputeEnabling(withDocument()).entryGroupsVisible);
}

TEST(ActionEnabling, TransRulesFollowTheTransDocument)
{
    WindowState s;
    s.clipboardHasText = true;
    auto got = evaluate(s);
    // operator[] inserts false for a missing name, so these checks cannot tell an absent action
    // from one switched off.
    EXPECT_FALSE(got["flCloseTrns"]);
    EXPECT_FALSE(got["EditPasteTrns"]);
    // With a TRANS document open and no editor document, the TRANS actions come on while the
    // editor's flClose stays off. TRANS paste needs both clipboard text and an open TRANS
    // document.
    s.transOpen = s.transHasText = s.transHasSelection = true;
    got = evaluate(s);
    EXPECT_TRUE(got["flCloseTrns"]);
    EXPECT_TRUE(got["FileSaveAsTrns"]);
    EXPECT_TRUE(got["EditCopyTrns"]);
    EXPECT_TRUE(got["EditPasteTrns"]);
    EXPECT_FALSE(got["FileSvTrns"]);
    EXPECT_FALSE(got["flClose"]);
}

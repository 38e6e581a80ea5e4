/*
 * Holds the keyword toolbar table, turns a placement rule and the caret's position flags into
 * preset and enabled placement choices, and carries out the shared insertion of keyword records. A
 * caller looks up a row with FindKeywordAction, offers ChoicesFor(row.rule, ...) to the user, then
 * passes the chosen Placement with the composed lines to InsertKeyword. InsertKeyword analyses the
 * document again itself, asks through the context's prompter about disallowed positions and
 * existing blocks, and makes all of its edits inside one UndoStep.
 */
#include "edit/keywordplacement.h"

#include "entry/analysis.h"
#include "entry/prompter.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

const std::vector<KeywordAction>& KeywordActions()
{
    using R = PlacementRule;
    // Built once on the first call and returned by reference, so the row pointers
    // FindKeywordAction hands out stay valid. REACTION has two rows with different rules; only the
    // last row has an empty action name, so FindKeywordAction("") returns that ReactionNew row.
    static const std::vector<KeywordAction> table = {
        {"TITLE", "inpTitle", "Title Input", R::FirstOnly},
        {"AUTHOR", "inpAuthor", "Author List Input", R::FirstOnlyAnyData},
        {"INSTITUTE", "inpInstitute", "Laboratory, institute or university input", R::FirstOnly},
        {"REFERENCE", "inpREFERENCE", "Reference Input", R::FirstOnly},
        {"HISTORY", "inpHist", "HISTORY Input", R::FirstOnly},
        {"EXP-YEAR", "inpExpYear", "Year of Experiment Performance", R::Anywhere},
        {"FACILITY", "inpFacility", "FACILITY Input", R::Anywhere},
        {"INC-SOURCE", "inpINC", "Incident-projectile source", R::Anywhere},
        {"DETECTOR", "inpDETECTOR", "Detector Description", R::Anywhere},
        {"METHOD", "inpMETHOD", "Experimental Technique Description", R::Anywhere},
        {"ANALYSIS", "inpANALYSIS", "Experimental Result Analysis", R::Anywhere},
        {"ADD-RES", "inpADD", "Additional results obtained in experiment", R::Anywhere},
        {"SAMPLE", "inpSample", "Target Description", R::Anywhere},
        {"STATUS", "inpSTATUS", "Input of data status and actual value source", R::Anywhere},
        {"ERR-ANALYS", "inpERR", "Error Source Description", R::Anywhere},
        {"MONITOR", "inpMonit", "Standard Reference Data (Monitor)", R::Anywhere},
        {"REL-REF", "inpRelRef", "Input of Related Reference Information", R::Anywhere},
        {"MONIT-REF", "inpMonRef", "Information Input about Source Reference for Standard Data", R::Anywhere},
        {"PART-DET", "inpPrtDet", "Information about Particles Detected in Experiment", R::Anywhere},
        {"RAD-DET", "inpRadDet", "Information about Decay Radiation and Nuclides in Reaction", R::Anywhere},
        {"COMMENT", "inpCmnt", "Pertinent Information", R::Anywhere},
        {"CORRECTION", "inpCorrc", "Data Corrections", R::Anywhere},
        {"CRITIQUE", "inpCrtq", "Comments on Data Quality", R::Anywhere},
        {"INC-SPECT", "inpINCSPECT", "Characteristics of Incident-Projectile Beam", R::Anywhere},
        {"RESULT", "inpRslt", "Description of Commonly Used Quantities in Reaction", R::NotFirst},
        {"ANG-SEC", "InpAngSec", "", R::DataSection, 0},
        {"EN-SEC", "inpEnSec", "", R::DataSection, 1},
        {"MOM-SEC", "inpMomSec", "", R::DataSection, 2},
        {"DECAY-MON", "inpDecMon", "Decay Data Description", R::DataSection},
        {"ASSUMED", "inpAssumed", "Information about Assumed Values", R::DataSection},
        {"MISC-COL", "inpMiscCol", "Description of  Miscellaneous Fields", R::DataSection},
        {"LEVEL-PROP", "inpLVLProp", "Information on Spin and Parity of Excited States", R::DataSection},
        {"DECAY-DATA", "inpDecay", "Decay Data Description", R::NotFirstOr001},
        {"FLAG", "inpFlag", "Flags", R::CursorOr001},
        {"HALF-LIFE", "inpHalf", "Information about Half-Lives", R::CursorOr001},
        {"REACTION", "inpNewReact", "", R::Reaction},
        {"REACTION", "", "REACTION Input (New)", R::ReactionNew, 1},
    };
    return table;
}

const KeywordAction* FindKeywordAction(std::string_view action)
{
    // Linear search in table order: the first row with a matching action name wins, and an unknown
    // name gives nullptr.
    for (const auto& a : KeywordActions()) {
        if (a.action == action)
            return &a;
    }
    return nullptr;
}

bool IsFirstSubentKeyword(std::string_view k)
{
    return k == "TITLE" || k == "AUTHOR" || k == "INSTITUTE" || k == "REFERENCE" || k == "HISTORY";
}

PlacementChoices ChoicesFor(PlacementRule rule, const PositionFlags& f, bool first)
{
    const bool in = f.inSubent;
    // Being SUBENT 001 counts only inside a subentry, so outside one both first and notFirst are
    // false. placeable excludes COMMON, unit, BIB-record and NOCOMMON positions; allowed also
    // excludes DATA, and only FirstOnlyAnyData uses the looser placeable.
    first = in && first;
    const bool placeable = in && !f.inCommon && !f.onUnitRecord && !f.onBibRecord && !f.onNocommon;
    const bool allowed = placeable && !f.inData;
    const bool notFirst = in && !first;

    PlacementChoices c;
    // The enabled flags are in the order cursor, end of file, current subentry, SUBENT 001; every
    // rule below enables end of file.
    auto set = [&c](Placement preset, bool cursor, bool eof, bool current, bool first001) {
        c.preset = preset;
        c.enabled = {cursor, eof, current, first001};
    };
    using P = Placement;
    switch (rule) {
    // Example: with the caret in the BIB section of SUBENT 002, in=true, first=false and
    // allowed=true, so the preset is Subent001, with cursor and current subentry disabled and
    // SUBENT 001 enabled.
    case PlacementRule::FirstOnly:
        set(allowed && first ? P::Cursor : in && first ? P::CurrentSubent : P::Subent001, allowed && first, true,
            in && first, true);
        break;
    case PlacementRule::FirstOnlyAnyData:
        set(placeable && first ? P::Cursor : in && first ? P::CurrentSubent : P::Subent001, placeable && first, true,
            in && first, true);
        break;
    case PlacementRule::Anywhere:
        set(allowed ? P::Cursor : in ? P::CurrentSubent : P::Subent001, allowed, true, in, true);
        break;
    case PlacementRule::NotFirst:
        set(allowed && notFirst ? P::Cursor : notFirst ? P::CurrentSubent : P::Subent001, allowed && notFirst, true,
            notFirst, false);
        break;
    case PlacementRule::DataSection:
        set(allowed ? P::Cursor : in ? P::CurrentSubent : P::EndOfFile, allowed, true, in, false);
        break;
    case PlacementRule::NotFirstOr001:
        set(allowed && notFirst ? P::Cursor : notFirst ? P::CurrentSubent : P::Subent001, allowed && notFirst, true,
            notFirst, false);
        break;
    case PlacementRule::CursorOr001:
        set(allowed && notFirst ? P::Cursor : P::Subent001, allowed && notFirst, true, notFirst, false);
        break;
    case PlacementRule::Reaction:
        set(allowed && notFirst ? P::Cursor : notFirst ? P::CurrentSubent : P::EndOfFile, allowed && notFirst, true,
            notFirst, false);
        break;
    case PlacementRule::ReactionNew:
        set(P::Cursor, true, true, notFirst, false);
        break;
    }
    return c;
}

namespace {

enum class BlockMode { New, Replace, Add };

// Asks what to do with an existing block of K; nullopt ends without change.
std::optional<BlockMode> askExisting(Prompter& prompter, const std::string& K, bool replaceWithoutAsking)
{
    if (replaceWithoutAsking)
        return BlockMode::Replace;
    // TITLE and SUPPL-INF are offered only replacement, through a yes/no confirm. Any other
    // keyword gets a two-button choice: index 0 means Replace, any other non-negative index means
    // Add, and a negative result means Cancel.
    if (K == "TITLE" || K == "SUPPL-INF") {
        if (!prompter.confirm("ENTRY already contains " + K + ". Replace information?"))
            return std::nullopt;
        return BlockMode::Replace;
    }
    const int choice = prompter.choose(ChoiceRequest{"Input Mode", "This SUBENTRY already contains " + K,
                                                     "What to Do:", {"Replace Information", "Add Information"}, 0});
    if (choice < 0)
        return std::nullopt;
    return choice == 0 ? BlockMode::Replace : BlockMode::Add;
}

} // namespace

bool InsertKeyword(EntryContext& ctx, const KeywordSession& session, const KeywordInsert& in)
{
    TextDocument& doc = ctx.doc;
    const std::string& K = in.keyword;
    const Placement P = in.placement;

    // target stays -1 when the document has fewer than two lines or no position was found; the
    // range check before inserting then moves it to the last line.
    int target = -1; // the records go before this line
    LineRange replaced;
    BlockMode mode = BlockMode::New;

    if (doc.lineCount() >= 2) {
        const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
        const Position pos = QueryPosition(a.subents, doc.caretLine());
        const PositionFlags& f = pos.flags;
        const SubentStructure* current = pos.subentIndex >= 0 ? &a.subents[pos.subentIndex] : nullptr;
        const SubentStructure* first = a.subents.empty() ? nullptr : &a.subents.front();

        // At a disabled position the user may still go on: only a yes to "Cancel?" stops, and a no
        // keeps the caret placement.
        if (P == Placement::Cursor && (f.inCommon || f.inData || f.onUnitRecord || f.onBibRecord || f.onNocommon)) {
            if (ctx.prompter.confirm("Keyword input is disabled at this cursor position. Cancel?"))
                return false;
        }
        // The caret counts as the current subentry only when it stands in the BIB section. SUBENT
        // 001 keywords placed into another subentry likewise stop only on a yes.
        const bool intoCurrent = (P == Placement::Cursor && f.inBib) || P == Placement::CurrentSubent;
        if (intoCurrent && current && !current->isFirst() && IsFirstSubentKeyword(K)) {
            if (ctx.prompter.confirm(K + " information is not allowed in this SUBENTRY. Cancel?"))
                return false;
        }

        // Only placements that name a subentry check for an existing block. The caret outside BIB,
        // EndOfFile and ReplaceEdited leave owner null, so the mode stays New.
        const SubentStructure* owner = intoCurrent ? current : P == Placement::Subent001 ? first : nullptr;
        const int k = owner ? FindKeywordIndex(*owner, K) : -1;
        if (k >= 0) {
            const auto decided = askExisting(ctx.prompter, K, in.replaceWithoutAsking);
            if (!decided)
                return false;
            mode = *decided;
        }

        if (P == Placement::ReplaceEdited) {
            // An edited block that no longer fits inside the document leaves target at -1, so the
            // records go to the end and nothing is deleted.
            if (in.editedBlock.valid() && in.editedBlock.last <= doc.lineCount()) {
                replaced = in.editedBlock;
                target = replaced.first;
            }
        } else if (mode != BlockMode::New) {
            // An existing block overrides the chosen placement: Replace writes where the block
            // started and Add writes right after its last line, so the caret line is not used even
            // for Cursor.
            const LineRange block = KeywordBlock(doc, *owner, k);
            if (mode == BlockMode::Replace) {
                replaced = block;
                target = block.first;
            } else {
                target = block.last + 1;
            }
        } else if (P == Placement::Cursor) {
            target = doc.caretLine();
        } else if (P == Placement::EndOfFile) {
            target = doc.lineCount();
        } else if (P == Placement::CurrentSubent) {
            // CurrentSubent and Subent001 write just before the ENDBIB record; a subentry without
            // ENDBIB gives -1.
            target = current ? current->endbibLine : -1;
        } else if (P == Placement::Subent001) {
            target = first ? first->endbibLine : -1;
        }
    }

    WriterOptions options = in.options;
    // The session's author-list spacing replaces whatever the request's options carried.
    options.spaceInAuthorList = session.spaceInAuthorList;
    // Add runs the writer with an empty keyword, so the new lines follow the existing block
    // without a second keyword head. Finished records in the request skip the writer entirely.
    const std::vector<std::string> records =
        in.records ? *in.records : WriteKeywordRecords(mode == BlockMode::Add ? "" : K, in.lines, options);
    // Nothing to write: an existing block is not deleted for nothing.
    if (records.empty())
        return false;

    // The step spans both the deletion and the insertion, so a Replace undoes in one go. It is
    // opened only after the empty check, so every return before this point leaves the text
    // untouched.
    UndoStep step(doc);
    doc.collapseSelection();
    // The block is deleted before the target is range-checked. Its first line then holds the line
    // that followed the block; if the block ended the document, the check below moves the target
    // to the new last line.
    if (replaced.valid())
        doc.deleteLines(replaced.first, replaced.count());
    // A position that could not be found sends the keyword to the end.
    if (target < 1 || target > doc.lineCount())
        target = doc.lineCount();
    doc.setCaret(target, 1);
    InsertRecordsAtCaret(doc, records);
    return true;
}

} // namespace caldera

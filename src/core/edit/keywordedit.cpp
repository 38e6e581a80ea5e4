/*
 * Connects keyword editing to the composers: a table built once tells which keywords can be edited
 * and how, requests are built from the document's existing block or section, and a composer's
 * result goes back through InsertKeyword or by replacing section lines. OpenKeywordComposer starts
 * a composer for a keyword action; EditAtCaret analyses the entry, checks the caret's position and
 * hands COMMON or DATA to their table dialogs or a BIB keyword block to its composer.
 * KeepsEditedText compares a result with what the request started from, so an unchanged edit
 * writes nothing. The session's pointer mode goes into each composer and is updated from its
 * result.
 */
#include "edit/keywordedit.h"

#include "entry/analysis.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"
#include "keywords/editframe.h"
#include "keywords/titleinput.h"

#include <algorithm>
#include <vector>

namespace caldera {

namespace {

// Lower-cases the keyword and raises only its first byte: "INC-SPECT" becomes "Inc-spect".
std::string capitalised(std::string_view keyword)
{
    std::string s = LowerText(keyword);
    if (!s.empty())
        s[0] = UpperByte(s[0]);
    return s;
}

// Caption of the first KeywordAction with this keyword; empty when there is none.
std::string usualCaption(std::string_view keyword)
{
    for (const auto& a : KeywordActions()) {
        if (a.keyword == keyword)
            return std::string(a.caption);
    }
    return {};
}

// Variant of the first KeywordAction with this keyword, or 0.
int usualVariant(std::string_view keyword)
{
    for (const auto& a : KeywordActions()) {
        if (a.keyword == keyword)
            return a.variant;
    }
    return 0;
}

std::vector<KeywordEditSpec> buildEditTable()
{
    std::vector<KeywordEditSpec> t;
    // Free-text keywords get a caption from their own name, such as "Comment Edit".
    for (std::string_view k : {"CORRECTION", "INC-SPECT", "COMMENT", "CRITIQUE"})
        t.push_back({k, EditKind::FreeText, capitalised(k) + " Edit"});
    // Each coded keyword carries the number of the dictionary its codes come from.
    const std::pair<std::string_view, int> coded[] = {{"INC-SOURCE", 19}, {"INSTITUTE", 3}, {"DETECTOR", 22},
                                                      {"METHOD", 21},     {"ANALYSIS", 23}, {"ADD-RES", 20},
                                                      {"RESULT", 37}};
    for (const auto& [k, dictionary] : coded)
        t.push_back({k, EditKind::Coded, std::string(k) + " Edit", dictionary});
    t.push_back({"AUTHOR", EditKind::Own, "Author List Edit"});
    // "Title Input" with its last five characters replaced.
    const std::string title = usualCaption("TITLE");
    // E.g. "Title Input" loses "Input" and becomes "Title Edit".
    t.push_back({"TITLE", EditKind::Title, title.substr(0, title.size() - 5) + "Edit"});
    for (std::string_view k : {"FACILITY", "REFERENCE", "REACTION", "HISTORY"})
        t.push_back({k, EditKind::Own, std::string(k) + " Edit"});
    // These reuse their keyword action's caption and variant, so edit and insertion share them.
    for (std::string_view k : {"DECAY-DATA", "DECAY-MON", "STATUS", "FLAG", "HALF-LIFE", "MONITOR", "REL-REF",
                               "MONIT-REF", "PART-DET", "SAMPLE", "ERR-ANALYS", "RAD-DET", "EN-SEC", "MOM-SEC",
                               "ASSUMED", "EXP-YEAR", "MISC-COL", "LEVEL-PROP"})
        t.push_back({k, EditKind::Own, usualCaption(k), 0, usualVariant(k)});
    t.push_back({"SUPPL-INF", EditKind::SupplInf, "SUPPL-INF Edit"});
    return t;
}

// The writer options the insertion path adds to a composer's own. A block
// EDIT found with a pointer in column 11 keeps one record per line, each line
// starting with its record's column 11, in either regime.
WriterOptions insertOptions(const std::string& keyword, const ComposerResult& result, bool pointerMode, bool editing)
{
    // Starts from the composer's options; the flags below are only switched on, never cleared.
    WriterOptions options = result.options;
    // REACTION asks for pointers whenever pointer mode is on, even when inserting.
    if (pointerMode && keyword == "REACTION")
        options.pointerRequest = true;
    if (pointerMode && editing) {
        options.pointerRequest = true;
        options.pointerLines = true;
    }
    // noTitle holds when either the options or the result carry it.
    options.noTitle = options.noTitle || result.noTitle;
    if (keyword == "AUTHOR")
        options.authorRules = true;
    return options;
}

// Runs a confirmed composer's result through the insertion path; TITLE's
// "NO TITLE" adds the COMMENT with the same placement.
bool insertResult(EntryContext& ctx, KeywordSession& session, const std::string& keyword, ComposerResult& result,
                  Placement placement, const LineRange& edited, bool replaceWithoutAsking, bool editing)
{
    // A composer that reports a pointer mode updates the session before the options are derived
    // from it.
    if (result.pointerMode)
        session.pointerMode = *result.pointerMode;
    result.options = insertOptions(keyword, result, session.pointerMode, editing);

    // One undo step covers the keyword and any COMMENT that follows it.
    UndoStep step(ctx.doc);
    KeywordInsert in;
    in.keyword = keyword;
    in.lines = result.lines;
    in.options = result.options;
    in.placement = placement;
    in.editedBlock = edited;
    in.replaceWithoutAsking = replaceWithoutAsking;
    in.records = result.records;
    bool changed = InsertKeyword(ctx, session, in);
    if (keyword == "TITLE" && result.options.noTitle && !result.commentLines.empty()) {
        KeywordInsert comment;
        comment.keyword = "COMMENT";
        comment.lines = result.commentLines;
        comment.options.userFormat = result.options.userFormat; // the title frame's regime
        // The COMMENT cannot replace the edited TITLE block, so a replacing edit puts it at the
        // caret instead.
        comment.placement = placement == Placement::ReplaceEdited ? Placement::Cursor : placement;
        // InsertKeyword runs first, so the COMMENT goes in even when the TITLE changed nothing;
        // the result is true if either changed.
        changed = InsertKeyword(ctx, session, comment) || changed;
    }
    return changed;
}

// COMMON and DATA sections are edited by their table dialogs, which hand
// back finished records for the section's lines.
bool editSection(EntryContext& ctx, const ComposerRegistry& composers, const SubentStructure& s, const PositionFlags& f,
                 int caretLine)
{
    ComposerRequest request;
    // On a NOCOMMON record the COMMON dialog covers just that one line, with no text to start
    // from.
    if (f.onNocommon) {
        request.keyword = "COMMON";
        request.editing = true;
        request.section = {caretLine, caretLine};
    } else if (f.inCommon || f.inData) {
        request = SectionEditRequest(ctx.doc, s, f.inCommon);
    } else {
        return false;
    }
    const ComposerFn* composer = composers.find(request.keyword);
    if (!composer) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }
    std::optional<ComposerResult> result = (*composer)(request);
    // Section dialogs must hand back finished records; a cancel, lines alone, an empty record set
    // or an invalid range write nothing.
    if (!result || !result->records || result->records->empty() || !request.section.valid())
        return false;
    // An unchanged result returns before any undo step is opened.
    if (KeepsEditedText(request, *result))
        return false;
    UndoStep step(ctx.doc);
    ctx.doc.collapseSelection();
    // The whole section range is replaced by the returned records, whose count may differ from the
    // range.
    ctx.doc.replaceLines(request.section.first, request.section.count(), *result->records);
    ctx.doc.setCaret(request.section.first, 1);
    return true;
}

} // namespace

const KeywordEditSpec* FindEditSpec(std::string_view keyword)
{
    // Built on first use and kept for the program's lifetime, so returned pointers stay valid.
    static const std::vector<KeywordEditSpec> table = buildEditTable();
    for (const auto& e : table) {
        if (e.keyword == keyword)
            return &e;
    }
    return nullptr;
}

bool OpenKeywordComposer(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers,
                         const KeywordAction& action, const PositionFlags& flags, bool first)
{
    // No registered composer means no dialog and no change.
    const ComposerFn* composer = composers.find(action.keyword);
    if (!composer)
        return false;
    ComposerRequest request;
    request.keyword = std::string(action.keyword);
    request.caption = std::string(action.caption);
    request.label = request.keyword;
    request.variant = action.variant;
    // The choices offered depend on the action's rule, the caret's position flags and whether the
    // subentry is the first.
    request.choices = ChoicesFor(action.rule, flags, first);
    request.pointerMode = session.pointerMode;
    std::optional<ComposerResult> result = (*composer)(request);
    if (!result)
        return false;
    // A new keyword replaces nothing: an empty edited range, no replacement without asking, and
    // not editing; placement comes from the result.
    return insertResult(ctx, session, request.keyword, *result, result->placement, {}, false, false);
}

bool OpenKeywordComposer(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers,
                         const KeywordAction& action)
{
    const EntryAnalysis a = AnalyseEntry(ctx.doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, ctx.doc.caretLine());
    // With the caret outside any subentry, first is false.
    const bool first = pos.subentIndex >= 0 && a.subents[pos.subentIndex].isFirst();
    return OpenKeywordComposer(ctx, session, composers, action, pos.flags, first);
}

bool EditAtCaret(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers)
{
    TextDocument& doc = ctx.doc;
    const int caretLine = doc.caretLine();
    const EntryAnalysis a = AnalyseEntry(doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, caretLine, &ctx.prompter);
    const PositionFlags& f = pos.flags;
    if (!f.inSubent) {
        ctx.prompter.information("Select position for editing in file");
        return false;
    }
    const SubentStructure& s = a.subents[pos.subentIndex];
    const std::string problem = SubentProblem(s);
    // A structural problem in the subentry asks whether to go on; declining stops the edit.
    if (!problem.empty()
        && !ctx.prompter.confirm("SUBENTRY " + s.subaccession + ": " + problem
                                 + "There may be mistakes. Continue edit?"))
        return false;
    if (f.onUnitRecord) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }
    // Outside BIB, editSection decides between COMMON, NOCOMMON and DATA and does nothing
    // elsewhere.
    if (!f.inBib)
        return editSection(ctx, composers, s, f, caretLine);
    // Reset before each BIB edit, even one that stops below, and later taken from the edited
    // records.
    session.pointerMode = false;
    if (f.onBibRecord || f.onEndbibRecord || s.keywords.empty()) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }

    const int k = KeywordIndexAtLine(s, caretLine);
    const std::string keyword = s.keywords[k].keyword;
    const LineRange block = KeywordBlock(doc, s, k);
    // A keyword needs both an edit spec and a registered composer.
    const ComposerFn* composer = FindEditSpec(keyword) ? composers.find(keyword) : nullptr;
    std::optional<ComposerRequest> request = composer ? KeywordEditRequest(doc, keyword, block) : std::nullopt;
    if (!request) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }
    session.pointerMode = request->pointerMode;
    // A single blank line as the block lets the result replace it without asking.
    const bool blankBlock = block.count() == 1 && IsBlank(BlockText(doc, block).front());

    std::optional<ComposerResult> result = (*composer)(*request);
    // A cancel or an unchanged result writes nothing.
    if (!result || KeepsEditedText(*request, *result))
        return false;
    if (FindEditSpec(keyword)->kind == EditKind::Title) {
        // Back at the caret, so an existing TITLE is found and replaced.
        doc.setCaret(caretLine, 1);
        return insertResult(ctx, session, keyword, *result, Placement::Cursor, {}, blankBlock, true);
    }
    // Other keywords replace exactly the block they were edited from.
    return insertResult(ctx, session, keyword, *result, Placement::ReplaceEdited, block, blankBlock, true);
}

std::optional<ComposerRequest> KeywordEditRequest(const TextDocument& doc, std::string_view keyword,
                                                  const LineRange& block)
{
    const KeywordEditSpec* spec = FindEditSpec(keyword);
    // Keywords without an edit spec and invalid ranges give no request.
    if (!spec || !block.valid())
        return std::nullopt;
    ComposerRequest request;
    request.keyword = std::string(keyword);
    request.caption = spec->caption;
    // Free-text keywords label their field with a trailing " :".
    request.label = spec->kind == EditKind::FreeText ? request.keyword + " :" : request.keyword;
    request.dictionary = spec->dictionary;
    request.variant = spec->variant;
    request.editing = true;
    std::vector<std::string> text = BlockText(doc, block);
    // AUTHOR text is reshaped by AuthorLinesForEdit before the composer sees it; the records keep
    // the raw lines.
    request.text = keyword == "AUTHOR" ? AuthorLinesForEdit(std::move(text)) : std::move(text);
    for (int L = block.first; L <= block.last; ++L)
        request.records.emplace_back(doc.line(L));
    // Pointer mode is on when any record of the block has a pointer.
    request.pointerMode = std::any_of(request.records.begin(), request.records.end(),
                                      [](const std::string& r) { return HasPointer(r); });
    return request;
}

ComposerRequest SectionEditRequest(const TextDocument& doc, const SubentStructure& s, bool common)
{
    ComposerRequest request;
    request.editing = true;
    if (common) {
        request.keyword = "COMMON";
        // Without an ENDCOMMON at or after COMMON the section is only the COMMON line.
        request.section = {s.commonLine, s.endcommonLine >= s.commonLine ? s.endcommonLine : s.commonLine};
        // Text is passed only for a present COMMON with fields, so an empty section opens the
        // dialog blank.
        if (s.hasCommon && s.commonFieldCount > 0) {
            for (int L = request.section.first; L <= request.section.last; ++L)
                request.text.emplace_back(doc.line(L));
        }
    } else {
        request.keyword = "DATA";
        request.section = {s.dataLine, s.enddataLine >= s.dataLine ? s.enddataLine : s.dataLine};
        // A missing DATA, or DATA directly followed by ENDDATA, counts as empty and passes no
        // text.
        const bool empty = !s.hasData || RecordHead(doc.line(s.dataLine + 1)) == "ENDDATA";
        if (!empty) {
            for (int L = request.section.first; L <= request.section.last; ++L)
                request.text.emplace_back(doc.line(L));
        }
    }
    return request;
}

std::vector<std::string> EditedKeywordRecords(const std::string& keyword, const ComposerResult& result,
                                              const KeywordSession& session)
{
    // Finished records from a section dialog are returned as they are.
    if (result.records)
        return *result.records;
    // The result's pointer mode wins over the session's; the options are derived as for an edit.
    const bool pointerMode = result.pointerMode ? *result.pointerMode : session.pointerMode;
    WriterOptions options = insertOptions(keyword, result, pointerMode, true);
    options.spaceInAuthorList = session.spaceInAuthorList;
    return WriteKeywordRecords(keyword, result.lines, options);
}

bool KeepsEditedText(const ComposerRequest& request, const ComposerResult& result)
{
    // Records are compared with the request's records, or with its text when it has none, as
    // section requests do.
    if (result.records)
        return *result.records == (request.records.empty() ? request.text : request.records);
    // NO TITLE always counts as a change.
    if (result.noTitle || result.options.noTitle)
        return false;
    // Otherwise the result matches only when its lines and user format equal those the edit frame
    // starts with.
    const EditFrameStart start = StartEditFrame(request);
    return result.lines == start.lines && result.options.userFormat == start.userFormat;
}

} // namespace caldera

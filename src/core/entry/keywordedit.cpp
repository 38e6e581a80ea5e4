/*
 * Dispatches EDIT and keyword-insert requests to registered composers and writes their results
 * back into the document. A table built on first use says, for each keyword, how EDIT opens its
 * composer: free text, coded with a dictionary, title, SUPPL-INF or the keyword's own dialog.
 * EditAtCaret analyses the entry, finds the caret's subentry and keyword block, fills a
 * ComposerRequest with the block's text and, on OK, passes the result to insertResult, which wraps
 * InsertKeyword in one UndoStep. COMMON and DATA sections go through editSection instead, which
 * replaces the section's lines with the records the dialog returns. session.pointerMode is set
 * from the edited block, sent to the composer and updated from its result.
 */
#include "entry/keywordedit.h"

#include "entry/analysis.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/casetable.h"

#include <vector>

namespace caldera {

namespace {

// Lowers the whole keyword, then raises only its first byte: "INC-SPECT" becomes "Inc-spect", so
// the caption reads "Inc-spect Edit".
std::string capitalised(std::string_view keyword)
{
    std::string s = LowerText(keyword);
    if (!s.empty())
        s[0] = UpperByte(s[0]);
    return s;
}

// Takes the caption of the first KeywordActions entry for the keyword; a keyword with no action
// gets an empty caption.
std::string usualCaption(std::string_view keyword)
{
    for (const auto& a : KeywordActions()) {
        if (a.keyword == keyword)
            return std::string(a.caption);
    }
    return {};
}

// Same lookup as usualCaption; a keyword with no action gets variant 0.
int usualVariant(std::string_view keyword)
{
    for (const auto& a : KeywordActions()) {
        if (a.keyword == keyword)
            return a.variant;
    }
    return 0;
}

// FindEditSpec returns the first entry that matches, and no keyword appears twice here, so the
// order below only groups the kinds.
std::vector<KeywordEditSpec> buildEditTable()
{
    std::vector<KeywordEditSpec> t;
    for (std::string_view k : {"CORRECTION", "INC-SPECT", "COMMENT", "CRITIQUE"})
        t.push_back({k, EditKind::FreeText, capitalised(k) + " Edit"});
    // The number paired with each coded keyword goes to the composer as request.dictionary.
    const std::pair<std::string_view, int> coded[] = {{"INC-SOURCE", 19}, {"INSTITUTE", 3}, {"DETECTOR", 22},
                                                      {"METHOD", 21},     {"ANALYSIS", 23}, {"ADD-RES", 20},
                                                      {"RESULT", 37}};
    for (const auto& [k, dictionary] : coded)
        t.push_back({k, EditKind::Coded, std::string(k) + " Edit", dictionary});
    t.push_back({"AUTHOR", EditKind::Own, "Author List Edit"});
    // "Title Input" with its last five characters replaced.
    const std::string title = usualCaption("TITLE");
    // With the usual caption "Title Input" (11 characters), the first 6 are kept and "Edit" is
    // added, giving "Title Edit".
    t.push_back({"TITLE", EditKind::Title, title.substr(0, title.size() - 5) + "Edit"});
    for (std::string_view k : {"FACILITY", "REFERENCE", "REACTION", "HISTORY"})
        t.push_back({k, EditKind::Own, std::string(k) + " Edit"});
    // These keywords reuse the caption and variant of their insert action, so EDIT opens the same
    // dialog form that inserting does.
    for (std::string_view k : {"DECAY-DATA", "DECAY-MON", "STATUS", "FLAG", "HALF-LIFE", "MONITOR", "REL-REF",
                               "MONIT-REF", "PART-DET", "SAMPLE", "ERR-ANALYS", "RAD-DET", "EN-SEC", "MOM-SEC",
                               "ASSUMED", "EXP-YEAR", "MISC-COL", "LEVEL-PROP"})
        t.push_back({k, EditKind::Own, usualCaption(k), 0, usualVariant(k)});
    t.push_back({"SUPPL-INF", EditKind::SupplInf, "SUPPL-INF Edit"});
    return t;
}

// Runs a confirmed composer's result through the insertion path; TITLE's
// "NO TITLE" adds the COMMENT with the same placement.
bool insertResult(EntryContext& ctx, KeywordSession& session, const std::string& keyword, ComposerResult& result,
                  Placement placement, const LineRange& edited, bool replaceWithoutAsking)
{
    // A composer may switch pointer mode; the new value stays in the session for later composers.
    if (result.pointerMode)
        session.pointerMode = *result.pointerMode;
    // REACTION asks for pointers whenever the session is in pointer mode, whether this composer
    // set it or an earlier one did.
    if (keyword == "REACTION" && session.pointerMode)
        result.options.pointerRequest = true;
    result.options.noTitle = result.options.noTitle || result.noTitle;
    if (keyword == "AUTHOR")
        result.options.authorRules = true;

    // The guard lasts to the end of the function, so the TITLE and its generated COMMENT are
    // undone together.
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
        // ReplaceEdited would point the COMMENT at the block the TITLE was taken from, so it goes
        // at the cursor instead; comment.editedBlock is left empty.
        comment.placement = placement == Placement::ReplaceEdited ? Placement::Cursor : placement;
        // The call comes before "|| changed" so the COMMENT is inserted even when the TITLE
        // already changed the text.
        changed = InsertKeyword(ctx, session, comment) || changed;
    }
    return changed;
}

// The AUTHOR composer gets its list without the enclosing parentheses.
std::vector<std::string> authorText(std::vector<std::string> text, const LineRange& block)
{
    // A block made of one blank line gives an empty list, so the composer opens with nothing in
    // it.
    if (block.count() == 1 && IsBlank(text.front()))
        return {};
    // Only the first line loses a leading "(" and only the last a trailing ")": "(A.SMITH," and
    // "B.JONES)" become "A.SMITH," and "B.JONES".
    if (!text.front().empty() && text.front().front() == '(')
        text.front().erase(0, 1);
    if (!text.back().empty() && text.back().back() == ')')
        text.back().pop_back();
    return text;
}

// COMMON and DATA sections are edited by their table dialogs, which hand
// back finished records for the section's lines.
bool editSection(EntryContext& ctx, const ComposerRegistry& composers, const TSubent& s, const PositionFlags& f,
                 int caretLine)
{
    ComposerRequest request;
    request.editing = true;
    const TextDocument& doc = ctx.doc;
    if (f.inCommon || f.onNocommon) {
        request.keyword = "COMMON";
        if (f.onNocommon) {
            // On a NOCOMMON record the section is that one line and no text is sent, so the dialog
            // opens empty and its records replace the NOCOMMON line.
            request.section = {caretLine, caretLine};
        } else {
            // When ENDCOMMON does not come after COMMON, the section is the COMMON line alone.
            request.section = {s.commonLine, s.endcommonLine >= s.commonLine ? s.endcommonLine : s.commonLine};
            // Without fields the dialog opens empty, yet its records still replace the whole
            // section.
            if (s.hasCommon && s.commonFieldCount > 0) {
                for (int L = request.section.first; L <= request.section.last; ++L)
                    request.text.emplace_back(doc.line(L));
            }
        }
    } else if (f.inData) {
        request.keyword = "DATA";
        const int last = s.enddataLine >= s.dataLine ? s.enddataLine : s.dataLine;
        request.section = {s.dataLine, last};
        // DATA counts as empty when the line right after it is ENDDATA.
        const bool empty = !s.hasData || RecordHead(doc.line(s.dataLine + 1)) == "ENDDATA";
        if (!empty) {
            for (int L = request.section.first; L <= request.section.last; ++L)
                request.text.emplace_back(doc.line(L));
        }
    } else {
        return false;
    }
    const ComposerFn* composer = composers.find(request.keyword);
    if (!composer) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }
    std::optional<ComposerResult> result = (*composer)(request);
    // Nothing changes when the dialog is cancelled or returns no records.
    if (!result || !result->records || result->records->empty() || !request.section.valid())
        return false;
    UndoStep step(ctx.doc);
    ctx.doc.collapseSelection();
    // The section's count() lines, from its header record on, are replaced; the dialog may return
    // more or fewer lines than it was given.
    ctx.doc.replaceLines(request.section.first, request.section.count(), *result->records);
    ctx.doc.setCaret(request.section.first, 1);
    return true;
}

} // namespace

const KeywordEditSpec* FindEditSpec(std::string_view keyword)
{
    // The static table is built once, on the first call, and never changes afterwards, so the
    // pointers returned stay valid for the whole program.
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
    const ComposerFn* composer = composers.find(action.keyword);
    if (!composer)
        return false;
    ComposerRequest request;
    request.keyword = std::string(action.keyword);
    request.caption = std::string(action.caption);
    request.label = request.keyword;
    request.variant = action.variant;
    // The placement choices depend on the action's rule, the caret's position flags and whether
    // the subentry is the first one.
    request.choices = ChoicesFor(action.rule, flags, first);
    request.pointerMode = session.pointerMode;
    std::optional<ComposerResult> result = (*composer)(request);
    if (!result)
        return false;
    // An insert has no edited block and never replaces without asking; the composer's own
    // placement decides where the text goes.
    return insertResult(ctx, session, request.keyword, *result, result->placement, {}, false);
}

bool OpenKeywordComposer(EntryContext& ctx, KeywordSession& session, const ComposerRegistry& composers,
                         const KeywordAction& action)
{
    const EntryAnalysis a = AnalyseEntry(ctx.doc, ctx.isKeyword);
    const Position pos = QueryPosition(a.subents, ctx.doc.caretLine());
    // Outside any subentry subentIndex is negative and first is false.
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
    const TSubent& s = a.subents[pos.subentIndex];
    const std::string problem = SubentProblem(s);
    // The problem text and the question are joined directly; declining stops the edit before
    // anything changes.
    if (!problem.empty()
        && !ctx.prompter.confirm("SUBENTRY " + s.subaccession + ": " + problem
                                 + "There may be mistakes. Continue edit?"))
        return false;
    if (f.onUnitRecord) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }
    // Every position outside BIB goes to editSection, which returns false for anything other than
    // COMMON, NOCOMMON or DATA.
    if (!f.inBib)
        return editSection(ctx, composers, s, f, caretLine);
    // Reset before the BIB checks so the early returns below also leave the session out of pointer
    // mode.
    session.pointerMode = false;
    if (f.onBibRecord || f.onEndbibRecord || s.keywords.empty()) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }

    // keywords is not empty here, so k is at least 0; a line after the last keyword belongs to
    // that keyword.
    const int k = KeywordIndexAtLine(s, caretLine);
    const std::string keyword = s.keywords[k].keyword;
    const LineRange block = KeywordBlock(doc, s, k);
    std::vector<std::string> text = BlockText(doc, block);
    // Pointer mode follows column 11 of the block's first record only.
    session.pointerMode = HasPointer(doc.line(block.first));
    // A keyword whose block is one blank line has no text; passing this as replaceWithoutAsking
    // lets the new text replace it without a question.
    const bool blankBlock = block.count() == 1 && IsBlank(text.front());

    const KeywordEditSpec* spec = FindEditSpec(keyword);
    // EDIT needs both an entry in the edit table and a registered composer; a composer without a
    // table entry still gets the message.
    const ComposerFn* composer = spec ? composers.find(keyword) : nullptr;
    if (!composer) {
        ctx.prompter.information(kEditNotProvided);
        return false;
    }

    ComposerRequest request;
    request.keyword = keyword;
    request.caption = spec->caption;
    // Free-text composers get a label such as "COMMENT :".
    request.label = spec->kind == EditKind::FreeText ? keyword + " :" : keyword;
    request.dictionary = spec->dictionary;
    request.variant = spec->variant;
    request.editing = true;
    request.text = keyword == "AUTHOR" ? authorText(std::move(text), block) : std::move(text);
    // SUPPL-INF also gets the block's whole records, columns 1-11 and identifications included,
    // beside the cut text.
    if (spec->kind == EditKind::SupplInf) {
        for (int L = block.first; L <= block.last; ++L)
            request.records.emplace_back(doc.line(L));
    }
    request.pointerMode = session.pointerMode;
    std::optional<ComposerResult> result = (*composer)(request);
    if (!result)
        return false;
    if (spec->kind == EditKind::Title) {
        // Back at the caret, so an existing TITLE is found and replaced.
        doc.setCaret(caretLine, 1);
        return insertResult(ctx, session, keyword, *result, Placement::Cursor, {}, blankBlock);
    }
    // All other keywords replace exactly the block they were read from.
    return insertResult(ctx, session, keyword, *result, Placement::ReplaceEdited, block, blankBlock);
}

} // namespace caldera

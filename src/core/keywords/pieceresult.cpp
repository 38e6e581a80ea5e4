/*
 * Builds the result that decay, half-life, monitor, detection, level and heading composers return,
 * looks up each such keyword's rules for closing a left-open "(" and offering a pointer switch,
 * and decides the regime an EDIT starts in. The rules' closeOpen flag has the same meaning as the
 * closeOpen argument of PieceComposerResult.
 */
#include "keywords/pieceresult.h"

#include "keywords/editregime.h"
#include "keywords/pieceinsert.h"

namespace caldera {

ComposerResult PieceComposerResult(std::vector<std::string> lines, bool userFormat, bool pointerMode,
                                   Placement placement, bool closeOpen)
{
    // The open "(" is closed on the caller's lines before they are moved into the result.
    if (closeOpen)
        CloseOpenParenthesis(lines);
    ComposerResult r;
    r.lines = std::move(lines);
    r.options.userFormat = userFormat;
    r.options.pointerRequest = pointerMode;
    r.placement = placement;
    return r;
}

std::optional<PieceComposerRules> FindPieceComposerRules(std::string_view keyword)
{
    // Composers whose text ends in a field list close a "(" left open.
    for (std::string_view k : {"DECAY-DATA", "DECAY-MON", "HALF-LIFE", "LEVEL-PROP"})
        if (keyword == k)
            return PieceComposerRules{true, false};
    // MONITOR both closes "(" and has the pointer switch, and RAD-DET has only the switch. The
    // keywords listed below get neither, and any other keyword gives nothing.
    if (keyword == "MONITOR")
        return PieceComposerRules{true, true};
    if (keyword == "RAD-DET")
        return PieceComposerRules{false, true};
    for (std::string_view k : {"PART-DET", "SAMPLE", "MISC-COL", "ASSUMED", "ANG-SEC", "EN-SEC", "MOM-SEC"})
        if (keyword == k)
            return PieceComposerRules{};
    return std::nullopt;
}

bool EditStartsInUserFormat(const ComposerRequest& request, bool pointerMode)
{
    // A new block, not an edit, never starts in "User's Format".
    if (!request.editing)
        return false;
    WriterOptions options;
    // The writer is asked for pointer records when the composer or the request wants them, but the
    // lines count as pointer lines only when the request says so.
    options.pointerRequest = pointerMode || request.pointerMode;
    options.pointerLines = request.pointerMode;
    return EditNeedsUserFormat(request.keyword, request.text, options);
}

} // namespace caldera

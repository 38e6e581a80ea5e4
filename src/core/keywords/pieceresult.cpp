#include "keywords/pieceresult.h"

#include "keywords/editregime.h"
#include "keywords/pieceinsert.h"

namespace caldera {

ComposerResult PieceComposerResult(std::vector<std::string> lines, bool userFormat, bool pointerMode,
                                   Placement placement, bool closeOpen)
{
    if (closeOpen)
        CloseOpenParenthesis(lines);
    ComposerResult r;
    r.lines = std::move(lines);
    r.options.userFormat = userFormat;
    r.options.pointerRequest = pointerMode;
    r.placement = placement;
    return r;
}

bool EditStartsInUserFormat(const ComposerRequest& request, bool pointerMode)
{
    if (!request.editing)
        return false;
    WriterOptions options;
    options.pointerRequest = pointerMode;
    return EditNeedsUserFormat(request.keyword, request.text, options);
}

} // namespace caldera

#include "reaction/reactionresult.h"

namespace caldera {

ComposerResult ReactionResult(std::vector<std::string> lines, bool pointerSwitch, Placement placement)
{
    ComposerResult r;
    r.lines = std::move(lines);
    r.placement = placement;
    r.pointerMode = pointerSwitch;
    // REACTION holds one reaction per line: joining a note line into the
    // record before it would rewrite blocks that are only edited again.
    r.options.pointerRequest = true;
    return r;
}

} // namespace caldera

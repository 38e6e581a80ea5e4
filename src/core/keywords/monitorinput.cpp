/*
 * Assembles a MONITOR record line from the option fields and the reaction. It validates the
 * heading and steps an integer pointer.
 */
#include "keywords/monitorinput.h"

#include "dict/displayrule.h"
#include "entry/prompter.h"
#include "keywords/keywordtext.h"
#include "keywords/pieceinsert.h"

namespace caldera {

std::string TrimReactionEnd(std::string reaction)
{
    // «ABC,D» loses ",D" and gives «ABC», while «ABC,» loses only its comma.
    if (reaction.size() >= 2 && reaction[reaction.size() - 2] == ',')
        reaction.resize(reaction.size() - 2);
    else if (!reaction.empty() && reaction.back() == ',')
        reaction.pop_back();
    return reaction;
}

bool NewMonitorRecord(KeywordText& text, MonitorFields& f, const HeadingKnown& known, Prompter& prompter,
                      bool& pointerMode)
{
    if (!f.reactionComplete) {
        prompter.error(kReactionFieldsNotDetermined);
        return false;
    }
    std::string prefix = f.usePointer ? f.pointer + "(" : "(";
    // A blank heading is skipped rather than refused.
    if (f.useHeading && !TrimBlanks(f.heading).empty()) {
        const auto code = ValidateHeading(f.heading, known, prompter);
        if (!code)
            return false;
        prefix += "(" + *code + ")";
    }
    // The pointer steps only after every check has passed. For example, pointer "1", heading
    // MONIT1 and reaction «R» give «1((MONIT1)R)» and leave the pointer at "2".
    if (f.usePointer) {
        f.pointer = NextPointerValue(f.pointer);
        pointerMode = true;
    }
    AddLastLine(text, prefix + TrimReactionEnd(f.reaction) + ")");
    return true;
}

} // namespace caldera

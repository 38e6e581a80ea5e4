/*
 * Locates line L in an entry by walking the subentry structures in order and stopping at the first
 * whose SUBENT..ENDSUBENT range holds it. There it tells BIB, COMMON, DATA or NODATA apart from
 * the stored line numbers, building a label text and flags. When no subentry holds L, the default
 * Position comes back: empty text, all flags false, index -1.
 */
#include "entry/position.h"

#include "entry/prompter.h"

namespace caldera {

Position QueryPosition(const std::vector<SubentStructure>& subents, int L, Prompter* warn)
{
    Position p;
    for (size_t i = 0; i < subents.size(); ++i) {
        const SubentStructure& s = subents[i];
        // The check runs before the range test, so every subentry before the match, and the match
        // itself, is reported; those after it are not.
        if (warn) {
            const std::string problem = SubentProblem(s);
            if (!problem.empty())
                warn->error("ATTENTION! SUBENTRY " + s.subaccession + ": " + problem);
        }
        // A subentry without ENDSUBENT holds no line.
        if (L < s.subentLine || L > s.endsubentLine)
            continue;

        p.subentIndex = static_cast<int>(i);
        p.text = "SUBENTRY " + s.subaccession;
        if (L == s.subentLine || L == s.endsubentLine)
            p.flags.onUnitRecord = true;

        if (s.bibLine <= L && L <= s.endbibLine) {
            p.text += "  BIB section";
            p.flags.inBib = true;
            p.flags.onBibRecord = L == s.bibLine;
            p.flags.onEndbibRecord = L == s.endbibLine;
        } else {
            const int n = s.subentryNumber();
            if (!s.hasCommon && L == s.commonLine) {
                p.text += "   No COMMON section";
                p.flags.onNocommon = true;
            }
            // For subentry number 1, COMMON runs up to the line before ENDSUBENT; for later ones
            // it ends before DATA or at ENDCOMMON, whichever is recorded.
            const bool inCommon = s.hasCommon
                && ((n >= 2 && s.dataLine > 0 && s.commonLine <= L && L < s.dataLine)
                    || (n == 1 && s.commonLine <= L && L < s.endsubentLine)
                    || (n >= 2 && s.endcommonLine > 0 && s.commonLine <= L && L <= s.endcommonLine));
            if (inCommon) {
                p.text += "  COMMON section";
                p.flags.inCommon = true;
            } else if (s.hasData) {
                const bool inRows = s.firstDataRowLine > 0 && s.dataRowCount > 0
                    && L < s.firstDataRowLine + s.dataRowCount;
                if (L >= s.dataLine && (inRows || L <= s.enddataLine || L <= s.dataLine + 1)) {
                    p.text += "  DATA section";
                    p.flags.inData = true;
                }
            } else if (s.dataLine > 0 && L == s.dataLine && s.dataLine == s.enddataLine) {
                p.text += "  NODATA";
                p.flags.inData = true;
            }
        }
        p.flags.inSubent = true;
        break;
    }
    return p;
}

} // namespace caldera

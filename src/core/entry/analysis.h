#pragma once

#include "entry/subentstructure.h"

namespace caldera {

class TextDocument;

// What the scan of an ENTRY document finds.
struct EntryAnalysis {
    std::vector<SubentStructure> subents;
    std::string entryNumber = "00000"; // columns 18-22 of the ENTRY record
    int entryLine = -1;
    int lineCount = 0;                 // line count at the time of the analysis
    bool commonIsEmpty = false;        // record after the last COMMON record is ENDCOMMON
};

// What the scan of a TRANS document finds.
struct TransAnalysis {
    int transLine = -1;
    std::string transIdentifier; // columns 12-22 of TRANS, trimmed
    std::string transN2;         // columns 24-34 of TRANS, trimmed
    int endtransLine = -1;
    std::vector<TransEntry> entries;
    std::vector<SubentStructure> looseSubents; // subentries met before any ENTRY record
    int lineCount = 0;
};

// One linear pass over the document's lines.
[[nodiscard]] EntryAnalysis AnalyseEntry(const TextDocument& doc, const KeywordLookup& isKeyword);
[[nodiscard]] TransAnalysis AnalyseTrans(const TextDocument& doc, const KeywordLookup& isKeyword);

// Whether an edit that kept the line count and left line `line` reading `text`
// can make the analysis stale: the line held a record the analysis read (a
// label, a keyword, a REACTION or STATUS text, a DATA heading or unit), or it
// holds a label or keyword now.
[[nodiscard]] bool EditTouchesStructure(const EntryAnalysis& analysis, int line, std::string_view text,
                                        const KeywordLookup& isKeyword);

} // namespace caldera

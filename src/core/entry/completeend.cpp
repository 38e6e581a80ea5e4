#include "entry/completeend.h"

#include "entry/record.h"
#include "entry/textdocument.h"

namespace caldera {

bool CompleteEndRecords(TextDocument& doc, const EntryAnalysis& analysis)
{
    if (doc.lineCount() <= 1)
        return false;
    UndoStep step(doc);
    bool changed = false;

    // A text that ends with a line end has an empty last line, and the records end
    // before it; a text without a final line end has its last record on the last line.
    const bool finalLineEnd = doc.line(doc.lineCount()).empty();
    auto lastRecord = [&] { return finalLineEnd ? doc.lineCount() - 1 : doc.lineCount(); };

    while (doc.lineCount() > 1 && lastRecord() >= 1 && IsBlank(doc.line(lastRecord()))) {
        if (!finalLineEnd && lastRecord() == 1)
            break;
        doc.deleteLines(lastRecord(), 1);
        changed = true;
    }
    if (lastRecord() < 1 || IsBlank(doc.line(lastRecord())))
        return changed;

    const std::string_view endHead = RecordHead(doc.line(lastRecord()));
    if (endHead != "ENDENTRY" && endHead != "ENDTRANS") {
        doc.insertLines(lastRecord() + 1, {"ENDENTRY"});
        changed = true;
    }
    int endentryLine = lastRecord();
    while (endentryLine > 1 && RecordHead(doc.line(endentryLine)) != "ENDENTRY")
        --endentryLine;
    if (RecordHead(doc.line(endentryLine)) != "ENDENTRY")
        endentryLine = lastRecord();

    // Bottom up, so the recorded lines of the subentries above stay valid.
    const auto& subs = analysis.subents;
    for (int i = static_cast<int>(subs.size()) - 1; i >= 0; --i) {
        const SubentStructure& s = subs[i];
        if (s.deleted)
            continue;
        int endsubent = s.endsubentLine;
        if (endsubent < 0) {
            endsubent = i + 1 < static_cast<int>(subs.size()) ? subs[i + 1].subentLine : endentryLine;
            if (endsubent <= s.subentLine)
                endsubent = s.subentLine + 1;
            doc.insertLines(endsubent, {"ENDSUBENT"});
            changed = true;
        }
        if (s.hasData && s.enddataLine <= 0) {
            doc.insertLines(endsubent, {"ENDDATA"});
            ++endsubent;
            changed = true;
        }
        if (!s.noSubent && s.endbibLine < 0) {
            if (s.commonLine > 0)
                doc.insertLines(s.commonLine, {"ENDBIB"});
            else if (s.dataLine > 0)
                doc.insertLines(s.dataLine, {"ENDBIB", "NOCOMMON"});
            else
                doc.insertLines(endsubent, {"ENDBIB", "NOCOMMON"});
            changed = true;
        }
    }
    return changed;
}

} // namespace caldera

/*
 * Decides how an EDIT request opens a composer's text frame. Piece composers and REACTION take the
 * request's text and pointer switch directly. Other keywords are written through "Compress" and
 * compared with the block: by layout in pointer mode, by content through SameBibContent otherwise.
 * When Compress would differ, the records are read back as the block's own text, which is kept in
 * User's Format only if writing it that way gives the records back up to trailing blanks.
 */
#include "keywords/editframe.h"

#include "entry/columns.h"
#include "entry/keywordblock.h"
#include "entry/memorydocument.h"
#include "entry/record.h"
#include "keywords/editregime.h"
#include "keywords/pieceresult.h"
#include "keywords/recordwriter.h"

namespace caldera {

namespace {

// Keyword, then per record its pointer (marked) and its non-blank text
// characters. A "(" in column 11 belongs to the text.
std::string contentKey(const std::vector<std::string>& records)
{
    // The first record's keyword leads the key; a pointer is marked with '\x01' before its column
    // character, so it cannot match plain text in that column.
    std::string key;
    for (size_t r = 0; r < records.size(); ++r) {
        const std::string_view rec = records[r];
        if (r == 0) {
            key += RecordKey(rec);
            key += '\n';
        }
        // Without a pointer the scan starts at the flag column, so a "(" there counts as text.
        size_t from = kFlagColumn - 1;
        if (HasPointer(rec)) {
            key += '\x01';
            key += rec[kFlagColumn - 1];
            from = kTextFirst - 1;
        }
        // Blanks and tabs are dropped, so a re-wrap that only moves words between records gives
        // the same key.
        for (size_t i = from; i < rec.size() && i < static_cast<size_t>(kTextLast); ++i) {
            if (rec[i] != ' ' && rec[i] != '\t')
                key += rec[i];
        }
    }
    return key;
}

std::vector<std::string> trimmed(std::vector<std::string> records)
{
    // Only trailing blanks are cut: padding is ignored, inner spacing is not.
    for (auto& r : records)
        r.resize(TrimRight(r).size());
    return records;
}

} // namespace

bool SameBibContent(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    return contentKey(before) == contentKey(after);
}

EditFrameStart StartEditFrame(const ComposerRequest& request)
{
    EditFrameStart start;
    start.lines = request.text;
    if (const auto rules = FindPieceComposerRules(request.keyword)) {
        // Pointer mode needs both the rule's switch and the request's flag.
        start.pointerMode = rules->pointerSwitch && request.pointerMode;
        start.userFormat = EditStartsInUserFormat(request, start.pointerMode);
        return start;
    }
    if (request.keyword == "REACTION") {
        start.pointerMode = request.pointerMode;
        return start;
    }
    // Non-edit requests, empty blocks and SUPPL-INF keep the request's text in Compress.
    if (!request.editing || request.records.empty() || request.keyword == "SUPPL-INF")
        return start;
    WriterOptions compress;
    compress.authorRules = request.keyword == "AUTHOR";
    compress.pointerRequest = request.pointerMode;
    compress.pointerLines = request.pointerMode;
    // A block with pointers is laid out record by record: "Compress" may
    // keep it only as it stands.
    if (request.pointerMode
            ? !EditNeedsUserFormat(request.keyword, request.text, compress)
            : SameBibContent(request.records, WriteKeywordRecords(request.keyword, request.text, compress)))
        return start;
    // The block's own text, an author list with its parentheses.
    std::string text;
    // The records are joined into one text so BlockText reads them as EDIT reads a block.
    for (const std::string& r : request.records)
        text += r + "\n";
    const MemoryDocument doc(text);
    std::vector<std::string> own = BlockText(doc, {1, static_cast<int>(request.records.size())});
    WriterOptions user;
    user.userFormat = true;
    user.pointerLines = request.pointerMode;
    // When User's Format does not give the records back, the frame stays in Compress with the
    // request's text.
    if (trimmed(WriteKeywordRecords(request.keyword, own, user)) == trimmed(request.records)) {
        start.lines = std::move(own);
        start.userFormat = true;
    }
    return start;
}

} // namespace caldera

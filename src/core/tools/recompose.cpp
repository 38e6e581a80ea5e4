/*
 * Checks whether the composers would rewrite a block that nobody edited. UntouchedComposerResult
 * rebuilds what a composer returns for an EDIT request left unchanged, and RecomposeEntry feeds
 * every keyword block and COMMON or DATA section of an analysed entry through it. Each result is
 * turned back into records and compared with the text. Loader and writer messages are caught by
 * one NotingPrompter, which is emptied after every block so that a message stays with its own
 * block.
 */
#include "tools/recompose.h"

#include "datatable/datatable.h"
#include "entry/numbertext.h"
#include "datatable/sectioninput.h"
#include "datatable/supplinf.h"
#include "entry/analysis.h"
#include "entry/columns.h"
#include "entry/keywordblock.h"
#include "edit/keywordedit.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "keywords/editframe.h"
#include "keywords/pieceresult.h"
#include "reaction/reactionresult.h"

#include <string_view>
#include <utility>

namespace caldera {

namespace {

// Keeps the first message a loader or writer gives; answers questions with No.
class NotingPrompter : public Prompter {
public:
    using Prompter::choose;
    // Every kind of message goes to note, so only the first message since the last take survives.
    void error(const std::string& text) override { note(text); }
    void information(const std::string& text) override { note(text); }
    // Answering No, Cancel or -1 keeps a check run from taking any branch that would need a user.
    bool confirm(const std::string& text) override
    {
        note(text);
        return false;
    }
    Answer confirmCancel(const std::string& text) override
    {
        note(text);
        return Answer::Cancel;
    }
    int choose(const std::string& caption, const std::string&, const std::vector<std::string>&, int) override
    {
        note(caption);
        return -1;
    }
    // Hands back the kept message and leaves the prompter empty for the next block.
    std::string take() { return std::exchange(m_first, {}); }

private:
    void note(const std::string& text)
    {
        if (m_first.empty())
            m_first = text;
    }
    std::string m_first;
};

std::string trimmedRight(std::string_view s)
{
    // Only blanks count as trailing, so an all-blank record becomes an empty string.
    const auto end = s.find_last_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

// Records that differ only in trailing blanks count as equal, and a different record count never
// does.
bool sameRecords(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t k = 0; k < a.size(); ++k) {
        if (trimmedRight(a[k]) != trimmedRight(b[k]))
            return false;
    }
    return true;
}

std::vector<std::string> linesOf(const TextDocument& doc, const LineRange& range)
{
    std::vector<std::string> out;
    // An invalid range yields no lines rather than reading from range.first.
    for (int L = range.first; range.valid() && L <= range.last; ++L)
        out.emplace_back(doc.line(L));
    return out;
}

bool sameField(std::string_view a, std::string_view b)
{
    a = Trim(a);
    b = Trim(b);
    if (a == b)
        return true;
    // Text that differs but reads as the same number still matches: "1.5+3" and "1500." both give
    // 1500 once the EXFOR exponent form is turned into E-notation. If either side is not a number,
    // the fields differ.
    const auto x = ParseNumber(ExforToENotation(a));
    const auto y = ParseNumber(ExforToENotation(b));
    return x && y && *x == *y;
}

} // namespace

bool SameSectionContent(const std::vector<std::string>& before, const std::vector<std::string>& after)
{
    if (before.size() != after.size())
        return false;
    for (size_t r = 0; r < before.size(); ++r) {
        for (int k = 0; k < kFieldsPerRecord; ++k) {
            // Field k spans columns 1 + k*kFieldWidth through k*kFieldWidth + kFieldWidth. With
            // the 11-column fields, k = 1 covers columns 12 to 22.
            const int first = 1 + k * kFieldWidth;
            if (!sameField(FieldText(before[r], first, first + kFieldWidth - 1),
                           FieldText(after[r], first, first + kFieldWidth - 1)))
                return false;
        }
    }
    return true;
}

std::optional<ComposerResult> UntouchedComposerResult(const ComposerRequest& request, Prompter& prompter)
{
    const std::string& keyword = request.keyword;
    if (keyword == "COMMON" || keyword == "DATA") {
        // An empty section has no table to load, so there is no result and no message.
        if (request.text.empty())
            return std::nullopt;
        DataTable table;
        // A failed load has already sent its message to prompter, which RecomposeEntry records as
        // the block's problem.
        if (!TableFromSectionLines(table, keyword, request.text, prompter))
            return std::nullopt;
        ComposerResult r;
        r.records = keyword == "DATA" ? EditedDataRecords(table, request.text)
                                      : EditedCommonRecords(table, request.text, prompter);
        r.placement = Placement::ReplaceEdited;
        return r;
    }
    const KeywordEditSpec* spec = FindEditSpec(keyword);
    if (!spec)
        return std::nullopt;
    if (spec->kind == EditKind::SupplInf) {
        std::vector<std::string> records;
        std::string error;
        if (!WriteSupplInfRecords(ParseSupplInf(request.text), records, error)) {
            prompter.error(error);
            return std::nullopt;
        }
        ComposerResult r;
        r.records = std::move(records);
        r.placement = Placement::ReplaceEdited;
        return r;
    }
    // Any other keyword goes through the edit frame. Piece-composer rules win over the REACTION
    // composer, and any remaining keyword keeps its frame lines with only the format options set.
    const EditFrameStart start = StartEditFrame(request);
    if (const auto rules = FindPieceComposerRules(keyword))
        return PieceComposerResult(start.lines, start.userFormat, start.pointerMode, Placement::ReplaceEdited,
                                   rules->closeOpen);
    if (keyword == "REACTION")
        return ReactionResult(start.lines, start.pointerMode, Placement::ReplaceEdited);
    ComposerResult r;
    r.lines = start.lines;
    r.options.userFormat = start.userFormat;
    r.options.authorRules = keyword == "AUTHOR";
    r.placement = Placement::ReplaceEdited;
    return r;
}

std::vector<RecomposeFinding> RecomposeEntry(const TextDocument& doc, const KeywordLookup& isKeyword)
{
    std::vector<RecomposeFinding> findings;
    const EntryAnalysis a = AnalyseEntry(doc, isKeyword);
    NotingPrompter prompter;

    const auto run = [&](const ComposerRequest& request, const LineRange& range, bool bib) {
        RecomposeFinding f;
        f.line = range.first;
        f.keyword = request.keyword;
        f.before = linesOf(doc, range);
        // The prompter is emptied right after each call, so a message is never charged to a later
        // block.
        const std::optional<ComposerResult> result = UntouchedComposerResult(request, prompter);
        const std::string problem = prompter.take();
        if (!result) {
            // A keyword with no composer gives no result and no message, and is skipped without a
            // finding.
            if (problem.empty())
                return;
            f.problem = problem;
            findings.push_back(std::move(f));
            return;
        }
        KeywordSession session;
        session.pointerMode = request.pointerMode;
        f.after = EditedKeywordRecords(request.keyword, *result, session);
        // A block is reported if its records change beyond trailing blanks, or if loading or
        // writing gave a message.
        if (sameRecords(f.before, f.after) && problem.empty())
            return;
        f.problem = problem;
        // A message always makes the finding a Change. Otherwise BIB blocks are tested for the
        // same free text and sections for the same field values.
        if (!problem.empty())
            f.kind = RecomposeKind::Change;
        else if (bib)
            f.kind = SameBibContent(f.before, f.after) ? RecomposeKind::Rewrap : RecomposeKind::Change;
        else
            f.kind = SameSectionContent(f.before, f.after) ? RecomposeKind::Realign : RecomposeKind::Change;
        findings.push_back(std::move(f));
    };

    for (const SubentStructure& s : a.subents) {
        for (int k = 0; k < s.keywordCount(); ++k) {
            const LineRange block = KeywordBlock(doc, s, k);
            if (const auto request = KeywordEditRequest(doc, s.keywords[k].keyword, block))
                run(*request, block, true);
        }
        // A COMMON section is only run when it declares fields. A DATA section is only run when
        // its text is not empty.
        if (s.hasCommon && s.commonFieldCount > 0) {
            const ComposerRequest request = SectionEditRequest(doc, s, true);
            run(request, request.section, false);
        }
        if (s.hasData) {
            const ComposerRequest request = SectionEditRequest(doc, s, false);
            if (!request.text.empty())
                run(request, request.section, false);
        }
    }
    return findings;
}

} // namespace caldera

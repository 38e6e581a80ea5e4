/*
 * Holds the wizards' state and turns it into complete entry records. WizardSubentries keeps data
 * subentries 2 to count in a fixed array of 19 records, with the count held between 2 and 20.
 * EntryWizardNodes lays out the page sequence, and NEXT and BACK step through it, passing over
 * COMMON pages that are switched off. writeEntry walks SUBENT 001 and then each data subentry,
 * sending keyword text through WizardKeywordRecords and COMMON columns through AppendWizardCommon
 * into 11-character fields. A cell that does not fit aborts the whole entry and leaves a message
 * in `error`.
 */
#include "create/wizardmodel.h"

#include "create/wizardwriter.h"
#include "entry/numbertext.h"
#include "entry/columns.h"
#include "entry/record.h"

namespace caldera {

void WizardSubentries::reset()
{
    // Clears all 19 records, not only those below the count, so that add() can rely on every
    // record beyond the count being empty.
    m_count = 2;
    for (auto& r : m_records)
        r.clear();
}

void WizardSubentries::resetDummy()
{
    reset();
    for (auto& r : m_records)
        r.lists[SubentryDescription::Status] = {"(UNOBT)"};
}

bool WizardSubentries::add()
{
    if (!canAdd())
        return false;
    // The record was cleared when its subentry was removed or the wizard opened.
    ++m_count;
    return true;
}

bool WizardSubentries::removeLast()
{
    // SUBENT 001 and at least one data subentry always remain.
    if (m_count <= 2)
        return false;
    // Clearing before dropping keeps records beyond the count empty, which add() relies on.
    at(m_count).clear();
    --m_count;
    return true;
}

std::vector<CommonColumn> ColumnsOfGrid(const std::vector<GridColumn>& grid)
{
    // A single column with a blank heading counts as no columns, so AppendWizardCommon writes
    // NOCOMMON for an untouched grid.
    if (grid.empty() || (grid.size() == 1 && Trim(grid.front()[0]).empty()))
        return {};
    std::vector<CommonColumn> out;
    out.reserve(grid.size());
    for (const GridColumn& c : grid)
        out.push_back({c[0], c[1], c[2]});
    return out;
}

std::vector<GridColumn> GridOfColumns(const std::vector<CommonColumn>& columns)
{
    std::vector<GridColumn> out;
    out.reserve(columns.size());
    for (const CommonColumn& c : columns)
        out.push_back({c.heading, c.unit, c.value});
    return out;
}

std::vector<WizardNode> EntryWizardNodes(int subentryCount)
{
    // With a count of 3 there are 4 + 2×4 = 12 nodes. Subentry 1 has no REACTION node, and a count
    // below 2 yields only the first four.
    std::vector<WizardNode> nodes = {{WizardNode::Obligatory, 0},
                                     {WizardNode::Context, 1},
                                     {WizardNode::Bib, 1},
                                     {WizardNode::Common, 1}};
    for (int k = 2; k <= subentryCount; ++k)
        for (auto kind : {WizardNode::Context, WizardNode::Bib, WizardNode::Reaction, WizardNode::Common})
            nodes.push_back({kind, k});
    return nodes;
}

namespace {

bool passedOver(const std::vector<WizardNode>& nodes, int i, const std::vector<bool>& commonOn)
{
    const WizardNode& n = nodes[static_cast<std::size_t>(i)];
    // The last node is never passed over, so stepping forward always has an end to land on.
    if (n.kind != WizardNode::Common || i + 1 == static_cast<int>(nodes.size()))
        return false;
    const auto k = static_cast<std::size_t>(n.subentry);
    // commonOn is indexed by subentry number, and an index beyond its size counts as off. With a
    // count of 2 and COMMON of subentry 1 off, NEXT from node 2 skips node 3 and returns node 4.
    return k >= commonOn.size() || !commonOn[k];
}

std::optional<int> step(const std::vector<WizardNode>& nodes, int current, int delta,
                        const std::vector<bool>& commonOn)
{
    // Moves in steps of delta until a node is kept or the index leaves the range, in which case no
    // step is possible.
    for (int i = current + delta; i >= 0 && i < static_cast<int>(nodes.size()); i += delta)
        if (!passedOver(nodes, i, commonOn))
            return i;
    return std::nullopt;
}

std::optional<std::string> field(const std::string& text, bool numeric, std::string& error)
{
    // Text that fits is padded on the right to the full field width.
    if (static_cast<int>(text.size()) <= kFieldWidth)
        return LeftJustify(text, kFieldWidth);
    // Only value-row text that parses as a number is re-encoded, and only when FitNumberText's
    // result fits the field.
    if (numeric && ParseNumber(text)) {
        const std::string fitted = FitNumberText(text);
        if (static_cast<int>(fitted.size()) <= kFieldWidth)
            return LeftJustify(fitted, kFieldWidth);
    }
    error = "Too long for an 11-character field: " + text;
    return std::nullopt;
}

} // namespace

std::optional<int> NextWizardNode(const std::vector<WizardNode>& nodes, int current, const std::vector<bool>& commonOn)
{
    return step(nodes, current, +1, commonOn);
}

std::optional<int> PreviousWizardNode(const std::vector<WizardNode>& nodes, int current,
                                      const std::vector<bool>& commonOn)
{
    return step(nodes, current, -1, commonOn);
}

std::optional<std::vector<std::string>> WizardCommonBlock(const std::vector<CommonColumn>& columns, std::string& error)
{
    // Columns beyond kMaxDataColumns are dropped, and the COMMON record carries the reduced count.
    const int n = std::min(static_cast<int>(columns.size()), kMaxDataColumns);
    std::vector<std::string> out{CommonRecord(n)};
    for (int row = 0; row < 3; ++row) {
        std::string line;
        for (int c = 0; c < n; ++c) {
            const CommonColumn& col = columns[static_cast<std::size_t>(c)];
            const std::string& text = row == 0 ? col.heading : row == 1 ? col.unit : col.value;
            // Cells are trimmed first, so surrounding blanks do not count toward the width. The
            // third row, the values, is the only numeric one.
            const std::optional<std::string> f = field(std::string(Trim(text)), row == 2, error);
            if (!f)
                return std::nullopt;
            line += *f;
            // A line is flushed after every kFieldsPerRecord fields and at the last column: eight
            // columns at six fields a line give lines of 6 and 2 per row, so six lines between
            // COMMON and ENDCOMMON.
            if ((c + 1) % kFieldsPerRecord == 0 || c + 1 == n) {
                out.push_back(line);
                line.clear();
            }
        }
    }
    out.push_back(BareRecord("ENDCOMMON"));
    return out;
}

namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

std::optional<std::vector<std::string>> writeEntry(const std::string& entryNumber, const WizardFirstSubent& first,
                                                   const WizardSubentries& subs, bool dummy, std::string& error)
{
    std::vector<std::string> out{EntryRecord(entryNumber, std::nullopt, false), SubentRecord(entryNumber, 1),
                                 BareRecord("BIB")};
    for (const auto& k : first.keywords)
        if (k.on)
            append(out, WizardKeywordRecords(k.keyword, k.lines, std::string_view(k.keyword) == "AUTHOR", dummy));
    out.push_back(HistoryCRecord());
    out.push_back(BareRecord("ENDBIB"));
    if (!AppendWizardCommon(out, first.commonOn, first.common, error))
        return std::nullopt;
    out.push_back(BareRecord("ENDSUBENT"));
    for (int k = 2; k <= subs.count(); ++k) {
        const SubentryDescription& d = subs.at(k);
        out.push_back(SubentRecord(entryNumber, k));
        out.push_back(BareRecord("BIB"));
        const auto write = [&](SubentryDescription::Keyword w) {
            append(out, WizardKeywordRecords(SubentryDescription::kKeywords[w], d.lists[w], false, dummy));
        };
        write(SubentryDescription::Reaction);
        // A dummy subentry writes only REACTION and STATUS and ignores its keyword flags.
        if (dummy) {
            write(SubentryDescription::Status);
        } else {
            for (auto w : {SubentryDescription::Method, SubentryDescription::Analysis, SubentryDescription::Detector, SubentryDescription::Sample,
                           SubentryDescription::ErrAnalys, SubentryDescription::Status})
                if (d.flags[w])
                    write(w);
        }
        out.push_back(BareRecord("ENDBIB"));
        // The dummy entry forces COMMON on, but a subentry with no columns still gets NOCOMMON.
        if (!AppendWizardCommon(out, dummy || d.commonOn, d.common, error))
            return std::nullopt;
        // Every data subentry is closed with NODATA before ENDSUBENT.
        out.push_back(BareRecord("NODATA"));
        out.push_back(BareRecord("ENDSUBENT"));
    }
    out.push_back(BareRecord("ENDENTRY"));
    return out;
}

} // namespace

std::optional<std::vector<std::string>> WizardEntryRecords(const std::string& entryNumber,
                                                           const WizardFirstSubent& first,
                                                           const WizardSubentries& subs, std::string& error)
{
    return writeEntry(entryNumber, first, subs, false, error);
}

std::optional<std::vector<std::string>> DummyEntryRecords(const std::string& entryNumber,
                                                          const WizardFirstSubent& first,
                                                          const WizardSubentries& subs, std::string& error)
{
    return writeEntry(entryNumber, first, subs, true, error);
}

bool AppendWizardCommon(std::vector<std::string>& out, bool on, const std::vector<CommonColumn>& columns,
                  std::string& error)
{
    // Writes NOCOMMON when COMMON is off or there are no columns; an empty column list can never
    // fail.
    if (!on || columns.empty()) {
        out.push_back(BareRecord("NOCOMMON"));
        return true;
    }
    // The block is built apart from `out`, so a failing cell leaves `out` as it was.
    const auto block = WizardCommonBlock(columns, error);
    if (!block)
        return false;
    append(out, *block);
    return true;
}

} // namespace caldera

/*
 * Keeps a line-sorted list of anchor records together with the colouring state that follows each
 * one. rebuild scans every record. edited rescans only the lines an edit touched and shifts the
 * anchors below it. stateAt starts from the nearest anchor above a line. In COMMON and DATA
 * sections it derives the row from the distance to that anchor. In BIB sections it replays
 * NextStyleState over at most kStyleLookback records, from the line firstLineRead gives.
 */
#include "live/styleanchors.h"

#include "entry/record.h"

#include <algorithm>

namespace caldera {

void StyleAnchors::examine(int first, int last, const RecordSource& source, std::vector<Anchor>& out) const
{
    for (int k = first; k <= last; ++k) {
        const std::string_view record = source(k);
        if (IsStyleAnchor(record))
            out.push_back({k, StateAfterAnchor(record)});
    }
}

void StyleAnchors::rebuild(int lineCount, const RecordSource& source)
{
    m_anchors.clear();
    examine(1, lineCount, source, m_anchors);
}

void StyleAnchors::edited(int line, int linesAdded, const RecordSource& source)
{
    // Lines line .. line+max(linesAdded, 0) hold the changed text now; the old
    // lines line+1 .. line-linesAdded are gone when lines were removed.
    const int changedLast = line + std::max(linesAdded, 0);
    const int removedLast = line - std::min(linesAdded, 0);
    // `before` is the first anchor on or after the edit line; `after` is the first anchor past the
    // last old line the edit covered.
    auto before = std::lower_bound(m_anchors.begin(), m_anchors.end(), line,
                                   [](const Anchor& a, int l) { return a.line < l; });
    auto after = std::upper_bound(m_anchors.begin(), m_anchors.end(), removedLast,
                                  [](int l, const Anchor& a) { return l < a.line; });
    std::vector<Anchor> middle;
    examine(line, changedLast, source, middle);
    // Anchors are shifted while `after` is still valid, before erase invalidates it. The rescanned
    // anchors then fit between the two parts, so the list stays sorted.
    for (auto it = after; it != m_anchors.end(); ++it)
        it->line += linesAdded;
    const auto at = m_anchors.erase(before, after);
    m_anchors.insert(at, middle.begin(), middle.end());
}

const StyleAnchors::Anchor* StyleAnchors::anchorBefore(int line) const
{
    auto it = std::lower_bound(m_anchors.begin(), m_anchors.end(), line,
                               [](const Anchor& a, int l) { return a.line < l; });
    // Only an anchor strictly above `line` counts, because an anchor holds the state after its own
    // record.
    return it == m_anchors.begin() ? nullptr : &*std::prev(it);
}

int StyleAnchors::firstLineRead(int line) const
{
    const Anchor* a = anchorBefore(line);
    // Outside a BIB section the state needs no records above the line, so reading starts at the
    // line itself.
    if (!a || a->after.section != RecordSection::Bib)
        return line;
    // Reading goes back at most kStyleLookback lines, and never past the record after the anchor.
    return std::max(a->line + 1, line - kStyleLookback);
}

RecordStyleState StyleAnchors::stateAt(int line, const RecordSource& source) const
{
    const Anchor* a = anchorBefore(line);
    // With no anchor above, the default state applies.
    if (!a)
        return {};
    RecordStyleState s = a->after;
    switch (s.section) {
    case RecordSection::Outside:
        return s;
    case RecordSection::Common:
    case RecordSection::Data:
        s.row = static_cast<std::uint8_t>(std::min(line - a->line - 1, 2 * s.rowRecords));
        return s;
    case RecordSection::Bib:
        break;
    }
    // A keyword record resets the code state, so the walk starts at the last
    // one within reach; without one, at the limit with no code open.
    const int limit = firstLineRead(line);
    int start = limit;
    for (int k = line - 1; k >= limit; --k) {
        if (!RecordKey(source(k)).empty()) {
            start = k;
            break;
        }
    }
    // Replays the records from start up to the line before the one asked for.
    for (int k = start; k < line; ++k)
        s = NextStyleState(s, source(k));
    return s;
}

std::vector<int> StyleAnchors::anchorLines() const
{
    std::vector<int> lines;
    lines.reserve(m_anchors.size());
    for (const Anchor& a : m_anchors)
        lines.push_back(a.line);
    return lines;
}

} // namespace caldera

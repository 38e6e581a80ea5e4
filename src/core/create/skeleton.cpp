/*
 * Builds the record lines of a new EXFOR entry from the choices made in the pattern dialogs.
 * EntrySkeleton joins an ENTRY record, SUBENT 001 from FirstSubentSkeleton, one DataSubentSkeleton
 * for each number from 2 to the count, and ENDENTRY. Each subentry holds BIB keyword heads and
 * then blocks from CommonSkeleton and DataSkeleton, which pad with empty lines for the values to
 * be typed. The helpers also check typed subentry counts and numbers, and NewDocumentText turns
 * the records into document text.
 */
#include "create/skeleton.h"

#include "entry/record.h"
#include "entry/textdocument.h"

#include <algorithm>

namespace caldera {

namespace {

int groupsOfSix(int n)
{
    // Ceiling division: for n = 7 and kFieldsPerRecord 6, (7 + 5) / 6 = 2.
    return (n + kFieldsPerRecord - 1) / kFieldsPerRecord;
}

void append(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

void appendHeads(std::vector<std::string>& to, const std::vector<std::string>& keywords)
{
    for (const auto& k : keywords)
        to.push_back(KeywordHead(k));
}

} // namespace

const std::vector<KeywordChoice>& FirstSubentChoices()
{
    static const std::vector<KeywordChoice> table = {
        {"TITLE", true},      {"AUTHOR", true},     {"INSTITUTE", true},  {"REFERENCE", true},
        {"FACILITY", false},  {"SAMPLE", false},    {"DETECTOR", false},  {"METHOD", false},
        {"MONITOR", false},   {"INC-SOURCE", false}, {"ANALYSIS", false}, {"PART-DET", false},
        {"HALF-LIFE", false}, {"COMMENT", false},   {"CRITIQUE", false},  {"ERR-ANALYS", false}};
    return table;
}

const std::vector<KeywordChoice>& DataSubentChoices()
{
    static const std::vector<KeywordChoice> table = {
        {"REACTION", true},   {"SAMPLE", false},    {"DETECTOR", false},   {"FLAG", false},
        {"ERR-ANALYS", false}, {"STATUS", true},    {"ADD-RES", false},    {"PART-DET", false},
        {"HALF-LIFE", false}, {"CORRECTION", false}, {"COMMENT", false},   {"CRITIQUE", false}};
    return table;
}

std::vector<std::string> CheckedKeywords(const std::vector<KeywordChoice>& table, const std::vector<bool>& checked)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < table.size() && i < checked.size(); ++i)
        if (checked[i])
            out.emplace_back(table[i].keyword);
    return out;
}

std::vector<std::string> CommonSkeleton(const SectionChoice& common)
{
    if (!common.active)
        return {BareRecord("NOCOMMON")};
    // Out-of-range counts are clamped, not rejected: 0 gives 1 and 25 gives 18.
    const int n = std::clamp(common.columns, 1, kMaxSectionColumns);
    std::vector<std::string> out{CommonRecord(n)};
    // resize pads with empty strings. For n = 7 the block is 1 + 3 * 2 = 7 lines (the COMMON
    // record and six blank lines), then ENDCOMMON.
    out.resize(1 + 3 * groupsOfSix(n));
    out.push_back(BareRecord("ENDCOMMON"));
    return out;
}

std::vector<std::string> DataSkeleton(const SectionChoice& data)
{
    if (!data.active)
        return {BareRecord("NODATA")};
    const int c = std::clamp(data.columns, 1, kMaxSectionColumns);
    const int r = std::clamp(data.rows, 1, kMaxSkeletonRows);
    std::vector<std::string> out{DataRecord(c, r)};
    // For c = 7 and r = 3 this gives 1 + 2 * (3 + 2) = 11 lines, that is the DATA record and ten
    // blank lines. Rows are clamped to 1..50 first.
    out.resize(1 + static_cast<std::size_t>(groupsOfSix(c) * (r + 2)));
    out.push_back(BareRecord("ENDDATA"));
    return out;
}

std::vector<std::string> FirstSubentSkeleton(std::string_view entryNumber, const SubentChoice& choice)
{
    std::vector<std::string> out{SubentRecord(entryNumber, 1), BareRecord("BIB")};
    appendHeads(out, choice.keywords);
    // Only SUBENT 001 gets this HISTORY record; it goes after the chosen heads and before ENDBIB.
    out.push_back(HistoryCRecord());
    out.push_back(BareRecord("ENDBIB"));
    append(out, CommonSkeleton(choice.common));
    out.push_back(BareRecord("ENDSUBENT"));
    return out;
}

std::vector<std::string> DataSubentSkeleton(std::string_view entryNumber, int number, const SubentChoice& choice)
{
    std::vector<std::string> out{SubentRecord(entryNumber, number), BareRecord("BIB")};
    appendHeads(out, choice.keywords);
    out.push_back(BareRecord("ENDBIB"));
    append(out, CommonSkeleton(choice.common));
    append(out, DataSkeleton(choice.data));
    out.push_back(BareRecord("ENDSUBENT"));
    return out;
}

std::vector<std::string> EntrySkeleton(std::string_view entryNumber, const SubentChoice& first, int subentryCount,
                                       const SubentChoice& data)
{
    std::vector<std::string> out{EntryRecord(entryNumber, std::nullopt, false)};
    append(out, FirstSubentSkeleton(entryNumber, first));
    // A count below 2 writes SUBENT 001 alone. Every data subentry reuses the same choice and
    // differs only in its number.
    for (int k = 2; k <= subentryCount; ++k)
        append(out, DataSubentSkeleton(entryNumber, k, data));
    out.push_back(BareRecord("ENDENTRY"));
    return out;
}

std::optional<int> SubentryCount(std::string_view text)
{
    int n = 0;
    // The text is trimmed before parsing, so " 12 " gives 12. "1" and "1000" give nothing.
    if (!ParseInt(Trim(text), n) || n < 2 || n > kMaxSubentryNumber)
        return std::nullopt;
    return n;
}

std::optional<int> SubentNumberOf(std::string_view text)
{
    int n = 0;
    // Unlike SubentryCount, this accepts 1, so SUBENT 001 can be named.
    if (!ParseInt(Trim(text), n) || n < 1 || n > kMaxSubentryNumber)
        return std::nullopt;
    return n;
}

std::string NewDocumentText(const std::vector<std::string>& records)
{
    std::string text = joinLines(records, LineEnding::CrLf);
    // The extra line end ends the last record as well, so an empty records vector gives just
    // "\r\n".
    text += lineEndingText(LineEnding::CrLf);
    return text;
}

} // namespace caldera

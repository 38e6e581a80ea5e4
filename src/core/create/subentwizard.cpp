/*
 * Builds the records of a new subentry for three wizards: SUBENT 001, a data subentry and a
 * SUPPL-INF subentry. Each list starts with SUBENT and BIB, then takes keyword records from the
 * record writer or CodeTextRecords, and closes BIB. SUBENT 001 and the data subentry then get
 * COMMON or NOCOMMON through AppendWizardCommon before ENDSUBENT. Those two return nothing, with a
 * message left in `error`, when a COMMON cell does not fit. The SUPPL-INF subentry writes NOCOMMON
 * and NODATA itself and cannot fail.
 */
#include "create/subentwizard.h"

#include "create/wizardwriter.h"
#include "entry/record.h"
#include "keywords/commoncolumns.h"
#include "keywords/recordwriter.h"

#include <string_view>

namespace caldera {

namespace {

void append(std::vector<std::string>& to, const std::vector<std::string>& from)
{
    to.insert(to.end(), from.begin(), from.end());
}

} // namespace

std::optional<std::vector<std::string>> Subent001WizardRecords(const std::string& entryNumber,
                                                               const WizardFirstSubent& first, std::string& error,
                                                               bool spaceInAuthorList)
{
    std::vector<std::string> out{SubentRecord(entryNumber, 1), BareRecord("BIB")};
    for (const auto& k : first.keywords) {
        if (!k.on)
            continue;
        WriterOptions options;
        // Only AUTHOR gets the author breaking rules, and the space option is applied only
        // together with them, so it has no effect on any other keyword.
        options.authorRules = std::string_view(k.keyword) == "AUTHOR";
        options.spaceInAuthorList = options.authorRules && spaceInAuthorList;
        append(out, WriteKeywordRecords(k.keyword, k.lines, options));
    }
    // HISTORY (C) follows every keyword that is on and ends the BIB section, whichever keywords
    // were written.
    out.push_back(HistoryCRecord());
    out.push_back(BareRecord("ENDBIB"));
    // On failure the records built so far are discarded and the caller gets no list.
    if (!AppendWizardCommon(out, first.commonOn, first.common, error))
        return std::nullopt;
    out.push_back(BareRecord("ENDSUBENT"));
    return out;
}

std::optional<std::vector<std::string>> SubentWizardRecords(const std::string& entryNumber, int number,
                                                            const SubentryDescription& subent, bool reactionPointers,
                                                            std::string& error, const WizardRegimes& userFormat)
{
    std::vector<std::string> out{SubentRecord(entryNumber, number), BareRecord("BIB")};
    WriterOptions reaction;
    // REACTION is the only keyword written with the pointer request; the flagged keywords below
    // take the user-format option instead.
    reaction.pointerRequest = reactionPointers;
    append(out, WriteKeywordRecords("REACTION", subent.lists[SubentryDescription::Reaction], reaction));
    // Written in this order, with DETECTOR before ANALYSIS, which differs from the enum order.
    // WizardRegimes has one element per keyword below Reaction, so every index used here is in
    // range.
    for (auto w : {SubentryDescription::Method, SubentryDescription::Detector, SubentryDescription::Analysis, SubentryDescription::Sample,
                   SubentryDescription::ErrAnalys, SubentryDescription::Status})
        if (subent.flags[w]) {
            WriterOptions options;
            options.userFormat = userFormat[w];
            append(out, WriteKeywordRecords(SubentryDescription::kKeywords[w], subent.lists[w], options));
        }
    out.push_back(BareRecord("ENDBIB"));
    if (!AppendWizardCommon(out, subent.commonOn, subent.common, error))
        return std::nullopt;
    out.push_back(BareRecord("ENDSUBENT"));
    return out;
}

std::vector<CommonColumn> WizardColumnsOf(const CommonColumns& columns)
{
    std::vector<CommonColumn> out;
    for (const auto& c : columns.columns())
        out.push_back({c[0], c[1], c[2]});
    return out;
}

std::vector<std::string> SupplInfSubentRecords(const std::string& entryNumber, int number, const SupplInfSubent& s)
{
    std::vector<std::string> out{SubentRecord(entryNumber, number), BareRecord("BIB")};
    append(out, CodeTextRecords("STATUS", s.statusCode, s.statusText));
    append(out, s.supplInfRecords);
    if (s.historyUsed)
        append(out, CodeTextRecords("HISTORY", s.historyDate + s.historyCode, s.historyText));
    for (const char* id : {"ENDBIB", "NOCOMMON", "NODATA", "ENDSUBENT"})
        out.push_back(BareRecord(id));
    return out;
}

} // namespace caldera

/*
 * Builds the "TRANS Information" data from a TRANS analysis and turns it into two exports: a
 * fixed-width text with CR LF line ends, and a table of string rows for a word processor.
 * MakeTransInformation fills the rows with empty comments, which the user completes before
 * TransInfoText or TransInfoTable read them. Both exports format the date through ShortDate.
 * ExportTransInfoText asks before replacing an existing file and reports the outcome through the
 * Prompter.
 */
#include "trans/transinfo.h"

#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textdocument.h"
#include "entry/textfile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace caldera {

TransInformation MakeTransInformation(const TransAnalysis& a, std::string_view fileName, const Date& date)
{
    TransInformation info{std::string(fileName), a.transIdentifier, date, {}};
    info.rows.reserve(a.entries.size());
    for (const TransEntry& e : a.entries)
        info.rows.push_back({e.entryNumber, e.flag, e.firstAuthor, e.firstReference, {}});
    return info;
}

std::string ShortDate(const Date& d)
{
    // Each part is zero-padded to its width, so day 5 and month 11 give "05.11." before the
    // four-digit year.
    return RightJustify(std::to_string(d.day), 2, '0') + "." + RightJustify(std::to_string(d.month), 2, '0') + "."
        + RightJustify(std::to_string(d.year), 4, '0');
}

std::string TransInfoFileName(std::string_view caption, std::string_view identifier)
{
    std::string upper(caption);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    // The caption is upper-cased first, so "Prelim Trans" and "PRELIM" both choose the "PRELIM"
    // prefix.
    const bool prelim = upper.find("PRELIM") != std::string::npos;
    return std::string(prelim ? "PRELIM" : "TRANS") + std::string(identifier) + "_INF.TXT";
}

std::string TransInfoText(const TransInformation& info)
{
    // Every cell, header included, is padded to its column width from kTransInfoWidths, so the
    // columns line up as long as no text is longer than its width.
    auto row = [](const std::array<std::string_view, 5>& cells) {
        std::string line;
        for (size_t k = 0; k < cells.size(); ++k)
            line += PadRight(cells[k], kTransInfoWidths[k]);
        return line;
    };
    std::vector<std::string> lines{"Exchange File Identification: " + info.identifier,
                                   "Input Date: " + ShortDate(info.date)};
    std::array<std::string_view, 5> header;
    // The column names are C strings; copying them into string_views lets the header go through
    // the same row lambda as the data rows.
    std::copy(kTransInfoColumns.begin(), kTransInfoColumns.end(), header.begin());
    lines.push_back(row(header));
    for (const auto& r : info.rows)
        lines.push_back(row({r.entry, r.flag, r.author, r.reference, r.comment}));
    // An empty last element, so joining puts a line end after the last row as well.
    lines.emplace_back();
    return joinLines(lines, LineEnding::CrLf);
}

std::vector<std::vector<std::string>> TransInfoTable(const TransInformation& info)
{
    std::vector<std::vector<std::string>> table;
    table.emplace_back(kTransInfoTableColumns.begin(), kTransInfoTableColumns.end());
    const std::string date = ShortDate(info.date);
    for (const auto& r : info.rows)
        table.push_back({info.identifier, date, r.entry, r.flag, r.author, r.reference, r.comment});
    return table;
}

bool ExportTransInfoText(const std::string& path, const TransInformation& info, Prompter& prompter)
{
    std::error_code ec;
    // An error while checking existence counts as "not there", so the write goes ahead without
    // asking.
    if (std::filesystem::exists(path, ec) && !prompter.confirm("File " + path + " exists. Replace it?"))
        return false;
    std::string error;
    // The reason in error is not shown; the user sees only "Write File Error".
    if (!WriteFileAtomic(path, TransInfoText(info), error)) {
        prompter.error("Write File Error");
        return false;
    }
    prompter.information(path + " was saved");
    return true;
}

} // namespace caldera

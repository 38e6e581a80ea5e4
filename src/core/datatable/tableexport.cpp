/*
 * Exports a DataTable as plain text, a word-processor document or a spreadsheet workbook.
 * CompleteExportSettings completes the dialog's file name first, then ExportTable picks the path
 * by format. Text is written here with a replace question, while office formats go through the
 * three OfficeService helpers, each of which creates, fills and saves a new document and then
 * disconnects. TableGrid and ExportTextLines supply the content for both paths.
 */
#include "datatable/tableexport.h"

#include "datatable/datatable.h"
#include "datatable/sectionwriter.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textfile.h"
#include "office/officeservice.h"

#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

bool CompleteExportSettings(ExportSettings& s, const std::string& exportFolder, Prompter& prompter)
{
    // The trimmed name is the one checked and stored back.
    const std::string name(Trim(s.fileName));
    if (name.empty()) {
        prompter.error(std::string(kEmptyFileNameText));
        return false;
    }
    if (s.format == TableFileFormat::Excel && Trim(s.sheetName).empty()) {
        prompter.error(std::string(kEmptySheetNameText));
        return false;
    }
    // A bare name joins the export folder and a name without an extension gets the format's, so
    // "results" with folder "out" becomes out/results plus that extension.
    fs::path p(name);
    if (!p.has_parent_path() && !exportFolder.empty())
        p = fs::path(exportFolder) / p;
    if (!p.has_extension())
        p += std::string(TableFileExtension(s.format));
    s.fileName = p.string();
    return true;
}

TextTable TableGrid(const DataTable& table)
{
    TextTable grid;
    const int n = table.columnCount();
    grid.rows.resize(static_cast<size_t>(table.gridRowCount()));
    for (int r = 0; r < table.gridRowCount(); ++r) {
        auto& row = grid.rows[static_cast<size_t>(r)];
        row.reserve(static_cast<size_t>(n));
        // Table columns start at 1 and grid cells at 0; grid row 0 holds headings and grid row 1
        // holds units.
        for (int c = 1; c <= n; ++c)
            row.emplace_back(Trim(table.cell(c, r)));
    }
    return grid;
}

std::vector<std::string> ExportTextLines(const DataTable& table, bool exforRules)
{
    if (exforRules)
        return DataSectionLines(table, true);
    std::vector<std::string> lines = FixedWidthLines(TableGrid(table));
    // Each line is cut to its TrimRight length, dropping the trailing spaces of the fixed-width
    // layout.
    for (auto& l : lines)
        l.resize(TrimRight(l).size());
    return lines;
}

bool ExportWordLines(OfficeService& office, const std::vector<std::string>& lines, const std::string& fileName)
{
    bool saved = false;
    if (office.NewWordDocument()) {
        WordDocument& doc = *office.currentDocument();
        for (const auto& l : lines)
            doc.addParagraph(l);
        saved = office.CloseWordDocument(true, fileName);
    }
    // The word processor is disconnected even when no document could be created.
    office.DisconnectWord();
    return saved;
}

bool ExportWordTable(OfficeService& office, const TextTable& grid, const std::string& fileName)
{
    bool saved = false;
    if (office.NewWordDocument()) {
        office.currentDocument()->addTable(grid);
        saved = office.CloseWordDocument(true, fileName);
    }
    office.DisconnectWord();
    return saved;
}

bool ExportWorkbook(OfficeService& office, const TextTable& grid, const std::string& sheetName,
                    const std::string& fileName)
{
    if (!office.NewWorkbook(sheetName)) {
        office.ReleaseSheet();
        office.DisconnectSpreadsheet(false);
        return false;
    }
    // The workbook is saved only when the block was written, and the outcome is passed on to
    // DisconnectSpreadsheet.
    const bool saved = office.WriteBlock(grid) && office.SaveWorkbook(fileName);
    office.ReleaseSheet();
    office.DisconnectSpreadsheet(saved);
    return saved;
}

bool ExportTable(const DataTable& table, const ExportSettings& s, OfficeService& office, Prompter& prompter)
{
    switch (s.format) {
    case TableFileFormat::Text: {
        std::error_code ec;
        // A failed existence check counts as no file, so no question is asked.
        if (fs::exists(s.fileName, ec) && !prompter.confirm(ReplaceFileQuestion(s.fileName)))
            return false;
        std::string text;
        for (const auto& l : ExportTextLines(table, s.exforRules)) {
            text += l;
            // Every line, the last one included, ends with CR LF.
            text += "\r\n";
        }
        std::string error;
        if (!WriteFileAtomic(s.fileName, text, error)) {
            prompter.error(std::string(kFileSavingErrorText));
            return false;
        }
        return true;
    }
    case TableFileFormat::Word:
        if (s.wordTable)
            return ExportWordTable(office, TableGrid(table), s.fileName);
        return ExportWordLines(office, ExportTextLines(table, s.exforRules), s.fileName);
    case TableFileFormat::Excel:
        return ExportWorkbook(office, TableGrid(table), s.sheetName, s.fileName);
    }
    // Reached only for a format value not listed in the switch.
    return false;
}

} // namespace caldera

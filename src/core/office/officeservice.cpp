/*
 * Keeps one word-processor document and one workbook in memory and moves them to and from files
 * through m_files, reporting each failure through m_prompter. Connect only sets a flag; Open and
 * New need it and fill m_document or the workbook fields; Close, Save and Disconnect write or drop
 * them. Opening a workbook reads only its sheet names, and SelectSheet loads one sheet at a time.
 * Only a workbook made by NewWorkbook can be written into and saved; that one lives entirely in
 * m_sheet. Every save goes through writeAtomic, after asking before an existing file is replaced.
 */
#include "office/officeservice.h"

#include "entry/prompter.h"
#include "entry/textfile.h"

#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

std::string ReplaceFileQuestion(std::string_view fileName)
{
    return "File " + std::string(fileName) + " exists. Replace it?";
}

namespace {

constexpr std::string_view kTooLargePrefix = "File too large to read: ";

// A size refusal of the reader is worth showing; other reasons add nothing for the user.
std::string reasonOf(const std::string& error)
{
    // A too-large refusal is put on its own line under the service's message, e.g. "EXCEL Open
    // Error of File: a.xlsx" then "File too large to read: ..."; any other reader error adds
    // nothing.
    return IsTooLargeText(error) ? "\n" + error : std::string();
}

} // namespace

std::string TooLargeText(std::string_view what)
{
    return std::string(kTooLargePrefix) + std::string(what);
}

bool IsTooLargeText(std::string_view error)
{
    return error.starts_with(kTooLargePrefix);
}

bool IsValidSheetName(std::string_view name)
{
    // The 31-character limit counts bytes of the view, so a 32-character name is refused.
    if (name.empty() || name.size() > 31)
        return false;
    if (name.find_first_of(":\\/?*[]") != std::string_view::npos)
        return false;
    // Only the ends are checked: "it's" passes, while "'Data" and "Data'" fail.
    return name.front() != '\'' && name.back() != '\'';
}

template <class Write>
bool OfficeService::writeAtomic(const std::string& path, Write write)
{
    // The one atomic write of the program: links written through, the mode
    // of what is replaced or the umask's, synced before the rename.
    std::string error;
    // The inner error text is filled by the callback but not passed back; callers report their own
    // message.
    return WriteFileAtomic(
        path, [&](int, const std::string& tmp, std::string& err) { return write(tmp, err); }, error);
}

bool OfficeService::ConnectWord()
{
    // The documents are files: there is always a word processor.
    m_wordConnected = true;
    return true;
}

bool OfficeService::OpenWordDocument(const std::string& fileName)
{
    if (!ConnectWord())
        return false;
    WordDocument doc;
    std::string error;
    if (!m_files.readDocument(fileName, doc, error)) {
        m_prompter.error(std::string(kWordOpenErrorText) + fileName + reasonOf(error));
        return false;
    }
    m_document = std::move(doc);
    m_documentPath = fileName;
    return true;
}

bool OfficeService::NewWordDocument()
{
    if (!ConnectWord())
        return false;
    m_document.emplace();
    m_documentPath.clear();
    return true;
}

bool OfficeService::CloseWordDocument(bool save, const std::string& fileName)
{
    // With nothing open, a plain close counts as done and a request to save counts as failed.
    if (!m_document)
        return !save;
    bool done = true;
    if (save && !fileName.empty()) {
        std::error_code ec;
        // When exists() hits an error, it returns false with ec set, so the file is written
        // without asking.
        if (fs::exists(fileName, ec) && !m_prompter.confirm(ReplaceFileQuestion(fileName))) {
            done = false;
        } else {
            const WordDocument& doc = *m_document;
            done = writeAtomic(fileName, [&](const std::string& tmp, std::string& error) {
                return m_files.writeDocument(tmp, doc, error);
            });
            if (done)
                m_documentPath = fileName;
            else
                m_prompter.error(std::string(kFileSavingErrorText));
        }
    } else if (save) {
        // Saving "its changes" needs a file it came from.
        done = !m_documentPath.empty()
            && writeAtomic(m_documentPath, [&](const std::string& tmp, std::string& error) {
                   return m_files.writeDocument(tmp, *m_document, error);
               });
        if (!done)
            m_prompter.error(std::string(kFileSavingErrorText));
    }
    // The document is dropped in every branch, including after No and after a failed save.
    m_document.reset();
    return done;
}

void OfficeService::DisconnectWord()
{
    m_wordConnected = false;
}

void OfficeService::ShowWordDocument()
{
    // A new, never-saved document has no path, so nothing is shown for it.
    if (m_document && !m_documentPath.empty())
        m_opener.open(m_documentPath);
}

bool OfficeService::ConnectSpreadsheet()
{
    m_sheetConnected = true;
    return true;
}

bool OfficeService::OpenWorkbook(const std::string& fileName)
{
    if (!ConnectSpreadsheet())
        return false;
    std::vector<std::string> names;
    std::string error;
    // Only the sheet names are read here; a sheet's cells are loaded later by SelectSheet.
    if (!m_files.readSheetNames(fileName, names, error)) {
        m_prompter.error(std::string(kExcelOpenErrorText) + fileName + reasonOf(error));
        return false;
    }
    m_workbookOpen = true;
    m_newWorkbook = false;
    m_workbookPath = fileName;
    m_sheetNames = std::move(names);
    // Index 0 and an empty m_sheet mean no sheet is selected yet, so usedRange() gives nullptr
    // until SelectSheet.
    m_sheetIndex = 0;
    m_sheet.reset();
    return true;
}

bool OfficeService::NewWorkbook(const std::string& sheetName)
{
    if (!ConnectSpreadsheet())
        return false;
    if (!IsValidSheetName(sheetName)) {
        m_prompter.error(std::string(kExcelNewFileErrorText));
        return false;
    }
    m_workbookOpen = true;
    m_newWorkbook = true;
    m_workbookPath.clear();
    m_sheetNames = {sheetName};
    // A new workbook has exactly one sheet, already selected, with an empty table ready for
    // WriteBlock.
    m_sheetIndex = 1;
    m_sheet.emplace();
    return true;
}

std::string OfficeService::sheetName(int n) const
{
    if (n < 1 || n > sheetCount())
        return {};
    return m_sheetNames[static_cast<size_t>(n - 1)];
}

bool OfficeService::SelectSheet(int n)
{
    if (!m_workbookOpen || n < 1 || n > sheetCount()) {
        m_prompter.error(std::string(kExcelOpenSheetErrorText));
        return false;
    }
    // A new workbook has one sheet, so only n == 1 gets here, and its cells stay in memory rather
    // than being re-read.
    if (m_newWorkbook) {
        m_sheetIndex = n;
        return true;
    }
    TextTable t;
    std::string error;
    if (!m_files.readSheet(m_workbookPath, n - 1, t, error)) {
        m_prompter.error(std::string(kExcelOpenSheetErrorText) + reasonOf(error));
        return false;
    }
    m_sheetIndex = n;
    m_sheet = std::move(t);
    return true;
}

bool OfficeService::WriteBlock(const TextTable& block)
{
    if (!m_sheet || !m_newWorkbook)
        return false;
    // Block cell (r, c) goes to sheet cell (r, c), so the block starts at A1; setCell grows the
    // sheet, and cells outside the block keep their text.
    for (int r = 1; r <= block.rowCount(); ++r) {
        const auto& row = block.rows[static_cast<size_t>(r - 1)];
        for (int c = 1; c <= static_cast<int>(row.size()); ++c)
            m_sheet->setCell(r, c, row[static_cast<size_t>(c - 1)]);
    }
    return true;
}

bool OfficeService::SaveWorkbook(const std::string& fileName)
{
    if (!m_workbookOpen || !m_newWorkbook || !m_sheet)
        return false;
    std::error_code ec;
    if (fs::exists(fileName, ec) && !m_prompter.confirm(ReplaceFileQuestion(fileName)))
        return false;
    // The saved sheet takes the name of the current sheet index.
    const std::string name = sheetName(m_sheetIndex);
    const TextTable& cells = *m_sheet;
    if (!writeAtomic(fileName, [&](const std::string& tmp, std::string& error) {
            return m_files.writeWorkbook(tmp, name, cells, error);
        })) {
        m_prompter.error(std::string(kFileSavingErrorText));
        return false;
    }
    m_workbookPath = fileName;
    return true;
}

void OfficeService::ReleaseSheet()
{
    m_sheetIndex = 0;
    // Cells of a new workbook exist only in m_sheet, so they are kept for a later save; a loaded
    // sheet is dropped and re-read on the next SelectSheet.
    if (!m_newWorkbook)
        m_sheet.reset();
}

void OfficeService::DisconnectSpreadsheet(bool show)
{
    // The file is handed to the opener before the path is cleared below; a new workbook that was
    // never saved has no path and is not shown.
    if (show && m_workbookOpen && !m_workbookPath.empty())
        m_opener.open(m_workbookPath);
    m_workbookOpen = false;
    m_newWorkbook = false;
    m_workbookPath.clear();
    m_sheetNames.clear();
    m_sheetIndex = 0;
    m_sheet.reset();
    m_sheetConnected = false;
}

} // namespace caldera

#pragma once

#include "office/officefiles.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace caldera {

class Prompter;

inline constexpr std::string_view kWordOpenErrorText = "WORD Open Error of File: ";
inline constexpr std::string_view kWordNewFileErrorText = "WORD New File Error";
inline constexpr std::string_view kExcelOpenErrorText = "EXCEL Open Error of File: ";
inline constexpr std::string_view kExcelNewFileErrorText = "EXCEL New File Error";
inline constexpr std::string_view kExcelOpenSheetErrorText = "EXCEL Open Sheet Error";
inline constexpr std::string_view kFileSavingErrorText = "File Saving Error";

// "File " + name + " exists. Replace it?"
[[nodiscard]] std::string ReplaceFileQuestion(std::string_view fileName);
// Whether a spreadsheet accepts the name for a sheet: 1 to 31 characters,
// none of : \ / ? * [ ], not starting or ending with an apostrophe.
[[nodiscard]] bool IsValidSheetName(std::string_view name);

// The office service: at most one word-processor connection with one current
// document and one spreadsheet connection with one current workbook and sheet.
// Documents and workbooks are files read and written through OfficeFiles, so
// connecting always succeeds; "visible" hands the file to the opener. Every
// failure is reported through the prompter in the service's own words, and
// every file is written to a temporary name and renamed over the target.
class OfficeService {
public:
    OfficeService(OfficeFiles& files, DocumentOpener& opener, Prompter& prompter)
        : m_files(files), m_opener(opener), m_prompter(prompter)
    {
    }

    // Word processor.
    bool ConnectWord();
    bool OpenWordDocument(const std::string& fileName);
    bool NewWordDocument();
    // The current document, nullptr when none.
    [[nodiscard]] WordDocument* currentDocument() { return m_document ? &*m_document : nullptr; }
    // Closes the current document, saving it under fileName when asked (an
    // existing file only after "Replace it?"). True when what was asked for
    // happened: false after No, and after a failed save ("File Saving Error").
    bool CloseWordDocument(bool save, const std::string& fileName = {});
    void DisconnectWord();
    // The word processor made visible with the current document's file.
    void ShowWordDocument();
    [[nodiscard]] bool wordConnected() const { return m_wordConnected; }

    // Spreadsheet.
    bool ConnectSpreadsheet();
    bool OpenWorkbook(const std::string& fileName);
    bool NewWorkbook(const std::string& sheetName);
    [[nodiscard]] int sheetCount() const { return static_cast<int>(m_sheetNames.size()); }
    // Sheet n counted from 1; "" outside.
    [[nodiscard]] std::string sheetName(int n) const;
    bool SelectSheet(int n);
    // The used range of the current sheet; nullptr without a current sheet.
    [[nodiscard]] const TextTable* usedRange() const { return m_sheet ? &*m_sheet : nullptr; }
    // Writes the block into the current sheet from cell A1; false without one.
    bool WriteBlock(const TextTable& block);
    // Saves the current workbook under fileName (an existing file only after
    // "Replace it?"); false after No or a failed save ("File Saving Error").
    bool SaveWorkbook(const std::string& fileName);
    void ReleaseSheet();
    // Forgets the workbook; with show, opens its file for the user.
    void DisconnectSpreadsheet(bool show);
    [[nodiscard]] bool spreadsheetConnected() const { return m_sheetConnected; }

    [[nodiscard]] Prompter& prompter() { return m_prompter; }

private:
    // Writes through `write` into the temporary file of an atomic write of `path`.
    template <class Write>
    bool writeAtomic(const std::string& path, Write write);

    OfficeFiles& m_files;
    DocumentOpener& m_opener;
    Prompter& m_prompter;

    bool m_wordConnected = false;
    std::optional<WordDocument> m_document;
    std::string m_documentPath;

    bool m_sheetConnected = false;
    bool m_workbookOpen = false;
    bool m_newWorkbook = false;
    std::string m_workbookPath;
    std::vector<std::string> m_sheetNames;
    int m_sheetIndex = 0; // 1-based, 0 when none
    std::optional<TextTable> m_sheet;
};

} // namespace caldera

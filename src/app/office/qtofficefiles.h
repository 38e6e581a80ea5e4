#pragma once

#include "office/officefiles.h"

namespace caldera {

// The office files on disk: .docx read with QuaZip and the XML stream reader
// (paragraphs and top-level tables in body order) and written as a minimal
// package; .xlsx read and written the same way. (libxlsxwriter carries its
// own copy of the zip functions that QuaZip exports, so the two cannot share
// a process.) Legacy
// binary .doc/.xls files are not zip packages and fail to open.
class QtOfficeFiles : public OfficeFiles {
public:
    bool readDocument(const std::string& path, WordDocument& doc, std::string& error) override;
    bool writeDocument(const std::string& path, const WordDocument& doc, std::string& error) override;
    bool readSheetNames(const std::string& path, std::vector<std::string>& names, std::string& error) override;
    bool readSheet(const std::string& path, int index, TextTable& usedRange, std::string& error) override;
    bool writeWorkbook(const std::string& path, const std::string& sheetName, const TextTable& cells,
                       std::string& error) override;
};

// Opens a file with the desktop's default program.
class DesktopOpener : public DocumentOpener {
public:
    void open(const std::string& path) override;
};

} // namespace caldera

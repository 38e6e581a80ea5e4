/*
 * Gives the fixed dialog filter and default extension for each table file kind, plus the "does not
 * exist" message text.
 */
#include "office/tablefiles.h"

namespace caldera {

std::string_view TableFileFilter(TableFileFormat format)
{
    switch (format) {
    case TableFileFormat::Text:
        return "Text Files(*.txt)|*.TXT|All Files (*.*)|*.*";
    case TableFileFormat::Word:
        return "WORD Files(*.docx)|*.DOCX|All Files (*.*)|*.*";
    case TableFileFormat::Excel:
        return "EXCEL Tables(*.xlsx)|*.XLSX|All Files (*.*)|*.*";
    }
    // Reached only by a value outside the three enumerators, which gets an empty filter.
    return {};
}

std::string_view TableFileExtension(TableFileFormat format)
{
    switch (format) {
    case TableFileFormat::Text:
        return ".TXT";
    case TableFileFormat::Word:
        return ".DOCX";
    case TableFileFormat::Excel:
        return ".XLSX";
    }
    // Likewise, an unlisted value gets an empty extension.
    return {};
}

std::string FileNotExistText(std::string_view fileName)
{
    return "File " + std::string(fileName) + " does not exist";
}

} // namespace caldera

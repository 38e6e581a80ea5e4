/*
 * Turns a CheckReport into the XML text the check-result panel reads, using the tinyxml2 streaming
 * printer. The input text is first cut into records, so each finding's line and column range can
 * be looked up to fill in the marked text. Control characters are replaced before any text goes
 * into an attribute or the comment.
 */
#include "tools/transcheckxml.h"

#include "entry/record.h"

#include <tinyxml2.h>

#include <vector>

namespace caldera {

namespace {

// XML 1.0 has no place for control characters; they would make the file unreadable.
std::string xmlSafe(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        out += (static_cast<unsigned char>(c) < 32) ? '?' : c;
    return out;
}


} // namespace

std::string FormatTransCheckXml(const CheckReport& report, std::string_view text, std::string_view inputName)
{
    // Record offsets once, so each finding finds its record without a rescan.
    std::vector<std::string_view> records;
    {
        // Splits on '\n' and drops one trailing '\r', so LF and CRLF text give the same records; a
        // final line end adds no empty record because the loop stops once start passes the end.
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view l = text.substr(start, end - start);
            if (!l.empty() && l.back() == '\r')
                l.remove_suffix(1);
            records.push_back(l);
            start = end + 1;
        }
    }

    tinyxml2::XMLPrinter printer;
    printer.PushDeclaration("xml version=\"1.0\" encoding=\"ISO-8859-1\"");
    printer.PushComment((" Caldera check of " + xmlSafe(inputName) + " ").c_str());
    printer.OpenElement("report");
    printer.PushAttribute("file", xmlSafe(inputName).c_str());
    printer.PushAttribute("errors", report.errors());
    printer.PushAttribute("warnings", report.warnings());
    for (const auto& f : report.findings) {
        printer.OpenElement(f.severity == Severity::Error ? "exception" : "warning");
        printer.PushAttribute("msg1", xmlSafe(Trim(f.message)).c_str());
        std::string marked = "null";
        // Only a finding whose 1-based line lies within the records and whose first column is
        // positive gets marked text; otherwise, or when those columns are blank, msg2 stays the
        // literal "null".
        if (f.line > 0 && static_cast<size_t>(f.line) <= records.size() && f.firstColumn > 0) {
            const std::string_view t = Trim(Columns(records[static_cast<size_t>(f.line - 1)], f.firstColumn, f.lastColumn));
            if (!t.empty())
                marked = xmlSafe(t);
        }
        printer.PushAttribute("msg2", marked.c_str());
        printer.OpenElement("exforrefs");
        printer.PushAttribute("accession_number", xmlSafe(Trim(f.accession)).c_str());
        int sub = 0;
        (void)ParseInt(f.subentry, sub);
        printer.PushAttribute("subaccession_number", sub);
        printer.CloseElement();
        if (f.line > 0) {
            printer.OpenElement("position");
            printer.PushAttribute("line", f.line + 1);
            printer.CloseElement();
        }
        printer.CloseElement();
    }
    printer.CloseElement();
    // CStrSize counts the terminating NUL, so one byte is taken off; a size of zero gives an empty
    // string.
    return std::string(printer.CStr(), static_cast<size_t>(printer.CStrSize() > 0 ? printer.CStrSize() - 1 : 0));
}

} // namespace caldera

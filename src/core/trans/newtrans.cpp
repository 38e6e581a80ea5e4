/*
 * Holds the state and checks of the new-exchange-file dialog and builds a new TRANS file from
 * chosen entry files. NewTransForm collects entry paths and composes the file name from prefix,
 * area and number, and accept checks the number and each file's area through the prompter.
 * BuildNewTransText then reads the files and wraps their records between a TRANS and an ENDTRANS
 * record, and WriteNewTrans writes that text in one atomic step after a replace question.
 */
#include "trans/newtrans.h"

#include "entry/areatable.h"
#include "entry/prompter.h"
#include "entry/record.h"
#include "entry/textfile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace caldera {

namespace fs = std::filesystem;

void NewTransForm::addOpenDocuments(const std::vector<std::string>& paths)
{
    for (const auto& p : paths)
        entries.push_back({p, false});
}

void NewTransForm::addChosen(const std::vector<std::string>& paths, Prompter& prompter)
{
    for (const auto& p : paths) {
        // Paths are compared as exact strings, so two different spellings of one file are both
        // listed.
        const bool listed =
            std::any_of(entries.begin(), entries.end(), [&p](const TransEntryFile& e) { return e.path == p; });
        if (listed)
            prompter.information("Selected Entry " + p + " exists in the list");
        else
            entries.push_back({p, true});
    }
}

void NewTransForm::checkAll(bool checked)
{
    for (auto& e : entries)
        e.checked = checked;
}

std::string NewTransForm::identifier() const
{
    return ComposeIdentifier(areaIndex, number, kTransIdentifierRule);
}

std::string NewTransForm::path() const
{
    // A prefix index outside the table falls back to the first prefix instead of reading past its
    // end.
    const int k = prefix >= 0 && prefix < static_cast<int>(kTransPrefixes.size()) ? prefix : 0;
    return (fs::path(folder) / (std::string(kTransPrefixes[static_cast<size_t>(k)]) + "." + identifier())).string();
}

std::vector<std::string> NewTransForm::checkedPaths() const
{
    std::vector<std::string> out;
    for (const auto& e : entries) {
        if (e.checked)
            out.push_back(e.path);
    }
    return out;
}

bool NewTransForm::accept(Prompter& prompter)
{
    const std::optional<int> n = IdentifierNumber(number, kTransIdentifierRule);
    // Without a number the file would be named "PRELIM.".
    if (!n) {
        prompter.error(kTransIdentifierRule.error);
        return false;
    }
    // A number that parses to zero, such as "000", is refused as well.
    if (*n == 0) {
        prompter.error("Attention: File identification is 000");
        return false;
    }
    const char area = AreaAt(areaIndex);
    for (auto& e : entries) {
        if (!e.checked)
            continue;
        const std::string name = fs::path(e.path).filename().string();
        // The first character of the file name, upper-cased, is compared with the area character;
        // an empty name never matches and so is asked about.
        const bool inArea = !name.empty() && std::toupper(static_cast<unsigned char>(name[0])) == area;
        // Answering No only unchecks this file; the loop goes on asking about the rest.
        if (!inArea
            && !prompter.confirm("Entry File Name " + name + "does not contain Center ID " + std::string(1, area)
                                 + ". Add file to Exchange File?"))
            e.checked = false;
    }
    // Runs after the questions, so answering No for every checked file also refuses.
    if (checkedPaths().empty()) {
        prompter.error("No selected Entries");
        return false;
    }
    return true;
}

std::vector<std::string> TextRecords(std::string_view text, LineEnding* ending)
{
    std::vector<std::string> lines = splitLines(text, ending);
    // When the text ends with a line end, the empty piece after it is dropped: "A\r\nB\r\n" gives
    // two records, not three.
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

std::optional<std::string> BuildNewTransText(std::string_view identifier, const std::vector<std::string>& paths,
                                             Prompter& prompter)
{
    std::vector<std::string> lines{TransRecord(identifier)};
    std::optional<LineEnding> ending;
    for (const auto& p : paths) {
        std::string bytes, error;
        if (!ReadTextFile(p, bytes, error)) {
            // No stops the whole build and yields nothing; Yes leaves out just this file.
            if (!prompter.confirm("Loading error of " + p + ". Continue?"))
                return std::nullopt;
            continue;
        }
        if (LooksBinary(bytes)) {
            if (!prompter.confirm(NotTextMessage(p) + " Continue without it?"))
                return std::nullopt;
            continue;
        }
        LineEnding e = LineEnding::CrLf;
        std::vector<std::string> records = TextRecords(bytes, &e);
        // The first file that holds a '\n' fixes the line ending; a file without one leaves the
        // choice open, and when no file has one CRLF is used.
        if (!ending && bytes.find('\n') != std::string::npos)
            ending = e;
        lines.insert(lines.end(), std::make_move_iterator(records.begin()), std::make_move_iterator(records.end()));
    }
    lines.push_back(BareRecord("ENDTRANS"));
    // A final line end, so the file ends as the entry files do.
    lines.emplace_back();
    return joinLines(lines, ending.value_or(LineEnding::CrLf));
}

bool WriteNewTrans(const std::string& path, std::string_view identifier, const std::vector<std::string>& paths,
                   Prompter& prompter)
{
    std::error_code ec;
    // The replace question comes before any file is read, so No reads nothing; an error while
    // testing existence counts as no file and asks nothing.
    if (fs::exists(path, ec) && !prompter.confirm("File " + path + " exists. Replace it?"))
        return false;
    const std::optional<std::string> text = BuildNewTransText(identifier, paths, prompter);
    if (!text)
        return false;
    std::string error;
    // Any failure of the write gives one generic error; the error text from WriteFileAtomic is not
    // shown.
    if (!WriteFileAtomic(path, *text, error)) {
        prompter.error("Error of new TRANS creation");
        return false;
    }
    return true;
}

} // namespace caldera

/*
 * Loads evaluated data libraries from a dictionary dataset and backs the data library frame.
 * Choosing or searching a library fills the code text and date, and newRecord turns the fields
 * into the library part of a reference. find matches the code taken from the display text against
 * the loaded entries, so searchText, searchDone and newRecord all depend on setLibraries having
 * been called.
 */
#include "keywords/datalibrary.h"

#include "dict/dictdataset.h"
#include "dict/listcodes.h"
#include "dict/statusflag.h"
#include "entry/prompter.h"
#include "entry/record.h"

namespace caldera {

namespace {

constexpr std::size_t kMaxLibraries = 101;
// The library part of a reference starts with its type, evaluated data.
constexpr const char* kLibraryType = "3,";

} // namespace

std::vector<LibraryEntry> LoadLibraries(DictDataset& libraries)
{
    std::vector<LibraryEntry> out;
    for (const int p : libraries.acceptedPositions()) {
        // Loading stops at 101 entries, in accepted order; setLibraries applies the same cap.
        if (out.size() == kMaxLibraries)
            break;
        LibraryEntry e;
        e.record = {std::string(Trim(libraries.code(p))), libraries.displayName(p), libraries.statFlag(p)};
        e.dateUp = std::string(Trim(libraries.value(p, "DateUp")));
        out.push_back(std::move(e));
    }
    return out;
}

void DataLibraryField::setLibraries(std::vector<LibraryEntry> libraries)
{
    if (libraries.size() > kMaxLibraries)
        libraries.resize(kMaxLibraries);
    m_libraries = std::move(libraries);
}

std::vector<std::string> DataLibraryField::names() const
{
    std::vector<std::string> out;
    out.reserve(m_libraries.size());
    for (const auto& l : m_libraries)
        out.push_back(l.record.name);
    return out;
}

void DataLibraryField::choose(int index)
{
    // Out-of-range indexes, negative ones included, leave the fields unchanged.
    if (index < 0 || index >= static_cast<int>(m_libraries.size()))
        return;
    const LibraryEntry& l = m_libraries[static_cast<std::size_t>(index)];
    m_fields.codeText = l.record.name;
    m_fields.date = l.dateUp;
}

const LibraryEntry* DataLibraryField::find(const std::string& code) const
{
    for (const auto& l : m_libraries)
        if (l.record.code == code)
            return &l;
    return nullptr;
}

std::optional<std::string> DataLibraryField::newRecord(Prompter& prompter)
{
    // These are reset first, so any failed attempt leaves lastSucceeded false and libraryString
    // empty.
    m_succeeded = false;
    m_string.clear();
    const std::string code = ListTextCode(m_fields.codeText);
    // An empty code skips the search and ends in the "Code doesn't exist" error.
    const LibraryEntry* library = code.empty() ? nullptr : find(code);
    if (!library) {
        prompter.error("Code doesn't exist");
        return std::nullopt;
    }
    const std::string& flag = library->record.statFlag;
    // TRA and PRE pass without a question; any other flag needs a known description and the user's
    // Yes, and an unknown flag is an error.
    if (flag != "TRA" && flag != "PRE") {
        const StatusFlagInfo* info = FindStatusFlag(flag);
        if (!info) {
            prompter.error("Code " + code + " has the unknown status \"" + flag + "\" in the dictionary database.");
            return std::nullopt;
        }
        if (!prompter.confirm(std::string("Code ") + info->description + ". Continue to insert?"))
            return std::nullopt;
    }
    // An empty "Date:" falls back to the library's DateUp.
    const std::string date = m_fields.date.empty() ? library->dateUp : m_fields.date;
    // The version is appended to the code with no separator; for example, code ABC, version 1,
    // material 26 and date 2017 give "3,ABC1,26,2017".
    m_string = kLibraryType + code + m_fields.version + "," + m_fields.material + "," + date;
    m_succeeded = true;
    return m_string;
}

std::string DataLibraryField::searchText() const
{
    const std::string& text = m_fields.codeText;
    if (text.empty())
        return {};
    const std::string code = ListTextCode(text);
    // The result is empty when the text already names a loaded library, so the search starts
    // blank.
    return !code.empty() && find(code) ? std::string() : text;
}

void DataLibraryField::searchDone(const std::optional<std::string>& picked)
{
    if (!picked || picked->empty())
        return;
    m_fields.codeText = *picked;
    // The date changes only when the picked code is a loaded library; otherwise the previous date
    // stays.
    if (const LibraryEntry* l = find(ListTextCode(*picked)))
        m_fields.date = l->dateUp;
}

} // namespace caldera

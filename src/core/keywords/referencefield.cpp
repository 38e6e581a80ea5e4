/*
 * Reads the offered reference types from the type dictionary, maps a dictionary number to its
 * dataset, makes typed dates four digits and assembles reference strings. ReferenceField keeps the
 * chosen type and the frame's fields, and reaches each dictionary's codes through the SourceFor
 * callback. Changing the type clears the fields, and enabling follows from the type's dictionary
 * number. newRecord checks the date, validates the code for a type with a dictionary, and stores
 * the assembled string together with a success flag. searchText and searchDone work as a pair
 * around one "Search".
 */
#include "keywords/referencefield.h"

#include "dict/listcodes.h"
#include "dict/dictionarydata.h"
#include "entry/prompter.h"
#include "entry/record.h"

#include <cctype>

namespace caldera {

namespace {

// The first three records of the type dictionary are the data-library types.
constexpr int kSkippedTypes = 3;
// Every normalised date is cut to this many characters.
constexpr std::size_t kDateLength = 4;

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// A code text holding " - " is taken to be a display text picked from the list rather than a typed
// code.
bool IsListText(std::string_view text)
{
    return text.find(" - ") != std::string_view::npos;
}

} // namespace

std::vector<ReferenceType> LoadReferenceTypes(DictionaryData& module)
{
    // The name filter is emptied so that no earlier filter narrows the records read.
    module.SetNameFilter({});
    DictDataset& table = module.RfrTpTbl();
    table.open();
    std::vector<ReferenceType> types;
    const int count = table.recordCount();
    // Reading starts at index 3 and stops at the end of the table or once 21 types are kept.
    for (int p = kSkippedTypes; p < count && static_cast<int>(types.size()) < kMaxReferenceTypes; ++p) {
        ReferenceType t;
        t.code = std::string(Trim(table.code(p)));
        int number = 0;
        // A DictNum that does not parse gives 0, a type without codes.
        if (!ParseInt(Trim(table.value(p, "DictNum")), number))
            number = 0;
        // Code "B" always takes the book dictionary, whatever its DictNum says.
        t.dictionary = t.code == "B" ? kBookDictionary : number;
        t.name = table.value(p, "LongExpansion");
        types.push_back(std::move(t));
    }
    table.close();
    return types;
}

std::string_view ReferenceDataset(int dictionary)
{
    switch (dictionary) {
    case kJournalDictionary: return "JrnTbl";
    case kReportDictionary: return "RptTbl";
    case kConferenceDictionary: return "CnfTbl";
    case kBookDictionary: return "BkTbl";
    default: return {};
    }
}

ReferenceDate NormaliseReferenceDate(std::string_view typed)
{
    ReferenceDate d;
    std::string text(typed);
    // Fewer than two leading digits set the error, but the text is still kept, cut to four
    // characters.
    if (text.size() < 2 || !IsDigit(text[0]) || !IsDigit(text[1])) {
        d.error = true;
    } else {
        const std::string century = text.substr(0, 2);
        // A year that already starts with "19" or "20" is kept, so "198503" gives "1985".
        // Otherwise 40 or less gets "20" and anything above gets "19": "07" gives "2007" and "85"
        // gives "1985".
        if (century != "19" && century != "20")
            text.insert(0, std::stoi(century) <= 40 ? "20" : "19");
    }
    d.text = text.substr(0, kDateLength);
    return d;
}

std::string AssembleReference(const ReferenceType& type, std::string_view code, const ReferenceFields& f,
                              std::string_view date)
{
    std::string s = type.code + ",";
    if (type.dictionary == kReportDictionary) {
        // For reports, the code and the number are joined with no comma between them. A volume is
        // written as ",(v)," after an empty field, and an issue is written only when there is no
        // volume.
        s += std::string(code) + std::string(Trim(f.number)) + ",";
        if (!f.volume.empty())
            s += ",(" + f.volume + "),";
        else if (!f.issue.empty())
            s += "(" + f.issue + "),";
    } else if (type.dictionary > 0) {
        // Type "J", code "ABC", volume "12", no issue, page "34" and date "1999" give
        // "J,ABC,12,34,1999".
        s += std::string(code) + "," + f.volume + ",";
        if (!f.issue.empty())
            s += "(" + f.issue + "),";
    } else {
        // A type without a dictionary puts the author where the code would go.
        s += f.author + ",";
    }
    if (!f.page.empty())
        s += f.page + ",";
    return s + std::string(date);
}

void ReferenceField::setTypes(std::vector<ReferenceType> types)
{
    if (types.size() > static_cast<std::size_t>(kMaxReferenceTypes))
        types.resize(kMaxReferenceTypes);
    m_types = std::move(types);
    constexpr int kPreset = 3;
    // The fourth type is chosen when there are more than three, and the first otherwise. An empty
    // list gives -1, so type() returns null. setType also clears the fields.
    setType(m_types.size() > kPreset ? kPreset : (m_types.empty() ? -1 : 0));
}

const ReferenceType* ReferenceField::type() const
{
    return m_type >= 0 && m_type < static_cast<int>(m_types.size()) ? &m_types[static_cast<std::size_t>(m_type)]
                                                                      : nullptr;
}

void ReferenceField::setType(int index)
{
    m_type = index;
    m_fields = {};
}

std::vector<std::string> ReferenceField::codeList()
{
    const ReferenceType* t = type();
    // There is no list when no type is chosen, when the type's dictionary is 0, or when no source
    // callback is set.
    CodeSource* source = t && t->dictionary > 0 && m_sources ? m_sources(t->dictionary) : nullptr;
    return source ? RecordNames(source->records()) : std::vector<std::string>{};
}

CodeSource* ReferenceField::searchSource() const
{
    if (!m_sources)
        return nullptr;
    const ReferenceType* t = type();
    // With no type, or a type without a dictionary, "Search" works on journals.
    return m_sources(t && t->dictionary > 0 ? t->dictionary : kJournalDictionary);
}

ReferenceField::Enabling ReferenceField::enabling() const
{
    Enabling e;
    const ReferenceType* t = type();
    const int dictionary = t ? t->dictionary : 0;
    // The author field is open only for a chosen type without a dictionary. "New Record" needs a
    // chosen type, and also a code text unless the type has no dictionary.
    e.code = e.volume = e.issue = dictionary > 0;
    e.author = t && dictionary == 0;
    e.number = dictionary == kReportDictionary;
    e.newRecord = t && (dictionary == 0 || !m_fields.codeText.empty());
    return e;
}

std::optional<std::string> ReferenceField::validateCode(Prompter& prompter)
{
    const ReferenceType* t = type();
    // This is reached only from newRecord, with a chosen type whose dictionary is positive, so t
    // is never null here.
    CodeSource* source = m_sources ? m_sources(t->dictionary) : nullptr;
    const std::string code = ListTextCode(m_fields.codeText);
    std::optional<CodeRecord> found;
    // A missing source or an empty code counts as not found.
    if (source && !code.empty())
        found = source->find(code);
    if (!found) {
        // A picked list text that is not there is refused without a word.
        if (!IsListText(m_fields.codeText))
            prompter.error("Code does not exist");
        return std::nullopt;
    }
    // The number check comes after the lookup, so an unknown code is reported first.
    if (t->dictionary == kReportDictionary && Trim(m_fields.number).empty()) {
        prompter.error("Number field is need for Reports");
        return std::nullopt;
    }
    // A refusal of the status question stops the record.
    if (!source->confirmStatus(*found, prompter))
        return std::nullopt;
    return found->code;
}

std::optional<std::string> ReferenceField::newRecord(Prompter& prompter)
{
    // These are reset first, so any refusal leaves an empty reference and lastSucceeded false.
    m_succeeded = false;
    m_reference.clear();
    const ReferenceType* t = type();
    if (!t)
        return std::nullopt;
    const ReferenceDate date = NormaliseReferenceDate(m_fields.date);
    if (date.error)
        prompter.error("Error in Date field");
    std::string code;
    // A type without a dictionary skips validation and assembles with an empty code.
    if (t->dictionary > 0) {
        const auto valid = validateCode(prompter);
        if (!valid)
            return std::nullopt;
        code = *valid;
    }
    m_reference = AssembleReference(*t, code, m_fields, date.text);
    m_succeeded = true;
    return m_reference;
}

std::string ReferenceField::searchText()
{
    const std::string& text = m_fields.codeText;
    if (text.empty())
        return {};
    CodeSource* source = searchSource();
    const std::string code = ListTextCode(text);
    // An empty code text, or one that already resolves to a code, leaves nothing to search for.
    if (source && !code.empty() && source->find(code))
        return {};
    return text;
}

void ReferenceField::searchDone(const std::optional<std::string>& picked)
{
    // A cancelled or empty pick keeps the current code text.
    if (picked && !picked->empty())
        m_fields.codeText = *picked;
}

} // namespace caldera

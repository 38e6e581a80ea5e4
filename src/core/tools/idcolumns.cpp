/*
 * Checks whether the ordering can write record identifications into columns 67-80 without losing
 * text. Each record is tab-expanded and right-trimmed, and its part after kTextLast is tested for
 * being blank or an identification. The records that fail are numbered and listed in a refusal
 * message.
 */
#include "tools/idcolumns.h"

#include "entry/columns.h"
#include "entry/record.h"
#include "tools/checkcontext.h"

#include <algorithm>
#include <cctype>

namespace caldera {

namespace {

constexpr std::size_t kIdWidth = 13; // columns 67-79
constexpr std::size_t kIdNameWidth = 8; // accession and subentry
constexpr std::size_t kListedRecords = 10;

bool isBlank(char c) { return c == ' '; }

// Expects exactly kIdWidth characters: an 8-character name of blanks, letters or digits, then a
// sequence number that may be padded with blanks on the left but must end in digits. For example,
// "12345002    1" passes, while "123450020001 " fails on its trailing blank.
bool identification(std::string_view id)
{
    for (std::size_t i = 0; i < kIdNameWidth; ++i)
        if (!isBlank(id[i]) && !std::isalnum(static_cast<unsigned char>(id[i])))
            return false;
    std::size_t i = kIdNameWidth;
    while (i < kIdWidth && isBlank(id[i]))
        ++i;
    // A name with no sequence number is not an identification.
    if (i == kIdWidth)
        return false;
    for (; i < kIdWidth; ++i)
        if (!std::isdigit(static_cast<unsigned char>(id[i])))
            return false;
    return true;
}

// The record as the ordering reads it (tabs expanded), without trailing blanks.
std::string orderedForm(std::string_view record)
{
    std::string line = record.find('\t') == std::string_view::npos ? std::string(record) : DisplayForm(record);
    line.resize(TrimRight(line).size());
    return line;
}

} // namespace

bool HoldsOnlyIdentification(std::string_view record)
{
    const std::string line = orderedForm(record);
    // Nothing past the text columns, so nothing can be overwritten.
    if (line.size() <= static_cast<std::size_t>(kTextLast))
        return true;
    if (line.size() > static_cast<std::size_t>(kRecordWidth))
        return false;
    // A record that ends exactly at the alteration column must end in an alteration flag.
    if (line.size() == static_cast<std::size_t>(kAlterationColumn) && !IsAlterationFlag(line.back()))
        return false;
    // A short tail is padded with blanks to kIdWidth, so identification() can index all 13 places.
    const std::string id = LeftJustify(std::string_view(line).substr(kTextLast, kIdWidth), kIdWidth);
    return Trim(id).empty() || identification(id);
}

std::vector<int> RecordsWithTextPastColumn66(const std::vector<std::string_view>& records)
{
    std::vector<int> out;
    for (std::size_t k = 0; k < records.size(); ++k)
        if (!HoldsOnlyIdentification(records[k]))
            out.push_back(static_cast<int>(k) + 1);
    return out;
}

std::string TextPastColumn66Message(const std::vector<int>& records)
{
    std::string list;
    for (std::size_t i = 0; i < records.size() && i < kListedRecords; ++i)
        list += (i ? ", " : "") + std::to_string(records[i]);
    // With 13 records, the first ten are listed, followed by "and 3 more".
    if (records.size() > kListedRecords)
        list += " and " + std::to_string(records.size() - kListedRecords) + " more";
    return "Text past column 66 in record" + std::string(records.size() > 1 ? "s " : " ") + list +
           ": Order writes the record identification into columns 67-80 and would overwrite it. Move the "
           "text into columns 1-66 first.";
}

} // namespace caldera

// Checks of references (REFERENCE, REL-REF, MONIT-REF, STATUS): the reference
// type, the journal, report, conference or book code, and the date.
#include "tools/checkcontext.h"

#include <algorithm>

namespace caldera {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2099;

bool allDigits(std::string_view s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int number(std::string_view s)
{
    int n = 0;
    for (char c : s)
        n = n * 10 + (c - '0');
    return n;
}

// Report numbers begin with their series code ("BNL-", "INDC(EUR)-",
// "AERE-NP/GEN"), which ends before or at one of the number's hyphens, or is
// the whole code: the longest series the dictionary holds decides.
PlacedText reportSeries(const CodeDictionary& dict, const PlacedText& code)
{
    PlacedText best;
    auto consider = [&](size_t end) {
        const PlacedText prefix = code.slice(0, end);
        if (!prefix.empty() && prefix.text.size() > best.text.size() && dict.find(Dict::Reports, prefix.text))
            best = prefix;
    };
    for (size_t i = 0; i < code.text.size(); ++i) {
        if (code.text[i] != '-')
            continue;
        consider(i);
        consider(i + 1);
    }
    consider(code.text.size());
    return best;
}

void checkSourceCode(CheckSink& sink, std::string_view type, const PlacedText& code)
{
    if (code.empty())
        return;
    if (type == "J" || type == "K") {
        sink.checkCode(Dict::Journals, code);
    } else if (type == "C" || type == "A") {
        sink.checkCode(Dict::Conferences, code);
    } else if (type == "B") {
        sink.checkCode(Dict::Books, code);
    } else if (type == "R" || type == "P" || type == "S") {
        if (!sink.has(Dict::Reports))
            return;
        const PlacedText series = reportSeries(*sink.dictionary(), code);
        if (series.empty())
            sink.at(Severity::Error, "Code not in dictionary 6", code);
        else
            sink.reportStatus(*sink.dictionary()->find(Dict::Reports, series.text), series);
    }
}

// The fields of journal, report, conference and book references are codes and
// numbers joined by commas: a blank or a semicolon inside one stands for a
// missing comma. Blanks where a field runs on into the next record do not count.
void checkSeparators(CheckSink& sink, const std::vector<PlacedText>& fields, size_t at)
{
    static constexpr std::string_view kCodedTypes = "JKRPSCAB";
    const std::string& type = fields[at].text;
    if (type.size() != 1 || kCodedTypes.find(type.front()) == std::string_view::npos)
        return;
    for (size_t f = at + 1; f < fields.size(); ++f) {
        const PlacedText& field = fields[f];
        // Book codes may hold blanks ("NEUT.CS 1A", "FAST N.PH.").
        if (f == at + 1 && type == "B" && sink.has(Dict::Books) && sink.dictionary()->find(Dict::Books, field.text))
            continue;
        for (size_t i = 0; i < field.text.size(); ++i) {
            const char c = field.text[i];
            if (c != ' ' && c != ';')
                continue;
            size_t j = i;
            while (c == ' ' && j < field.text.size() && field.text[j] == ' ')
                ++j;
            const bool sameRecord = c == ';' || field.places[i - 1].line == field.places[j].line;
            if (sameRecord) {
                sink.at(Severity::Error, "Illegal separator", field.slice(i, i + 1));
                return;
            }
            i = j;
        }
    }
}

} // namespace

bool IsDateForm(std::string_view text, bool yearAlone)
{
    if (!allDigits(text))
        return false;
    if (text.size() == 4)
        return yearAlone && number(text) >= kFirstYear && number(text) <= kLastYear;
    if (text.size() != 6 && text.size() != 8)
        return false;
    const int year = number(text.substr(0, 4));
    const int month = number(text.substr(4, 2));
    if (year < kFirstYear || year > kLastYear || month < 1 || month > 12)
        return false;
    return text.size() == 6 || IsValidDate(text);
}

void CheckReference(CheckSink& sink, const std::vector<PlacedText>& fields, size_t at)
{
    if (fields.size() <= at || fields[at].empty())
        return;
    const PlacedText& type = fields[at];
    sink.checkCode(Dict::ReferenceTypes, type);
    if (fields.size() <= at + 1)
        return;
    checkSeparators(sink, fields, at);
    checkSourceCode(sink, type.text, fields[at + 1]);
    // The date closes every kind of reference: YYYY, YYYYMM or YYYYMMDD; the
    // two-digit years of old references are no longer accepted.
    if (fields.size() <= at + 2)
        return;
    const PlacedText& date = fields.back();
    if (!date.empty() && !IsDateForm(date.text, true))
        sink.at(Severity::Error, "Illegal date", date);
}

} // namespace caldera

/*
 * Checks the characters of single records and the BIB keywords each subentry must give. BibRules
 * is driven in reading order: entry, then subentry, keyword, heading and data calls for each
 * subentry, closed by endSubentry, and endEntry at the end. All findings go to the sink as pass-2
 * errors. Keywords SUBENT 001 lacks wait in m_left until a data subentry fails to give them, or
 * until the entry ends without data subentries.
 */
#include "tools/bibcheck.h"

#include "entry/columns.h"
#include "entry/record.h"

#include <algorithm>
#include <array>

namespace caldera {

namespace {

constexpr int kCommonSubentry = 1;
constexpr size_t kDetailColumn = 40; // "Missing keyword" and the keyword, as the table findings write it

// Letters, digits, the blank and these: anything else cannot be exchanged.
constexpr std::string_view kSpecials = "+-.)(*/=',%<>:;!?&#[]\"~@{}|";

bool exchangeable(unsigned char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == ' '
           || kSpecials.find(static_cast<char>(c)) != std::string_view::npos;
}

// Headings of data errors: DATA-ERR, DATA-ERR1, ERR-T, ERR-SYS, ERR-1, +DATA-ERR ...
bool isDataError(std::string_view heading)
{
    // Only one leading sign is stripped before the prefix test.
    if (heading.starts_with('+') || heading.starts_with('-'))
        heading.remove_prefix(1);
    return heading.starts_with("DATA-ERR") || heading.starts_with("ERR-");
}

} // namespace

void CheckRecordCharacters(CheckSink& sink, std::string_view l, int k)
{
    constexpr int pass = 2;
    for (size_t i = 0; i < l.size(); ++i) {
        const auto c = static_cast<unsigned char>(l[i]);
        // A control byte is anything below 32 or above 126 (DEL and every Latin-1 byte) anywhere
        // in the record.
        const bool control = c < 32 || c > 126;
        // The exchange character set is enforced only before kTextLast. Only the first bad
        // character of a record is reported.
        if (control || (i < static_cast<size_t>(kTextLast) && !exchangeable(c))) {
            const int col = static_cast<int>(i) + 1;
            sink.error(pass, "Illegal character", k, col, col);
            break;
        }
    }
    // Trailing blanks do not count toward the 80-column limit.
    const size_t used = TrimRight(l).size();
    if (used > static_cast<size_t>(kRecordWidth))
        sink.error(pass, "Record longer than 80 columns", k, kRecordWidth + 1, static_cast<int>(used));
    // A record too short to reach the alteration column is treated as having no flag.
    if (l.size() >= static_cast<size_t>(kAlterationColumn)) {
        const char flag = l[kAlterationColumn - 1];
        if (flag != ' ' && !IsAlterationFlag(flag))
            sink.error(pass, "Illegal alteration flag", k, kAlterationColumn, kAlterationColumn);
    }
}

bool BibRules::Unit::has(std::string_view key) const
{
    return std::find(keywords.begin(), keywords.end(), key) != keywords.end();
}

void BibRules::entry()
{
    // All state is reset, so nothing from the last entry's SUBENT 001 carries over.
    m_unit = Unit{};
    m_common = Unit{};
    m_commonSeen = false;
    m_left.clear();
    m_dataSeen = false;
}

void BibRules::endEntry()
{
    // An entry without data subentries cannot give the keywords elsewhere.
    if (!m_dataSeen)
        for (const auto& key : m_left)
            missing(key, m_common.line);
    // Once a data subentry has been seen, whatever is left in m_left was given by every data
    // subentry, so nothing more is reported.
    m_left.clear();
}

void BibRules::subentry(int line, int number)
{
    m_unit = Unit{};
    m_unit.line = line;
    m_unit.number = number;
}

void BibRules::keyword(std::string_view key, int line, int first, int last)
{
    // A repeated keyword still marks the unit as BIB; it is reported and not stored twice.
    m_unit.bib = true;
    if (m_unit.has(key)) {
        m_sink.error(2, "Keyword repeated in subentry", line, first, last);
        return;
    }
    m_unit.keywords.emplace_back(key);
}

void BibRules::heading(std::string_view heading)
{
    if (isDataError(heading))
        m_unit.dataErrors = true;
}

void BibRules::data()
{
    m_unit.data = true;
}

void BibRules::missing(std::string_view what, int line)
{
    std::string message = PadRight("Missing keyword", kDetailColumn);
    message += what;
    m_sink.error(2, std::move(message), line);
}

void BibRules::endSubentry()
{
    if (m_unit.line == 0 || !m_unit.bib)
        return;
    if (m_unit.number == kCommonSubentry) {
        if (!m_unit.has("TITLE"))
            missing("TITLE", m_unit.line);
        for (const std::string_view key : {"AUTHOR", "INSTITUTE", "REFERENCE"})
            if (!m_unit.has(key))
                m_left.emplace_back(key);
        // The copy keeps SUBENT 001's keywords for the given() test and its line for the deferred
        // missing-keyword reports.
        m_common = m_unit;
        m_commonSeen = true;
    }
    if (m_unit.data) {
        // Keywords of SUBENT 001 hold for every subentry; an entry sent in part
        // (a correction in a TRANS file) may lack it, and then they are not asked for.
        auto given = [&](std::string_view key) { return m_unit.has(key) || m_common.has(key); };
        if (!m_unit.has("REACTION"))
            missing("REACTION", m_unit.line);
        // SUBENT 001 carrying data of its own does not count as a data subentry.
        if (m_unit.number != kCommonSubentry) {
            m_dataSeen = true;
            // Each left-over keyword a data subentry lacks is reported once, on SUBENT 001's line,
            // and then dropped. Example: SUBENT 002 gives INSTITUTE and 003 does not, so one
            // finding is made when 003 closes.
            for (auto key = m_left.begin(); key != m_left.end();) {
                if (m_unit.has(*key)) {
                    ++key;
                    continue;
                }
                missing(*key, m_common.line);
                key = m_left.erase(key);
            }
        }
        // These checks run only when SUBENT 001 of this entry has closed, or when this unit is
        // SUBENT 001.
        if (m_commonSeen || m_unit.number == kCommonSubentry) {
            constexpr std::array<std::string_view, 4> kHow = {"METHOD", "DETECTOR", "ANALYSIS", "FACILITY"};
            if (std::none_of(kHow.begin(), kHow.end(), given))
                m_sink.error(2, "Missing METHOD, DETECTOR, ANALYSIS or FACILITY", m_unit.line);
            if ((m_unit.dataErrors || m_common.dataErrors) && !given("ERR-ANALYS"))
                missing("ERR-ANALYS", m_unit.line);
        }
    }
    m_unit = Unit{};
}

} // namespace caldera

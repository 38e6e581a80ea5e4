/*
 * Serves dictionary code rows from memory, filtering them by status flag and, for listings, by
 * name. records and find share one status test, so setFilterOn(false) shows every row to both.
 * While the filter is on, extinctUse and obsoleteUse widen it. confirmStatus lets TRA and PRE
 * codes through silently and asks the prompter about the rest.
 */
#pragma once

#include "dict/codesource.h"
#include "entry/prompter.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace caldera::test {

// A dictionary dataset in memory with the status + name filter of the data
// module: TRA always, EXT and OBS when their option is on.
class FakeCodeSource : public CodeSource {
public:
    explicit FakeCodeSource(std::vector<CodeRecord> rows) : m_rows(std::move(rows)) {}

    bool extinctUse = true;
    bool obsoleteUse = true;
    // When false, records ignores its name filter completely.
    bool honoursName = true;

    std::vector<CodeRecord> records(std::string_view nameFilter = {}) override
    {
        std::vector<CodeRecord> out;
        // Needle and names are both upper-cased, so the filter "act" matches the name "ACTIV -
        // Activation".
        const std::string needle = Upper(nameFilter);
        for (const auto& r : m_rows)
            if (accepts(r) && (!honoursName || needle.empty() || Upper(r.name).find(needle) != std::string::npos))
                out.push_back(r);
        return out;
    }
    std::optional<CodeRecord> find(std::string_view code) override
    {
        for (const auto& r : m_rows)
            if (r.code == code && accepts(r))
                return r;
        return std::nullopt;
    }
    bool confirmStatus(const CodeRecord& r, Prompter& p) override
    {
        if (r.statFlag == "TRA" || r.statFlag == "PRE")
            return true;
        // Any flag other than EXT, including an unknown one, gets the obsolete wording.
        const char* word = r.statFlag == "EXT" ? "Extinct" : "Obsolete";
        const char* what = r.statFlag == "EXT" ? "is no longer applied, but valid for older data sets"
                                               : "is not to be used on EXFOR exchange file";
        return p.confirm(std::string("Code is ") + word + ". Code " + what + ". Continue to insert?");
    }
    bool filterOn() const override { return m_filterOn; }
    void setFilterOn(bool on) override { m_filterOn = on; }

private:
    static std::string Upper(std::string_view s)
    {
        std::string u(s);
        for (char& c : u)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return u;
    }
    bool accepts(const CodeRecord& r) const
    {
        if (!m_filterOn)
            return true;
        return r.statFlag == "TRA" || (extinctUse && r.statFlag == "EXT") || (obsoleteUse && r.statFlag == "OBS");
    }

    std::vector<CodeRecord> m_rows;
    // On by default, so a new source hides rows whose flag is not TRA, EXT or OBS.
    bool m_filterOn = true;
};

// The name puts the code before the expansion: Rec("TOF", "Time of flight") gives "TOF - Time of
// flight". So a name filter also matches the code.
inline CodeRecord Rec(std::string code, std::string expansion, std::string stat = "TRA")
{
    return {code, code + " - " + expansion, stat};
}

} // namespace caldera::test

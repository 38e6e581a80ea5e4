/*
 * Reads CALDERA_TODAY and, when it holds eight digits forming a plausible YYYYMMDD, installs a
 * FixedClock as the application clock; when the variable is unset or empty, the clock is left
 * alone and true is returned.
 */
#include "clockenv.h"

#include "entry/clock.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string_view>

namespace caldera::cli {

bool InstallClockFromEnvironment()
{
    const char* value = std::getenv("CALDERA_TODAY");
    if (!value || !*value)
        return true;
    const std::string_view text(value);
    bool digits = text.size() == 8;
    for (char c : text)
        digits = digits && c >= '0' && c <= '9';
    if (!digits) {
        std::cerr << "caldera-tools: CALDERA_TODAY must be YYYYMMDD, not '" << text << "'\n";
        return false;
    }
    const Date d{std::atoi(std::string(text.substr(0, 4)).c_str()), std::atoi(std::string(text.substr(4, 2)).c_str()),
                 std::atoi(std::string(text.substr(6, 2)).c_str())};
    // The month must be 1..12 and the day 1..31; the day is not checked against the length of the
    // month.
    if (d.month < 1 || d.month > 12 || d.day < 1 || d.day > 31) {
        std::cerr << "caldera-tools: CALDERA_TODAY is not a date: '" << text << "'\n";
        return false;
    }
    setAppClock(std::make_shared<FixedClock>(d));
    return true;
}

} // namespace caldera::cli

/*
 * Keeps one replaceable clock slot for the process: appClock returns the installed clock, or a
 * static SystemClock when the slot is empty, and setAppClock fills or clears it.
 */
#include "entry/clock.h"

#include <ctime>

namespace caldera {

namespace {
std::shared_ptr<const Clock>& installed()
{
    static std::shared_ptr<const Clock> clock;
    return clock;
}
} // namespace

Date SystemClock::today() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Uses the POSIX localtime_r. tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

const Clock& appClock()
{
    static const SystemClock system;
    const auto& c = installed();
    return c ? *c : static_cast<const Clock&>(system);
}

void setAppClock(std::shared_ptr<const Clock> clock)
{
    installed() = std::move(clock);
}

} // namespace caldera

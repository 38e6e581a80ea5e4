#pragma once

#include <memory>

namespace caldera {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

// "Today" for every dated record. One process-wide clock that tests replace.
class Clock {
public:
    virtual ~Clock() = default;
    [[nodiscard]] virtual Date today() const = 0;
};

class SystemClock : public Clock {
public:
    [[nodiscard]] Date today() const override;
};

class FixedClock : public Clock {
public:
    explicit FixedClock(Date d) : m_date(d) {}
    [[nodiscard]] Date today() const override { return m_date; }

private:
    Date m_date;
};

[[nodiscard]] const Clock& appClock();
// Installs a clock (nullptr restores the system clock).
void setAppClock(std::shared_ptr<const Clock> clock);
[[nodiscard]] inline Date today() { return appClock().today(); }

// Installs a fixed date for the lifetime of the object.
class ScopedClock {
public:
    explicit ScopedClock(Date d) { setAppClock(std::make_shared<FixedClock>(d)); }
    ~ScopedClock() { setAppClock(nullptr); }
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;
};

} // namespace caldera

/*
 * Supplies the current local time through one replaceable shared calendar, which starts as the
 * system clock and is never null.
 */
#include "platform/Calendar.h"

#include <ctime>

namespace plat {
namespace {
std::shared_ptr<Calendar>& currentCalendar() {
    static std::shared_ptr<Calendar> calendar = std::make_shared<SystemCalendar>();
    return calendar;
}
}  // namespace

Calendar& Calendar::current() { return *currentCalendar(); }

void Calendar::install(std::shared_ptr<Calendar> calendar) {
    currentCalendar() = calendar ? std::move(calendar) : std::make_shared<SystemCalendar>();
}

LocalDateTime SystemCalendar::now() const {
    timespec ts{};
    ::clock_gettime(CLOCK_REALTIME, &ts);
    std::tm tm{};
    ::localtime_r(&ts.tv_sec, &tm);
    // tm counts years from 1900 and months from 0, hence the offsets.
    auto base = LocalDateTime::fromParts(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                    tm.tm_sec > 59 ? 59 : tm.tm_sec);  // a leap second reads as :59
    if (!base) return LocalDateTime::never();
    // Adds the fraction of the second in units of 100 ns: 250000000 ns becomes 2500000 ticks.
    return LocalDateTime::fromTicks(base->ticks() + ts.tv_nsec / 100);
}

}  // namespace plat

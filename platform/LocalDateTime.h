#pragma once
// A calendar date and time in the device's local time, counted in ticks of
// 100 ns from 1 January of year 1 (the "never" date, tick 0) to the end of
// year 9999. The save file keeps the same count (plat::DateTime).
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Reflect.h"

namespace plat {

// A length of time in ticks; parts as a clock would show them.
struct TimeSpan {
    int64_t ticks = 0;

    int64_t wholeDays() const;
    int32_t hoursPart() const;    // 0..23 (negative for a negative span)
    int32_t minutesPart() const;  // 0..59
    double totalSeconds() const;

    auto operator<=>(const TimeSpan&) const = default;
};

class LocalDateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

    constexpr LocalDateTime() = default;
    static constexpr LocalDateTime never() { return LocalDateTime(); }
    // Outside the range the count is clamped to the first or last tick.
    static LocalDateTime fromTicks(int64_t ticks);
    // Nothing for a date or time that does not exist (31 April, 24:00, year 0).
    static std::optional<LocalDateTime> fromParts(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                             int32_t minute = 0, int32_t second = 0);

    int64_t ticks() const { return ticks_; }
    bool isNever() const { return ticks_ == 0; }

    int32_t year() const;
    int32_t month() const;  // 1..12
    int32_t day() const;    // 1..31
    int32_t hour() const;
    int32_t minute() const;
    int32_t second() const;
    int32_t dayOfWeek() const;  // 0 Sunday .. 6 Saturday

    // Midnight of the same day.
    LocalDateTime date() const;
    // Clamped at the ends of the range like fromTicks.
    LocalDateTime addDays(int64_t days) const;
    LocalDateTime addSeconds(double seconds) const;
    TimeSpan operator-(const LocalDateTime& earlier) const { return TimeSpan{ticks_ - earlier.ticks_}; }

    // The saved form: kind "local" (2), or "unspecified" (0) for the never
    // date, as a default date reads. fromSaved() ignores the kind.
    DateTime toSaved() const;
    static LocalDateTime fromSaved(const DateTime& saved);

    // "2024-03-05 14:07:09"; parse() also takes a date alone ("2024-03-05").
    std::string toText() const;
    static std::optional<LocalDateTime> parse(std::string_view text);

    auto operator<=>(const LocalDateTime&) const = default;

private:
    constexpr explicit LocalDateTime(int64_t ticks) : ticks_(ticks) {}
    int64_t ticks_ = 0;
};

}  // namespace plat

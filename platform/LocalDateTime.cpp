/*
 * Holds a date and time as a single tick count from the start of year 1 and works out calendar
 * fields from it on demand. fromParts() and parse() refuse bad input with nullopt, whereas
 * fromTicks() and the add methods clamp to the range from 0 to kMaxTicks. The two civil-day
 * helpers undo each other; both start the year in March, so that a leap day falls at its end.
 */
#include "platform/LocalDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace plat {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date (after H. Hinnant's
// days-from-civil, shifted to year 1).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count towards the previous year.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Days before the month, with March as month 0: April gives 155 / 5 = 31, May 308 / 5 = 61.
    // For 0001-01-01 this comes to 306, which the final - 306 turns into day 0.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 306;  // 0000-03-01 based -> 0001-01-01 based
}

struct Civil {
    int32_t y, m, d;
};

Civil civilFromDays(int64_t days) {
    const int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365, so that the last day of a leap year does not
    // spill into the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Inverts the month formula. Day 0 has doy 306, so mp is 1532 / 153 = 10, which gives month 1,
    // day 1, and the year moves up from 0 to 1.
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return Civil{static_cast<int32_t>(yoe + era * 400 + (m <= 2)), static_cast<int32_t>(m), static_cast<int32_t>(d)};
}

// m must be 1 to 12, as it indexes the table; fromParts() checks the month before calling. 1900 is
// no leap year, 2000 is one.
int32_t daysInMonth(int32_t y, int32_t m) {
    static const int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : kDays[m - 1];
}

int64_t secondOfDay(int64_t ticks) { return (ticks % LocalDateTime::kTicksPerDay) / LocalDateTime::kTicksPerSecond; }

}  // namespace

int64_t TimeSpan::wholeDays() const { return ticks / LocalDateTime::kTicksPerDay; }
// What is left after whole days: 25 hours give 1. Division truncates towards zero, so a negative
// span has negative parts, and -36 hours give -12 beside -1 whole day.
int32_t TimeSpan::hoursPart() const {
    return static_cast<int32_t>((ticks / (3600 * LocalDateTime::kTicksPerSecond)) % 24);
}
int32_t TimeSpan::minutesPart() const {
    return static_cast<int32_t>((ticks / (60 * LocalDateTime::kTicksPerSecond)) % 60);
}
double TimeSpan::totalSeconds() const { return static_cast<double>(ticks) / LocalDateTime::kTicksPerSecond; }

LocalDateTime LocalDateTime::fromTicks(int64_t ticks) { return LocalDateTime(std::clamp<int64_t>(ticks, 0, kMaxTicks)); }

std::optional<LocalDateTime> LocalDateTime::fromParts(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                                            int32_t second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month) || hour < 0 ||
        hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    const int64_t days = daysFromCivil(year, month, day);
    return LocalDateTime(days * kTicksPerDay + (hour * 3600LL + minute * 60LL + second) * kTicksPerSecond);
}

int32_t LocalDateTime::year() const { return civilFromDays(ticks_ / kTicksPerDay).y; }
int32_t LocalDateTime::month() const { return civilFromDays(ticks_ / kTicksPerDay).m; }
int32_t LocalDateTime::day() const { return civilFromDays(ticks_ / kTicksPerDay).d; }
int32_t LocalDateTime::hour() const { return static_cast<int32_t>(secondOfDay(ticks_) / 3600); }
int32_t LocalDateTime::minute() const { return static_cast<int32_t>(secondOfDay(ticks_) / 60 % 60); }
int32_t LocalDateTime::second() const { return static_cast<int32_t>(secondOfDay(ticks_) % 60); }
// 1 January of year 1 was a Monday.
int32_t LocalDateTime::dayOfWeek() const { return static_cast<int32_t>((ticks_ / kTicksPerDay + 1) % 7); }

LocalDateTime LocalDateTime::date() const { return LocalDateTime(ticks_ - ticks_ % kTicksPerDay); }

LocalDateTime LocalDateTime::addDays(int64_t days) const {
    // Clamping before the multiplication keeps huge counts from overflowing, yet the limit still
    // reaches either end of the range from any date.
    const int64_t limit = kMaxTicks / kTicksPerDay + 1;
    return fromTicks(ticks_ + std::clamp<int64_t>(days, -limit, limit) * kTicksPerDay);
}

LocalDateTime LocalDateTime::addSeconds(double seconds) const {
    // NaN would pass through the clamp, and rounding it to an integer has no defined value.
    if (std::isnan(seconds)) return *this;
    const double limit = static_cast<double>(kMaxTicks) / kTicksPerSecond + 1.0;
    const double s = std::clamp(seconds, -limit, limit);
    // Rounds to the nearest tick, as fractions like 0.1 are not exact in binary and truncation
    // could lose one.
    return fromTicks(ticks_ + static_cast<int64_t>(std::llround(s * kTicksPerSecond)));
}

DateTime LocalDateTime::toSaved() const { return DateTime{ticks_, isNever() ? 0 : 2}; }

// Only the ticks are read back, clamped into range; the second field that toSaved() writes is
// ignored.
LocalDateTime LocalDateTime::fromSaved(const DateTime& saved) { return fromTicks(saved.ticks); }

// Drops any fraction of a second, so parsing the text back can give a slightly earlier time.
std::string LocalDateTime::toText() const {
    const Civil c = civilFromDays(ticks_ / kTicksPerDay);
    char buf[64];  // room for any ints, so that no field can be cut
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", c.y, c.m, c.d, hour(), minute(), second());
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::parse(std::string_view text) {
    // Takes digits only, with no sign or space, and checks the length before reading.
    auto number = [&](std::size_t pos, std::size_t len, int32_t& out) {
        if (pos + len > text.size()) return false;
        out = 0;
        for (std::size_t i = pos; i < pos + len; ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            out = out * 10 + (text[i] - '0');
        }
        return true;
    };
    int32_t y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    // The size test must stand before text[4] and text[7], which would otherwise read past a short
    // text.
    if (!number(0, 4, y) || text.size() < 10 || text[4] != '-' || !number(5, 2, mo) || text[7] != '-' ||
        !number(8, 2, d))
        return std::nullopt;
    // Just two lengths pass: 10 for a date, which leaves the time at midnight, and 19 for date and
    // time.
    if (text.size() != 10) {
        if (text.size() != 19 || (text[10] != ' ' && text[10] != 'T') || !number(11, 2, h) || text[13] != ':' ||
            !number(14, 2, mi) || text[16] != ':' || !number(17, 2, s))
            return std::nullopt;
    }
    // Digits in the right places can still name no real day: "2023-02-29" gets this far and is
    // refused here.
    return fromParts(y, mo, d, h, mi, s);
}

}  // namespace plat

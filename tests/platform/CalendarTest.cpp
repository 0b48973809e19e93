/*
 * Checks date arithmetic on a count of 100 ns ticks: building from parts, text, saved form, adding
 * days, and differences between two moments. Most expected values are built with at(), which goes
 * through fromParts, so a fault there would show up in many tests at once. The last test works on
 * the one calendar that the whole process shares, and puts the system one back before comparing it
 * with the C library's local time.
 */
#include <gtest/gtest.h>

#include <ctime>
#include <memory>

#include "platform/Calendar.h"

using namespace plat;

namespace {
// Dereferences the optional unchecked, so it is for dates that exist. Tests of refused parts call
// fromParts themselves.
LocalDateTime at(int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return *LocalDateTime::fromParts(y, m, d, h, mi, s); }
}  // namespace

TEST(LocalDateTime, TicksMatchTheSavedDateCount) {
    // The save file counts 100 ns ticks from 1 January of year 1.
    EXPECT_EQ(LocalDateTime::never().ticks(), 0);
    EXPECT_TRUE(at(1, 1, 1).isNever());
    // There are 719162 days from 1 January of year 1 to this date, and a day has 864000000000
    // ticks, which multiplies to the number here.
    EXPECT_EQ(at(1970, 1, 1).ticks(), 621355968000000000LL);
    EXPECT_EQ(at(2000, 1, 1).ticks(), 630822816000000000LL);
    // A second has 10000000 ticks, so the start of the last second lies 9999999 ticks before the
    // last tick of the range.
    EXPECT_EQ(at(9999, 12, 31, 23, 59, 59).ticks(), LocalDateTime::kMaxTicks - 9999999);
    EXPECT_EQ(at(2024, 2, 29, 13, 5, 9).toText(), "2024-02-29 13:05:09");
    // 45296 seconds are 12:34:56 (43200 + 2040 + 56). The 7 ticks are a fraction of a second,
    // which the parts and date() must leave out.
    const LocalDateTime t = LocalDateTime::fromTicks(at(2024, 2, 29).ticks() + 45296LL * LocalDateTime::kTicksPerSecond + 7);
    EXPECT_EQ((t.year() * 10000 + t.month() * 100 + t.day()), 20240229);
    EXPECT_EQ(t.hour() * 3600 + t.minute() * 60 + t.second(), 45296);
    EXPECT_EQ(t.date(), at(2024, 2, 29));

    EXPECT_EQ(t.toSaved(), (DateTime{t.ticks(), 2}));
    EXPECT_EQ(LocalDateTime::never().toSaved(), DateTime{});
    // The round trip compares whole ticks, so the 7 extra ones have to survive saving.
    EXPECT_EQ(LocalDateTime::fromSaved(t.toSaved()), t);
    // A negative count lies before the first day and comes back as never().
    EXPECT_EQ(LocalDateTime::fromSaved(DateTime{-5, 1}), LocalDateTime::never());
}

TEST(LocalDateTime, PartsThatDoNotExistAreRefused) {
    struct Case {
        int y, m, d, h, mi, s;
        bool ok;
    };
    // The years 1900 and 2000 cover the century rule: 1900 divides by 100 but not by 400 and has
    // no 29 February, while 2000 has one. The others step just outside a range, such as year 0,
    // year 10000, day 0, hour 24 and minute 60.
    const Case cases[] = {
        {2024, 2, 29, 0, 0, 0, true},  {2023, 2, 29, 0, 0, 0, false}, {1900, 2, 29, 0, 0, 0, false},
        {2000, 2, 29, 0, 0, 0, true},  {2024, 4, 31, 0, 0, 0, false}, {2024, 13, 1, 0, 0, 0, false},
        {0, 1, 1, 0, 0, 0, false},     {10000, 1, 1, 0, 0, 0, false}, {2024, 1, 1, 24, 0, 0, false},
        {2024, 1, 1, 23, 59, 59, true}, {2024, 1, 0, 0, 0, 0, false},  {2024, 1, 1, 0, 60, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalDateTime::fromParts(c.y, c.m, c.d, c.h, c.mi, c.s).has_value(), c.ok) << c.y << "-" << c.m << "-" << c.d;
}

TEST(LocalDateTime, AddingDaysCrossesMonthsYearsAndLeapDays) {
    struct Case {
        LocalDateTime from;
        int64_t days;
        LocalDateTime to;
    };
    // The time of day must stay the same while the date moves. From 31 January 2024, 366 days lead
    // to the same date in 2025, because 29 February 2024 lies between.
    const Case cases[] = {
        {at(2024, 2, 28, 18, 30), 1, at(2024, 2, 29, 18, 30)},
        {at(2024, 2, 28), 2, at(2024, 3, 1)},
        {at(2023, 2, 28), 1, at(2023, 3, 1)},
        {at(2023, 12, 31, 23, 59, 59), 1, at(2024, 1, 1, 23, 59, 59)},
        {at(2024, 3, 1), -1, at(2024, 2, 29)},
        {at(2024, 1, 31), 366, at(2025, 1, 31)},
        {LocalDateTime::never(), -1, LocalDateTime::never()},  // clamped at the ends
        {at(9999, 12, 31), 5, LocalDateTime::fromTicks(LocalDateTime::kMaxTicks)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.from.addDays(c.days), c.to) << c.from.toText() << " + " << c.days;

    EXPECT_LT(at(2024, 3, 5), at(2024, 3, 5).addSeconds(1));
    EXPECT_EQ(at(2024, 3, 5, 23, 59, 59).addSeconds(1), at(2024, 3, 6));
    EXPECT_EQ(at(2024, 3, 5).dayOfWeek(), 2);  // a Tuesday
    // The first day of year 1 is a Monday in the Gregorian calendar reckoned backwards, which fits
    // Tuesday being 2 above.
    EXPECT_EQ(LocalDateTime::never().dayOfWeek(), 1);
}

TEST(LocalDateTime, TextRoundTripsAndBadTextIsRefused) {
    const LocalDateTime t = at(2031, 7, 4, 9, 8, 7);
    // Compares the optional directly with a value, so a refused text fails the check instead of
    // being dereferenced.
    EXPECT_EQ(LocalDateTime::parse(t.toText()), t);
    EXPECT_EQ(LocalDateTime::parse("2031-07-04T09:08:07"), t);
    EXPECT_EQ(LocalDateTime::parse("2031-07-04"), at(2031, 7, 4));
    // Digits must be padded, separators must match, nothing may follow the seconds, and the date
    // and time must exist.
    for (const char* bad : {"", "2031-07-4", "2031/07/04", "2031-07-04 9:08:07", "2031-02-30", "2031-07-04 09:08:07Z",
                            "abcd-ef-gh", "2031-07-04 25:00:00"})
        EXPECT_FALSE(LocalDateTime::parse(bad).has_value()) << bad;
}

TEST(LocalDateTime, SpansSplitIntoDaysHoursAndMinutes) {
    const TimeSpan s = at(2024, 3, 6, 5, 7, 30) - at(2024, 3, 5);
    EXPECT_EQ(s.wholeDays(), 1);
    EXPECT_EQ(s.hoursPart(), 5);
    EXPECT_EQ(s.minutesPart(), 7);
    EXPECT_DOUBLE_EQ(s.totalSeconds(), 86400 + 5 * 3600 + 7 * 60 + 30);
    // The gap is minus 30 minutes. The parts round towards zero, so this is 0 days and -30
    // minutes, not -1 day and a positive rest.
    const TimeSpan back = at(2024, 3, 5) - at(2024, 3, 5, 0, 30);
    EXPECT_EQ(back.wholeDays(), 0);
    EXPECT_EQ(back.minutesPart(), -30);
}

TEST(Calendar, TestsInstallAFixedCalendarAndTheSystemOneReadsLocalTime) {
    // The test keeps its own pointer to the calendar, so it can move the clock after installing
    // it.
    auto fixed = std::make_shared<FixedCalendar>(at(2024, 12, 31, 22, 15));
    Calendar::install(fixed);
    EXPECT_EQ(Calendar::current().today(), at(2024, 12, 31));
    // 22:15 plus two hours is 00:15 on the next day, so today() has to change the year too.
    fixed->advanceSeconds(2 * 3600);
    EXPECT_EQ(Calendar::current().today(), at(2025, 1, 1));
    fixed->advanceDays(6);
    EXPECT_EQ(Calendar::current().now(), at(2025, 1, 7, 0, 15));

    // Installing null brings the system calendar back, which also keeps the fixed one from
    // reaching later tests.
    Calendar::install(nullptr);
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    // tm counts years from 1900 and months from 0, hence the two corrections.
    const LocalDateTime local = at(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    const TimeSpan gap = Calendar::current().now() - local;
    // The two clocks are read one after the other, so a few seconds of difference are allowed for
    // a slow machine.
    EXPECT_LT(std::abs(gap.totalSeconds()), 5.0);
}

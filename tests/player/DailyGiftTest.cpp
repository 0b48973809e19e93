// The seven-day login gift: one gift a calendar day, the streak's table and
// its restart after day 7 or a missed day.
#include <gtest/gtest.h>

#include "player/DailyGift.h"
#include "tests/support/SceneWorld.h"

namespace {

using plat::LocalDateTime;

// The result of `fromParts` is dereferenced unchecked, so d must be a real day of March, 1 to 31.
LocalDateTime day(int32_t d) { return *LocalDateTime::fromParts(2026, 3, d); }

TEST(DailyGiftRule, WhenAGiftIsDue) {
    struct Case {
        const char* name;
        int32_t streak;
        LocalDateTime next, today;
        bool give;
        int32_t day;
        LocalDateTime nextAfter;
    };
    // A due gift keeps its streak day only when the stored date is today; an unset or past date
    // drops it to 1. With next on the 10th and today the 12th, streak 6 becomes day 1. The
    // returned date is the day of the gift without its hour, not the day after. A refusal hands
    // streak and date back unchanged, even for 9 or 0.
    const Case cases[] = {
        {"never given", 5, LocalDateTime::never(), day(10), true, 1, day(10)},
        {"due today", 4, day(10), day(10), true, 4, day(10)},
        {"due today, late hour", 4, day(10), *LocalDateTime::fromParts(2026, 3, 10, 23, 59), true, 4, day(10)},
        {"collected today", 5, day(11), day(10), false, 5, day(11)},
        {"a day missed", 6, day(10), day(12), true, 1, day(12)},
        {"streak day out of range", 9, day(10), day(10), false, 9, day(10)},
        {"streak day 0", 0, day(10), day(10), false, 0, day(10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DailyGift::Due d = DailyGift::due(c.streak, c.next, c.today);
        EXPECT_EQ(d.give, c.give);
        EXPECT_EQ(d.day, c.day);
        EXPECT_EQ(d.nextDate, c.nextAfter);
    }
    // Index 0 is day 1; day 3 is the one day that shares its picture with no other.
    const char* sprites[] = {"image_gift_1", "image_gift_1", "image_gift_2", "image_gift_3",
                             "image_gift_3", "image_gift_4", "image_gift_4"};
    for (int32_t d = 1; d <= 7; ++d) EXPECT_EQ(DailyGift::giftSprite(d), sprites[d - 1]) << d;
}

class DailyGiftWorld : public WorkDayWorld {
protected:
    // One total over the stats lets a test check how many points a gift gave without knowing which
    // stat received them.
    int32_t pointsSum() const {
        return player->points_charm + player->points_strenght + player->points_totalWork + player->points_sport +
               player->points_business + player->points_criminal + player->points_popularity;
    }
};

TEST_F(DailyGiftWorld, SevenDaysOfGiftsThenTheStreakStartsOver) {
    const double money[] = {500, 750, 1000, 1500, 2000, 2500, 3000};
    const int32_t gifts7 = taskCount(typeTask::collectGifts7);
    for (int32_t d = 1; d <= 8; ++d) {
        SCOPED_TRACE("gift day " + std::to_string(d));
        const double before = player->balance;
        const int32_t points = pointsSum();
        ui->giftPopup()->setActive(false);
        ui->getEverydayGift();
        const int32_t streakDay = d <= 7 ? d : 1;
        EXPECT_EQ(player->balance, before + money[streakDay - 1]);
        EXPECT_EQ(pointsSum(), points + streakDay - 1) << "points of the day, no multiplier";
        EXPECT_TRUE(ui->giftPopup()->activeSelf());
        EXPECT_TRUE(player->getGiftToday);
        EXPECT_EQ(player->currentDayGift, streakDay == 7 ? 1 : streakDay + 1);
        EXPECT_EQ(LocalDateTime::fromSaved(player->nextDateGift), calendar->today().addDays(1));
        // A second look the same day gives nothing.
        ui->giftPopup()->setActive(false);
        ui->getEverydayGift();
        EXPECT_EQ(player->balance, before + money[streakDay - 1]);
        EXPECT_FALSE(ui->giftPopup()->activeSelf());
        calendar->advanceDays(1);
    }
    EXPECT_EQ(taskCount(typeTask::collectGifts7), gifts7 + 1) << "day 7 counts once";
    const SavedPlayer* saved = save->file("player.fun");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->currentDayGift, player->currentDayGift) << "the streak's next day is saved";
}

TEST_F(DailyGiftWorld, AMissedDayRestartsAtDayOne) {
    ui->getEverydayGift();
    calendar->advanceDays(1);
    ui->getEverydayGift();
    calendar->advanceDays(1);
    ui->getEverydayGift();
    ASSERT_EQ(player->currentDayGift, 4);
    // The third gift set the next date to tomorrow, so two days on, that date has passed. Day 1
    // then pays 500 and no points, where day 4 would pay 1500 and 3 points.
    calendar->advanceDays(2);  // one calendar day skipped
    const double before = player->balance;
    const int32_t points = pointsSum();
    ui->getEverydayGift();
    EXPECT_EQ(player->balance, before + 500);
    EXPECT_EQ(pointsSum(), points);
    EXPECT_EQ(player->currentDayGift, 2);
}

// A continued game: the scene's clock hands out the day's gift ten seconds in.
TEST_F(DailyGiftWorld, TheGiftComesTenClockSecondsAfterAContinue) {
    hub->setFirstLaunchGame(false);
    const double before = player->balance;
    hub->startAfterBeginGame();
    harness.stepSeconds(8.5, 0.05f);
    EXPECT_FALSE(ui->giftPopup()->activeSelf());
    harness.stepSeconds(2.0, 0.05f);
    EXPECT_TRUE(ui->giftPopup()->activeSelf());
    EXPECT_EQ(player->balance, before + 500);
    harness.stepSeconds(15, 0.05f);
    EXPECT_EQ(player->balance, before + 500) << "once per start";
}

TEST_F(DailyGiftWorld, AStreakDayOutsideTheTableGivesNothing) {
    player->currentDayGift = 9;
    player->nextDateGift = calendar->today().toSaved();
    const double before = player->balance;
    ui->getEverydayGift();
    EXPECT_EQ(player->balance, before);
    EXPECT_FALSE(ui->giftPopup()->activeSelf());
    EXPECT_TRUE(plat::Log::contains("streak day 9 has no gift"));
}

}  // namespace

#pragma once
// The seven-day login gift: one gift per calendar day, a streak of days 1..7
// that starts over after day 7 or after a missed day.
#include <array>
#include <cstdint>
#include <string>

#include "platform/LocalDateTime.h"

namespace plat {
class GameObject;
}
class HudHub;
class MyPlayer;

class DailyGift {
public:
    // The points ids a gift's points go to, one drawn uniformly.
    static constexpr std::array<const char*, 7> kPointsIds{
        "points_charm", "points_strenght", "points_totalWork", "points_sport",
        "points_business", "points_criminal", "points_popularity"};
    // Children of the gift popup the gift fills in, by name.
    static constexpr const char* kTextDay = "Text_Day";
    static constexpr const char* kTextMoney = "Text_Money";
    static constexpr const char* kTextPoints = "Text_Points";
    static constexpr const char* kTextNamePoints = "Text_NamePoints";
    static constexpr const char* kImageGift = "Image_Gift";
    static constexpr const char* kInfoPoints = "InfoPoints";

    struct Due {
        bool give = false;
        int32_t day = 1;                 // the streak day after the restart rule
        plat::LocalDateTime nextDate;    // the gift date after the restart rule
    };
    // What the calendar says of the stored streak today.
    static Due due(int32_t currentDayGift, plat::LocalDateTime nextDateGift, plat::LocalDateTime today);
    // The gift picture of a streak day: 1-2, 3, 4-5, 6-7 -> "image_gift_1".."image_gift_4".
    static std::string giftSprite(int32_t day);

    // Gives today's gift when it is due and shows it in the popup.
    static void getEverydayGift(HudHub& ui);
};

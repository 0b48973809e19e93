#pragma once
// The player record. For now only the skill points, in their declared order;
// the player issue completes the record around them.
#include <cstdint>

#include "platform/Component.h"

class MyPlayer : public plat::ComponentOf<MyPlayer> {
public:
    int32_t points_charm = 0;
    int32_t points_extraCharm = 0;  // no operation uses it
    int32_t points_strenght = 0;
    int32_t points_popularity = 0;
    int32_t points_totalWork = 0;
    int32_t points_criminal = 0;
    int32_t points_sport = 0;
    int32_t points_business = 0;
    int32_t points_IT = 0;
    int32_t points_design = 0;
    int32_t points_sales = 0;
    int32_t points_intellect = 0;
    int32_t points_rhetoric = 0;
    int32_t points_cooking = 0;
    int32_t points_music = 0;
    int32_t points_dance = 0;
};

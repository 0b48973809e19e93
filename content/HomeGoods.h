/*
 * Holds one furnishing as plain values and pairs each with its text name in fields(), so generic
 * code can walk the record without knowing the struct.
 */
#pragma once
// A furnishing for an owned home. id and idParent stay empty until bought.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Reflect.h"

struct HomeGoods {
    static constexpr std::string_view kTypeName = "HomeGoods";

    // The player's homeItems table keeps these records by shared pointer, so a change made through
    // one pointer shows through every other pointer to the same record.
    std::string id;
    std::string idGoods;
    std::string idParent;
    std::string name;
    std::string nameAction;
    double price = 0;
    int32_t areaM2 = 0;
    int32_t indexIcon = 0;
    float energy = 0;
    float emotions = 0;
    float food = 0;
    float calories = 0;
    float time = 0;  // never set
    std::string needPointsID_1;
    int32_t needPointsCount_1 = 0;

    // The texts are typed by hand: renaming a member breaks the build here, but a wrong text
    // compiles. The tuple deduces its own type, so a new member needs just one more entry.
    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &HomeGoods::id),
            plat::field("idGoods", &HomeGoods::idGoods),
            plat::field("idParent", &HomeGoods::idParent),
            plat::field("name", &HomeGoods::name),
            plat::field("nameAction", &HomeGoods::nameAction),
            plat::field("price", &HomeGoods::price),
            plat::field("areaM2", &HomeGoods::areaM2),
            plat::field("indexIcon", &HomeGoods::indexIcon),
            plat::field("energy", &HomeGoods::energy),
            plat::field("emotions", &HomeGoods::emotions),
            plat::field("food", &HomeGoods::food),
            plat::field("calories", &HomeGoods::calories),
            plat::field("time", &HomeGoods::time),
            plat::field("needPointsID_1", &HomeGoods::needPointsID_1),
            plat::field("needPointsCount_1", &HomeGoods::needPointsCount_1),
        };
    }
};

/*
 * Plain data record for a car, with no logic of its own, plus a table that pairs a text key with
 * each data member. Code that walks the table can read or write a car without knowing its type in
 * advance. The race draw for city events relies on price and hp, and hands on a shared pointer to
 * the row it finds.
 */
#pragma once
// A car model of the catalogue (keyed by idCar, id null) or an owned car
// (a copy with its own random id).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/Reflect.h"

struct Car {
    static constexpr std::string_view kTypeName = "Car";

    std::optional<std::string> id;
    std::optional<std::string> idCar;
    std::string nameCar;  // empty for models not for sale
    double price = 0;
    double petrolMax = 0;
    double petrol = 0;
    int32_t status = 0;
    int32_t stageUpgrade = 0;
    int32_t points_charm = 0;
    int32_t points_popularity = 0;
    float hp = 0;
    float speed = 0;
    bool forSale = false;
    std::optional<std::string> idBuild;
    float pos_x = 0;
    float pos_y = 0;
    float pos_z = 0;

    // Nothing ties this list to the members above: a new member without an entry here compiles,
    // but code that walks the table passes it over.
    static constexpr auto fields() {
        return std::tuple{
            plat::field("id", &Car::id),
            plat::field("idCar", &Car::idCar),
            plat::field("nameCar", &Car::nameCar),
            plat::field("price", &Car::price),
            plat::field("petrolMax", &Car::petrolMax),
            plat::field("petrol", &Car::petrol),
            plat::field("status", &Car::status),
            plat::field("stageUpgrade", &Car::stageUpgrade),
            plat::field("points_charm", &Car::points_charm),
            plat::field("points_popularity", &Car::points_popularity),
            plat::field("hp", &Car::hp),
            plat::field("speed", &Car::speed),
            plat::field("forSale", &Car::forSale),
            plat::field("idBuild", &Car::idBuild),
            plat::field("pos_x", &Car::pos_x),
            plat::field("pos_y", &Car::pos_y),
            plat::field("pos_z", &Car::pos_z),
        };
    }
};

#pragma once
// One row of a place's action list, and an entry of the player's per-day use
// record. Made in code only; not saved.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "content/Enums.h"

struct Food;

struct ActionMyPlayer {
    std::optional<std::string> id;  // "action_" + number, or the Food id
    std::optional<std::string> nameAction;
    float energy = 0;
    float emotions = 0;
    float food = 0;
    float intox = 0;
    float health = 0;
    float strengthPercent = 0;
    float attractivenessPercent = 0;
    double price = 0;
    typeActions type = typeActions::none;
    int32_t limit = 1;  // uses allowed per day
    int32_t countDoneForDay = 0;
    std::shared_ptr<Food> food_;  // the row a meal or drink was made from
    // Filled by the action builders, read by nothing.
    float work = 0;
    float calories = 0;
    int32_t status = 0;
};

#pragma once
// A supermarket product of the catalogue, and an entry of the player's
// product inventory. Not saved.
#include <optional>
#include <string>
#include <utility>

struct ProductFood {
    std::string id;
    std::optional<std::string> idPlace;
    double count = 0;
    std::optional<std::string> name;
    double price = 0;
    float ccal = 0;

    // A product is eaten when bought: a day's 2000 kcal fill the Food bar
    // (100), so it feeds by its calories at the same rate.
    static constexpr float kCaloriesPerFoodPoint = 20;
    float foodValue() const { return ccal / kCaloriesPerFoodPoint; }

    ProductFood() = default;
    // Copies name and price from the catalogue's product of that id, if any.
    explicit ProductFood(std::string id_);
};

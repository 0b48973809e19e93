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

    ProductFood() = default;
    // Copies name and price from the catalogue's product of that id, if any.
    explicit ProductFood(std::string id_);
};

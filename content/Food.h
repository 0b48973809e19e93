#pragma once
// A home recipe, a fast-food row or a bar drink. Not saved.
#include <cstdint>
#include <string>
#include <utility>

#include "platform/OrderedDict.h"

struct Food {
    std::string id;
    std::string nameFood;
    double price = 0;
    int32_t levelCooking = 0;
    int32_t levelBuild = 1;  // lowest place level that offers the row
    float energy = 0;
    float emotions = 0;
    float food = 0;
    float intox = 0;
    float ccal = 0;
    float time = 0;
    plat::OrderedDict<std::string, double> dict_Ingridients;  // product id -> amount

    Food() = default;
    explicit Food(std::string id_) : id(std::move(id_)) {}

    // Adds a product; a row without a name yet takes the name of the first
    // product the catalogue knows. A product already listed keeps its first amount.
    void setIngridients(const std::string& idProduct, double count);
};

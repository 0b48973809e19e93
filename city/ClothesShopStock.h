#pragma once
// What a clothes shop offers: the outfits by the hero's sex and the shop's
// level, the price range of every outfit and accessory group, which
// accessory groups may be worn, and the charm a look's price gives.
#include <cstdint>
#include <string>
#include <vector>

#include "content/Enums.h"

class ClothesShopStock {
public:
    ClothesShopStock() = delete;

    // A whole price drawn from `from` (included) to `to` (excluded); {0, 0} costs nothing.
    struct PriceRange {
        int32_t from = 0;
        int32_t to = 0;
        bool operator==(const PriceRange&) const = default;
    };

    // The outfits ("Set_1".."Set_11") offered, in table order; empty for a
    // level without outfits for that sex. Any sex but male shops as a woman.
    static std::vector<std::string> setsFor(::sex sex, int32_t shopLevel);
    // The accessory groups a look may wear, in the order they are drawn.
    static std::vector<std::string> accessoryGroupsFor(::sex sex, int32_t shopLevel);
    static PriceRange priceRange(::sex sex, const std::string& id);
    // A random whole price of the id's range; 0 for ids the shop does not price.
    static double drawPrice(::sex sex, const std::string& id);
    // Better shops charge more: 1 below level 2, then level / 10 + 1.
    static double levelFactor(int32_t shopLevel);
    // A piece of whole price at a shop of this level, in whole cents: a look's
    // total is summed in cents, so a multiple of 100 dollars is exactly that.
    static int64_t pieceCents(int32_t shopLevel, double piecePrice);
    // One charm point per whole 100 of the price.
    static int32_t charmBonus(double price);
};

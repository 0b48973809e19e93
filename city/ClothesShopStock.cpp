/*
 * Decides which outfits and accessories a clothes shop offers and what they cost. The sex and shop
 * level select ids, each id selects a price range, and a whole price is drawn from it. The level
 * then scales that price, either as a factor or in exact cents. Apart from the random draw,
 * results depend on the arguments alone.
 */
#include "city/ClothesShopStock.h"

#include <cmath>

#include "platform/Numbers.h"
#include "platform/OrderedDict.h"
#include "platform/Random.h"

namespace {

bool male(::sex s) { return s == ::sex::male; }

using Range = ClothesShopStock::PriceRange;

struct PriceRow {
    Range male;
    Range female;
};

// Built once, on first use. Ranges are listed as male, then female, and the same id can differ
// widely: Set_1 is 25 to 50 for a man but 80 to 160 for a woman. A {0, 0} range marks an id that
// setsFor and accessoryGroupsFor do not offer to that sex.
const plat::OrderedDict<std::string, PriceRow>& priceTable() {
    static const plat::OrderedDict<std::string, PriceRow> table = {
        {"Set_1", {{25, 50}, {80, 160}}},        {"Set_2", {{80, 160}, {60, 120}}},
        {"Set_3", {{40, 80}, {80, 160}}},        {"Set_4", {{40, 80}, {60, 120}}},
        {"Set_5", {{60, 120}, {25, 50}}},        {"Set_6", {{60, 120}, {40, 80}}},
        {"Set_7", {{80, 160}, {80, 160}}},       {"Set_8", {{15, 20}, {40, 80}}},
        {"Set_9", {{25, 50}, {20, 25}}},         {"Set_10", {{15, 20}, {20, 25}}},
        {"Set_11", {{0, 0}, {25, 50}}},          {"Hats", {{5, 10}, {5, 10}}},
        {"Glasses", {{50, 100}, {50, 100}}},     {"Watches", {{100, 200}, {100, 200}}},
        {"Headphones", {{15, 30}, {15, 30}}},    {"Sunglasses", {{25, 50}, {25, 50}}},
        {"Earrings", {{0, 0}, {50, 150}}},       {"Chokers", {{0, 0}, {30, 90}}},
        {"Bracelets", {{0, 0}, {10, 40}}},
    };
    return table;
}

}  // namespace

// The ids are grouped so that prices rise with the level: a woman's sets start at 20 to 25 on
// level 1 and reach 80 to 160 on level 5. Moving an id to another level therefore calls for a look
// at priceTable too.
std::vector<std::string> ClothesShopStock::setsFor(::sex sex, int32_t level) {
    if (male(sex)) {
        switch (level) {
            case 1: return {"Set_10", "Set_8", "Set_1", "Set_9"};
            case 2: return {"Set_3", "Set_4", "Set_5", "Set_6"};
            case 3: return {"Set_2", "Set_7"};
            default: return {};
        }
    }
    switch (level) {
        case 1: return {"Set_10", "Set_9"};
        case 2: return {"Set_11", "Set_5"};
        case 3: return {"Set_8", "Set_6"};
        case 4: return {"Set_2", "Set_4"};
        case 5: return {"Set_7", "Set_3", "Set_1"};
        default: return {};
    }
}

// The order of the tests is the order of the result. A woman at level 3 gets Sunglasses, Watches,
// Headphones, Earrings, Chokers and Bracelets; a man at level 3 gets Hats, Sunglasses, Watches and
// Headphones.
std::vector<std::string> ClothesShopStock::accessoryGroupsFor(::sex sex, int32_t level) {
    std::vector<std::string> groups;
    const bool man = male(sex);
    if (man && level >= 1 && level <= 3) groups.emplace_back("Hats");
    if (level == 2 || level == 3) groups.emplace_back("Sunglasses");
    else if (level == 4 || level == 5) groups.emplace_back("Glasses");
    if (level >= 3 && level <= 5) groups.emplace_back("Watches");
    if (level >= 1 && level <= 3) groups.emplace_back("Headphones");
    if (!man && level >= 3 && level <= 5) {
        groups.emplace_back("Earrings");
        groups.emplace_back("Chokers");
    }
    if (!man && level >= 1 && level <= 5) groups.emplace_back("Bracelets");
    return groups;
}

ClothesShopStock::PriceRange ClothesShopStock::priceRange(::sex sex, const std::string& id) {
    const PriceRow* row = priceTable().find(id);
    if (!row) return {};
    return male(sex) ? row->male : row->female;
}

double ClothesShopStock::drawPrice(::sex sex, const std::string& id) {
    const PriceRange r = priceRange(sex, id);
    // An empty range returns its start without drawing a random number, so {0, 0} and unknown ids
    // cost 0.
    if (r.to <= r.from) return r.from;
    return plat::Random::global().range(r.from, r.to);
}

// Dividing by 10.0 keeps the fraction: level 3 gives 1.3, where whole-number division would give
// 1.
double ClothesShopStock::levelFactor(int32_t level) { return level < 2 ? 1.0 : level / 10.0 + 1.0; }

int64_t ClothesShopStock::pieceCents(int32_t level, double piecePrice) {
    // The factor in tenths: 10 below level 2, then level + 10.
    const int64_t tenths = level < 2 ? 10 : int64_t{level} + 10;
    // Tenths times 10 makes cents without a fractional factor: a 45 piece at level 3 is 45 * 13 *
    // 10 = 5850 cents, or 58.50.
    return std::llround(piecePrice) * tenths * 10;
}

int32_t ClothesShopStock::charmBonus(double price) {
    // Written as a negated test so that NaN also gives 0. Above it the fraction is dropped: 99
    // gives 0 and 250 gives 2.
    if (!(price > 0)) return 0;
    return plat::toInt32Saturating(std::trunc(price / 100));
}

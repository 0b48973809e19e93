#pragma once
// Furnishing an owned home: whether a good can be bought for it now, and the
// purchase, which adds a copy of the good (and with it a new action at home).
#include <memory>

struct HomeGoods;
class Build;
class MyPlayer;

class HomeGoodsPurchase {
public:
    // The strongest reason first, as the buy button shows it.
    enum class Refusal { none, noSpace, owned, needsCourse, tooDear };

    // The first good always fits; later ones must fit the home's free area together.
    static Refusal refusal(const MyPlayer& player, const HomeGoods& goods, const Build& home);

    // Adds the bought copy to the home, saves and pays. Nothing when refused.
    static Refusal buy(MyPlayer& player, const HomeGoods& goods, const Build& home);
};

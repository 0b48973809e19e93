#pragma once
// Buying a flat or a house, wherever the question was asked (the place's
// screen or the place list): one purchase with every guard, so a second press
// of Yes, a home that is not for sale or a price above the money buys nothing.
#include <cstdint>
#include <string_view>

class Build;
class MyPlayer;

class HomePurchase {
public:
    enum class Refusal { none, notAHome, owned, notForSale, tooDear };

    // Why this home cannot be bought now; none when it can.
    static Refusal refusal(const MyPlayer& player, const Build& home);
    static std::string_view reason(Refusal r);

    // Pays, gives the home's popularity points when the question promised them
    // (the place's screen does, the place list does not), adds the home (giving
    // up the start flat once another home is owned), congratulates, saves and
    // refreshes the home's label. Nothing happens when refused.
    static Refusal buy(MyPlayer& player, Build& home, bool withPopularity);
};
